#pragma once

#include "crypto/crypto_module.h"

namespace corvane {

/// The crypto module over Crypto++.
class CryptoppCrypto final : public CryptoModule {
public:
    CryptoppCrypto(Loop* workerLoop, Loop* callbackLoop);
};

} // namespace corvane
