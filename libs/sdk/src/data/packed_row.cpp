#include "data/packed_row.h"

#include "corvane/types.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int bitsPerByte = 7;
constexpr std::uint8_t moreFollows = 1 << bitsPerByte;
constexpr std::size_t usualSize = 256;

void appendNumber(Bytes& packed, std::uint64_t number) {
    for (; number >= moreFollows; number >>= bitsPerByte)
        packed.push_back(static_cast<std::uint8_t>(number | moreFollows));
    packed.push_back(static_cast<std::uint8_t>(number));
}

template <class View>
void appendView(Bytes& packed, const std::optional<View>& view) {
    appendNumber(packed, view ? view->size() + 1 : 0);
    if (view)
        packed.insert(packed.end(), view->begin(), view->end());
}

std::uint64_t takeNumber(const std::uint8_t*& next) {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += bitsPerByte) {
        const std::uint8_t byte = *next++;
        number |= std::uint64_t(byte % moreFollows) << shift;
        if (byte < moreFollows)
            return number;
    }
}

template <class View>
std::optional<View> takeView(const std::uint8_t*& next) {
    const std::uint64_t number = takeNumber(next);
    if (number == 0)
        return std::nullopt;
    const View view(reinterpret_cast<const typename View::value_type*>(next), number - 1);
    next += view.size();
    return view;
}

} // namespace

PackedRow::PackedRow(const DatabaseRecord& record) {
    Bytes packed;
    packed.reserve(usualSize);
    for (int column = 0; const ColumnType type : record.getColumnTypes()) {
        switch (type) {
        case ColumnType::Integer: appendNumber(packed, std::uint64_t(record.getInteger(column))); break;
        case ColumnType::Text: appendView(packed, record.getText(column)); break;
        case ColumnType::Blob: appendView(packed, record.getBlob(column)); break;
        }
        ++column;
    }
    bytes = std::make_unique<std::uint8_t[]>(packed.size());
    std::ranges::copy(packed, bytes.get());
}

void PackedRow::unpackInto(DatabaseRecord& record) const {
    const std::uint8_t* next = bytes.get();
    for (int column = 0; const ColumnType type : record.getColumnTypes()) {
        switch (type) {
        case ColumnType::Integer: record.setInteger(column, std::int64_t(takeNumber(next))); break;
        case ColumnType::Text: record.setText(column, takeView<std::string_view>(next)); break;
        case ColumnType::Blob: record.setBlob(column, takeView<ByteView>(next)); break;
        }
        ++column;
    }
}

} // namespace corvane
