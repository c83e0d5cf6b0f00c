#pragma once

#include <QDateTime>

class Settings;

/// From now on a crash stores its report and leaves the rest to a fresh process, since nothing in a crashed
/// one can be relied on to show a window.
void enableCrashHandling();

/// From now on a crash is only logged: the user has asked the program to end.
void beginCleanUp();

/// The fresh process's part: drops the cache, and lets the user choose between a restart and the end.
void recoverFromCrash(const QString& report, Settings& settings, const QDateTime& now);
