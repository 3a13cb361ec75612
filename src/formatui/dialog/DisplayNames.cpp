#include "formatui/dialog/DisplayNames.h"

#include <QAction>
#include <QDir>
#include <QStringList>
#include <QWidget>

namespace Nirax::Document::FileFormat {

QString GetDisplayName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() && QDir::cleanPath(path) == QLatin1String("/") ? QStringLiteral("/") : name;
}

QString GetDisplayName(const QFileInfo& info) {
    // The entry's own name, without making another QFileInfo: the file dialog asks this once for every entry.
    const QString name = info.fileName();
    return name.isEmpty() ? GetDisplayName(info.absoluteFilePath()) : name;
}

QString GetDisplayPath(const QString& path) {
    const QString absolute = QDir::cleanPath(path.startsWith('/') ? path : QFileInfo(path).absoluteFilePath());
    if (absolute == QLatin1String("/"))
        return GetDisplayName(absolute);
    // A path on this system starts at the root, and shows so.
    return '/' + absolute.split('/', Qt::SkipEmptyParts).join('/');
}

QString GetRelativePath(const QString& base, const QString& path) {
    if (!path.startsWith(base))
        return {};
    const qsizetype depth = path.mid(base.size()).split('/', Qt::SkipEmptyParts).size();
    const QStringList display = GetDisplayPath(path).split('/', Qt::SkipEmptyParts);
    if (depth == 0 || display.size() < depth)
        return {};
    return display.mid(display.size() - depth).join('/');
}

QFont fileNameFont() {
    // Latin names are then laid out without the font's contextual alternates and ligatures; scripts that need
    // shaping to be read keep it.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void showNamesAsTheyAre(QWidget& widget) {
    widget.setFont(fileNameFont());
}

void showNamesAsTheyAre(QAction& action) {
    action.setFont(fileNameFont());
}

QString namesAsTheyAreForOthers(const QString& text) {
    constexpr QChar wordJoiner(0x2060);
    const auto isSign = [](QChar c) { return c.unicode() < 0x80 && (c.isPunct() || c.isSymbol()); };
    QString shown;
    shown.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i > 0) {
            const QChar before = text[i - 1];
            const bool times = (c == 'x' || c == 'X') && before.isDigit();
            if (times || (isSign(before) && isSign(c)))
                shown += wordJoiner;
        }
        shown += c;
    }
    return shown;
}

} // namespace Nirax::Document::FileFormat
