#include "core/context.h"

namespace corvane::service {
namespace {

std::filesystem::path madePrivate(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return std::filesystem::canonical(folder);
}

} // namespace

Context::Context(const Options& options)
    : dataFolder(madePrivate(options.dataFolder)),
      outbox(dataFolder / "outbox.txt", options.printMail),
      database(dataFolder / "service.db") {}

void Context::transact(const std::function<void(Database&)>& work) {
    transactQuietly([&](Database& database) {
        afterCommit([this] { committed.notify_all(); });
        work(database);
    });
}

void Context::transactQuietly(const std::function<void(Database&)>& work) {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        effects.clear();
        database.run("BEGIN");
        try {
            work(database);
            database.run("COMMIT");
        } catch (...) {
            if (database.inTransaction())
                database.run("ROLLBACK");
            throw;
        }
        due.swap(effects);
    }
    for (const auto& effect : due)
        effect();
}

void Context::attempt(const std::function<void()>& work) {
    const std::size_t earlierEffects = effects.size();
    database.run("SAVEPOINT attempt");
    try {
        work();
    } catch (...) {
        effects.resize(earlierEffects);
        database.run("ROLLBACK TO attempt");
        database.run("RELEASE attempt");
        throw;
    }
    database.run("RELEASE attempt");
}

void Context::afterCommit(std::function<void()> effect) {
    effects.push_back(std::move(effect));
}

bool Context::waitUntil(std::chrono::milliseconds timeout, const std::function<bool(Database&)>& condition) {
    std::unique_lock lock(mutex);
    return committed.wait_for(lock, timeout, [&] { return stopping || condition(database); }) && !stopping;
}

void Context::setStopping(bool value) {
    switches.setStopping(value);
    const std::scoped_lock lock(mutex);
    stopping = value;
    committed.notify_all();
}

} // namespace corvane::service
