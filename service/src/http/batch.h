#pragma once

#include "core/context.h"

namespace corvane::service {

inline constexpr std::string_view batchEndpoint = "api";

/// Carries out the messages of a batch in one transaction and answers each, in order.
Reply answerBatch(Context& context, Post& post);

/// Empty if the body is not a batch.
std::vector<std::string_view> identifiersIn(std::string_view body);

} // namespace corvane::service
