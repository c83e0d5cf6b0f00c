#include "support/local_tree.h"

#include "support/temp_folder.h"

#include <fstream>

namespace corvane::test {

namespace fs = std::filesystem;

void writeTree(const fs::path& folder, const LocalTree& tree) {
    fs::create_directories(folder);
    for (const auto& [name, content] : tree) {
        fs::create_directories((folder / name).parent_path());
        if (!name.ends_with('/'))
            std::ofstream(folder / name, std::ios::binary) << content;
    }
}

LocalTree readTree(const fs::path& folder) {
    LocalTree tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (!entry.is_directory())
            tree[name] = readFile(entry.path());
        else if (fs::is_empty(entry.path()))
            tree[name + '/'] = "";
    }
    return tree;
}

testing::AssertionResult holdsTree(const fs::path& folder, const LocalTree& expected) {
    const LocalTree actual = readTree(folder);
    if (actual == expected)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const auto& [name, content] : expected) {
        if (!actual.contains(name))
            failure << "\n  missing: " << name;
        else if (actual.at(name) != content)
            failure << "\n  differs: " << name;
    }
    for (const auto& [name, content] : actual) {
        if (!expected.contains(name))
            failure << "\n  unexpected: " << name;
    }
    return failure;
}

} // namespace corvane::test
