#pragma once

#include <QByteArray>

#include <string>

/// A picture of the QR code of a short text, such as a link or a key: one unit for each module, no border.
QByteArray qrCodeAsSvg(const std::string& text);
