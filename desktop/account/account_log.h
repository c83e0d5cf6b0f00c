#pragma once

#include "account/account_rows.h"
#include "shell/sdk_calls.h"

#include <QHash>
#include <QQueue>

class AccountManager;

/// The rows of the account's activity log. Entries that come without their node are completed one at a time,
/// and no node is asked for twice. It reports through the signals of its manager.
class AccountLog {
public:
    explicit AccountLog(AccountManager& manager) : manager(manager) {}

    const QList<LogType>& getRows() const { return list.rows; }

    void loadPage(int page);

private:
    struct List {
        QList<LogType> rows;
        QQueue<int> pending;                    ///< Rows that wait for their node.
        QHash<QString, corvane::NodePtr> nodes; ///< By handle; null for a node that could not be found.
        bool lookingUp = false;
    };

    /// A listener that hears nothing once the list has been started anew.
    [[nodiscard]] corvane::ActionListener* forThisList(Completion completion);

    void addPage(int page, const Action& action);
    void addRow(const corvane::CommandLogData& entry);
    void completeRows();
    void lookUp(const QString& handle);

    AccountManager& manager;
    List list;
    int generation = 0;
};
