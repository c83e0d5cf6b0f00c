#pragma once

#include "cloud/cloud_manager.h"
#include "desktop/support/test_program.h"

#include <gtest/gtest.h>

namespace corvane::test {

/// The program, signed in and on the cloud page. `client` is another session of the same user.
struct CloudPageTest : testing::Test, TestProgram {
    CloudPageTest() {
        openSignedIn();
        showCloud();
    }

    void showCloud() {
        window->click("menuServices");
        window->click("serviceCloud");
        window->waitFor("cloudView");
    }

    CloudManager& cloud() { return window->manager<CloudManager>(); }

    Handle makeFolder(const std::string& name, Handle parent = 0) {
        return client.ok(&Corvane::createFolder, parent ? parent : root, name)->getNode()->getHandle();
    }

    Handle makeFile(const std::string& name, const std::string& content = "text", Handle parent = 0) {
        const std::string path = local.write("made/" + name, content);
        return client.ok(&Corvane::upload, path, parent ? parent : root)->getNode()->getHandle();
    }

    /// Waits until the page holds these names, in this order.
    void expectShown(const QStringList& names, const QString& view = "cloudView") {
        const auto shown = [&] {
            QStringList found;
            for (const QVariant& entry : window->find(view)->property("pEntries").toList())
                found << entry.toMap()["name"].toString();
            return found;
        };
        waitUntil([&] { return window->shows(view) && shown() == names; }, '[' + names.join(", ") + ']');
    }

    /// Waits until the other session sees these names in a folder, versions included.
    void expectStored(Handle folder, const QStringList& names) {
        const auto stored = [&] {
            QStringList found;
            const auto children = client.ok(&Corvane::getChildren, folder)->getNodes();
            for (const auto& node : *children)
                found << toQString(node->getName());
            return found;
        };
        waitUntil([&] { return stored() == names; }, "the stored [" + names.join(", ") + ']');
    }

    void choose(const QString& item, const QString& action) {
        window->click(item, Qt::RightButton);
        window->click(action);
    }

    void answer(const QString& text) {
        window->type("popupField", text);
        window->click("popupAccept");
    }

    const Handle root = client.root();
    const TempFolder local;
};

} // namespace corvane::test
