#include "request/masked_text.h"

#include <flatbuffers/minireflect.h>

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr std::array<std::string_view, 2> secretNumbers{"pin", "code"};

bool isSecret(flatbuffers::ElementaryType type, bool isVector, std::string_view name) {
    if (type == flatbuffers::ET_SEQUENCE)
        return false;
    return isVector || type == flatbuffers::ET_STRING || std::ranges::count(secretNumbers, name) != 0;
}

/// Lets the library print every field, and cuts a secret value off again when the field ends.
class MaskingPrinter final : public flatbuffers::ToStringVisitor {
public:
    MaskingPrinter() : ToStringVisitor(" ") {}

    void Field(size_t index, size_t setIndex, flatbuffers::ElementaryType type, bool isVector,
               const flatbuffers::TypeTable* table, const char* name, const uint8_t* value) override {
        endField();
        ToStringVisitor::Field(index, setIndex, type, isVector, table, name, value);
        if (value && isSecret(type, isVector, name))
            secretStart = s.size();
    }

    void EndSequence() override {
        endField();
        ToStringVisitor::EndSequence();
    }

private:
    void endField() {
        if (secretStart)
            s.replace(*secretStart, std::string::npos, "***");
        secretStart.reset();
    }

    std::optional<std::size_t> secretStart;
};

} // namespace

std::string toMaskedText(ByteView record, const flatbuffers::TypeTable* type) {
    MaskingPrinter printer;
    flatbuffers::IterateFlatBuffer(record.data(), type, &printer);
    return std::move(printer.s);
}

} // namespace corvane
