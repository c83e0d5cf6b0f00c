#include "cloud_fixture.h"

#include "support/command.h"

namespace corvane::test {

CloudFixture::~CloudFixture() {
    mainLoop.finish();
    cryptoLoop.finish();
    databaseLoop.finish();
}

void CloudFixture::initialize() {
    call<>([&](auto done) {
        cloud.initialize(accountKey, fingerprintKey, {}, privateKey, "abcdefghijkl", account,
                         SchemeId::Default, done);
    });
}

void CloudFixture::signUp() {
    initialize();
    const auto roots =
        call<EncryptedNodeListPtr>([&](auto done) { cloud.createRootNodeList(accountKey, done); });
    const auto filesystems = listOrEmpty(FilesystemListPtr{});
    for (const auto& root : *roots) {
        root->setHandle(rootOf(root->getType()));
        root->setFilesystem(filesystemStartedBy(root->getHandle()));
        auto& filesystem = *filesystems->emplace_back(std::make_shared<FilesystemData>());
        filesystem.setId(root->getFilesystem());
        filesystem.setType(root->getType());
        filesystem.setNodeKey(root->getEncryptedNodeKey());
        filesystem.setFilesystemKey(root->getEncryptedAttributes());
        root->setEncryptedAttributes({});
        root->setEncryptedNodeKey({}); // So that a wrong child key is not rescued.
    }
    call<bool>([&](auto done) { cloud.addFilesystems(filesystems, done); });
    store(roots);
}

void CloudFixture::restart() {
    call<>([&](auto done) {
        cloud.beginTransaction();
        cloud.endTransaction(1, done);
    });
    call<>([&](auto done) { cloud.reset(done); });
    initialize();
    ASSERT_TRUE(call<bool>([&](auto done) { cloud.loadCache(done); }));
}

Bytes CloudFixture::wrap(ByteView key, ByteView wrappingKey) const {
    return crypto.getScheme(SchemeId::Default)->encryptKey(key, wrappingKey).value();
}

Handle CloudFixture::openSpace(NodeType kind, std::string name) {
    const auto spaceKey = crypto.generateRandomKey();
    const auto root = call<EncryptedNodePtr>([&](auto done) { cloud.newNode(spaceKey, kind, done); });
    root->setHandle(nextHandle++);
    root->setFilesystem(filesystemStartedBy(root->getHandle()));

    const auto* scheme = crypto.getScheme(SchemeId::Default);
    const auto filesystem = std::make_shared<FilesystemData>();
    filesystem->setId(root->getFilesystem());
    filesystem->setType(kind);
    filesystem->setSource(account);
    filesystem->setNodeKey(wrap(spaceKey, accountKey));
    filesystem->setFilesystemKey(root->getEncryptedAttributes());
    EXPECT_TRUE(call<bool>([&](auto done) { cloud.decryptFilesystemKey(filesystem, accountKey, done); }));

    MutableNodeData plain(*root);
    plain.setName(std::move(name));
    root->setEncryptedAttributes(
        *scheme->encryptAttributes(plain, *scheme->decryptKey(root->getEncryptedNodeKey(), spaceKey)));
    root->setEncryptedNodeKey({});
    store(std::make_shared<EncryptedNodeList>(1, root));
    return root->getHandle();
}

MutableNodePtr CloudFixture::draft(NodeType type, Handle parent, std::string name, int64_t creationTime) {
    auto node = std::make_shared<MutableNodeData>();
    node->setType(type);
    node->setHandle(nextHandle++);
    node->setParentHandle(parent);
    node->setCreationTime(creationTime);
    if (node->isFile()) {
        node->setSize(name.size());
        node->setFullHash(Bytes(name.begin(), name.end()));
    }
    node->setName(std::move(name));
    return node;
}

EncryptedNodePtr CloudFixture::received(const EncryptedNodeData& sent) {
    auto node = std::make_shared<EncryptedNodeData>(sent);
    node->setKey(std::nullopt);
    return node;
}

EncryptedNodeListPtr CloudFixture::encrypt(NodeList nodes) {
    const auto list = std::make_shared<NodeList>(std::move(nodes));
    const auto encrypted = call<EncryptedNodeListPtr>([&](auto done) { cloud.encryptNodeList(list, done); });
    if (encrypted) {
        for (auto& node : *encrypted)
            node = received(*node);
    }
    return encrypted;
}

NodeListPtr CloudFixture::store(EncryptedNodeListPtr nodes) {
    return call<NodeListPtr>([&](auto done) { cloud.addNodes(nodes, done, true); });
}

Handle CloudFixture::add(NodeType type, Handle parent, std::string name, int64_t creationTime) {
    const auto nodes = encrypt({draft(type, parent, std::move(name), creationTime)});
    if (!nodes)
        throw std::runtime_error("the node was not encrypted");
    nodes->front()->setEncryptedNodeKey({}); // So that a wrong child key is not rescued.
    return store(nodes)->at(0)->getHandle();
}

Handle CloudFixture::addFile(Handle parent, std::string name, int64_t creationTime) {
    return add(NodeType::File, parent, std::move(name), creationTime);
}

MutableNodePtr CloudFixture::move(Handle handle, Handle parent) {
    const auto target = find(parent);
    return call<MutableNodePtr>(
        [&](auto done) { cloud.moveNode(handle, parent, target ? target->getFilesystem() : 0, done); });
}

MutableNodePtr CloudFixture::find(Handle handle) {
    return call<MutableNodePtr>([&](auto done) { cloud.getNodeById(handle, done); });
}

NodeListPtr CloudFixture::children(Handle parent, SortOrder order) {
    return call<NodeListPtr>([&](auto done) { cloud.getAllChildren(parent, done, order); });
}

std::string CloudFixture::pathOf(Handle handle) {
    return call<std::string>([&](auto done) { cloud.getNodePath(handle, done); });
}

std::string CloudFixture::query(const std::string& sql) {
    mainLoop.drain();
    databaseLoop.drain();
    auto result = runCommand({"sqlite3", cacheFile(), sql});
    EXPECT_EQ(result.status, 0) << sql;
    if (result.output.ends_with('\n'))
        result.output.pop_back();
    return result.output;
}

std::string namesOf(const NodeListPtr& nodes) {
    if (!nodes)
        return "null";
    std::string names;
    for (const auto& node : *nodes)
        names += (names.empty() ? "" : " ") + node->getName();
    return names;
}

} // namespace corvane::test
