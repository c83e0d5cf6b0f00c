#pragma once

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "cloud/filesystem_data.h"
#include "crypto/crypto_manager.h"
#include "crypto/cryptopp_crypto.h"
#include "database/sqlite_database.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

namespace corvane::test {

/// A cloud model with real loops, cryptography and SQLite. The fixture plays the service: it gives encrypted
/// nodes their handles and hands them back.
class CloudFixture : public testing::Test {
protected:
    static constexpr Handle account = 77;
    /// The handles of the fixed roots follow from their types.
    static constexpr Handle rootOf(NodeType type) { return 1 + toNumber(type); }
    static constexpr Handle drive = 1;

    ~CloudFixture() override;

    /// Runs `operation(done)` on the main loop and waits for `done`.
    template <class... Values, class Operation>
    auto call(Operation operation) {
        Completion<Values...> done;
        mainLoop.run([&] { operation(done); });
        return done.wait();
    }

    void initialize();
    /// Starts a session on a new account, with its six roots.
    void signUp();
    /// Commits, closes the cache and loads it again, so that only the roots are in memory.
    void restart();

    Bytes wrap(ByteView key, ByteView wrappingKey) const;
    /// Enters a secret space or shared drive.
    Handle openSpace(NodeType kind, std::string name);

    /// A file gets a size and a hash that follow from its name.
    MutableNodePtr draft(NodeType type, Handle parent, std::string name, int64_t creationTime = 1);
    /// What the service would send for these nodes.
    EncryptedNodeListPtr encrypt(NodeList nodes);
    static EncryptedNodePtr received(const EncryptedNodeData& sent);
    NodeListPtr store(EncryptedNodeListPtr nodes);
    Handle add(NodeType type, Handle parent, std::string name, int64_t creationTime = 1);
    Handle addFolder(Handle parent, std::string name) {
        return add(NodeType::Folder, parent, std::move(name));
    }
    Handle addFile(Handle parent, std::string name, int64_t creationTime = 1);
    MutableNodePtr move(Handle handle, Handle parent);

    MutableNodePtr find(Handle handle);
    NodeListPtr children(Handle parent, SortOrder order = SortOrder::Natural);
    std::string pathOf(Handle handle);

    /// Asks the sqlite3 program about the cache file.
    std::string query(const std::string& sql);
    std::string cacheFile() const { return folder / "cache/cloud-v34-abcdefgh"; }

    TempFolder folder;
    TestLoop mainLoop;
    TestLoop cryptoLoop;
    TestLoop databaseLoop;
    CryptoppCrypto cryptoModule{cryptoLoop.get(), mainLoop.get()};
    CryptoManager crypto{cryptoModule};
    SQLiteDatabase database{databaseLoop.get(), mainLoop.get()};
    Cloud cloud{&crypto, &database, mainLoop.get(), folder / "cache"};

    const Bytes accountKey = crypto.generateRandomKey();
    const Bytes fingerprintKey = crypto.generateRandomKey();
    Bytes privateKey;
    Handle nextHandle = 100;
};

/// Starts signed in to a new account.
class CloudTest : public CloudFixture {
protected:
    void SetUp() override { signUp(); }
};

/// The names with a space between them, or "null".
std::string namesOf(const NodeListPtr& nodes);

} // namespace corvane::test
