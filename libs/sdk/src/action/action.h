#pragma once

#include <memory>

namespace corvane {

class MutableActionData;

/// One call to the SDK, as its processor and its requests share it.
using Action = std::shared_ptr<MutableActionData>;

} // namespace corvane
