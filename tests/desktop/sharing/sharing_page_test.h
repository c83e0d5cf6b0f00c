#pragma once

#include "desktop/cloud/cloud_page_test.h"
#include "support/local_tree.h"

namespace corvane::test {

/// The program as alice, and bob in a client of his own.
struct SharingPageTest : CloudPageTest {
    static Handle folderIn(Client& owner, Handle parent, const std::string& name) {
        return owner.ok(&Corvane::createFolder, parent, name)->getNode()->getHandle();
    }

    Handle fileIn(Client& owner, Handle parent, const std::string& name, const std::string& content) {
        return owner.ok(&Corvane::upload, local.write("theirs/" + name, content), parent)
            ->getNode()
            ->getHandle();
    }

    static Handle makeDrive(Client& owner, const std::string& name, Handle parent = 0) {
        return owner.ok(&Corvane::createSharedDriveWithParent, parent, name)->getNode()->getHandle();
    }

    /// The text with another first letter after its "#".
    static std::string withWrongKey(std::string text) {
        char& letter = text.at(text.find('#') + 1);
        letter = letter == 'A' ? 'B' : 'A';
        return text;
    }

    std::string textIn(const QString& field) {
        return window->waitFor(field).property("text").toString().toStdString();
    }

    void pick(const QString& selector, const QString& entry) {
        window->click(selector);
        window->click(entry);
    }

    void chooseOption(const QString& action) {
        window->click("Options");
        window->click(action);
    }

    void closeDrawer(const QString& itsContent) {
        window->waitFor(itsContent);
        window->press(Qt::Key_Escape);
        window->waitUntilGone(itsContent);
    }

    void followLink(const std::string& link) {
        window->click("Corvane Link");
        window->type("linkField", toQString(link));
        window->click("followLink");
    }

    /// Answers the folder dialog with a new folder, and returns that.
    std::string chooseNewFolder() {
        const std::string folder = local / ("chosen " + std::to_string(++chosenFolders));
        std::filesystem::create_directory(folder);
        window->choose({folder});
        return folder;
    }

    Client& other = signIn(bob);
    int chosenFolders = 0;
};

} // namespace corvane::test
