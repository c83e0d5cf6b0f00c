#include "cloud_page_test.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace corvane::test {
namespace {

using Browsing = CloudPageTest;

TEST_F(Browsing, WalksFoldersAndKeepsEachTabWhereItWas) {
    makeFile("inside.txt", "text", makeFolder("2024", makeFolder("Letters")));
    makeFolder("CRV_OLD_SYNC_Photos");
    makeFolder("crv_notes");
    expectShown({"crv_notes", "Letters"});

    window->doubleClick("Letters");
    window->doubleClick("2024");
    expectShown({"inside.txt"});
    window->waitFor("/Letters/2024");
    window->type("search", "INS");

    window->click("newTab");
    expectShown({"crv_notes", "Letters"});
    window->click("Recycle Bin");
    expectShown({});
    window->screenshot("cloud-empty");

    // The folder's own root decides what it offers, whatever the last tab showed.
    window->click("tab 0");
    expectShown({"inside.txt"});
    EXPECT_EQ(window->waitFor("search").property("text").toString(), "INS");
    waitUntil([&] { return cloud().getContext().type == Utils::CLOUD_ROOT; });
    window->click("Go to parent");
    expectShown({"2024"});
    window->click("Home");
    expectShown({"crv_notes", "Letters"});

    window->click("closeTab 0");
    expectShown({});
    EXPECT_EQ(cloud().getCurrentNode().name, "Recycle Bin");
    EXPECT_FALSE(window->shows("tab 1"));
}

TEST_F(Browsing, SearchesSortsAndFiltersByTag) {
    makeFile("my documents.txt", "medium");
    makeFile("file 10.txt", "the largest");
    client.ok(&Corvane::setNodeTag, makeFile("file 9.txt", "s"), NodeTag::Personal);
    expectShown({"file 9.txt", "file 10.txt", "my documents.txt"});

    window->type("search", "Doc");
    expectShown({"my documents.txt"});
    window->type("search", "");

    window->click("Filter");
    window->screenshot("cloud-sort");
    window->click("order -6");
    expectShown({"file 10.txt", "my documents.txt", "file 9.txt"});

    window->click("Tag filter");
    window->screenshot("cloud-tag-filter");
    window->click("Personal");
    expectShown({"file 9.txt"});
    window->click("Tag filter");
    window->click("Untagged");
    expectShown({"file 10.txt", "my documents.txt"});
    window->waitFor("Showing only <font color=\"#0040ff\">Untagged</font> items");
}

TEST_F(Browsing, PagesThroughWhatTheSearchLeaves) {
    for (int number = 1; number <= 65; ++number)
        makeFolder("Folder " + std::to_string(number));
    window->waitFor("1 to 30 (total: 65 items)");
    window->click("Next page");
    window->waitFor("31 to 60 (total: 65 items)");
    window->click("Next page");
    window->click("Next page");
    window->waitFor("61 to 65 (total: 65 items)");
    window->click("Previous page");
    window->waitFor("Folder 31");

    window->type("search", "folder 6");
    window->click("Next page");
    window->waitFor("1 to 7 (total: 7 items)");
}

TEST_F(Browsing, FollowsAnotherClientWithoutLosingTheSelection) {
    const Handle folder = makeFolder("Team");
    const Handle plan = makeFile("plan.txt", "text", folder);
    makeFile("chosen.txt", "text", folder);
    window->doubleClick("Team");
    window->click("chosen.txt");

    QSignalSpy covered(&cloud(), &Manager::loadingChanged);
    client.ok(&Corvane::renameNode, plan, "schedule.txt");
    expectShown({"chosen.txt", "schedule.txt"});
    client.ok(&Corvane::moveNode, plan, root);
    expectShown({"chosen.txt"});
    EXPECT_TRUE(window->shows("1 items"));
    EXPECT_TRUE(covered.isEmpty());

    client.ok(&Corvane::deleteNodeByHandle, folder);
    expectShown({"schedule.txt"});
    EXPECT_EQ(window->errors, QStringList());
}

TEST_F(Browsing, TheLastOfTwoRequestsWins) {
    const Handle first = makeFolder("First"), second = makeFolder("Second");
    expectShown({"First", "Second"});
    QSignalSpy printed(&cloud(), &CloudManager::printChildren);
    cloud().getChildren(toDecimal(first), Utils::SORT_NATURAL);
    cloud().getChildren(toDecimal(second), Utils::SORT_NATURAL);
    window->waitFor("/Second");
    EXPECT_FALSE(printed.contains(QVariantList{toDecimal(first)}));

    cloud().getChildren("abc", Utils::SORT_NATURAL);
    window->waitForError("Error in action GET_CHILDREN: Invalid id");
    EXPECT_FALSE(cloud().isLoading());
}

TEST_F(Browsing, OpensAFolderOfTenThousandEntries) {
    constexpr int entries = 10'000;
    const Handle folder = makeFolder("Large");
    // Signed out meanwhile, so that the first visit has to fetch them all.
    quit();
    std::vector<std::future<ActionPtr>> made;
    for (int number = 1; number <= entries; ++number)
        made.push_back(client.start(&Corvane::createFolder, folder, "Entry " + std::to_string(number)));
    for (auto& entry : made)
        ASSERT_TRUE(await(std::move(entry))->getError().isSuccess());
    reopen();
    showCloud();

    for (const char* visit : {"firstVisitMilliseconds", "secondVisitMilliseconds"}) {
        window->click("Home");
        window->waitFor("Large");
        QElapsedTimer watch;
        watch.start();
        cloud().getChildren(toDecimal(folder), Utils::SORT_NATURAL);
        waitUntil([&] { return !cloud().isLoading(); });
        RecordProperty(visit, static_cast<int>(watch.elapsed()));
        window->waitFor("1 to 30 (total: 10000 items)");
    }
    window->type("search", "entry 9999");
    expectShown({"Entry 9999"});
}

TEST_F(Browsing, LooksRightInBothLanguages) {
    for (const char* name : {"Contracts", "Photos", "Tax return 2024"})
        makeFolder(name);
    for (const char* name :
         {"budget.xlsx", "holiday.mp4", "logo.svg", "notes.txt", "pitch.pptx", "site.tar.gz"})
        makeFile(name, noise(40'000));
    client.ok(&Corvane::setNodeTag, makeFile("annual report.pdf"), NodeTag::HighlyConfidential);

    for (const QString name : {"cloud", "cloud-es"}) {
        window->click("Photos");
        window->screenshot(name);
        window->click("annual report.pdf", Qt::RightButton);
        window->screenshot(name + "-drawer");
        window->click(name == "cloud" ? "Move" : "Mover");
        window->click("Contracts");
        window->screenshot(name + "-move");
        window->click("selectorCancel");
        window->waitFor("tagSelector");
        window->press(Qt::Key_Escape);
        window->click(name == "cloud" ? "List View" : "Vista de lista");
        window->screenshot(name + "-list");
        if (name == "cloud") {
            reopenInSpanish();
            showCloud();
        }
    }
}

} // namespace
} // namespace corvane::test
