#pragma once

#include "accounts/records.h"

namespace corvane::service {

void addCouponCommands(Commands& commands);

/// An account's referral code is a coupon that takes this much off.
inline constexpr int referralPercent = 10;

/// Short enough to type.
std::string newCouponCode();

/// The account whose referral code this is.
std::optional<Handle> findReferrer(Database& database, std::string_view code);

bool isReseller(Database& database, Handle account);

/// Uses up a reseller's coupon and returns its plan, or 0. Refuses with `InvalidCoupon`.
int redeemCoupon(Call& call, const Account& account, std::string_view code);

} // namespace corvane::service
