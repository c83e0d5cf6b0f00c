// The pages hold the managers in untyped properties and reach their members by name and argument count, so a
// member that is renamed or loses an argument fails only when a page gets there. These tests read the pages
// as the program holds them and look up all that they name.
#include "account/account_manager.h"
#include "backup/backup_manager.h"
#include "cloud/cloud_manager.h"
#include "login/login_manager.h"
#include "login/user_manager.h"
#include "mail/contact_manager.h"
#include "transfers/transfers_manager.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

struct Page {
    QString name;
    QString text;
};

std::vector<Page> pages() {
    std::vector<Page> found;
    QDirIterator files(":/qml/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            found.push_back({file.fileName().section('/', -1), QString::fromUtf8(file.readAll())});
    }
    return found;
}

const QMetaObject* managerNamed(const QString& name) {
    static const std::map<QString, const QMetaObject*> managers{
        {"accountManager", &AccountManager::staticMetaObject},
        {"backupManager", &BackupManager::staticMetaObject},
        {"cloudManager", &CloudManager::staticMetaObject},
        {"contactManager", &ContactManager::staticMetaObject},
        {"loginManager", &LoginManager::staticMetaObject},
        {"transfersManager", &TransfersManager::staticMetaObject},
        {"userManager", &UserManager::staticMetaObject}};
    const auto manager = managers.find(name);
    return manager == managers.end() ? nullptr : manager->second;
}

bool opensGroup(QChar c) {
    return c == '"' || c == '\'' || c == '`' || c == '(' || c == '[' || c == '{';
}

/// The position after the text or the bracketed group that begins at `at`; -1 if it does not end.
qsizetype skipGroup(const QString& text, qsizetype at) {
    const QChar open = text[at];
    if (open == '"' || open == '\'' || open == '`') {
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == open)
                return at + 1;
        }
        return -1;
    }
    for (++at; at >= 0 && at < text.size();) {
        const QChar c = text[at];
        if (c == ')' || c == ']' || c == '}')
            return at + 1;
        at = opensGroup(c) ? skipGroup(text, at) : at + 1;
    }
    return -1;
}

/// The arguments of the call whose parenthesis is at `open`; none for a spread or a call that does not end.
std::optional<int> argumentCount(const QString& text, qsizetype open) {
    int count = 0;
    bool inArgument = false;
    for (qsizetype at = open + 1; at >= 0 && at < text.size();) {
        const QChar c = text[at];
        if (c == ')')
            return count + inArgument;
        if (text.mid(at, 3) == "...")
            return std::nullopt;
        if (c == ',') {
            ++count;
            inArgument = false;
            ++at;
            continue;
        }
        inArgument |= !c.isSpace();
        at = opensGroup(c) ? skipGroup(text, at) : at + 1;
    }
    return std::nullopt;
}

/// The text between the bracket at `open` and the one that closes it.
QString groupAt(const QString& text, qsizetype open) {
    const qsizetype end = skipGroup(text, open);
    return end < 0 ? QString() : text.mid(open + 1, end - open - 2);
}

/// Any number of arguments fits if none is given.
bool hasMember(const QMetaObject& type, const QString& name, std::optional<int> arguments, bool signalOnly) {
    for (int index = 0; index < type.methodCount(); ++index) {
        const QMetaMethod method = type.method(index);
        if ((!signalOnly || method.methodType() == QMetaMethod::Signal) && method.name() == name.toUtf8() &&
            (!arguments || method.parameterCount() == *arguments))
            return true;
    }
    return false;
}

QString icon(const QString& name) {
    return ":/icons/icons/" + name + ".svg";
}

QString fileTypePicture(const QString& name) {
    return ":/mimetypes/mimetypes/" + name + ".webp";
}

TEST(PageContract, EveryManagerMemberThatAPageCallsIsThere) {
    static const QRegularExpression call(R"re(\b(\w+Manager)\s*\.\s*(\w+)\s*\()re");
    int calls = 0;
    for (const auto& [page, text] : pages()) {
        for (const auto& match : call.globalMatch(text)) {
            if (const QMetaObject* manager = managerNamed(match.captured(1))) {
                ++calls;
                const auto arguments = argumentCount(text, match.capturedEnd() - 1);
                EXPECT_TRUE(hasMember(*manager, match.captured(2), arguments, false))
                    << page.toStdString() << ": " << manager->className()
                    << "::" << match.captured(2).toStdString() << " with "
                    << (arguments ? std::to_string(*arguments) : "spread") << " arguments";
            }
        }
    }
    EXPECT_GT(calls, 100);
}

TEST(PageContract, EveryManagerSignalThatAPageHandlesIsThere) {
    static const QRegularExpression connections(R"re(\bConnections\s*\{)re");
    static const QRegularExpression target(R"re(\btarget\s*:\s*(?:[\w.]+\.)?(\w+Manager)\b)re");
    static const QRegularExpression handler(R"re(\bfunction\s+on([A-Z]\w*)\s*\()re");
    int handlers = 0;
    for (const auto& [page, text] : pages()) {
        for (const auto& block : connections.globalMatch(text)) {
            const QString body = groupAt(text, block.capturedEnd() - 1);
            const QMetaObject* manager = managerNamed(target.match(body).captured(1));
            for (const auto& function : handler.globalMatch(body)) {
                if (!manager)
                    break;
                ++handlers;
                QString signal = function.captured(1);
                signal[0] = signal[0].toLower();
                EXPECT_TRUE(hasMember(*manager, signal, std::nullopt, true))
                    << page.toStdString() << ": " << manager->className() << "::" << signal.toStdString();
            }
        }
    }
    EXPECT_GT(handlers, 50);
}

TEST(PageContract, EveryPictureThatAPageNamesIsBuiltIn) {
    static const QRegularExpression picture(R"re(Constants\.(icon|picture)\s*\()re");
    static const QRegularExpression word(R"re("([\w-]+)")re");
    static const QRegularExpression iconField(R"re(\bicon\s*:\s*"([\w-]+)")re");
    static const QRegularExpression fileType(R"re("(crv\w+)")re");
    static const QRegularExpression resource(R"re("qrc(:/\w+/\w+/[\w.-]+)")re");
    std::vector<std::pair<QString, QString>> named; // page, resource
    for (const auto& [page, text] : pages()) {
        for (const auto& call : picture.globalMatch(text)) {
            for (const auto& name : word.globalMatch(groupAt(text, call.capturedEnd() - 1)))
                named.emplace_back(page, call.captured(1) == "icon" ? icon(name.captured(1))
                                                                    : fileTypePicture(name.captured(1)));
        }
        for (const auto& name : iconField.globalMatch(text))
            named.emplace_back(page, icon(name.captured(1)));
        for (const auto& name : fileType.globalMatch(text))
            named.emplace_back(page, fileTypePicture(name.captured(1)));
        for (const auto& path : resource.globalMatch(text))
            named.emplace_back(page, path.captured(1));
    }
    for (const auto& [page, path] : named)
        EXPECT_TRUE(QFile::exists(path)) << page.toStdString() << ": " << path.toStdString();
    EXPECT_GT(named.size(), 100u);
}

} // namespace
} // namespace corvane::test
