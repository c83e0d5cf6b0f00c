#include "action/link_text.h"

#include "crypto/base64.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

struct Form {
    std::string_view pathWord;
    NodeType nodeType;
};

constexpr std::array<Form, 6> formTable{{{"/inbox/", NodeType::Inbox},
                                         {"/record/", NodeType::Record},
                                         {"/new-record/", NodeType::Record},
                                         {"/folder/", NodeType::Folder},
                                         {"/drive/", NodeType::SharedDrive},
                                         {"/file/", NodeType::File}}};
constexpr std::string_view accountPathWord = "/account/";
constexpr char keyMark = '#';
constexpr std::size_t publicHandleTextLength = 22;
constexpr std::size_t longestIdentifier = 22;

const Form& describe(LinkForm form) {
    return formTable[static_cast<std::size_t>(form)];
}

std::string_view textAfter(std::string_view word, std::string_view text) {
    const auto start = text.find(word);
    return start == text.npos ? std::string_view{} : text.substr(start + word.size());
}

std::optional<LinkText> parseParts(LinkForm form, std::string_view parts) {
    const auto mark = parts.find(keyMark);
    const bool hasKey = mark != parts.npos;
    // The link of an account's register has no key.
    const bool fits = form == LinkForm::Inbox
                          ? (hasKey ? mark == publicHandleTextLength : parts.size() >= publicHandleTextLength)
                          : hasKey && mark > 0;
    if (!fits)
        return std::nullopt;

    LinkText link{form, Base64::decodeUrl(parts.substr(0, hasKey ? mark : publicHandleTextLength)),
                  hasKey ? Base64::decodeUrl(parts.substr(mark + 1)) : Bytes{}};
    link.identifier.resize(std::min(link.identifier.size(), longestIdentifier));
    return link;
}

} // namespace

std::optional<LinkText> LinkText::parse(std::string_view text, std::initializer_list<LinkForm> forms) {
    for (const LinkForm form : forms) {
        if (const auto parts = textAfter(describe(form).pathWord, text); !parts.empty())
            return parseParts(form, parts);
    }
    return std::nullopt;
}

std::optional<LinkText> LinkText::parseOpenable(std::string_view text) {
    using enum LinkForm;
    return parse(text, {Inbox, Record, NewRecord, Folder, Drive});
}

NodeType LinkText::getNodeType() const {
    return describe(form).nodeType;
}

std::string LinkText::toText(std::string_view webUrl) const {
    auto text = std::string(webUrl).append(describe(form).pathWord).append(Base64::encodeUrl(identifier));
    if (form != LinkForm::Inbox || !key.empty())
        text += keyMark + Base64::encodeUrl(key);
    return text;
}

std::string makeAccountLink(std::string_view webUrl, Handle account) {
    return std::string(webUrl).append(accountPathWord).append(handleToTextOrEmpty(account));
}

Handle parseAccountLink(std::string_view text) {
    return Base64::decodeHandle(textAfter(accountPathWord, text));
}

} // namespace corvane
