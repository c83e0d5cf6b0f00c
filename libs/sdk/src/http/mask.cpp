#include "http/mask.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::string_view hidden = "***";
constexpr auto npos = std::string_view::npos;

} // namespace

std::string maskUrl(std::string_view url) {
    constexpr std::string_view schemeEnd = "://";
    std::string masked;
    if (const auto at = url.find(schemeEnd); at != npos && at < url.find_first_of("?@")) {
        masked = url.substr(0, at + schemeEnd.size());
        url.remove_prefix(masked.size());
    }

    if (const auto at = url.rfind('@'); at != npos) {
        // Behind a separator, it may end a password that was not escaped, or be part of a secret query.
        if (at > url.find_first_of("/?#"))
            return masked.append(hidden);
        url.remove_prefix(at + 1);
    }

    const auto hostEnd = url.find_first_of("/?#");
    masked.append(url.substr(0, hostEnd));
    if (hostEnd != npos)
        masked.append("/").append(hidden);
    return masked;
}

std::string maskCommentary(std::string_view text) {
    auto cut = npos;
    for (const auto* marker : {"?", "://", ":path", "with user", "uthorization", "proxy '", "syntax in '"})
        cut = std::min(cut, text.find(marker));

    std::string masked(text.substr(0, cut));
    if (cut != npos)
        masked.append(hidden);
    return masked;
}

} // namespace corvane
