#pragma once

#include "corvane/access_level.h"
#include "corvane/types.h"

namespace corvane {

/// Who is signed in, and with which keys. All of it is empty while nobody is. A session on a link has no
/// user: only the text, the account key and the link root key.
struct Session {
    std::string text; ///< What every batch carries. A secret, like the keys.
    std::string email;
    Handle userHandle = 0;
    Handle accountHandle = 0;

    Bytes masterKey;
    Bytes userPrivateKey;
    Bytes accountKey;
    Bytes accountFingerprintKey;
    Bytes accountPrivateKey;
    Bytes linkRootKey;

    // As they were at the sign-in; the cloud model has the current ones.
    uint8_t cryptoScheme = 0;
    AccessLevel accessLevel = AccessLevel::ReadWrite;
};

} // namespace corvane
