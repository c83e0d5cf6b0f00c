#include "shell/settings.h"

QVariant Settings::value(const QString& key) const {
    if (key != setting::session)
        return store.value(key);
    return session.value().isEmpty() ? QVariant() : session.value();
}

void Settings::setValue(const QString& key, const QVariant& value) {
    if (key == setting::session) {
        session.setValue(value.toString());
        return;
    }
    store.setValue(key, value);
    store.sync();
}

void Settings::remove(const QString& key) {
    if (key == setting::session)
        session.setValue({});
    store.remove(key);
    store.sync();
}

void Settings::clear() {
    session.setValue({});
    store.clear();
    store.sync();
}
