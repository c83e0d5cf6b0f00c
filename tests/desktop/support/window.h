#pragma once

#include "shell/application.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

/// Prints Qt's texts readably in failed expectations.
void PrintTo(const QString& text, std::ostream* stream);

namespace corvane::test {

/// Runs the event loop until `condition` holds. Throws, which fails the test, if it never does.
void waitUntil(const std::function<bool()>& condition, const QString& what = "a condition");

/// The real program's window, worked with mouse and keyboard. Any QML warning fails the test.
///
/// A control is named by its objectName, or else by the text or placeholder it shows. Only what a user could
/// reach counts: what is visible and, while a modal popup or drawer is open, inside it.
class Window : public QObject {
    Q_OBJECT

public:
    explicit Window(const Deployment& deployment);
    ~Window() override;

    QQuickWindow& quickWindow() const { return *window; }

    /// One of the managers of the main page.
    template <class T>
    T& manager() const {
        return *window->findChild<T*>();
    }

    /// Null unless the control can be reached now.
    QQuickItem* find(const QString& name) const;
    bool shows(const QString& name) const { return find(name) != nullptr; }

    /// Waits until the control can be reached, the loading cover has lifted and nothing slides any more.
    QQuickItem& waitFor(const QString& name);
    void waitUntilGone(const QString& name);

    /// These scroll the control into view first.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    void doubleClick(const QString& name);

    /// Clicks into a field and replaces its text.
    void type(const QString& field, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers keys = {});

    /// Answers the file or folder dialog that has opened. Several files must lie in one folder.
    void choose(const std::vector<std::string>& paths);

    enum class Confirm { Enter, Click };

    /// Answers the folder dialog as a person does who types: in the folder's parent, types its name until the
    /// completion list shows it, then presses Enter or clicks the dialog's button.
    void chooseByTyping(const std::string& folder, Confirm how);

    /// Waits for a text holding `part` to be sent to the banner, and takes it off `messages` or `errors`.
    void waitForMessage(const QString& part);
    void waitForError(const QString& part);

    /// Saves build/screenshots/NAME.png at the size of the screen and NAME-small.png at the smallest size.
    void screenshot(const QString& name);

    QStringList messages;
    QStringList errors;

private slots:
    void recordBanner(const QString& text, bool danger) { (danger ? errors : messages) << text; }

private:
    QPoint reach(const QString& name);
    void waitUntilSettled();
    void await(const std::function<bool()>& condition, const QString& what);
    void save(const QString& name);

    QtMessageHandler previousHandler;
    std::optional<Application> application;
    QQuickWindow* window = nullptr;
};

} // namespace corvane::test
