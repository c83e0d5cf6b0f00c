#include "data/mutable_action_data.h"

#include "crypto/base64.h"

#include <algorithm>
#include <climits>

namespace corvane {

ActionData::ActionData(ActionType type) : type(type) {}

ActionData::~ActionData() = default;

void ActionData::HandleSlot::set(Handle handle) {
    value.set(handle);
    text.set(handleToText(handle));
}

void ActionData::HandleSlot::setText(std::string handleText) {
    // The decoded bytes overwrite the value from its low end; a short text leaves those above as they were.
    const Bytes decoded = Base64::decodeUrl(handleText);
    Handle handle = value.get();
    for (std::size_t index = 0; index < std::min(decoded.size(), sizeof handle); ++index) {
        const auto shift = index * CHAR_BIT;
        handle = (handle & ~(Handle{UCHAR_MAX} << shift)) | Handle{decoded[index]} << shift;
    }
    value.set(handle);
    text.set(std::move(handleText));
}

MutableActionData::MutableActionData(ActionType type) : ActionData(type) {}

MutableActionData::~MutableActionData() = default;

} // namespace corvane
