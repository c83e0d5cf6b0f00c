#pragma once

#include <QString>

#include <optional>

/// Why a new name for a node is refused, if it is. The service takes "." and "..", but on a disk they name
/// the folder itself and its parent, so a download would write beside the chosen folder.
std::optional<QString> refusalOfName(const QString& name);
