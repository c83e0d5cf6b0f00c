#pragma once

#include "corvane/account_data.h"
#include "data/table_row.h"

namespace corvane {

class MutableAccountInfoData : public AccountInfoData, public TableRow<MutableAccountInfoData> {
public:
    void setHandle(Handle given) { handle = given; }
    void setType(int32_t given) { type = given; }
    void setName(std::string given) { name = std::move(given); }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setTotalStorage(uint64_t given) { totalStorage = given; }
    void setUsedStorage(uint64_t given) { usedStorage = given; }
    void setRenewTime(int64_t given) { renewTime = given; }
    void setPeriod(SubscriptionPeriod given) { period = given; }
    void setAmount(int32_t given) { amount = given; }
    void setDiscount(int32_t given) { discount = given; }
    void setHasCredit(bool given) { credit = given; }
    void setHasPaymentMethod(bool given) { paymentMethod = given; }
    void setPlan(std::string given) { plan = std::move(given); }
    void setNIF(std::string given) { nif = std::move(given); }
    void setStatus(int64_t given) { status = given; }
    void setReferrerCode(std::string given) { referrerCode = std::move(given); }
    void setBalance(int32_t given) { balance = given; }
    void setUpgrades(int32_t given) { upgrades = given; }
    void setReseller(bool given) { reseller = given; }
    void setFeatures(uint32_t given) { features = given; }
    void setCrypto(uint8_t given) { crypto = given; }
    void setAccessLevel(AccessLevel given) { accessLevel = given; }
};

class MutableUserInfoData : public UserInfoData, public TableRow<MutableUserInfoData> {
public:
    static constexpr int emailColumn = 2;

    void setId(Handle given) { id = given; }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setEmail(std::string given) { email = std::move(given); }
    void setFirstName(std::string given) { firstName = std::move(given); }
    void setLastName(std::string given) { lastName = std::move(given); }
    void setMultiFactorAuth(bool given) { multiFactorAuth = given; }
};

class MutableSessionInfoData : public SessionInfoData, public TableRow<MutableSessionInfoData> {
public:
    /// Also sets the handle, to the text of all eight bytes.
    void setId(uint64_t given);
    void setHandle(std::string given) { handle = std::move(given); }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setLastTime(int64_t given) { lastTime = given; }
    void setIp(std::string given) { ip = std::move(given); }
    void setUserAgent(std::string given) { userAgent = std::move(given); }
    void setActive(bool given) { active = given; }
    void setLastPing(int64_t given) { lastPing = given; }
};

class MutablePermissionInfoData : public PermissionInfoData, public TableRow<MutablePermissionInfoData> {
public:
    void setHandle(Handle given) { handle = given; }
    void setName(std::string given) { name = std::move(given); }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setAccessLevel(AccessLevel given) { accessLevel = given; }
};

class MutableCouponInfoData : public CouponInfoData, public TableRow<MutableCouponInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setCode(std::string given) { code = std::move(given); }
    void setType(int32_t given) { type = given; }
    void setEmail(std::string given) { email = std::move(given); }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setUsedTime(int64_t given) { usedTime = given; }
};

class MutableCommandLogData : public CommandLogData {
public:
    void setCommandId(std::string given) { commandId = std::move(given); }
    void setDetails(NodePtr given) { node = std::move(given); }
    void setIp(std::string given) { ip = std::move(given); }
    void setUserAgent(std::string given) { userAgent = std::move(given); }
    void setUserId(Handle given) { userId = given; }
    void setHandle(Handle given) { handle = given; }
    void setParent(Handle given) { parent = given; }
    void setCreationTime(int64_t given) { creationTime = given; }
};

} // namespace corvane
