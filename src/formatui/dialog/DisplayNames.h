// The names the user sees for files and folders. This system shows every entry by its name on disk, and draws each
// of its characters as itself: the interface font draws some in another shape where others stand around them (an
// "x" between digits as a multiplication sign, "->" as an arrow), which a name must never seem to hold.
#pragma once

#include <QFileInfo>
#include <QFont>
#include <QString>

class QAction;
class QWidget;

namespace Nirax::Document::FileFormat {

/// The last component of the path; "/" for the root.
QString GetDisplayName(const QString& path);
QString GetDisplayName(const QFileInfo& info);
/// The absolute path, cleaned: "/" and the components after the root, joined by "/"; "/" for the root itself.
QString GetDisplayPath(const QString& path);
/// The display form of `path` below `base`; empty for `base` itself and for a path outside it.
QString GetRelativePath(const QString& base, const QString& path);

/// A font for names that sets nothing but the drawing of each character as itself, so that a widget, an action or
/// an item keeps the family, size and weight it would have, and follows their changes.
QFont fileNameFont();
/// The widget and what it shows draw names as they are.
void showNamesAsTheyAre(QWidget& widget);
void showNamesAsTheyAre(QAction& action);
/// A text with names for a program that draws it in a font of its own, such as the window's title bar: an invisible
/// word joiner stands between the characters that such a font would draw as one other sign. Only for showing.
QString namesAsTheyAreForOthers(const QString& text);

} // namespace Nirax::Document::FileFormat
