#pragma once

#include "shell/manager.h"
#include "shell/pdf_report.h"

class CloudManager;

/// Writes the PDF documents that hold a recovery key. Of `report` the caller gives the rows and the footer.
class RecoveryDocuments {
public:
    explicit RecoveryDocuments(CloudManager& manager) : manager(manager) {}

    /// The QR code leads to `recoveryUrl`.
    void writeForAccount(const QString& folder, const QString& recoveryUrl, PdfReport report);

    /// The QR code holds the key. The space must be open.
    void writeForSecret(const QString& handle, const QString& folder, PdfReport report);

private:
    void writeWithName(corvane::Handle space, const QString& folder, PdfReport report, const Action& secret);

    CloudManager& manager;
};
