#include "shell/qr_code.h"

#include <fmt/format.h>
#include <qrcodegen/qrcodegen.hpp>

QByteArray qrCodeAsSvg(const std::string& text) {
    using qrcodegen::QrCode;
    const QrCode code = QrCode::encodeText(text.c_str(), QrCode::Ecc::MEDIUM);
    std::string path;
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                path += fmt::format("M{},{}h1v1h-1z", x, y);
        }
    }
    return QByteArray::fromStdString(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">)"
                    R"(<rect width="{0}" height="{0}" fill="#FFFFFF"/><path d="{1}" fill="#000000"/></svg>)",
                    code.getSize(), path));
}
