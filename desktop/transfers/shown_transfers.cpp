#include "transfers/shown_transfers.h"

namespace {

QString toComposed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

void ShownTransfers::setTransfers(const QList<TransferType>& transfers) {
    all = transfers;
    positions.clear();
    for (qsizetype position = 0; position < transfers.size(); ++position)
        positions.insert(transfers[position].tag, position);
    applyFilter();
    if (all.isEmpty())
        counters.clear();
    if (!shownTags.isEmpty())
        emit dataChanged(index(0), index(rowCount({}) - 1));
}

void ShownTransfers::setProgress(const TransferType& transfer) {
    if (!positions.contains(transfer.tag))
        return;
    all[positions[transfer.tag]] = transfer;
    notifyChanged(transfer.tag);
}

void ShownTransfers::setCounters(int tag, const QString& text) {
    if (counters.value(tag) == text)
        return;
    counters[tag] = text;
    notifyChanged(tag);
}

void ShownTransfers::setFilter(int newKind, const QString& newSearch) {
    kind = newKind;
    search = toComposed(newSearch);
    applyFilter();
}

int ShownTransfers::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shownTags.size());
}

QVariant ShownTransfers::data(const QModelIndex& index, int role) const {
    const int tag = shownTags.value(index.row());
    return role == Counters ? counters.value(tag) : QVariant::fromValue(all.value(positions.value(tag, -1)));
}

QHash<int, QByteArray> ShownTransfers::roleNames() const {
    return {{Transfer, "transfer"}, {Counters, "counters"}};
}

bool ShownTransfers::matches(const TransferType& transfer) const {
    return (kind == Utils::ALL_TRANSFERS || kind == transfer.type) &&
           (search.isEmpty() || toComposed(transfer.name).contains(search, Qt::CaseInsensitive));
}

void ShownTransfers::applyFilter() {
    QList<int> wanted;
    for (const TransferType& transfer : std::as_const(all)) {
        if (matches(transfer))
            wanted << transfer.tag;
    }
    removeAllBut(wanted);
    insertMissing(wanted);
}

void ShownTransfers::removeAllBut(const QList<int>& wanted) {
    const QSet<int> kept(wanted.begin(), wanted.end());
    for (int last = rowCount({}) - 1; last >= 0; --last) {
        if (kept.contains(shownTags[last]))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(shownTags[first - 1]))
            --first;
        beginRemoveRows({}, first, last);
        shownTags.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void ShownTransfers::insertMissing(const QList<int>& wanted) {
    for (int first = 0; first < wanted.size(); ++first) {
        const auto end = static_cast<int>(first < shownTags.size() ? wanted.indexOf(shownTags[first], first)
                                                                   : wanted.size());
        if (end <= first)
            continue;
        beginInsertRows({}, first, end - 1);
        shownTags = wanted.first(end) + shownTags.sliced(first);
        endInsertRows();
    }
}

void ShownTransfers::notifyChanged(int tag) {
    if (const auto row = static_cast<int>(shownTags.indexOf(tag)); row >= 0)
        emit dataChanged(index(row), index(row));
}
