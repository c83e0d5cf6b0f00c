#include "utility/updates.h"

#include "protocol/utility.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace corvane::service {
namespace {

constexpr auto folderAndEndpoint = "updates";

std::optional<std::string> readPublished(const Context& context, std::string_view path) {
    const std::filesystem::path relative(path);
    if (relative.is_absolute() || std::ranges::count(relative, "..") != 0 || path.find('\0') != path.npos)
        return std::nullopt;
    const auto file = context.dataFolder / folderAndEndpoint / relative;
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        return std::nullopt;
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void offerUpdate(Call& call, const UpdateMessage& message, UpdateResponseT& response) {
    const auto path = fmt::format("{}/{}/corvane.update", textOf(message.app()), textOf(message.platform()));
    const std::string published = required(readPublished(call.context, path), Code::NotFound);
    const auto* update = protocol::readRecord<UpdateResponse>(bytesOf(published));
    require(update, Code::Unknown);
    update->UnPackTo(&response);
}

} // namespace

void installUpdates(Context& context) {
    context.commands.add(Access::Anyone, offerUpdate);
    context.endpoints.emplace(folderAndEndpoint, [&context](Post& post) {
        auto content = readPublished(context, post.path);
        return content ? Reply{Status::Ok, std::move(*content)} : Reply{Status::NotFound};
    });
}

} // namespace corvane::service
