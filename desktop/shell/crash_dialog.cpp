#include "shell/crash_dialog.h"

#include "shell/shell_language.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int dialogWidth = 400;
constexpr int fontPoints = 10;
constexpr std::chrono::seconds timeUntilRestart{30};

QLabel* makeMessage() {
    auto* message = new QLabel(shellText(
        "The Corvane application has stopped working due to an unexpected error. When you restart the "
        "application, a report will be sent to our technical team. If you do not select an option within 30 "
        "seconds, the app will attempt to restart automatically. Do you want to restart?",
        "La aplicación de Corvane ha dejado de funcionar debido a un error inesperado. Al reiniciar la "
        "aplicación, se enviará un informe a nuestro equipo técnico. Si no seleccionas una opción en los "
        "próximos 30 segundos, la app intentará reiniciarse automáticamente. ¿Quieres reiniciar?"));
    message->setWordWrap(true);
    return message;
}

QTextEdit* makeReportView(const QString& report) {
    auto* view = new QTextEdit;
    view->setReadOnly(true);
    view->setLineWrapMode(QTextEdit::NoWrap);
    view->setPlainText(report);
    return view;
}

QFrame* makeRule() {
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

} // namespace

CrashDialog::CrashDialog(const QString& report) {
    setFixedWidth(dialogWidth);
    setWindowTitle(shellText("Corvane has crashed", "Corvane ha crasheado"));
    setFont(QFont("Sora", fontPoints));

    auto* column = new QVBoxLayout(this);
    const auto addButton = [&](const QString& text, auto onClick) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, onClick);
        column->addWidget(button);
    };
    const auto restart = [this] { done(Restart); };

    column->addWidget(makeMessage());
    column->addWidget(makeReportView(report));
    addButton(shellText("Restart Corvane (recommended)", "Reiniciar Corvane (recomendado)"), restart);
    addButton(shellText("Close Corvane", "Cerrar Corvane"), [this] { done(Close); });
    column->addWidget(makeRule());
    addButton(shellText("Copy crash report", "Copiar informe de errores"),
              [report] { QGuiApplication::clipboard()->setText(report); });

    auto* countdown = new QTimer(this);
    countdown->setSingleShot(true);
    connect(countdown, &QTimer::timeout, this, restart);
    countdown->start(timeUntilRestart);
}
