#pragma once

#include <QObject>
#include <QString>

/// The renew time of an account that nobody is billed for: 1 January 2100.
constexpr qint64 selfManagedRenewTime = 4102444800;

/// One registered device.
class DeviceType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    int idx = 0;
    QString id;
    QString name;
};

/// One subscription plan offered at sign-up.
class PlanType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(int handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString storage MEMBER storage)
    Q_PROPERTY(QString crypto MEMBER crypto)
    Q_PROPERTY(int period MEMBER period)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(QString image MEMBER image)

public:
    int idx = 0;
    int handle = 0;
    QString name;
    QString storage;
    QString crypto;
    int period = 0; ///< Utils::Subscriptions
    QString amount = "0";
    QString discount = "0";
    QString image;
};

/// The signed-in user.
class UserType {
    Q_GADGET
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(bool mfauth MEMBER mfauth)

public:
    QString handle;
    QString email;
    QString firstName;
    QString lastName;
    bool mfauth = false;
};

/// One account in which the signed-in user has access.
class AccountPermissionType {
    Q_GADGET
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(int accessLevel MEMBER accessLevel)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    QString handle;
    QString name;
    QString date;
    int accessLevel = 0; ///< Utils::AccessTypes
    bool isDefault = false;
    bool isActive = false;
};
