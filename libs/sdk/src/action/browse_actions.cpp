#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "platform/memory_usage.h"
#include "request/node_query_requests.h"

#include <algorithm>

// Questions about the node tree. The model answers them, after fetching what it does not hold yet.
namespace corvane {
namespace {

class GetNodesAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        api.getSessionManager().loadCache(step(&GetNodesAction::useCacheOrFetch, action));
    }

    void useCacheOrFetch(const Action& action, bool loaded) {
        if (const NodePtr root = api.getCloud().getCloudRoot(); loaded && root) {
            action->setNode(std::make_shared<MutableNodeData>(*root));
            LOG_DEBUG("[action][{}] Cloud loaded from database. Peak Memory: {} MB Current Memory: {} MB",
                      action->getTypeName(), getPeakMemoryUsage(), getCurrentMemoryUsage());
            return finish(action);
        }
        LOG_DEBUG("[action][{}] Requesting cloud state", action->getTypeName());
        action->setNumber2(GetNodesRequest::firstLoad);
        send<GetNodesRequest>(action);
    }
};

class GetRootAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNumber() >= 0 && action->getNumber() <= allRoots;
    }

    void process(const Action& action) override {
        if (action->getNumber() == allRoots)
            action->setNodes(api.getCloud().getRootNodes());
        else
            action->setNode(api.getCloud().getRootNode(NodeType{action->getNumber()}));
        finish(action);
    }
};

class GetChildrenAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    static ChildFilter filterOf(const Action& action) { return ChildFilter{action->getNumber()}; }
    static SortOrder orderOf(const Action& action) { return SortOrder{action->getNumber3()}; }

    bool validateParameters(const Action& action) const override {
        return action->getParentHandle() && filterOf(action) >= ChildFilter::All &&
               filterOf(action) <= ChildFilter::NonFiles && orderOf(action) >= SortOrder::SizeReversed &&
               orderOf(action) <= SortOrder::Size;
    }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getParentHandle(), step(&GetChildrenAction::load, action));
    }

    void load(const Action& action, NodePtr folder) {
        if (!folder)
            return finish(action, Error::NotFound);
        action->setNode(folder);
        if (folder->isFile())
            return finish(action, Error::WrongParameters);
        if (folder->isFull())
            return list(action);
        action->setSize(GetNodesRequest::childrenOnly);
        api.sendRequest(std::make_shared<GetNodesRequest>(action), step(&GetChildrenAction::list, action));
    }

    void list(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        const auto listing = filterOf(action) == ChildFilter::Files      ? &Cloud::getFileChildren
                             : filterOf(action) == ChildFilter::NonFiles ? &Cloud::getNonFileChildren
                                                                         : &Cloud::getAllChildren;
        (api.getCloud().*listing)(action->getParentHandle(), step(&GetChildrenAction::answer, action),
                                  orderOf(action));
    }

    void answer(const Action& action, NodeListPtr children) {
        action->setNodes(children);
        finish(action, children ? Error::Success : Error::Unknown);
    }
};

class GetNodeAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() || action->getTextString().starts_with('/');
    }

    void process(const Action& action) override {
        if (action->getNodeHandle())
            api.getCloud().getNodeById(action->getNodeHandle(), step(&GetNodeAction::answerOrFetch, action));
        else
            api.getCloud().getNodeByPath(action->getTextString(), step(&GetNodeAction::followPath, action));
    }

    void answerOrFetch(const Action& action, NodePtr node) {
        if (node)
            answer(action, std::move(node));
        else
            send<GetNodesRequest>(action);
    }

    void followPath(const Action& action, NodePtr deepest, std::string rest) {
        if (!deepest)
            finish(action, Error::Unknown);
        else if (!rest.empty())
            fetchBelow(action, deepest->getHandle(), std::move(rest));
        else if (deepest->isFile())
            api.getCloud().getNodeById(deepest->getParentHandle(),
                                       step(&GetNodeAction::checkVersion, action, deepest));
        else
            answer(action, std::move(deepest));
    }

    /// A folder that is not fully loaded may hold a newer file of that name.
    void checkVersion(const Action& action, NodePtr file, NodePtr folder) {
        if (folder && !folder->isFull())
            fetchBelow(action, folder->getHandle(), file->getName());
        else
            answer(action, std::move(file));
    }

    void fetchBelow(const Action& action, Handle start, std::string rest) {
        action->setParentHandle(start);
        action->setSize(std::ranges::count(rest, '/') + 1);
        action->setText(std::move(rest));
        api.sendRequest(std::make_shared<GetNodesRequest>(action), step(&GetNodeAction::followRest, action));
    }

    void followRest(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        api.getCloud().getNodeByRelativePath(action->getParentHandle(), action->getTextString(),
                                             step(&GetNodeAction::answer, action));
    }

    void answer(const Action& action, NodePtr node) {
        action->setNode(node);
        finish(action, node ? Error::Success : Error::NotFound);
    }
};

class GetPathAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    void process(const Action& action) override {
        api.getCloud().getNodePath(action->getNodeHandle(), step(&GetPathAction::answer, action));
    }

    void answer(const Action& action, std::string path) {
        if (path.empty())
            return finish(action, Error::NotFound);
        action->setText(std::move(path));
        finish(action);
    }
};

class GetNodeTreeAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getParentHandle(); }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getParentHandle(), step(&GetNodeTreeAction::fetch, action));
    }

    void fetch(const Action& action, NodePtr top) {
        if (!top)
            finish(action, Error::NotFound);
        else if (top->isFile())
            finish(action);
        else
            send<GetNodesRequest>(action);
    }
};

} // namespace

void addBrowseActions(ActionProcessorDirectory& directory) {
    directory.add<GetNodesAction>(ActionType::GetNodes);
    directory.add<GetRootAction>(ActionType::GetRoot);
    directory.add<GetChildrenAction>(ActionType::GetChildren);
    directory.add<GetNodeAction>(ActionType::GetNode);
    directory.add<GetPathAction>(ActionType::GetPath);
    directory.add<GetNodeTreeAction>(ActionType::GetNodeTree);
}

} // namespace corvane
