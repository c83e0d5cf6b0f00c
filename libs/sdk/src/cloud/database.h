#pragma once

#include "database/database_module.h"

namespace corvane {

/// A table of one type of record. For the database loop only.
template <class Record>
class Database {
public:
    using Records = std::vector<std::shared_ptr<Record>>;

    /// The module is open, and was given the record's description.
    explicit Database(DatabaseModule& module) : table(module.table(Record{})) {}

    bool insert(const Record& record) { return check(table->insert(record)); }
    bool remove(uint64_t key) { return check(table->remove(key)); }

    bool truncate() {
        intact = table->truncate();
        return intact;
    }

    std::shared_ptr<Record> get(uint64_t key) {
        auto record = std::make_shared<Record>();
        const auto outcome = table->get(key, *record);
        check(outcome != Lookup::Failed);
        return outcome == Lookup::Found ? record : nullptr;
    }

    /// Without a column, every row.
    std::optional<Records> search(int column = DatabaseImpl::anyColumn, ColumnValue value = {}) {
        Records records;
        const auto nextRecord = [&]() -> DatabaseRecord& {
            return *records.emplace_back(std::make_shared<Record>());
        };
        if (!check(table->search(column, value, DatabaseImpl::noLimit, nextRecord)))
            return std::nullopt;
        return records;
    }

    /// Whether nothing has failed since the table was opened or emptied.
    bool isIntact() const { return intact; }

private:
    bool check(bool succeeded) {
        intact = intact && succeeded;
        return succeeded;
    }

    std::shared_ptr<DatabaseImpl> table;
    bool intact = true;
};

} // namespace corvane
