#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// A URL as it may be logged: scheme, host and port. Queries hold sessions, and paths hold storage tokens.
std::string maskUrl(std::string_view url);

/// A line of libcurl's commentary, cut where it starts to quote an address or a credential.
std::string maskCommentary(std::string_view text);

} // namespace corvane
