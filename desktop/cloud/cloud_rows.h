#pragma once

#include "shell/utils.h"

#include <QObject>
#include <QString>

/// One node of the cloud drive (a child in a listing, a version, a copy or move target, the current node).
class ChildType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString parentHandle MEMBER parentHandle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(QString modificationDate MEMBER modificationDate)
    Q_PROPERTY(bool isExternal MEMBER isExternal)
    Q_PROPERTY(QString hash MEMBER hash)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString crypto MEMBER crypto)
    Q_PROPERTY(int tag MEMBER tag)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(bool isSynced MEMBER isSynced)
    Q_PROPERTY(int status MEMBER status)

public:
    int idx = 0;
    QString handle;
    QString parentHandle;
    QString name;
    QString creationDate;
    QString modificationDate;
    bool isExternal = false;
    QString hash;
    int type = 0; ///< Utils::NodeTypes
    QString crypto;
    int tag = 0; ///< Utils::TagTypes
    QString size;
    bool isArchived = false;
    bool isSynced = false;
    int status = 0;

    qint64 creationDateNumber = 0; ///< Seconds since 1970, for sorting.
};

/// One account's access to a shared drive.
class PermissionType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(int accessLevel MEMBER accessLevel)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)

public:
    int idx = 0;
    int accessLevel = Utils::RO_ACCESS; ///< Utils::AccessTypes
    QString handle;
    QString name;
};

/// The cloud page's current browsing context.
class ContextType {
    Q_GADGET
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(bool isEditor MEMBER isEditor)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(bool isLink MEMBER isLink)
    Q_PROPERTY(int currentSharedDriveType MEMBER currentSharedDriveType)

public:
    int type = 0;
    bool isEditor = true;
    bool isArchived = false;
    bool isLink = false;
    int currentSharedDriveType = 0; ///< Utils::SharedDriveTypes
};
