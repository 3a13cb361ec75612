// The user's settings of this product. A QSettings object belongs to one thread and remembers its current group, so
// every caller gets an object of its own on the one store; a change is seen at once by all others. Any thread.
#pragma once

#include <QSettings>

namespace Nirax {

/// Values come back as text in a later run: always convert them, as in `applicationSettings().value(key, 10).toInt()`.
QSettings applicationSettings();

/// Whether the running application object is the program's own one, to which the user's store belongs. Under any
/// other (a tool, a helper process) code that keeps choices between runs neither reads nor writes them.
bool ownApplicationRunning();

/// The key of the interface language's code.
inline constexpr char languageSettingKey[] = "LangNo";

/// The stored language code in lower case; English when there is none.
QString storedLanguage();

} // namespace Nirax
