#pragma once

#include "shell/sdk_calls.h"

#include <filesystem>

namespace corvane {
class Corvane;
}

/// Tells whether a local file is known to hold what a cloud file holds; perhaps before it returns, and not at
/// all if `owner` is gone by then.
void compareContent(corvane::Corvane& sdk, const corvane::NodeData& file, const std::filesystem::path& local,
                    const QObject* owner, std::function<void(bool same)> done);
