#pragma once

#include "shell/utils.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

/// One secure-mail contact.
class ContactType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString parentHandle MEMBER parentHandle)
    Q_PROPERTY(QString accountHandle MEMBER accountHandle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(int type MEMBER type)

public:
    int idx = 0;
    QString handle;
    QString parentHandle;
    QString accountHandle;
    QString name;
    QString creationDate;
    int type = Utils::CONTACT;
};

/// One inbox or outbox.
class InboxType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString parentHandle MEMBER parentHandle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString link MEMBER link)

public:
    int idx = 0;
    QString handle;
    QString parentHandle;
    QString name;
    QString description;
    QString creationDate;
    int type = Utils::INBOX;
    QString link;
};

/// One file of a secure-mail record.
class RecordFileType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString parentHandle MEMBER parentHandle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString hash MEMBER hash)
    Q_PROPERTY(QString size MEMBER size)

public:
    int idx = 0;
    QString handle;
    QString parentHandle;
    QString name;
    QString creationDate;
    int type = Utils::FILE;
    QString hash;
    QString size;
};

/// One secure-mail record (a sent or received message).
class RecordType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString parentHandle MEMBER parentHandle)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString creationDate MEMBER creationDate)
    Q_PROPERTY(QString inboxName MEMBER inboxName)
    Q_PROPERTY(QString sender MEMBER sender)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString replyToInbox MEMBER replyToInbox)
    Q_PROPERTY(bool external MEMBER external)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString receiver MEMBER receiver)

public:
    int idx = 0;
    QString handle;
    QString parentHandle;
    QString subject;
    QString message;
    QString creationDate;
    QString inboxName;
    QString sender;
    int status = 0; ///< Utils::RecordStatus
    int type = Utils::RECORD;
    QString replyToInbox;
    bool external = true;
    QString link;
    QString receiver;

    quint64 creationDateNumber = 0; ///< Seconds since 1970, for sorting.
    /// Shared by all copies of the row.
    std::shared_ptr<QList<RecordFileType>> files = std::make_shared<QList<RecordFileType>>();
};

/// One shared drive offered on the secure-mail page.
class SharedDriveType {
    Q_GADGET
    Q_PROPERTY(int idx MEMBER idx)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool external MEMBER external)

public:
    int idx = 0;
    QString handle;
    QString name;
    bool external = false;
};
