#include "cloud/node_names.h"

#include "cloud/cloud_manager.h"

std::optional<QString> refusalOfName(const QString& name) {
    if (name.isEmpty())
        return CloudManager::tr("The name must not be empty");
    if (name == "." || name == "..")
        return CloudManager::tr("The name must not include special characters");
    return std::nullopt;
}
