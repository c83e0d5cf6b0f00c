#pragma once

#include "data/mutable_account_data.h"

namespace corvane {

/// The account's record. Clients and the cache read it on other threads, so it is replaced, never changed.
class AccountState {
public:
    using Record = std::shared_ptr<MutableAccountInfoData>;

    const Record& get() const { return record; }
    void set(Record given) { record = std::move(given); }
    void clear() { record = std::make_shared<MutableAccountInfoData>(); }

    /// A fresh copy takes the record's place, to be changed before anyone else sees it.
    MutableAccountInfoData& edit() {
        record = std::make_shared<MutableAccountInfoData>(*record);
        return *record;
    }

    /// False in a link session.
    bool hasAccount() const { return record->getHandle() != 0; }

private:
    Record record = std::make_shared<MutableAccountInfoData>();
};

} // namespace corvane
