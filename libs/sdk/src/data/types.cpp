#include "corvane/types.h"

#include "crypto/base64.h"

namespace corvane {

std::string handleToText(Handle handle) {
    return Base64::encodeHandle(handle);
}

std::string handleToTextOrEmpty(Handle handle) {
    return handle ? handleToText(handle) : std::string();
}

Handle handleFromText(std::string_view text) {
    return Base64::decodeHandle(text, sizeof(Handle));
}

} // namespace corvane
