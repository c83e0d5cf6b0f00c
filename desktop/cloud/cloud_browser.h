#pragma once

#include "cloud/child_list.h"
#include "shell/manager.h"

#include <QTimer>

class CloudManager;

/// What the cloud page shows: a folder, or a view such as the list of shared drives.
struct Listing {
    QString id; ///< For `printChildren`: the folder's handle, or the root type of a view.
    ChildType node;
    ChildList children;
};

/// The listing of a view that is no node.
Listing viewListing(int rootType, const QString& name, ChildList children);

/// Keeps the listing that is shown and the context that it lies in.
///
/// Of overlapping requests the last one wins. The shown listing stays until the next has arrived.
class CloudBrowser {
public:
    /// Takes nothing if the listing failed.
    using Deliver = std::function<void(std::optional<Listing>)>;

    /// Fetches a listing and calls `Deliver` once. It runs again for each refresh, and shows its own errors.
    using Source = std::function<void(Deliver)>;

    explicit CloudBrowser(CloudManager& manager);

    /// Goes to another view, under the loading cover.
    void show(Source source);
    void showFolder(corvane::Handle folder);
    void showRoot(int rootType);
    void showSharedItems();

    /// For the steps of a source: a failure is shown, and delivers nothing.
    corvane::ActionListener* orFail(const Deliver& deliver, Completion next);

    /// Leaves a folder that is gone.
    void showRootOfContext();

    /// Fetches the shown listing again, without the cover. A burst of calls makes one fetch.
    void refresh();

    /// Makes a node the current one, and sets the context from the root that it lies in.
    void enter(corvane::Handle node);
    void setCurrentNode(ChildType node);
    void setupContext(corvane::Handle root);

    void clear();

    const ChildList& getChildren() const { return children; }
    const ChildType& getCurrentNode() const { return currentNode; }

    ContextType context;
    int order = Utils::SORT_NATURAL;

private:
    void fetch(const Source& source);
    void take(Listing listing);
    void fetchAgain();

    void listFolder(corvane::Corvane* sdk, corvane::Handle folder, Deliver deliver);
    void addNestedDrives(corvane::Corvane* sdk, const Action& listed, Deliver deliver);
    void listSharedItems(corvane::Handle root, Deliver deliver);

    void findRootAbove(corvane::Handle node);
    void adoptContext(const corvane::NodeData& root);
    void adoptPermissions(const Action& action);

    /// For the lookups that follow a listing: dropped if another view has been asked for meanwhile.
    corvane::ActionListener* whileShown(Completion next);

    CloudManager& manager;
    Source shownSource;
    ChildList children;
    ChildType currentNode;
    QTimer refreshTimer;
    int latestView = 0;
    bool fetching = false;
    bool covering = false;
};
