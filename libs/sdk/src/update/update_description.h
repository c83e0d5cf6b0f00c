#pragma once

#include "crypto/crypto_types.h"

#include <string>

namespace corvane {

struct UpdateFile {
    std::string path; ///< Below the installation folder, with '/' between its names.
    std::string hash; ///< SHA-512, in lower-case hexadecimal.
};

using UpdateFiles = std::vector<UpdateFile>;

/// What a publisher signs: one version of an application, and every file of it.
struct UpdateDescription {
    std::string application;
    std::uint32_t version = 0;
    std::string platform;
    std::string changeLog;
    std::string downloadUrl;
    UpdateFiles files;

    /// No value if the bytes are malformed, or a path would leave the installation folder.
    static std::optional<UpdateDescription> decode(ByteView bytes);
    Bytes encode() const;

    std::string getUrlOf(const UpdateFile& file) const;
};

/// The service's answer to an update check, which a publisher prepares since only they have the key.
Bytes encodeSignedUpdate(const Bytes& description, const Bytes& signature);

} // namespace corvane
