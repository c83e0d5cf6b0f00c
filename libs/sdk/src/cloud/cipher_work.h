#pragma once

#include "corvane/node_data.h"
#include "crypto/crypto_manager.h"
#include "crypto/crypto_module.h"

#include <algorithm>

namespace corvane {

/// Whether encrypting or decrypting these nodes takes less time than waking the crypto loop would.
template <class Nodes>
bool isQuickToCipher(const Nodes& nodes) {
    constexpr std::size_t mostNodes = 8;
    return nodes.size() <= mostNodes && std::ranges::none_of(nodes, [](const auto& node) {
               return node->getCrypto() == SchemeId::Asymmetric;
           });
}

/// Hands the result of `work` to `done`: at once if it is quick, and else by way of the crypto loop.
template <class Work, class Done>
void runCipherWork(CryptoManager& crypto, bool quick, Work work, Done done) {
    if (quick)
        done(work());
    else
        crypto.getModule().run(std::move(work), std::move(done));
}

} // namespace corvane
