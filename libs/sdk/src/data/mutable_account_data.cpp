#include "data/mutable_account_data.h"

#include "crypto/base64.h"
#include "data/table.h"

namespace corvane {

void MutableSessionInfoData::setId(uint64_t given) {
    id = given;
    handle = Base64::encodeHandle(id, Base64::sessionIdSize);
}

template <>
const Table<MutableAccountInfoData>& TableRow<MutableAccountInfoData>::getTable() {
    using Row = MutableAccountInfoData;
    static const Table<Row> table{
        "account",
        {},
        Bind<&Row::getHandle, &Row::setHandle>{"id"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getTotalStorage, &Row::setTotalStorage>{"tstorage"},
        Bind<&Row::getUsedStorage, &Row::setUsedStorage>{"ustorage"},
        Bind<&Row::getRenewTime, &Row::setRenewTime>{"rtime"},
        Bind<&Row::getPeriod, &Row::setPeriod>{"period"},
        Bind<&Row::getAmount, &Row::setAmount>{"amount"},
        Bind<&Row::getDiscount, &Row::setDiscount>{"discount"},
        Bind<&Row::hasCredit, &Row::setHasCredit>{"credit"},
        Bind<&Row::hasPaymentMethod, &Row::setHasPaymentMethod>{"pmethod"},
        Bind<&Row::getPlan, &Row::setPlan>{"plan"},
        Bind<&Row::getNIF, &Row::setNIF>{"nif"},
        Bind<&Row::getStatus, &Row::setStatus>{"status"},
        Bind<&Row::getReferrerCode, &Row::setReferrerCode>{"referrercode"},
        Bind<&Row::getBalance, &Row::setBalance>{"balance"},
        Bind<&Row::getUpgrades, &Row::setUpgrades>{"upgrades"},
        Bind<&Row::isReseller, &Row::setReseller>{"isreseller"},
        Bind<&Row::getFeatures, &Row::setFeatures>{"features"},
        Bind<&Row::getCrypto, &Row::setCrypto>{"crypto"},
        Bind<&Row::getAccessLevel, &Row::setAccessLevel>{"accesslevel"},
    };
    return table;
}
template class TableRow<MutableAccountInfoData>;

template <>
const Table<MutableUserInfoData>& TableRow<MutableUserInfoData>::getTable() {
    using Row = MutableUserInfoData;
    static const Table<Row> table{
        "users",
        {Row::emailColumn},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getEmail, &Row::setEmail>{"email"},
        Bind<&Row::getFirstName, &Row::setFirstName>{"firstname"},
        Bind<&Row::getLastName, &Row::setLastName>{"lastname"},
        Bind<&Row::getMultiFactorAuth, &Row::setMultiFactorAuth>{"mfauth"},
    };
    return table;
}
template class TableRow<MutableUserInfoData>;

template <>
const Table<MutableSessionInfoData>& TableRow<MutableSessionInfoData>::getTable() {
    using Row = MutableSessionInfoData;
    static const Table<Row> table{
        "session",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getHandle, &Row::setHandle>{"handle"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getLastTime, &Row::setLastTime>{"ltime"},
        Bind<&Row::getIp, &Row::setIp>{"ip"},
        Bind<&Row::getUserAgent, &Row::setUserAgent>{"userAgent"},
        Bind<&Row::isActive, &Row::setActive>{"active"},
        Bind<&Row::getLastPing, &Row::setLastPing>{"lastping"},
    };
    return table;
}
template class TableRow<MutableSessionInfoData>;

template <>
const Table<MutablePermissionInfoData>& TableRow<MutablePermissionInfoData>::getTable() {
    using Row = MutablePermissionInfoData;
    static const Table<Row> table{
        "Permission",
        {},
        Bind<&Row::getHandle, &Row::setHandle>{"id"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getAccessLevel, &Row::setAccessLevel>{"accesslevel"},
    };
    return table;
}
template class TableRow<MutablePermissionInfoData>;

template <>
const Table<MutableCouponInfoData>& TableRow<MutableCouponInfoData>::getTable() {
    using Row = MutableCouponInfoData;
    static const Table<Row> table{
        "Coupon",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getCode, &Row::setCode>{"code"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getEmail, &Row::setEmail>{"email"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getUsedTime, &Row::setUsedTime>{"utime"},
    };
    return table;
}
template class TableRow<MutableCouponInfoData>;

} // namespace corvane
