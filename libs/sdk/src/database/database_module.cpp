#include "database/database_module.h"

#include "corvane/log.h"

#include <utility>

namespace corvane {

DatabaseModule::~DatabaseModule() {
    LOG_DEBUG("Deleting DatabaseModule");
}

void DatabaseModule::beginTransaction(ResultCallback done) {
    run([this] { return enterTransaction() && begin(); }, std::move(done));
}

void DatabaseModule::commitTransaction(ResultCallback done) {
    run([this] { return leaveTransaction("COMMIT") && commit(); }, std::move(done));
}

void DatabaseModule::rollbackTransaction(ResultCallback done) {
    run([this] { return leaveTransaction("ROLLBACK") && rollback(); }, std::move(done));
}

bool DatabaseModule::enterTransaction() {
    if (std::exchange(transactionActive, true)) {
        LOG_ERROR("BEGIN with a transaction already active");
        return false;
    }
    LOG_DEBUG("BEGIN transaction");
    return true;
}

bool DatabaseModule::leaveTransaction(std::string_view statement) {
    if (!std::exchange(transactionActive, false)) {
        LOG_ERROR("{} without an active transaction", statement);
        return false;
    }
    LOG_DEBUG("{} transaction", statement);
    return true;
}

} // namespace corvane
