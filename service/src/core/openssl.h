#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace corvane::service {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an OpenSSL object.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

/// For calls that no client can make fail.
inline void expect(bool succeeded, const std::string& what) {
    if (!succeeded)
        throw std::runtime_error("Cannot " + what);
}

} // namespace corvane::service
