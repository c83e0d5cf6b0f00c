#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "api/network_manager.h"
#include "crypto/base64.h"
#include "crypto/crypto_manager.h"
#include "crypto/crypto_module.h"
#include "filesystem/filesystem_module.h"
#include "request/update_request.h"
#include "update/update_folder.h"

namespace corvane {
namespace {

UpdateOperation operationOf(const Action& action) {
    return UpdateOperation{action->getValue()};
}

bool isGiven(const OptionalText& text) {
    return text && !text->empty();
}

class UpdateAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    /// An update on its way to this computer.
    struct Delivery {
        Action action;
        UpdateDescription description;
        UpdateFolder downloads;
        UpdateFolder installation;
        UpdateFiles outdated;
        std::size_t downloaded = 0;
    };
    using DeliveryPtr = std::shared_ptr<Delivery>;

    bool validateParameters(const Action& action) const override {
        const bool hasPlaces = isGiven(action->getLink()) && isGiven(action->getEmail());
        return isGiven(action->getName()) && isGiven(action->getText()) && action->getNumber() >= 0 &&
               (hasPlaces || operationOf(action) == UpdateOperation::Check);
    }

    void process(const Action& action) override {
        if (operationOf(action) == UpdateOperation::Generate)
            return describeFolder(action);
        const auto request = std::make_shared<UpdateRequest>(action);
        api.sendRequest(request, step(&UpdateAction::announce, action, request));
    }

    UpdateFolder folderAt(const OptionalText& path) const {
        return {api.getFilesystem().getDisk(), *api.getCryptoManager().getModule().getPrimitives().sha,
                *path};
    }

    // Checking, downloading and installing.

    void announce(const Action& action, const std::shared_ptr<UpdateRequest>& request) {
        const auto& description = request->getDescription();
        if (!description)
            return finish(action);
        // A good signature does not make it this program's update, nor an older version a newer one.
        if (description->application != action->getName() || description->platform != action->getText())
            return finish(action, Error::NotFound);
        const bool isNewer = std::cmp_greater(description->version, action->getNumber());

        action->setNumber(static_cast<int32_t>(description->version));
        action->setText(description->changeLog);
        if (operationOf(action) == UpdateOperation::Check)
            return finish(action);
        if (!isNewer)
            return finish(action, Error::NotFound);
        compareWithInstallation(std::make_shared<Delivery>(
            Delivery{action, *description, folderAt(action->getLink()), folderAt(action->getEmail())}));
    }

    void compareWithInstallation(const DeliveryPtr& delivery) {
        api.getFilesystem().runInParallel(
            [delivery] { return delivery->installation.findOutdated(delivery->description.files); },
            step(&UpdateAction::startDownloads, delivery));
    }

    void startDownloads(const DeliveryPtr& delivery, UpdateFiles outdated) {
        delivery->outdated = std::move(outdated);
        downloadNext(delivery, Error::Success);
    }

    void downloadNext(const DeliveryPtr& delivery, Error previous) {
        if (previous.isFailure())
            return finish(delivery->action, previous);
        if (delivery->downloaded == delivery->outdated.size())
            return install(delivery);
        const UpdateFile& file = delivery->outdated[delivery->downloaded++];
        api.getNetworkManager().downloadFile(delivery->description.getUrlOf(file),
                                             step(&UpdateAction::store, delivery, file));
    }

    void store(const DeliveryPtr& delivery, const UpdateFile& file, bool arrived, Bytes content) {
        if (!arrived)
            return finish(delivery->action, Error::TemporarilyUnavailable);
        api.getFilesystem().runInParallel(
            [delivery, file, content = std::move(content)] {
                return delivery->downloads.store(file, content);
            },
            step(&UpdateAction::downloadNext, delivery));
    }

    void install(const DeliveryPtr& delivery) {
        if (operationOf(delivery->action) != UpdateOperation::Install)
            return finish(delivery->action);
        // In order, so that two installations never mix their files.
        api.getFilesystem().runInOrder(
            [delivery] { return delivery->installation.install(delivery->outdated, delivery->downloads); },
            [this, delivery](Error error) { finish(delivery->action, error); });
    }

    // Publishing.

    void describeFolder(const Action& action) {
        api.getFilesystem().runInParallel(
            [folder = folderAt(action->getLink())] { return folder.describe(); },
            step(&UpdateAction::sign, action));
    }

    void sign(const Action& action, std::optional<UpdateFiles> files) {
        if (!files)
            return finish(action, Error::InputOutput);
        const Bytes changeLog = action->getExtraData().value_or(Bytes{});
        const Bytes description = UpdateDescription{.application = *action->getName(),
                                                    .version = static_cast<uint32_t>(action->getNumber()),
                                                    .platform = *action->getText(),
                                                    .changeLog = {changeLog.begin(), changeLog.end()},
                                                    .downloadUrl = *action->getEmail(),
                                                    .files = std::move(*files)}
                                      .encode();
        api.getCryptoManager().signUpdateInfo(description,
                                              Base64::decodeUrl(action->getPassword().value_or("")),
                                              step(&UpdateAction::storeDescription, action, description));
    }

    void storeDescription(const Action& action, const Bytes& description, OptionalBytes signature) {
        if (!signature)
            return finish(action, Error::Cryptographic);
        api.getFilesystem().runInOrder(
            [folder = folderAt(action->getLink()), update = encodeSignedUpdate(description, *signature)] {
                return folder.storeSignedDescription(update);
            },
            [this, action](bool stored) { finish(action, stored ? Error::Success : Error::InputOutput); });
    }
};

} // namespace

void addUpdateAction(ActionProcessorDirectory& directory) {
    directory.add<UpdateAction>(ActionType::Update);
}

} // namespace corvane
