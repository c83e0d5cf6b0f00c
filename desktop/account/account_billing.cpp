// Invoicing data, invoices and the payment method.

#include "account/account_manager.h"
#include "corvane/corvane.h"

#include <QDir>

namespace {

InvoiceType invoiceRow(int idx, const corvane::InvoiceInfoData& invoice) {
    constexpr int idDigits = 6;
    const QString id = QString::number(invoice.getId());
    const QString date = Manager::formatEpochSeconds(invoice.getCreationTime(), "yyyy-MM-dd");
    return {.idx = idx,
            .handle = id,
            .name = AccountManager::tr("Invoice-") + date + '-' + id.rightJustified(idDigits, '0') + ".pdf",
            .date = date,
            .paid = invoice.isPaid(),
            .total = QString::number(invoice.getTotal() / 100.0, 'f', 2) + "€"};
}

} // namespace

void AccountManager::getInvoicingInfo(bool getInvoices) {
    invoices.clear();
    sdk->getInvoicingInfo(onSuccess(std::bind_front(&AccountManager::storeInvoicing, this, getInvoices)));
}

void AccountManager::storeInvoicing(bool withInvoices, const Action& action) {
    const auto info = action->getInvoicingInfo();
    const auto& method = info->getPaymentMethod();
    invoicing = {.name = toQString(info->getName()),
                 .nif = toQString(info->getNIF()),
                 .address = toQString(info->getAddress()),
                 .address2 = toQString(info->getAddress2()),
                 .paymentType = method ? corvane::toNumber(method->getType()) : invoicing.paymentType};
    emit invoicingLoaded();
    if (!withInvoices)
        return;

    invoices.clear();
    const auto list = info->getInvoices();
    for (const auto& invoice : *list)
        invoices.append(invoiceRow(getInvoicesSize(), *invoice));
    emit invoicesLoaded();
}

void AccountManager::downloadInvoice(QString handle, QString path, QString name) {
    const auto id = parseInt(handle);
    if (!id)
        return emit sendError(tr("Invoice id is not valid"));
    sdk->downloadInvoice(*id, QDir(path).filePath(name).toStdString(),
                         announce(tr("Invoice downloaded successfully")));
}

void AccountManager::setInvoicing(QString name, QString address, QString address2, QString nif) {
    sdk->setInvoicingAddress(name.toStdString(), address.toStdString(), address2.toStdString(),
                             nif.toStdString(),
                             reloadAccountAndAnnounce(tr("Invoicing information updated successfully")));
}

void AccountManager::setPaymentMethod(int paymentType, QString iban, QString holder, QString resellerCode) {
    using corvane::PaymentType;
    const auto done = [this](const Action&) { emit paymentSet(); };
    switch (PaymentType{paymentType}) {
    case PaymentType::None: return emit paymentSet();
    case PaymentType::ResellerCode:
        return sdk->addResellerCodePaymentMethod(resellerCode.toStdString(), onSuccess(done));
    case PaymentType::DirectDebit:
        return sdk->addDirectDebitPaymentMethod(iban.toStdString(), holder.toStdString(), onSuccess(done));
    case PaymentType::BankTransfer: return sdk->addBankTransferPaymentMethod(onSuccess(done));
    case PaymentType::CreditCard: return;
    }
}

void AccountManager::removePaymentMethod() {
    sdk->removePaymentMethod(reloadAccountAndAnnounce(tr("Payment method removed successfully")));
}
