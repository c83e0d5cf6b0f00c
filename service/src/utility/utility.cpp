#include "utility/utility.h"

#include "protocol/test.h"

namespace corvane::service {
namespace {

void echo(Call&, const TestMessage& message, TestResponseT& response) {
    response.exampleUint8 = message.exampleUint8();
    response.exampleInt16 = message.exampleInt16();
    response.exampleInt32 = message.exampleInt32();
    response.exampleUint64 = message.exampleUint64();
    response.exampleString = textOf(message.exampleString());
}

} // namespace

void installUtilities(Context& context) {
    context.commands.add(Access::Anyone, echo);
}

} // namespace corvane::service
