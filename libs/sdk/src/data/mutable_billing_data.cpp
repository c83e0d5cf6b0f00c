#include "data/mutable_billing_data.h"

#include "data/table.h"

namespace corvane {

template <>
const Table<MutableSubscriptionInfoData>& TableRow<MutableSubscriptionInfoData>::getTable() {
    using Row = MutableSubscriptionInfoData;
    static const Table<Row> table{
        "subscription",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getPeriod, &Row::setPeriod>{"period"},
        Bind<&Row::getAmount, &Row::setAmount>{"amount"},
        Bind<&Row::getDiscount, &Row::setDiscount>{"discount"},
        Bind<&Row::getStorage, &Row::setStorage>{"storage"},
        Bind<&Row::getFeatures, &Row::setFeatures>{"features"},
    };
    return table;
}
template class TableRow<MutableSubscriptionInfoData>;

template <>
const Table<MutablePaymentMethodInfoData>& TableRow<MutablePaymentMethodInfoData>::getTable() {
    using Row = MutablePaymentMethodInfoData;
    static const Table<Row> table{
        "paymentMethod",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getExpirationTime, &Row::setExpirationTime>{"etime"},
        Bind<&Row::getStatus, &Row::setStatus>{"status"},
    };
    return table;
}
template class TableRow<MutablePaymentMethodInfoData>;

template <>
const Table<MutableInvoiceInfoData>& TableRow<MutableInvoiceInfoData>::getTable() {
    using Row = MutableInvoiceInfoData;
    static const Table<Row> table{
        "invoice",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getSubject, &Row::setSubject>{"subject"},
        Bind<&Row::getTotal, &Row::setTotal>{"total"},
        Bind<&Row::isPaid, &Row::setPaid>{"paid"},
    };
    return table;
}
template class TableRow<MutableInvoiceInfoData>;

template <>
const Table<MutableInvoicingInfoData>& TableRow<MutableInvoicingInfoData>::getTable() {
    using Row = MutableInvoicingInfoData;
    static const Table<Row> table{
        "invoicing",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getAddress, &Row::setAddress>{"address"},
        Bind<&Row::getAddress2, &Row::setAddress2>{"address2"},
        Bind<&Row::getNIF, &Row::setNIF>{"nif"},
        Bind<&Row::getRenewTime, &Row::setRenewTime>{"rtime"},
        Bind<&Row::hasCredit, &Row::setHasCredit>{"credit"},
    };
    return table;
}
template class TableRow<MutableInvoicingInfoData>;

template <>
const Table<MutablePaymentInfoData>& TableRow<MutablePaymentInfoData>::getTable() {
    using Row = MutablePaymentInfoData;
    static const Table<Row> table{
        "payment",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getInfo, &Row::setInfo>{"info"},
        Bind<&Row::getSignature, &Row::setSignature>{"signature"},
        Bind<&Row::getSignatureVersion, &Row::setSignatureVersion>{"signatureVersion"},
        Bind<&Row::getUrl, &Row::setUrl>{"url"},
    };
    return table;
}
template class TableRow<MutablePaymentInfoData>;

template <>
const Table<MutableBalanceInfoData>& TableRow<MutableBalanceInfoData>::getTable() {
    using Row = MutableBalanceInfoData;
    static const Table<Row> table{
        "balanceInfo",
        {},
        Bind<&Row::getId, &Row::setId>{"id"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getSubject, &Row::setSubject>{"subject"},
        Bind<&Row::getAmount, &Row::setAmount>{"amount"},
    };
    return table;
}
template class TableRow<MutableBalanceInfoData>;

template <>
const Table<MutableBalancesInfoData>& TableRow<MutableBalancesInfoData>::getTable() {
    using Row = MutableBalancesInfoData;
    static const Table<Row> table{
        "balancesInfo",
        {},
        Bind<&Row::getTotal, &Row::setTotal>{"total"},
    };
    return table;
}
template class TableRow<MutableBalancesInfoData>;

} // namespace corvane
