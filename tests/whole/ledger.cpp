#include "whole/ledger.h"

#include <fmt/format.h>

namespace corvane::test {
namespace {

constexpr std::size_t chunk = 1 << 20;
constexpr std::array<std::size_t, 9> fileSizes{0,      1,     100,       3'000,        20'000,
                                               70'000, chunk, chunk + 1, 5 * chunk / 2};
constexpr std::array filesInFolder{"/one", "/two", "/inner/three", "/inner/deep/four"};

/// Seeds repeat, so some uploads find their content in the cloud.
std::string fileOf(unsigned seed) {
    return noise(fileSizes[seed % fileSizes.size()], seed);
}

} // namespace

LocalTree Content::as(const std::string& name) const {
    if (!isFolder)
        return {{name, fileOf(seed)}};
    LocalTree tree{{name + "/hollow/", ""}};
    for (unsigned fileSeed = seed; const char* file : filesInFolder)
        tree[name + file] = fileOf(fileSeed += 2);
    return tree;
}

void Promise::noteMove(Handle target, bool succeeded) {
    if (succeeded)
        place = target;
    else
        doubtfulPlaces.insert(target);
}

testing::AssertionResult Promise::isKeptFor(Client& witness) const {
    const ActionPtr lookup = witness.call(&Corvane::getNode, node);
    const Handle found = lookup->getError().isSuccess() ? lookup->getNode()->getParentHandle() : nowhere;
    if (found != place && (place == nowhere || !doubtfulPlaces.contains(found)))
        return testing::AssertionFailure() << fmt::format("{} lies in {}, not in {}", node, found, place);
    if (found == nowhere)
        return testing::AssertionSuccess();
    const TempFolder target;
    witness.ok(&Corvane::download, node, target / "copy");
    return holdsTree(target.path(), content.as("copy")) << "\n  of node " << node;
}

void Ledger::put(Promise promise) {
    const std::lock_guard lock(mutex);
    (promise.place == Promise::nowhere ? deleted : standing).push_back(std::move(promise));
}

std::optional<Promise> Ledger::take(Dice& dice) {
    const std::lock_guard lock(mutex);
    if (standing.empty())
        return std::nullopt;
    std::swap(standing[dice.below(standing.size())], standing.back());
    Promise promise = std::move(standing.back());
    standing.pop_back();
    return promise;
}

std::vector<Promise> Ledger::all() const {
    const std::lock_guard lock(mutex);
    std::vector<Promise> promises = standing;
    promises.insert(promises.end(), deleted.begin(), deleted.end());
    return promises;
}

} // namespace corvane::test
