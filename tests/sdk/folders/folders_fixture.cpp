#include "folders_fixture.h"

#include "support/command.h"

#include <fmt/format.h>
#include <fstream>

namespace corvane::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

CorvaneSettings FoldersFixture::onFaultyDisk() const {
    CorvaneSettings settings;
    settings.setDisk(disk);
    settings.setTransferRetryDelay(0ms);
    return settings;
}

std::string FoldersFixture::writeTop(const LocalTree& tree) {
    writeTree(source / "top", tree);
    return source / "top";
}

Handle FoldersFixture::uploadTop(const LocalTree& tree) {
    return client.ok(&Corvane::upload, writeTop(tree), client.root())->getNode()->getHandle();
}

Handle FoldersFixture::childOf(Handle folder, std::string_view name) {
    const NodeListPtr children = client.ok(&Corvane::getChildren, folder)->getNodes();
    for (const NodePtr& child : *children) {
        if (child->getName() == name)
            return child->getHandle();
    }
    throw std::runtime_error(fmt::format("No child is named {}", name));
}

LocalTree FoldersFixture::fetch(Handle folder) {
    const TempFolder into;
    client.ok(&Corvane::download, folder, into / "fetched");
    return readTree(into / "fetched");
}

LocalTree FoldersFixture::unzip(const std::string& archive) {
    const TempFolder into;
    if (runCommand({"env", "LC_ALL=C.UTF-8", "unzip", "-q", archive, "-d", into.path()}).status != 0)
        throw std::runtime_error("unzip refuses " + archive);
    return readTree(into.path());
}

std::function<void()> FoldersFixture::hold(const std::string& commandOrEndpoint, int skip) {
    Fault fault{.kind = Fault::Kind::Delay, .delay = 5min, .skip = skip, .times = service::always};
    (std::isupper(commandOrEndpoint.front()) ? fault.command : fault.endpoint) = commandOrEndpoint;
    const int firstHeld = service.count(commandOrEndpoint) + skip + 1;
    service.addFault(fault);
    return [=, this] { ASSERT_TRUE(service.waitForCount(commandOrEndpoint, firstHeld)); };
}

void FoldersFixture::corruptStoredFile(std::size_t size) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(serviceFolder() / "storage")) {
        if (!entry.is_regular_file() || entry.file_size() != size)
            continue;
        std::string content = readFile(entry.path());
        content[size / 2] ^= 1;
        std::ofstream(entry.path(), std::ios::binary) << content;
        return;
    }
    throw std::runtime_error("No stored file has that size");
}

LocalTree smallFiles(int count, int folders) {
    LocalTree tree;
    for (int file = 0; file < count; ++file)
        tree[fmt::format("folder{}/file{}", file % folders, file)] = noise(100, file + 1);
    return tree;
}

} // namespace corvane::test
