#include "action/action_processor_directory.h"
#include "action/node_rules.h"
#include "action/operations.h"
#include "cloud/cloud.h"
#include "corvane/node_data.h"
#include "crypto/base64.h"
#include "crypto/crypto_manager.h"
#include "request/node_requests.h"
#include "request/secret_requests.h"

namespace corvane {
namespace {

/// A secret space is a tree whose key the service holds wrapped with a key made from its name and password.
/// Its recovery text is its handle, "#" and that key.
class ManageSecretsAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    using enum SecretOperation;
    static constexpr char keyMark = '#';

    static SecretOperation operationOf(const Action& action) { return SecretOperation{action->getNumber()}; }

    bool validateParameters(const Action& action) const override {
        const bool canLock = action->getPassword() && isValidNodeName(action->getNameString());
        switch (operationOf(action)) {
        case List: return true;
        case Create: return canLock;
        case Open: return action->getName() && action->getPassword();
        case Update: return canLock && action->getNodeHandle();
        case Close:
        case Get:
        case Delete: return action->getNodeHandle();
        case Recover: return action->getText().has_value();
        }
        return false;
    }

    void process(const Action& action) override {
        Cloud& cloud = api.getCloud();
        const Handle space = action->getNodeHandle();
        if (space && !cloud.getOpenSecret(space))
            return finish(action, Error::NotFound);

        switch (operationOf(action)) {
        case List: action->setNodes(cloud.getOpenSecrets()); return finish(action);
        case Create: return deriveKeys(action, api.getCryptoManager().generateRandomKey());
        case Open: return deriveKeys(action, {});
        case Update: return deriveKeys(action, cloud.getSecretFilesystemKey(space));
        case Close: return cloud.closeSecret(space, finishing(action));
        case Get:
            action->setText(Base64::encodeHandle(space) + keyMark +
                            Base64::encodeUrl(cloud.getSecretFilesystemKey(space)));
            return finish(action);
        case Recover: return recover(action);
        case Delete:
            action->setValue(filesystemStartedBy(space));
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        }
    }

    void deriveKeys(const Action& action, Bytes spaceKey) {
        api.getCryptoManager().deriveSecretKeys(
            action->getNameString(), action->getPassword().value(),
            step(&ManageSecretsAction::usePasswordKeys, action, std::move(spaceKey)));
    }

    void usePasswordKeys(const Action& action, Bytes spaceKey, PasswordKeys keys) {
        action->setAuth(std::move(keys.authentication));
        action->setPasswordKey(keys.passwordKey);
        if (operationOf(action) == Open)
            return send<OpenSecretRequest>(action);
        api.getCryptoManager().encryptNodeKeyWithDefaultScheme(
            spaceKey, std::move(keys.passwordKey),
            step(&ManageSecretsAction::useWrappedKey, action, spaceKey));
    }

    void useWrappedKey(const Action& action, Bytes spaceKey, OptionalBytes wrapped) {
        if (!wrapped)
            return finish(action, Error::Cryptographic);
        action->setPrivateKey(std::move(wrapped));
        if (operationOf(action) == Update)
            return send<UpdateSecretRequest>(action);
        api.getCloud().newNode(std::move(spaceKey), NodeType::Secret,
                               step(&ManageSecretsAction::create, action));
    }

    void create(const Action& action, EncryptedNodePtr space) {
        if (!space)
            return finish(action, Error::Cryptographic);
        send<NewSecretRequest>(action, space);
    }

    void recover(const Action& action) {
        const std::string text = action->getTextString();
        const auto mark = text.find(keyMark);
        if (mark == text.npos)
            return finish(action, Error::WrongParameters);
        action->setNodeHandleText(text.substr(0, mark));
        action->setExtraData(Base64::decodeUrl(text.substr(mark + 1)));
        send<OpenSecretRequest>(action);
    }
};

} // namespace

void addSecretActions(ActionProcessorDirectory& directory) {
    directory.add<ManageSecretsAction>(ActionType::ManageSecrets);
}

} // namespace corvane
