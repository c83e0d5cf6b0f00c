#pragma once

#include <QString>

/// Where the program keeps its own files. They hold keys and decrypted content, so all lie below one folder
/// that only the user can enter. Each call creates its folder if it is missing.
namespace platform {

/// The SDK's base path.
QString privateRoot();

/// This version's edited files, thumbnails, previews, updates and reports.
QString dataFolder();

QString editedFilesFolder();
QString logFolder();
QString crashReportFolder();

/// Replaces the file in one step by one that only the user can read.
bool writePrivateFile(const QString& path, const QByteArray& content);

} // namespace platform
