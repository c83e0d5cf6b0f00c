#pragma once

#include "corvane/action_data.h"
#include "corvane/listeners.h"

#include <QPointer>
#include <QString>

/// A finished action, as the desktop's completions receive it.
using Action = std::shared_ptr<corvane::ActionData>;
using Completion = std::function<void(const Action&)>;

/// A listener for one call of the facade. `completion` runs on the GUI thread, unless `owner` is gone by
/// then.
[[nodiscard]] inline corvane::ActionListener* whenFinished(const QObject* owner, Completion completion) {
    return corvane::whenFinished(
        [alive = QPointer(owner), completion = std::move(completion)](const Action& action) {
            if (alive)
                completion(action);
        });
}

inline bool failed(const Action& action) {
    return action->getError().isFailure();
}

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString toQString(const corvane::OptionalText& text) {
    return text ? toQString(*text) : QString();
}

/// Handles travel through the pages as decimal text.
inline QString toDecimal(corvane::Handle handle) {
    return QString::number(handle);
}

inline std::optional<corvane::Handle> parseHandle(const QString& decimal) {
    bool valid = false;
    const corvane::Handle handle = decimal.toULongLong(&valid);
    return valid ? std::optional(handle) : std::nullopt;
}

inline std::optional<int> parseInt(const QString& decimal) {
    bool valid = false;
    const int number = decimal.toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}
