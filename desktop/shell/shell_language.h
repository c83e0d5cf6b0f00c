#pragma once

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

/// Picks the text of a message box or the tray menu by the keyboard's language: these can show before any
/// translation is installed.
inline QString shellText(const char* english, const char* spanish) {
    return QGuiApplication::inputMethod()->locale().name().left(2) == "es" ? spanish : english;
}
