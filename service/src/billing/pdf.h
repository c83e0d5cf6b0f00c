#pragma once

#include "core/database.h"

namespace corvane::service {

/// One A4 page with these lines of UTF-8 text. Letters outside Latin-1 print as '?'.
Bytes makePdf(const std::vector<std::string>& lines);

} // namespace corvane::service
