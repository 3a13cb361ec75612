#include "fileformat/psd/text/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QtEndian>

#include <optional>

namespace Nirax::Document::FileFormat {
namespace {

quint16 word(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<quint16>(table.constData() + at);
}

/// Name 6 of a font's name table: Unicode and Windows records in UTF-16, Macintosh ones in Roman.
QString postScriptName(const QByteArray& table) {
    if (table.size() < 6)
        return {};
    const int count = word(table, 2);
    const qsizetype strings = word(table, 4);
    QString roman;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (record + 12 > table.size())
            break;
        const quint16 platform = word(table, record);
        const quint16 id = word(table, record + 6);
        const qsizetype length = word(table, record + 8);
        const qsizetype offset = strings + word(table, record + 10);
        if (id != 6 || offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(offset, length);
        if (platform == 0 || platform == 3) {
            QString name;
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
                name.append(QChar(word(bytes, at)));
            if (!name.isEmpty())
                return name;
        } else if (platform == 1 && roman.isEmpty()) {
            roman = QString::fromLatin1(bytes);
        }
    }
    return roman;
}

QRawFont rawFont(const QString& family) {
    return QRawFont::fromFont(QFont(family));
}

/// Looked up once for each family, for the life of the process.
QString familyPostScriptName(const QString& family) {
    static QMutex mutex;
    static QHash<QString, QString> names;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = names.constFind(family); found != names.constEnd())
            return *found;
    }
    QString name;
    if (const QRawFont raw = rawFont(family); raw.isValid())
        name = postScriptName(raw.fontTable("name"));
    const QMutexLocker lock(&mutex);
    names.insert(family, name);
    return name;
}

bool upper(QChar c) {
    return c.category() == QChar::Letter_Uppercase;
}

/// A family spelt out of a PostScript name: "TimesNewRomanPSMT" gives "Times New Roman".
QFont spelt(QString name) {
    name.remove(u'-');
    for (const QLatin1StringView word : {QLatin1StringView("Regular"), QLatin1StringView("Reg")})
        if (const qsizetype at = name.indexOf(word); at >= 0)
            name.remove(at, word.size());
    bool bold = false, italic = false;
    if (const qsizetype at = name.indexOf(QLatin1StringView("Bold")); at >= 0) {
        name.remove(at, 4);
        bold = true;
    }
    if (const qsizetype at = name.indexOf(QLatin1StringView("Italic")); at >= 0) {
        name.remove(at, 6);
        italic = true;
    }
    QString family = name.left(1);
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name[i];
        if (upper(c)) {
            if (i + 1 == name.size() || upper(name[i + 1]))
                continue;
            family.append(u' ');
        }
        family.append(c);
    }
    QFont font(family);
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    if (QFontInfo(font).family().isEmpty())
        return QGuiApplication::font();
    return font;
}

} // namespace

QString PostScriptFontName(const QFont& font) {
    QString name = familyPostScriptName(font.family());
    if (name.isEmpty())
        name = font.family().remove(u' ');
    return name;
}

int FaceStyleBits(const QString& family) {
    const QRawFont raw = rawFont(family);
    if (!raw.isValid())
        return -1;
    const QByteArray head = raw.fontTable("head");
    return head.size() > 45 ? uchar(head[45]) : -1;
}

QFont FontOfPostScriptName(const QString& name) {
    // The installed fonts by PostScript name, the first of the database's order winning, gathered once.
    static const QHash<QString, QFont> installed = [] {
        QHash<QString, QFont> fonts;
        for (const QString& family : QFontDatabase::families()) {
            for (const QString& style : QFontDatabase::styles(family)) {
                const QList<int> sizes = QFontDatabase::pointSizes(family, style);
                if (sizes.isEmpty())
                    continue;
                // The name belongs to the family, so its first style with sizes stands for it.
                const QFont face = QFontDatabase::font(family, style, sizes.first());
                // Without the style's name, so that the weight and slant set later choose the face.
                QFont font(face.family());
                font.setPointSizeF(face.pointSizeF());
                font.setWeight(face.weight());
                font.setStyle(face.style());
                if (const QString key = PostScriptFontName(font); !fonts.contains(key))
                    fonts.insert(key, font);
                break;
            }
        }
        return fonts;
    }();
    if (const auto found = installed.constFind(name); found != installed.constEnd())
        return *found;
    return spelt(name);
}

} // namespace Nirax::Document::FileFormat
