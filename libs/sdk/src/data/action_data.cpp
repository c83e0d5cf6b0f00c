#include "data/mutable_action_data.h"

namespace corvane {

ActionData::ActionData(ActionType type) : type(type) {}

ActionData::~ActionData() = default;

void ActionData::HandleSlot::set(Handle handle) {
    value.set(handle);
    text.set(handleToText(handle));
}

void ActionData::HandleSlot::setText(std::string handleText) {
    value.set(handleFromText(handleText));
    text.set(std::move(handleText));
}

MutableActionData::MutableActionData(ActionType type) : ActionData(type) {}

MutableActionData::~MutableActionData() = default;

} // namespace corvane
