#pragma once

#include "shell/utils.h"
#include "transfers/transfers_rows.h"

#include <QAbstractListModel>

/// The transfers that match the page's kind and search text. Rows come and go one by one, so that the view
/// keeps its place and a button stays under the mouse.
class ShownTransfers : public QAbstractListModel {
    Q_OBJECT

public:
    /// Rows that stay must keep their order.
    void setTransfers(const QList<TransferType>& transfers);
    void setProgress(const TransferType& transfer);
    void setCounters(int tag, const QString& text);

    /// `kind` is one of `Utils::TransferTypes`.
    Q_INVOKABLE void setFilter(int kind, const QString& search);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Transfer = Qt::UserRole, Counters };

    bool matches(const TransferType& transfer) const;
    void applyFilter();
    void removeAllBut(const QList<int>& wanted);
    void insertMissing(const QList<int>& wanted);
    void notifyChanged(int tag);

    QList<TransferType> all;
    QHash<int, qsizetype> positions; ///< In `all`, by tag.
    QHash<int, QString> counters;    ///< By tag.
    QList<int> shownTags;
    int kind = Utils::ALL_TRANSFERS;
    QString search;
};
