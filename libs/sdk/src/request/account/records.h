#pragma once

#include "data/mutable_account_data.h"
#include "protocol/account_tables.h"
#include "request/service_request.h"

namespace corvane {

/// A record for each table of a list, in order. An absent list gives an empty one.
template <class Record, class Table>
SharedList<Record> toRecords(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables,
                             std::shared_ptr<Record> (*convert)(const Table&)) {
    auto records = listOrEmpty(SharedList<Record>{});
    if (tables)
        for (const Table* table : *tables)
            records->push_back(convert(*table));
    return records;
}

/// For what is shown to people: the field up to its first zero byte.
inline std::string toShownText(const flatbuffers::String* field) {
    return field ? field->c_str() : "";
}

inline std::shared_ptr<PermissionInfoData> toPermission(const PermissionMessage& message) {
    auto permission = std::make_shared<MutablePermissionInfoData>();
    permission->setHandle(message.handle());
    permission->setName(toShownText(message.name()));
    permission->setCreationTime(message.creationTime());
    permission->setAccessLevel(AccessLevel{message.accessLevel()});
    return permission;
}

} // namespace corvane
