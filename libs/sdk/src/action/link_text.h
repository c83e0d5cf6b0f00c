#pragma once

#include "corvane/node_type.h"

#include <initializer_list>

// The grammar of links: the web address, a path word, an identifier and, after "#", a key that browsers and
// the service never see. Both parts are URL-safe Base64.
namespace corvane {

/// In the order of their path words: "/inbox/", "/record/", "/new-record/", "/folder/", "/drive/", "/file/".
enum class LinkForm { Inbox, Record, NewRecord, Folder, Drive, File };

struct LinkText {
    LinkForm form;
    Bytes identifier; ///< A public handle; for `NewRecord`, the session in which the record is written.
    Bytes key;        ///< May be empty.

    /// The first of `forms` whose path word is in the text decides; nothing unless the rest fits it. What
    /// precedes the path word is not examined.
    static std::optional<LinkText> parse(std::string_view text, std::initializer_list<LinkForm> forms);

    /// Tries the forms on which a session can be opened: all but `File`.
    static std::optional<LinkText> parseOpenable(std::string_view text);

    NodeType getNodeType() const;
    std::string toText(std::string_view webUrl) const;
};

std::string makeAccountLink(std::string_view webUrl, Handle account);

/// 0 unless the text holds "/account/" and a handle.
Handle parseAccountLink(std::string_view text);

} // namespace corvane
