#include "transfer/local_path.h"

#include <algorithm>

namespace corvane {

std::string replaceForbiddenCharacters(std::string_view text, std::string_view replacement) {
    constexpr std::string_view forbidden = R"(\/:*?<>|")";
    std::string result;
    for (const char character : text) {
        if (forbidden.find(character) == std::string_view::npos)
            result += character;
        else
            result += replacement;
    }
    return result;
}

std::string toLocalName(std::string_view cloudName) {
    if (cloudName.empty() || cloudName == ".")
        return "_";
    if (cloudName == "..")
        return "__";
    std::string name = replaceForbiddenCharacters(cloudName, "_");
    std::ranges::replace(name, '\0', '_'); // The system would end the path there.
    return name;
}

std::string resolveLocalPath(std::string_view path, std::string_view nodeName, std::string_view fileName) {
    if (path.ends_with('/') || path.ends_with('\\'))
        return std::string(path) + toLocalName(fileName.empty() ? nodeName : fileName);
    if (fileName.empty())
        return std::string(path);
    path.remove_suffix(baseNameOf(path).size());
    return std::string(path) + toLocalName(fileName);
}

std::string_view baseNameOf(std::string_view path) {
    while (path.ends_with('/'))
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace corvane
