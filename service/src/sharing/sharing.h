#pragma once

#include "core/context.h"

/// The ways in which a tree is opened to others, or closed to one's own account.
namespace corvane::service {

/// Creates the tables and adds the commands of the four below. The drive is installed first.
void installSharing(Context& context);

/// NewSecret, OpenSecret and UpdateSecret.
void installSecrets(Context& context);

/// ShareFilesystem, SharedDriveInfo and GetMeetingAccess.
void installSharedDrives(Context& context);

/// CreateLink and DeleteLink.
void installLinks(Context& context);

/// LoginLink, LogoutLink and RecordInfo.
void installLinkSessions(Context& context);

/// Enters a new link to a node, and gives its public handle.
Bytes addLink(Call& call, Handle node, AccessLevel level);

} // namespace corvane::service
