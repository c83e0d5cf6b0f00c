#include "zip/zip_module.h"

#include "corvane/log.h"
#include "loop/deliver.h"

namespace corvane {

ZipModule::~ZipModule() {
    LOG_DEBUG("Deleting ZipModule");
}

void ZipModule::open(std::string path, Callback done) {
    request(
        "zipOpen", [this, path = std::move(path)] { return zipOpen(path); }, std::move(done));
}

void ZipModule::openEntry(int archive, std::string name, Callback done) {
    request(
        "zipEntryOpen", [this, archive, name = std::move(name)] { return zipEntryOpen(archive, name); },
        std::move(done));
}

void ZipModule::writeEntry(int archive, std::vector<std::uint8_t> bytes, Callback done) {
    request(
        "zipEntryWrite", [this, archive, bytes = std::move(bytes)] { return zipEntryWrite(archive, bytes); },
        std::move(done));
}

void ZipModule::closeEntry(int archive, Callback done) {
    request(
        "zipEntryClose", [this, archive] { return zipEntryClose(archive); }, std::move(done));
}

void ZipModule::addFolder(int archive, std::string name, Callback done) {
    request(
        "zipEntryFolder", [this, archive, name = std::move(name)] { return zipEntryFolder(archive, name); },
        std::move(done));
}

void ZipModule::close(int archive, Callback done) {
    request(
        "zipClose", [this, archive] { return zipClose(archive); }, std::move(done));
}

void ZipModule::abort(int archive, Callback done) {
    request(
        "zipAbort", [this, archive] { return zipAbort(archive); }, std::move(done));
}

void ZipModule::request(std::string_view name, std::function<int()> work, Callback done) {
    LOG_DEBUG("[zipio] {}", name);
    execute(workThenDeliver(std::move(work), callbackLoop, std::move(done)));
}

} // namespace corvane
