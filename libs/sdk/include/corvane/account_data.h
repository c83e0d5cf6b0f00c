#pragma once

#include "corvane/access_level.h"
#include "corvane/billing_data.h"
#include "corvane/types.h"

namespace corvane {

// What the service says about an account and the people in it. Times are Unix seconds.

/// The plan, storage and standing of an account.
class AccountInfoData {
public:
    virtual ~AccountInfoData() = default;

    Handle getHandle() const { return handle; }
    int32_t getType() const { return type; }
    const std::string& getName() const { return name; }
    int64_t getCreationTime() const { return creationTime; }
    uint64_t getTotalStorage() const { return totalStorage; }
    uint64_t getUsedStorage() const { return usedStorage; }
    int64_t getRenewTime() const { return renewTime; }
    SubscriptionPeriod getPeriod() const { return period; }
    int32_t getAmount() const { return amount; }
    int32_t getDiscount() const { return discount; }
    bool hasCredit() const { return credit; }
    bool hasPaymentMethod() const { return paymentMethod; }
    const std::string& getPlan() const { return plan; }
    const std::string& getNIF() const { return nif; }
    int64_t getStatus() const { return status; }
    const std::string& getReferrerCode() const { return referrerCode; }
    int32_t getBalance() const { return balance; }
    int32_t getUpgrades() const { return upgrades; }
    bool isReseller() const { return reseller; }
    uint32_t getFeatures() const { return features; }
    uint8_t getCrypto() const { return crypto; }

    /// That of the signed-in user.
    AccessLevel getAccessLevel() const { return accessLevel; }

    int32_t getTotal() const { return static_cast<int32_t>(int64_t{amount} - discount); }
    std::string getBase64Handle() const { return handleToTextOrEmpty(handle); }

private:
    friend class MutableAccountInfoData;

    Handle handle = 0;
    int32_t type = 0;
    std::string name;
    int64_t creationTime = 0;
    uint64_t totalStorage = 0;
    uint64_t usedStorage = 0;
    int64_t renewTime = 0;
    SubscriptionPeriod period{};
    int32_t amount = 0;
    int32_t discount = 0;
    bool credit = false;
    bool paymentMethod = false;
    std::string plan;
    std::string nif;
    int64_t status = 0;
    std::string referrerCode;
    int32_t balance = 0;
    int32_t upgrades = 0;
    bool reseller = false;
    uint32_t features = 0;
    uint8_t crypto = 0;
    AccessLevel accessLevel{};
};

/// The signed-in user.
class UserInfoData {
public:
    virtual ~UserInfoData() = default;

    Handle getId() const { return id; }
    int64_t getCreationTime() const { return creationTime; }
    const std::string& getEmail() const { return email; }
    const std::string& getFirstName() const { return firstName; }
    const std::string& getLastName() const { return lastName; }
    bool getMultiFactorAuth() const { return multiFactorAuth; }
    std::string getIdText() const { return handleToText(id); }

private:
    friend class MutableUserInfoData;

    Handle id = 0;
    int64_t creationTime = 0;
    std::string email;
    std::string firstName;
    std::string lastName;
    bool multiFactorAuth = false;
};

/// One sign-in, running or ended.
class SessionInfoData {
public:
    virtual ~SessionInfoData() = default;

    uint64_t getId() const { return id; }
    const std::string& getHandle() const { return handle; }
    int64_t getCreationTime() const { return creationTime; }
    int64_t getLastTime() const { return lastTime; }
    const std::string& getIp() const { return ip; }
    const std::string& getUserAgent() const { return userAgent; }
    bool isActive() const { return active; }
    int64_t getLastPing() const { return lastPing; }

private:
    friend class MutableSessionInfoData;

    uint64_t id = 0;
    std::string handle;
    int64_t creationTime = 0;
    int64_t lastTime = 0;
    std::string ip;
    std::string userAgent;
    bool active = false;
    int64_t lastPing = 0;
};

/// A user of the account, or an account that the user may use.
class PermissionInfoData {
public:
    virtual ~PermissionInfoData() = default;

    Handle getHandle() const { return handle; }
    const std::string& getName() const { return name; }
    int64_t getCreationTime() const { return creationTime; }
    AccessLevel getAccessLevel() const { return accessLevel; }
    std::string getBase64Handle() const { return handleToTextOrEmpty(handle); }

private:
    friend class MutablePermissionInfoData;

    Handle handle = 0;
    std::string name;
    int64_t creationTime = 0;
    AccessLevel accessLevel{};
};

/// A coupon that the account gave out.
class CouponInfoData {
public:
    virtual ~CouponInfoData() = default;

    int32_t getId() const { return id; }
    const std::string& getCode() const { return code; }
    int32_t getType() const { return type; }
    const std::string& getEmail() const { return email; }
    int64_t getCreationTime() const { return creationTime; }

    /// 0 while it is unused.
    int64_t getUsedTime() const { return usedTime; }

private:
    friend class MutableCouponInfoData;

    int32_t id = 0;
    std::string code;
    int32_t type = 0;
    std::string email;
    int64_t creationTime = 0;
    int64_t usedTime = 0;
};

/// One entry of the account's log.
class CommandLogData {
public:
    virtual ~CommandLogData() = default;

    /// The identifier of the message: "DOWM", "RENM", "DENM" or "MONM".
    const std::string& getCommandId() const { return commandId; }

    /// Null where the entry has none.
    const NodePtr& getNode() const { return node; }
    const std::string& getIp() const { return ip; }
    const std::string& getUserAgent() const { return userAgent; }
    Handle getUserId() const { return userId; }
    Handle getHandle() const { return handle; }
    Handle getParent() const { return parent; }
    int64_t getCreationTime() const { return creationTime; }

private:
    friend class MutableCommandLogData;

    std::string commandId;
    NodePtr node;
    std::string ip;
    std::string userAgent;
    Handle userId = 0;
    Handle handle = 0;
    Handle parent = 0;
    int64_t creationTime = 0;
};

} // namespace corvane
