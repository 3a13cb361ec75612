#include "effect/VirnOption.h"

#include <QRegularExpression>
#include <QStringList>

VirnOption::VirnOption() {
    virnOptionFields.reset(*this);
}

bool VirnOption::operator==(const VirnOption& other) const {
    const auto alwaysCompared = [](const VirnOption& o) {
        return std::tuple(o.stage1(), o.stage2(), o.brightness, o.contrast, o.saturation, o.colorizeOn, o.lightHueShift,
                          o.darkHueShift, o.hueShift, o.noiseAmount);
    };
    return alwaysCompared(*this) == alwaysCompared(other)
           && (!colorizeOn || (colorizeAmount == other.colorizeAmount && colorizeColor == other.colorizeColor))
           && (noiseAmount == 0 || (noiseSmooth == other.noiseSmooth && noiseAngle == other.noiseAngle));
}

QString VirnOption::ColorToStr(const QColor& color) {
    return QStringLiteral("RGB(%1/%2/%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

QColor VirnOption::StrToColor(const QString& text) {
    const QLatin1String prefix("RGB(");
    if (!text.startsWith(prefix, Qt::CaseInsensitive) || !text.endsWith(u')'))
        return Qt::transparent;

    const QStringList parts = text.sliced(prefix.size()).chopped(1).split(u'/');
    if (parts.size() != 3 && parts.size() != 4)
        return Qt::transparent;

    const auto component = [&](int index) {
        const QString part = parts[index].trimmed();
        bool isNumber = false;
        const qlonglong value = part.toLongLong(&isNumber);
        if (isNumber)
            return int(std::clamp<qlonglong>(value, 0, 255));
        // A number too long for any integer lies beyond the range all the same, on the side of its sign.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (digits.match(part).hasMatch())
            return part.startsWith(u'-') ? 0 : 255;
        return 0;
    };
    return {component(0), component(1), component(2)};
}
