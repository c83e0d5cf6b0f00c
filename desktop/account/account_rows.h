#pragma once

#include <QObject>
#include <QString>

/// The account's information.
class AccountType {
    Q_GADGET
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(bool isReseller MEMBER isReseller)
    Q_PROPERTY(QString nif MEMBER nif)
    Q_PROPERTY(QString tStorage MEMBER tStorage)
    Q_PROPERTY(QString uStorage MEMBER uStorage)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(int crypto MEMBER crypto)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(int amount MEMBER amount)
    Q_PROPERTY(int discount MEMBER discount)
    Q_PROPERTY(bool credit MEMBER credit)
    Q_PROPERTY(int features MEMBER features)
    Q_PROPERTY(int period MEMBER period)
    Q_PROPERTY(QString plan MEMBER plan)
    Q_PROPERTY(QString rDate MEMBER rDate)
    Q_PROPERTY(int accessLevel MEMBER accessLevel)

public:
    QString handle;
    QString name;
    QString email;
    bool isReseller = false;
    QString nif;
    QString tStorage;
    QString uStorage;
    double ratio = 0;
    int crypto = 0; ///< Utils::EncryptionType
    QString link;
    int amount = 0;
    int discount = 0;
    bool credit = false;
    int features = 0;
    int period = 0; ///< Utils::Subscriptions
    QString plan;
    QString rDate;
    int accessLevel = 0; ///< Utils::AccessTypes
};

/// One user of the account.
class UserPermissionType {
    Q_GADGET
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(int accessLevel MEMBER accessLevel)
    Q_PROPERTY(bool isAdmin MEMBER isAdmin)

public:
    QString handle;
    QString name;
    QString date;
    int accessLevel = 0; ///< Utils::AccessTypes
    bool isAdmin = false;
};

/// One login or logout session of the account.
class SessionType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(QString lastDate MEMBER lastDate)
    Q_PROPERTY(QString timeAlive MEMBER timeAlive)
    Q_PROPERTY(int timeAliveNumber MEMBER timeAliveNumber)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(QString userAgent MEMBER userAgent)

public:
    int idx = 0;
    QString handle;
    QString creationDate;
    QString lastDate;
    QString timeAlive;
    int timeAliveNumber = 0;
    QString ip;
    QString userAgent;
};

/// One invoice.
class InvoiceType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(QString total MEMBER total)

public:
    int idx = 0;
    QString handle;
    QString name;
    QString date;
    bool paid = false;
    QString total;
};

/// The account's invoicing data.
class InvoicingType {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nif MEMBER nif)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString address2 MEMBER address2)
    Q_PROPERTY(int paymentType MEMBER paymentType)

public:
    QString name;
    QString nif;
    QString address;
    QString address2;
    int paymentType = 0; ///< Utils::PaymentType
};

/// One entry of the account's command log.
class LogType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString command MEMBER command)
    Q_PROPERTY(int commandType MEMBER commandType)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(QString userAgent MEMBER userAgent)
    Q_PROPERTY(QString userHandle MEMBER userHandle)
    Q_PROPERTY(QString nodeHandle MEMBER nodeHandle)
    Q_PROPERTY(QString nodeName MEMBER nodeName)
    Q_PROPERTY(QString nodeParentHandle MEMBER nodeParentHandle)
    Q_PROPERTY(int nodeType MEMBER nodeType)

public:
    int idx = 0;
    QString handle;
    QString command;
    int commandType = 0; ///< Utils::LogCommandType
    QString date;
    QString ip;
    QString userAgent;
    QString userHandle;
    QString nodeHandle;
    QString nodeName;
    QString nodeParentHandle;
    int nodeType = 0;
};
