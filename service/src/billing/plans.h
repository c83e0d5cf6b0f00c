#pragma once

#include "core/refusal.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::service {

enum class Period : std::uint8_t { None, Monthly, Yearly };

struct Plan {
    int id;
    std::string_view name;
    Period period;
    int amount; ///< In hundredths of a euro.
    std::uint64_t storage;
    bool reseller;
};

/// Every plan has every feature.
inline constexpr std::uint32_t allFeatures = 15;

/// For accounts made without a plan. Clients do not offer it.
inline constexpr int selfHostedPlan = 99;

inline constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30;

inline constexpr std::array plans = {
    Plan{1, "Personal", Period::Monthly, 5'00, 100 * gibibyte, false},
    Plan{2, "Personal", Period::Yearly, 50'00, 100 * gibibyte, false},
    Plan{3, "Professional", Period::Monthly, 15'00, 1024 * gibibyte, false},
    Plan{4, "Professional", Period::Yearly, 150'00, 1024 * gibibyte, false},
    Plan{5, "Reseller", Period::Yearly, 600'00, 5120 * gibibyte, true},
    Plan{selfHostedPlan, "Self-hosted", Period::None, 0, 1024 * gibibyte, true},
};

/// Refuses with `NotFound`.
inline const Plan& planWithId(int id) {
    const auto found = std::ranges::find(plans, id, &Plan::id);
    require(found != plans.end(), Code::NotFound);
    return *found;
}

} // namespace corvane::service
