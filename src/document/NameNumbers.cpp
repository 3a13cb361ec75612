#include "document/NameNumbers.h"

#include <QCoreApplication>

#include <algorithm>

namespace Nirax::Document {

namespace {

/// The number ending a default name ("Layer 3", "Layer 3 copy 2"), or nothing.
void raiseByNameNumber(const QString& name, const QString& suffix, int& maximum) {
    QString text = name;
    const qsizetype cut = text.lastIndexOf(suffix);
    if (cut >= 0)
        text.truncate(cut);
    text = text.trimmed();
    const qsizetype space = text.lastIndexOf(u' ');
    if (space < 0)
        return;
    bool ok = false;
    const int number = text.mid(space + 1).toInt(&ok);
    if (ok && number > maximum)
        maximum = number;
}

/// The copy number of a name relative to a base (none when `base` is null), -1 when it is no copy of it.
int copyNumber(const QString& name, const QString& suffix, const QString& base) {
    const qsizetype found = name.lastIndexOf(suffix);
    if (found < 0)
        return -1;
    const qsizetype end = found + suffix.size();
    if (!base.isNull() && name.left(end) != base)
        return -1;
    if (end == name.size())
        return 1;
    if (!name.at(end).isSpace())
        return -1;
    bool ok = false;
    const int number = name.mid(end + 1).toInt(&ok);
    return ok ? number : 1;
}

} // namespace

QString CopySuffix() {
    return QStringLiteral(" ") + QCoreApplication::translate("Document", "copy");
}

int MaxNameNumber(const std::vector<QString>& names) {
    const QString suffix = CopySuffix();
    int maximum = 0;
    for (const QString& name : names)
        raiseByNameNumber(name, suffix, maximum);
    return maximum;
}

QString DuplicateName(const QString& name, const std::vector<QString>& names) {
    const QString suffix = CopySuffix();
    const int own = copyNumber(name, suffix, QString());
    QString base;
    int maximum = 0;
    if (own < 0) {
        base = name + suffix;
    } else {
        base = name.left(name.lastIndexOf(suffix) + suffix.size());
        maximum = own;
    }
    for (const QString& other : names)
        maximum = std::max(maximum, copyNumber(other, suffix, base));
    return maximum < 1 ? base : QStringLiteral("%1 %2").arg(base, QString::number(maximum + 1));
}

} // namespace Nirax::Document
