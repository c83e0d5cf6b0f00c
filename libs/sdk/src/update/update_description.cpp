#include "update/update_description.h"

#include "protocol/utility.h"
#include "protocol/wire.h"

#include <fmt/format.h>

namespace corvane {
namespace {

/// An absent text is empty, and a zero byte ends one.
std::string readText(const flatbuffers::String* field) {
    return field ? field->c_str() : "";
}

bool staysInsideFolder(const UpdateFile& file) {
    const std::string framed = '/' + file.path + '/';
    return std::ranges::none_of(std::array{"//", "/./", "/../", "\\"},
                                [&](const char* part) { return framed.find(part) != std::string::npos; });
}

bool needsNoEscapeInUrl(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') || std::string_view("/-._~").find(letter) != std::string::npos;
}

} // namespace

std::optional<UpdateDescription> UpdateDescription::decode(ByteView bytes) {
    const Bytes aligned(bytes.begin(), bytes.end());
    if (!flatbuffers::Verifier(aligned.data(), aligned.size()).VerifyBuffer<UpdateInfo>(nullptr))
        return std::nullopt;

    const auto& info = *flatbuffers::GetRoot<UpdateInfo>(aligned.data());
    UpdateDescription description{.application = readText(info.app()),
                                  .version = info.version(),
                                  .platform = readText(info.platform()),
                                  .changeLog = readText(info.changelog()),
                                  .downloadUrl = readText(info.updateUrl())};
    if (info.updatedFiles()) {
        for (const FileUpdate* file : *info.updatedFiles())
            description.files.push_back({readText(file->path()), readText(file->hash())});
    }
    if (!std::ranges::all_of(description.files, staysInsideFolder))
        return std::nullopt;
    return description;
}

Bytes UpdateDescription::encode() const {
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<FileUpdate>> entries;
    entries.reserve(files.size());
    for (const UpdateFile& file : files)
        entries.push_back(CreateFileUpdateDirect(builder, file.path.c_str(), file.hash.c_str()));
    builder.Finish(CreateUpdateInfoDirect(builder, application.c_str(), version, platform.c_str(),
                                          changeLog.c_str(), downloadUrl.c_str(), &entries));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

std::string UpdateDescription::getUrlOf(const UpdateFile& file) const {
    std::string url = downloadUrl.ends_with('/') ? downloadUrl : downloadUrl + '/';
    for (const char letter : file.path) {
        if (needsNoEscapeInUrl(letter))
            url += letter;
        else
            url += fmt::format("%{:02X}", static_cast<std::uint8_t>(letter));
    }
    return url;
}

Bytes encodeSignedUpdate(const Bytes& description, const Bytes& signature) {
    flatbuffers::FlatBufferBuilder builder;
    const ByteView record =
        protocol::finishRecord(builder, CreateUpdateResponseDirect(builder, 0, &description, &signature));
    return {record.begin(), record.end()};
}

} // namespace corvane
