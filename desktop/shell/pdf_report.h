#pragma once

#include <QStringList>

/// What a backup report, a recovery-key document or a receipt says. All of it is plain text.
struct PdfReport {
    QString title;
    QString description;

    /// This block is left out without a `keyText`, and its code without a `qrText`.
    QString keyHeading;
    QString keyText;
    QString qrText;

    /// One row for each label; a missing value is empty.
    QStringList labels;
    QStringList values;

    QString userName;
    QString userEmail;

    /// These lines follow on pages of their own.
    QString listHeading;
    QStringList listLines;
};

/// The report as an A4 document.
QByteArray renderPdf(const PdfReport& report);
