#pragma once

#include "desktop/support/window.h"

namespace corvane::test {

/// A page that the side menu leads to, or a service of the first page.
struct MainPage {
    QString name;
    QString menuEntry;
    QString service; ///< In the services drawer, for the service page.
    QString shownBy;
    QString row; ///< A row or a line of the page's own to click on.
};

inline const MainPage mainPages[] = {
    {"Backup", "menuServices", "serviceBackup", "newBackup", "Next Snapshots"},
    {"Cloud", "menuServices", "serviceCloud", "cloudView", "notes.txt"},
    {"Sync", "menuServices", "serviceSync", "localView", "/"},
    {"Velmo", "menuServices", "serviceVelmo", "mailList", "Sent"},
    {"Transfers", "menuTransfers", "", "There are no transfers in progress...",
     "There are no transfers in progress..."},
    {"Accounts", "menuAccounts", "", "personalAccount", "Default login account"},
    {"Settings", "menuSettings", "", "Download Recovery Key", "Download Recovery Key"},
};

inline void show(Window& window, const MainPage& page) {
    window.click(page.menuEntry);
    if (!page.service.isEmpty())
        window.click(page.service);
    window.waitFor(page.shownBy);
}

} // namespace corvane::test
