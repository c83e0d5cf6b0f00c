#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// A cloud name as one component of a local path or of an archive's entry name. Whoever chose the name, the
/// result stays inside its folder.
std::string toLocalName(std::string_view cloudName);

/// Whether a local entry is a file manager's litter, which the upload of a folder leaves out.
bool isOmittedFileName(std::string_view name);

} // namespace corvane
