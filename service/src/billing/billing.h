#pragma once

#include "accounts/records.h"

namespace corvane {
struct AccountInfoResponseT;
}

/// Plans, payment methods, invoices and coupons. Payments are recorded; no money moves.
namespace corvane::service {

void installBilling(Context& context);

/// Gives a new account its plan, the self-hosted one for 0, and redeems its coupon if it has one.
void openBilling(Call& call, const Account& account, int plan, std::string_view coupon);

void describeBilling(Database& database, Handle account, AccountInfoResponseT& response);

} // namespace corvane::service
