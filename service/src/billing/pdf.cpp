#include "billing/pdf.h"

#include <flatbuffers/util.h>
#include <fmt/format.h>

namespace corvane::service {
namespace {

/// A PDF string in hexadecimal form, which needs no escapes.
std::string pdfString(const std::string& text) {
    constexpr int lastLatin1 = 0xFF;
    std::string digits;
    for (const char* cursor = text.c_str(); *cursor != '\0';) {
        const char* start = cursor;
        const int letter = flatbuffers::FromUTF8(&cursor);
        cursor = std::max(cursor, start + 1);
        digits += fmt::format("{:02X}", letter > 0 && letter <= lastLatin1 ? letter : '?');
    }
    return '<' + digits + '>';
}

} // namespace

Bytes makePdf(const std::vector<std::string>& lines) {
    constexpr std::string_view page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 5 0 R "
                                      "/Resources << /Font << /F1 4 0 R >> >> >>";
    std::string content = "BT /F1 12 Tf 18 TL 72 770 Td\n";
    for (const std::string& line : lines)
        content += pdfString(line) + " Tj T*\n";
    content += "ET";

    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        std::string(page),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        fmt::format("<< /Length {} >>\nstream\n{}\nendstream", content.size(), content),
    };

    std::string file = "%PDF-1.4\n";
    std::string index = fmt::format("xref\n0 {}\n0000000000 65535 f \n", objects.size() + 1);
    for (int number = 0; const std::string& object : objects) {
        index += fmt::format("{:010} 00000 n \n", file.size());
        file += fmt::format("{} 0 obj\n{}\nendobj\n", ++number, object);
    }
    file += fmt::format("{}trailer\n<< /Size {} /Root 1 0 R >>\nstartxref\n{}\n%%EOF\n", index,
                        objects.size() + 1, file.size());
    return {file.begin(), file.end()};
}

} // namespace corvane::service
