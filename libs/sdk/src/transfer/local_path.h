#pragma once

#include "corvane/file_names.h"

#include <string>
#include <string_view>

namespace corvane {

/// `text` with each of `\ / : * ? < > | "` replaced.
std::string replaceForbiddenCharacters(std::string_view text, std::string_view replacement);

/// Where a node is saved. A path that ends in a separator is a folder, and gets the node's name; any other is
/// the target itself. A `fileName` takes the place of the name in either case.
std::string resolveLocalPath(std::string_view path, std::string_view nodeName,
                             std::string_view fileName = {});

/// The last component, whether or not a "/" follows it.
std::string_view baseNameOf(std::string_view path);

} // namespace corvane
