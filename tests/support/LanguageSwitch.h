// A switch of the application's language as the Options dialog makes it, for tests of what follows the switch.
#pragma once

#include "app/NiraxApplication.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Nirax::Test {

/// What a text shows once the application has switched its language.
struct SwitchedText {
    QString text;         ///< As the language signal left it.
    bool setOnce = false; ///< The toolkit's language events that come after the signal set it no second time.
};

/// Lets the toolkit's language events through: the application gets the first, and passes one on to each window.
inline void letLanguageEventsThrough() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

/// Switches the application's language to `code` and reads `property` of `holder` as the signal left it. The text is
/// then marked, and the toolkit's events let through: a mark that stays shows that nothing set the texts again.
inline SwitchedText switchLanguage(const char* code, QObject* holder, const char* property = "text") {
    NiraxApplication::running()->switchLanguage(code);
    SwitchedText switched{holder->property(property).toString()};
    const QString mark = QStringLiteral("set once");
    holder->setProperty(property, mark);
    letLanguageEventsThrough();
    switched.setOnce = holder->property(property).toString() == mark;
    holder->setProperty(property, switched.text);
    return switched;
}

} // namespace Nirax::Test
