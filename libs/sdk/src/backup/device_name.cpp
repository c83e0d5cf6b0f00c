#include "backup/device_name.h"

#include "cloud/cloud.h"
#include "data/mutable_node_data.h"

namespace corvane {
namespace {

class Spreading : public std::enable_shared_from_this<Spreading> {
public:
    Spreading(Cloud& cloud, std::string name, Task done)
        : cloud(cloud), name(std::move(name)), done(std::move(done)) {}

    void enter(Handle parent) {
        ++pendingSteps;
        cloud.getNonFileChildren(parent, std::bind_front(&Spreading::update, shared_from_this()));
    }

private:
    void update(NodeListPtr children) {
        children = listOrEmpty(std::move(children));
        for (const NodePtr& child : *children) {
            auto changed = std::make_shared<MutableNodeData>(*child);
            changed->setDevice(name);
            ++pendingSteps;
            cloud.updateNode(std::move(changed), std::bind_front(&Spreading::descend, shared_from_this()));
        }
        endStep();
    }

    void descend(MutableNodePtr stored) {
        if (stored && stored->getType() == NodeType::Backup)
            enter(stored->getHandle());
        endStep();
    }

    void endStep() {
        if (--pendingSteps == 0)
            done();
    }

    Cloud& cloud;
    const std::string name;
    const Task done;
    size_t pendingSteps = 0;
};

} // namespace

void spreadDeviceName(Cloud& cloud, const NodeData& device, Task done) {
    std::make_shared<Spreading>(cloud, device.getName(), std::move(done))->enter(device.getHandle());
}

} // namespace corvane
