#pragma once

#include "shell/utils.h"

#include <QObject>
#include <QString>

/// One local disk drive.
class LocalDriveType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString filesystem MEMBER filesystem)
    Q_PROPERTY(QString tSize MEMBER tSize)
    Q_PROPERTY(QString uSize MEMBER uSize)

public:
    int idx = 0;
    QString name;
    QString path;
    int type = Utils::LOCAL_DRIVE_ROOT;
    QString filesystem;
    QString tSize;
    QString uSize;
};

/// One local file or folder.
class LocalChildType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString size MEMBER size)

public:
    int idx = 0;
    QString name;
    QString path;
    int type = 0;
    QString date;
    QString size;
};
