#pragma once

#include "corvane/types.h"

namespace corvane {

/// What a user may do in an account.
enum class AccessLevel : int32_t { ReadWrite, ReadOnly };

} // namespace corvane
