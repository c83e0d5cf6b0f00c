#pragma once

#include <QObject>
#include <QString>

/// One past or planned backup run.
class SnapshotType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString device MEMBER device)
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(int month MEMBER month)
    Q_PROPERTY(int year MEMBER year)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString cronExpr MEMBER cronExpr)
    Q_PROPERTY(int retention MEMBER retention)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(int nFiles MEMBER nFiles)
    Q_PROPERTY(int nFolders MEMBER nFolders)
    Q_PROPERTY(int nErrors MEMBER nErrors)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(int finishDay MEMBER finishDay)
    Q_PROPERTY(int finishMonth MEMBER finishMonth)
    Q_PROPERTY(int finishYear MEMBER finishYear)
    Q_PROPERTY(QString finishTime MEMBER finishTime)

public:
    int idx = 0;
    QString handle;
    QString name;
    QString device;
    int day = 0;
    int month = 0;
    int year = 0;
    QString time;
    QString path;
    QString cronExpr;
    int retention = 0;
    int status = 0;
    int nFiles = 0;
    int nFolders = 0;
    int nErrors = 0;
    QString size;
    QString duration;
    int finishDay = 0;
    int finishMonth = 0;
    int finishYear = 0;
    QString finishTime;

    quint64 timeNumber = 0;       ///< Seconds since 1970, for sorting.
    quint64 finishTimeNumber = 0; ///< Seconds since 1970, for sorting.
};
