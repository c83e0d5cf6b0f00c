#pragma once

#include "corvane/types.h"

/// The settings' record of what may run on this computer. Any session of the account can change a backup's
/// folder, so an authorisation holds only for the folder that the user chose here.
namespace authorized_backups {

void add(const corvane::NodeData& backup);

/// Whether the backup may read its folder. One whose folder has gone is struck off the record.
bool verify(const corvane::NodeData& backup);

} // namespace authorized_backups
