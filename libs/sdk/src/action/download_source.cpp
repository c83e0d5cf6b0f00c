#include "action/download_source.h"

#include "corvane/node_data.h"
#include "crypto/base64.h"
#include "transfer/local_path.h"

namespace corvane {

bool parsePublicLink(MutableActionData& action) {
    constexpr std::size_t identifierLength = 22;
    constexpr std::size_t shortestKeyLength = 2;
    constexpr std::pair<std::string_view, NodeType> kinds[] = {{"/file/", NodeType::File},
                                                               {"/folder/", NodeType::Folder}};
    const std::string link = action.getLinkString();
    for (const auto& [marker, type] : kinds) {
        const std::size_t found = link.find(marker);
        if (found == std::string::npos || found + marker.size() == link.size())
            continue;
        const std::string_view rest = std::string_view(link).substr(found + marker.size());
        if (rest.find('#') != identifierLength || rest.size() < identifierLength + 1 + shortestKeyLength)
            return false;
        action.setPublicKey(Base64::decodeUrl(rest.substr(0, identifierLength)));
        action.setLinkKey(Base64::decodeUrl(rest.substr(identifierLength + 1)));
        action.setNumber(toNumber(type));
        return true;
    }
    return false;
}

void setDownloadSource(MutableActionData& action, const NodePtr& node) {
    action.setNode(node);
    action.setCrypto(node->getCrypto());
    action.setLinkKey(node->getKey());
    action.setSize(node->getSize());
    if (const OptionalText path = action.getName())
        action.setName(resolveLocalPath(*path, node->getName(), action.getFileName()));
}

} // namespace corvane
