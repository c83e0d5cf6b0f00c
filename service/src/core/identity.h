#pragma once

#include "core/openssl.h"

#include <filesystem>

namespace corvane::service {

/// The keys that clients know the service by. They are made on the first start and kept in the data folder.
class Identity {
public:
    explicit Identity(const std::filesystem::path& dataFolder);

    const std::filesystem::path tlsKeyFile;
    const std::filesystem::path certificateFile;
    const std::filesystem::path updateKeyFile;
    const std::filesystem::path deploymentFile;

    /// Writes the values that the service decides, and keeps whatever other lines the file has.
    void writeDeployment(const std::string& url) const;

private:
    Key tlsKey;
    Key updateKey;
};

} // namespace corvane::service
