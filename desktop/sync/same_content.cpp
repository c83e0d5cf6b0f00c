#include "sync/same_content.h"

#include "corvane/corvane.h"

void compareContent(corvane::Corvane& sdk, const corvane::NodeData& file, const std::filesystem::path& local,
                    const QObject* owner, std::function<void(bool)> done) {
    std::error_code error;
    if (std::filesystem::file_size(local, error) != file.getSize())
        return done(false);
    if (file.getSize() == 0)
        return done(true);
    sdk.verifyHash(file.getFullHashBase64(), local,
                   whenFinished(owner, [done = std::move(done)](const Action& compared) {
                       done(!failed(compared) && compared->getNumber() == 0);
                   }));
}
