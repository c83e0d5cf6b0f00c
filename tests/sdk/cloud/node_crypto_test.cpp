#include "cloud_fixture.h"

namespace corvane::test {
namespace {

class NodeCryptoTest : public CloudTest {
protected:
    OptionalBytes unwrap(ByteView wrapped, ByteView key) const {
        return crypto.getScheme(SchemeId::Default)->decryptKey(wrapped, key);
    }

    EncryptedNodePtr encryptUnder(const NodePtr& node, const NodePtr& parent, bool renew = false) {
        return call<EncryptedNodePtr>(
            [&](auto done) { cloud.encryptNodeForParent(node, parent, renew, done); });
    }

    MutableNodePtr decrypt(const EncryptedNodePtr& node, const NodePtr& parent) {
        return call<MutableNodePtr>([&](auto done) { cloud.decryptNode(node, parent, done); });
    }
};

TEST_F(NodeCryptoTest, WrapsEachKeyForItsParentAndForItsKeyDomain) {
    const auto secret = openSpace(NodeType::Secret, "vault");
    const auto shared = openSpace(NodeType::SharedDrive, "team");
    const std::pair<Handle, Bytes> masterKeys[] = {
        {drive, accountKey},
        {secret, cloud.getSecretFilesystemKey(secret)},
        {shared, cloud.getFilesystemNodeKey(filesystemStartedBy(shared))}};
    for (const auto& [root, masterKey] : masterKeys) {
        const auto parent = find(addFolder(root, "parent"));
        const auto file = draft(NodeType::File, parent->getHandle(), "file");
        const auto sent = encryptUnder(file, parent);
        const auto filesystemKey = cloud.getFilesystemKey(filesystemStartedBy(root));
        ASSERT_EQ(filesystemKey.size(), CryptoScheme::keySize);

        EXPECT_EQ(sent->getFilesystem(), filesystemStartedBy(root));
        EXPECT_EQ(unwrap(sent->getEncryptedNodeKey(), masterKey), sent->getKey());
        EXPECT_EQ(
            unwrap(sent->getEncryptedChildKey(), CryptoManager::xorKeys(filesystemKey, *parent->getKey())),
            sent->getKey());
        EXPECT_EQ(sent->getFingerprint(),
                  root == shared ? Bytes{} : cloud.hashFingerprint(*file->getHash()).value());
        EXPECT_FALSE(sent->hasName() || sent->getHash() || file->getKey());
    }
}

TEST_F(NodeCryptoTest, ACopyRenewsTheKeysOfFoldersButNotOfFiles) {
    const auto top = addFolder(drive, "top");
    addFile(addFolder(top, "sub"), "file");
    const auto originals = call<NodeListPtr>(
        [&](auto done) { cloud.createCopyNodeList(top, rootOf(NodeType::RubbishRoot), done); });
    const auto copies = encrypt(*originals);
    for (const auto& copy : *copies) {
        copy->setHandle(copy->getHandle() + 1000);
        copy->setEncryptedNodeKey({});
        if (copy != copies->front())
            copy->setParentHandle(copy->getParentHandle() + 1000);
    }
    const auto stored = store(copies);
    EXPECT_EQ(pathOf(stored->at(2)->getHandle()), "//bin/top/sub/file");
    EXPECT_NE(stored->at(1)->getKey(), originals->at(1)->getKey());
    EXPECT_EQ(stored->at(2)->getKey(), originals->at(2)->getKey());
}

TEST_F(NodeCryptoTest, RefusesWhatItCannotEncrypt) {
    const auto unhashed = draft(NodeType::File, drive, "file");
    unhashed->setFullHash(std::nullopt);
    const auto unknownScheme = draft(NodeType::Folder, drive, "folder");
    unknownScheme->setCrypto(3);
    for (const auto& node : {unhashed, unknownScheme, draft(NodeType::Folder, 4242, "orphan")})
        EXPECT_FALSE(encrypt({draft(NodeType::Folder, drive, "fine"), node})) << node->getName();

    unhashed->setSize(0);
    EXPECT_TRUE(encrypt({unhashed}));
    EXPECT_FALSE(call<EncryptedNodeListPtr>([&](auto done) { cloud.createRootNodeList(Bytes(5), done); }));
    const auto root = find(drive);
    EXPECT_FALSE(std::get<1>(
        call<FilesystemId, OptionalBytes>([&](auto done) { cloud.encryptChildKey(root, unhashed, done); })));
}

TEST_F(NodeCryptoTest, RescuesANodeWhoseChildKeyIsMissingOrWrong) {
    for (const auto root : {drive, openSpace(NodeType::Secret, "vault")}) {
        const auto plain = draft(NodeType::File, root, "file");
        plain->setCrypto(SchemeId::Fast);
        const auto sent = encryptUnder(plain, nullptr);
        for (const auto& childKey : {Bytes{}, Bytes(CryptoScheme::wrappedKeySize, 1)}) {
            const auto node = received(*sent);
            node->setEncryptedChildKey(childKey);
            const auto beyondRescue = received(*node);
            beyondRescue->setEncryptedNodeKey({});
            EXPECT_EQ(decrypt(node, find(root))->getName(), "file");
            EXPECT_FALSE(decrypt(beyondRescue, find(root))->getKey());
        }
    }
}

TEST_F(NodeCryptoTest, SnapshotsTakeDeviceAndFolderFromAboveAndStartAFilesystem) {
    const auto device = draft(NodeType::Device, rootOf(NodeType::BackupRoot), "laptop");
    const auto backup = draft(NodeType::Backup, device->getHandle(), "photos");
    backup->setLocalPath("/home/photos");
    const auto snapshot = draft(NodeType::Snapshot, backup->getHandle(), "monday");
    const auto stored =
        store(encrypt({device, backup, snapshot, draft(NodeType::File, snapshot->getHandle(), "cat")}));
    EXPECT_EQ(stored->at(2)->getDeviceString(), "laptop");
    EXPECT_EQ(stored->at(2)->getLocalPathString(), "/home/photos");
    EXPECT_EQ(stored->at(2)->getFilesystem(), filesystemStartedBy(rootOf(NodeType::BackupRoot)));
    EXPECT_EQ(stored->at(3)->getFilesystem(), filesystemStartedBy(snapshot->getHandle()));
    EXPECT_EQ(Cloud::getFilesystem(stored->at(3), backup), 0);
}

TEST_F(NodeCryptoTest, OpensWhatOthersEncryptedToTheAccountsPublicKey) {
    const auto keys = call<KeyPair>([&](auto done) { crypto.generateRsaKey(done); });
    privateKey = keys.privateKey;
    restart();

    const auto record =
        draft(NodeType::Record, add(NodeType::Inbox, rootOf(NodeType::RegisterRoot), "in"), "hello");
    record->setCrypto(SchemeId::Asymmetric);
    const auto sent =
        call<EncryptedNodePtr>([&](auto done) { cloud.encryptPublicNode(record, keys.publicKey, {}, done); });
    EXPECT_EQ(
        call<MutableNodePtr>([&](auto done) { cloud.addNode(received(*sent), done, false); })->getName(),
        "hello");

    const auto driveKey = crypto.generateRandomKey();
    const auto plain = draft(NodeType::SharedDrive, 0, "theirs");
    const auto root =
        call<EncryptedNodePtr>([&](auto done) { cloud.encryptPublicNode(plain, driveKey, {}, done); });
    root->setFilesystem(filesystemStartedBy(root->getHandle()));
    root->setEncryptedNodeKey(wrap(*root->getKey(), accountKey));
    const auto child = received(*sent);
    child->setParentHandle(root->getHandle());
    EXPECT_EQ(namesOf(store(std::make_shared<EncryptedNodeList>(EncryptedNodeList{received(*root), child}))),
              "");

    const auto filesystem = std::make_shared<FilesystemData>();
    filesystem->setId(root->getFilesystem());
    filesystem->setType(NodeType::SharedDrive);
    filesystem->setCrypto(SchemeId::Asymmetric);
    filesystem->setNodeKey(*crypto.getScheme(SchemeId::Asymmetric)->encryptKey(driveKey, keys.publicKey));
    filesystem->setSource(555);
    filesystem->setTarget(account);
    const auto garbled = std::make_shared<FilesystemData>();
    EXPECT_TRUE(call<bool>([&](auto done) {
        cloud.addFilesystems(std::make_shared<std::vector<FilesystemPtr>>(std::vector{filesystem, garbled}),
                             done);
    }));
    EXPECT_FALSE(cloud.findFilesystem(garbled->getId()));

    const auto stored = store(std::make_shared<EncryptedNodeList>(1, received(*root)))->at(0);
    EXPECT_EQ(stored->getName(), "theirs");
    EXPECT_TRUE(stored->isExternal());
    EXPECT_EQ(stored->getSharedDriveExtraDataValue(), 555);
}

TEST_F(NodeCryptoTest, ALinkSessionReadsAndWritesWithTheLinksKeyAlone) {
    const auto top = encryptUnder(draft(NodeType::Folder, drive, "linked"), nullptr);
    const auto linkKey = *top->getKey();
    top->setParentHandle(0);
    call<>([&](auto done) { cloud.remove(done); });
    call<>([&](auto done) { cloud.initialize({}, {}, linkKey, {}, "link", 0, SchemeId::Default, done); });
    store(std::make_shared<EncryptedNodeList>(1, received(*top)));
    EXPECT_EQ(cloud.getCloudRoot()->getName(), "linked");

    const auto files = encrypt(
        {draft(NodeType::File, top->getHandle(), "one"), draft(NodeType::File, top->getHandle(), "two")});
    EXPECT_TRUE(files->front()->getEncryptedNodeKey().empty() && files->front()->getFingerprint().empty());
    files->front()->setEncryptedChildKey(Bytes(CryptoScheme::wrappedKeySize, 1));
    EXPECT_EQ(
        namesOf(call<NodeListPtr>([&](auto done) { cloud.decryptPublicNodeList(files, linkKey, done); })),
        "Unknown file name two");
}

} // namespace
} // namespace corvane::test
