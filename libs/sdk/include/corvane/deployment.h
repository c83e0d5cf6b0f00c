#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// Everything that differs between two installations of the service.
///
/// A deployment file has one `name = value` on each line, with the names of these members. Empty lines and
/// lines that start with '#' are skipped.
struct Deployment {
    std::string apiUrl;          ///< Where batches are posted; https only.
    std::string apiQueryValue;   ///< The fixed "a=" value of every batch's query.
    std::string pinnedKey;       ///< The API's public key, as "sha256//" and Base64; empty to trust `caFile`.
    std::string caFile;          ///< Certificates to trust; empty for the system's.
    std::string webUrl;          ///< What share links start with, without a closing '/'.
    std::string meetingUrl;      ///< What meeting addresses start with.
    std::string updatePublicKey; ///< URL-safe Base64; without it no update verifies.

    std::string smtpHost;
    std::string smtpUser;
    std::string smtpPassword;
    std::string smtpTlsPort = "465";
    std::string smtpStartTlsPort = "587";

    std::string organisationName = "Corvane";
    std::string organisationDomain;
    std::string supportEmail;
    std::string providerIban; ///< Where customers send bank transfers.
    std::string taxFactor = "1.21";

    /// Pages that the program opens in the browser, and the picture in its mails.
    std::string productUrl;
    std::string privacyUrl;
    std::string sendByLinkUrl;
    std::string storeUrl;
    std::string mailLogoUrl;

    /// The values this program was built with, overridden by the file that CORVANE_DEPLOYMENT names.
    /// Empty if that file cannot be read or is malformed.
    static std::optional<Deployment> fromEnvironment();

    /// The values this program was built with, overridden by the file at `path`.
    static std::optional<Deployment> fromFile(const std::string& path);

    /// Takes over the values in `text`. False at a line that is malformed or has an unknown name.
    bool read(std::string_view text);
};

} // namespace corvane
