#pragma once

#include <QDialog>

/// Shows a crash report and asks whether to restart. Without an answer it chooses to, after 30 seconds.
class CrashDialog : public QDialog {
public:
    /// What `exec` returns.
    enum Choice { Dismissed = Rejected, Restart, Close };

    explicit CrashDialog(const QString& report);
};
