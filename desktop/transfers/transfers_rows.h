#pragma once

#include <QObject>
#include <QString>

/// One transfer (upload, download, backup transfer, upload to a record).
class TransferType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(int tag MEMBER tag)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString completedSize MEMBER completedSize)
    Q_PROPERTY(QString totalSize MEMBER totalSize)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(int error MEMBER error)
    Q_PROPERTY(QString nodeHandle MEMBER nodeHandle)
    Q_PROPERTY(int nodeType MEMBER nodeType)
    Q_PROPERTY(QString nodePath MEMBER nodePath)
    Q_PROPERTY(QString nodeName MEMBER nodeName)
    Q_PROPERTY(QString nodeSize MEMBER nodeSize)
    Q_PROPERTY(int crypto MEMBER crypto)
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(QString progress MEMBER progress)
    Q_PROPERTY(QString previousProgress MEMBER previousProgress)
    Q_PROPERTY(QString startPosition MEMBER startPosition)
    Q_PROPERTY(QString endPosition MEMBER endPosition)
    Q_PROPERTY(QString retryTime MEMBER retryTime)
    Q_PROPERTY(int retries MEMBER retries)
    Q_PROPERTY(QString mTime MEMBER mTime)
    Q_PROPERTY(QString speed MEMBER speed)

public:
    int idx = 0;
    int tag = 0;
    QString name;
    QString completedSize;
    QString totalSize;
    double ratio = 0;
    int status = 0; ///< Utils::TransferStatus
    int type = 0;   ///< Utils::TransferTypes
    QString path;
    int error = 0; ///< Utils::ErrorTypes
    QString nodeHandle;
    int nodeType = 0;
    QString nodePath;
    QString nodeName;
    QString nodeSize;
    int crypto = 0;
    int priority = 0;
    QString progress;
    QString previousProgress;
    QString startPosition;
    QString endPosition;
    QString retryTime;
    int retries = 0;
    QString mTime;
    QString speed;
};
