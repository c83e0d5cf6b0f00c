#include "request/update_request.h"

#include "crypto/crypto_manager.h"

namespace corvane {

UpdateRequest::UpdateRequest(const Action& action)
    : ServiceRequest(action, {.app = action->getName().value_or(""),
                              .version = static_cast<uint32_t>(action->getNumber()),
                              .platform = action->getText().value_or(""),
                              .platformVersion = action->getSession().value_or("")}) {}

void UpdateRequest::apply(ApiManager& api, const Response& response) {
    api.getCryptoManager().verifyUpdateSignature(toBytes(response.updateInfo()),
                                                 toBytes(response.updateSignature()),
                                                 step(&UpdateRequest::readDescription));
}

void UpdateRequest::readDescription(bool isSigned) {
    if (!isSigned) {
        LOG_ERROR("Wrong update signature");
        return fail(Error::Cryptographic);
    }
    LOG_DEBUG("Correct update signature");
    description = UpdateDescription::decode(toView(getResponse()->updateInfo()));
    if (!description) {
        LOG_ERROR("Malformed update description");
        return fail(Error::Cryptographic);
    }
    notifyFinished();
}

} // namespace corvane
