#include "desktop/support/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace corvane::test {
namespace {

constexpr int patienceMilliseconds = 60'000;

/// What the offscreen platform says of what it lacks, such as a tray that may appear later.
bool isPlatformLimit(const QString& text) {
    return text.startsWith("This plugin does not support") ||
           text.startsWith(
               "QObject::connect: No such signal QPlatformNativeInterface::systemTrayWindowChanged");
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg || isPlatformLimit(text))
        return;
    ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

/// The visible items from `item` down, in the order in which they are painted.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible())
        return;
    items << item;
    auto children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectVisible(child, items);
}

QList<QQuickItem*> visibleItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    collectVisible(root, items);
    return items;
}

QObject* popupOf(const QQuickItem* item) {
    return item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
}

/// All but what lies under the topmost modal popup.
QList<QQuickItem*> reachableItems(QQuickWindow* window) {
    QList<QQuickItem*> items = visibleItems(window->contentItem());
    for (auto index = items.size() - 1; index >= 0; --index) {
        if (const QObject* popup = popupOf(items[index]); popup && popup->property("modal").toBool())
            return items.mid(index);
    }
    return items;
}

bool isBusy(const QQuickItem* item) {
    constexpr int imageLoading = 2;
    if (const QObject* popup = popupOf(item))
        return !popup->inherits("QQuickToolTip") && !popup->property("opened").toBool();
    return item->objectName() == "loadingCover" ||
           (item->inherits("QQuickImageBase") && item->property("status").toInt() == imageLoading);
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal middle = item.mapToItem(view, item.boundingRect().center()).y();
        const qreal shift = middle - std::clamp(middle, 1.0, std::max(1.0, view->height() - 1));
        view->setProperty("contentY", view->property("contentY").toReal() + shift);
    }
}

QFileDialog* openFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool takeText(QStringList& texts, const QString& part) {
    const auto found = std::ranges::find_if(texts, [&](const QString& text) { return text.contains(part); });
    if (found == texts.end())
        return false;
    texts.erase(found);
    return true;
}

} // namespace

void waitUntil(const std::function<bool()>& condition, const QString& what) {
    if (!QTest::qWaitFor(condition, patienceMilliseconds))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

Window::Window(const Deployment& deployment) : previousHandler(qInstallMessageHandler(failOnWarning)) {
    window = application.emplace(deployment).openWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("The main page did not load");
    window->requestActivate();
    connect(window->findChild<QObject*>("banner"), SIGNAL(queued(QString, bool)), this,
            SLOT(recordBanner(QString, bool)));
}

Window::~Window() {
    application.reset();
    qInstallMessageHandler(previousHandler);
}

QQuickItem* Window::find(const QString& name) const {
    const auto items = reachableItems(window);
    for (const char* property : {"objectName", "pText", "text", "placeholderText"}) {
        // Of two alike, the user means the one on top.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if ((*item)->property(property) == name)
                return *item;
        }
    }
    return nullptr;
}

QQuickItem& Window::waitFor(const QString& name) {
    do {
        await([&] { return shows(name); }, '"' + name + '"');
        waitUntilSettled();
    } while (!shows(name));
    return *find(name);
}

void Window::waitUntilGone(const QString& name) {
    await([&] { return !shows(name); }, '"' + name + "\" to go");
}

void Window::click(const QString& name, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    QTest::mouseClick(window, button, keys, reach(name));
}

void Window::doubleClick(const QString& name) {
    QTest::mouseDClick(window, Qt::LeftButton, {}, reach(name));
}

void Window::type(const QString& field, const QString& text) {
    click(field);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window, character == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                            character, {});
}

void Window::press(Qt::Key key, Qt::KeyboardModifiers keys) {
    QTest::keyClick(window, key, keys);
}

void Window::choose(const std::vector<std::string>& paths) {
    await(openFileDialog, "a file dialog");
    QFileDialog* dialog = openFileDialog();
    QStringList names;
    for (const auto& path : paths)
        names << '"' + QFileInfo(QString::fromStdString(path)).fileName() + '"';
    dialog->setDirectory(QFileInfo(QString::fromStdString(paths.front())).path());
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(names.join(' '));
    static_cast<QDialog*>(dialog)->accept();
    window->requestActivate();
    await([this] { return !openFileDialog() && window->isActive(); }, "the file dialog to close");
}

void Window::chooseByTyping(const std::string& folder, Confirm how) {
    await(openFileDialog, "a file dialog");
    QFileDialog* dialog = openFileDialog();
    const QFileInfo chosen(QString::fromStdString(folder));
    dialog->setDirectory(chosen.path());
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, chosen.fileName());
    // The list opens only once the dialog has read the folder, so the last letter is typed again until then.
    QAbstractItemView* list = field->completer()->popup();
    await(
        [&] {
            if (!list->isVisible()) {
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClicks(field, chosen.fileName().right(1));
            }
            return list->isVisible();
        },
        "the completion list");
    if (how == Confirm::Enter) {
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        const auto buttons = box->buttons();
        QTest::mouseClick(
            *std::ranges::find(buttons, QDialogButtonBox::AcceptRole,
                               [&](QAbstractButton* button) { return box->buttonRole(button); }),
            Qt::LeftButton);
    }
    window->requestActivate();
    await([this] { return !openFileDialog() && window->isActive(); }, "the file dialog to close");
}

void Window::waitForMessage(const QString& part) {
    bool seen = false;
    await([&] { return seen = seen || takeText(messages, part); }, "the message \"" + part + '"');
}

void Window::waitForError(const QString& part) {
    bool seen = false;
    await([&] { return seen = seen || takeText(errors, part); }, "the error \"" + part + '"');
}

void Window::screenshot(const QString& name) {
    const QSize size = window->size();
    const std::pair<QString, QSize> shots[] = {{name + "-small", window->minimumSize()},
                                               {name, window->screen()->size()}};
    for (const auto& [file, shotSize] : shots) {
        window->resize(shotSize);
        waitUntilSettled();
        save(file);
    }
    window->resize(size);
}

QPoint Window::reach(const QString& name) {
    QQuickItem& item = waitFor(name);
    scrollIntoView(item);
    const QPoint point = item.mapToScene(item.boundingRect().center()).toPoint();
    if (!QRect({}, window->size()).contains(point))
        throw std::runtime_error(name.toStdString() + " lies outside the window");
    QTest::mouseMove(window, point);
    return point;
}

void Window::waitUntilSettled() {
    const auto isSettled = [this] {
        return std::ranges::none_of(visibleItems(window->contentItem()), isBusy);
    };
    do {
        await(isSettled, "the loading cover to lift");
        QCoreApplication::processEvents();
        // Layouts are worked out when a frame is drawn.
        window->grabWindow();
    } while (!isSettled());
}

void Window::await(const std::function<bool()>& condition, const QString& what) {
    try {
        waitUntil(condition, what);
    } catch (const std::runtime_error& failure) {
        const QString picture =
            QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name();
        save(QString(picture).replace('/', '-'));
        throw std::runtime_error(QString("%1. Errors shown: [%2]. See the screenshot %3.")
                                     .arg(failure.what(), errors.join("; "), picture)
                                     .toStdString());
    }
}

void Window::save(const QString& name) {
    // The test programs lie in build/PRESET/tests.
    const QDir folder(QCoreApplication::applicationDirPath() + "/../../screenshots");
    // Old messages would hide the foot of the page.
    auto* banner = window->findChild<QQuickItem*>("banner");
    banner->setOpacity(0);
    EXPECT_TRUE(folder.mkpath(".") && window->grabWindow().save(folder.filePath(name + ".png")));
    banner->setOpacity(1);
}

} // namespace corvane::test
