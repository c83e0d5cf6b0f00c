#include "billing/coupons.h"

#include "billing/plans.h"
#include "protocol/coupons.h"

namespace corvane::service {
namespace {

enum class CouponType { ResellerCode = 1, SpecialPlan = 2, Discount = 3 };

void listCoupons(Call& call, const GetCouponsMessage&, GetCouponsResponseT& response) {
    for (auto row = call.database.query("SELECT id, code, type, email, creationTime, usedTime FROM coupons "
                                        "WHERE account = ? ORDER BY id",
                                        call.caller.account);
         row.next();) {
        auto& coupon = *response.coupons.emplace_back(std::make_unique<CouponMessageT>());
        row.read(coupon.id, coupon.code, coupon.type, coupon.email, coupon.creationTime, coupon.usedTime);
    }
}

void generateCoupon(Call& call, const GenerateCouponMessage& message, GenerateCouponResponseT& response) {
    require(isReseller(call.database, call.caller.account), Code::Forbidden);
    require(CouponType{message.type()} == CouponType::ResellerCode, Code::WrongParameters);
    const int plan = message.plan() != 0 ? planWithId(message.plan()).id : 0;

    response.coupon = std::make_unique<CouponMessageT>();
    CouponMessageT& coupon = *response.coupon;
    coupon.code = newCouponCode();
    coupon.type = message.type();
    coupon.email = message.email() ? addressIn(message.email()) : "";
    coupon.creationTime = call.now;
    call.database.run(
        "INSERT INTO coupons (account, code, type, email, plan, creationTime) VALUES (?, ?, ?, ?, ?, ?)",
        call.caller.account, coupon.code, coupon.type, coupon.email, plan, call.now);
    coupon.id = static_cast<int>(call.database.lastInsertedId());
}

void deleteCoupon(Call& call, const DeleteCouponMessage& message, DeleteCouponResponseT&) {
    require(call.database.run("DELETE FROM coupons WHERE id = ? AND account = ?", message.id(),
                              call.caller.account),
            Code::NotFound);
}

void couponInfo(Call& call, const CouponInfoMessage& message, CouponInfoResponseT& response) {
    const std::string_view code = textOf(message.coupon());
    if (findReferrer(call.database, code)) {
        response.type = static_cast<int>(CouponType::Discount);
        response.discount = referralPercent;
        return;
    }
    const int plan =
        required(call.database.value<int>("SELECT plan FROM coupons WHERE code = ? AND usedTime = 0", code),
                 Code::InvalidCoupon);
    response.type = static_cast<int>(plan != 0 ? CouponType::SpecialPlan : CouponType::ResellerCode);
}

} // namespace

std::string newCouponCode() {
    constexpr std::string_view distinctLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t length = 12;
    std::string code(length, ' ');
    for (char& letter : code)
        letter = distinctLetters[randomBelow(distinctLetters.size())];
    return code;
}

bool isReseller(Database& database, Handle account) {
    const auto plan = database.value<int>("SELECT plan FROM billing WHERE account = ?", account);
    return plan && planWithId(*plan).reseller;
}

std::optional<Handle> findReferrer(Database& database, std::string_view code) {
    return database.value<Handle>("SELECT account FROM billing WHERE referralCode = ?", code);
}

int redeemCoupon(Call& call, const Account& account, std::string_view code) {
    return required(
        call.database.value<int>("UPDATE coupons SET usedTime = ?1, email = ?2 "
                                 "WHERE code = ?3 AND usedTime = 0 AND email IN ('', ?2) RETURNING plan",
                                 call.now, account.email, code),
        Code::InvalidCoupon);
}

void addCouponCommands(Commands& commands) {
    commands.add(Access::Member, listCoupons);
    commands.add(Access::Writer, generateCoupon);
    commands.add(Access::Writer, deleteCoupon);
    commands.add(Access::Anyone, couponInfo);
}

} // namespace corvane::service
