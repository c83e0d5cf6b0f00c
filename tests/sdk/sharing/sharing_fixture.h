#pragma once

#include "support/local_tree.h"
#include "support/test_cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvane::test {

using Names = std::set<std::string>;

struct SharingTest : testing::Test, TestCloud {
    static Handle makeFolder(Client& client, Handle parent, const std::string& name) {
        return client.ok(&Corvane::createFolder, parent, name)->getNode()->getHandle();
    }

    Handle makeFile(Client& client, Handle parent, const std::string& name, const std::string& content) {
        return client.ok(&Corvane::upload, local.write("up/" + name, content), parent)
            ->getNode()
            ->getHandle();
    }

    std::string contentOf(Client& client, Handle file) {
        const std::string path = local / ("fetched " + std::to_string(++fetches));
        client.ok(&Corvane::download, file, path);
        return readFile(path);
    }

    static Names namesOf(const ActionPtr& listing) {
        Names names;
        for (const NodePtr& node : *listing->getNodes())
            names.insert(node->getName());
        return names;
    }

    static Names childrenOf(Client& client, Handle folder) {
        return namesOf(client.ok(&Corvane::getChildren, folder));
    }

    static bool anyFileHolds(const std::filesystem::path& folder, std::string_view text) {
        return std::ranges::any_of(readTree(folder),
                                   [&](const auto& file) { return file.second.find(text) != text.npos; });
    }

    /// Opens a link in a client of its own.
    Client& visit(const std::string& link) {
        Client& visitor = newClient();
        visitor.ok(&Corvane::loginLink, link);
        visitor.ok(&Corvane::getNodes);
        return visitor;
    }

    /// The text with another first letter after its "#".
    static std::string withWrongKey(std::string text) {
        char& letter = text.at(text.find('#') + 1);
        letter = letter == 'A' ? 'B' : 'A';
        return text;
    }

    TempFolder local;
    int fetches = 0;
    Client& owner = signIn(alice);
};

} // namespace corvane::test
