#include "data/mutable_transfer_data.h"

#include "data/table.h"

namespace corvane {

template <>
const Table<MutableTransferData>& TableRow<MutableTransferData>::getTable() {
    using Row = MutableTransferData;
    static const Table<Row> table{
        "transfer",
        {},
        Bind<&Row::getTag, &Row::setTag>{"tag"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getStatus, &Row::restoreStatus>{"status"},
        Bind<&Row::getNodeType, &Row::setNodeType>{"nodeType"},
        Bind<&Row::getPriority, &Row::setPriority>{"priority"},
        Bind<&Row::getFile, &Row::setFile>{"file"},
        Bind<&Row::getNodeHandle, &Row::setNodeHandle>{"nodeId"},
        Bind<&Row::getSize, &Row::setSize>{"size"},
        Bind<&Row::getSession, &Row::setSession>{"session"},
    };
    return table;
}
template class TableRow<MutableTransferData>;

} // namespace corvane
