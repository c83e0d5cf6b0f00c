#pragma once

#include <string>

namespace corvane::platform {

/// Makes sure that the file and its folder exist, belong to the user, and are closed to everybody else.
/// False for a file that is a link, and for a folder that is another user's or meant to be shared, as /tmp
/// is.
bool preparePrivateFile(const std::string& path);

} // namespace corvane::platform
