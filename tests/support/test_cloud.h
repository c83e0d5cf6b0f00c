#pragma once

#include "service/service.h"
#include "support/client.h"

#include <list>

namespace corvane::test {

/// A user who has signed up, with an empty account of their own on the self-hosted plan.
struct TestUser {
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string password;
    Handle user = 0;
    Handle account = 0;
    std::vector<std::string> sessions; ///< Saved sessions that no client has taken yet.
};

/// A service of the test's own, three users of it, and as many clients as the test asks for. The users are
/// signed up once for each build of the service, and each test gets a copy of that data folder.
///
///     struct DriveTest : testing::Test, TestCloud {
///         Client& client = signIn(alice);
///     };
///
/// The SDK's log is off, unless CORVANE_TEST_LOG is set to a level such as "debug".
class TestCloud {
    TempFolder dataFolder;

public:
    TestCloud();

    /// A client in a session of its own, with the cloud loaded. It lives as long as this object.
    Client& signIn(TestUser& user, CorvaneSettings settings = {});

    /// A client in which nobody is signed in.
    Client& newClient(CorvaneSettings settings = {});

    /// Has `guest` join the account of `host` by link; the client is signed in there, with the cloud loaded.
    Client& join(Client& host, TestUser& guest, AccessLevel level = AccessLevel::ReadWrite);

    Deployment deployment() const;
    const std::filesystem::path& serviceFolder() const { return dataFolder.path(); }

    service::Service service;
    TestUser alice, bob, carol;

private:
    std::list<Client> clients;
};

/// The folder that holds the built programs' folders: tests/, service/ and so on.
std::filesystem::path buildFolder();

} // namespace corvane::test
