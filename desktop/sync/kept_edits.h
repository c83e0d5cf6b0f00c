#pragma once

#include <QStringList>

/// The copies of files edited in place that are left when a sign-out empties the data folder, or when a
/// secret space closes: their changes may be nowhere else.
namespace kept_edits {

struct Outcome {
    QString folder;      ///< Where the copies went; empty if none did.
    QStringList unmoved; ///< The copies that are still in the data folder.
};

/// Every copy in the data folder.
QStringList all();

/// Moves them, under their own names, into a new folder among the user's documents.
Outcome moveToDocuments();
Outcome moveToDocuments(const QStringList& copies);

} // namespace kept_edits
