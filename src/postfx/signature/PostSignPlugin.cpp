#include "postfx/signature/PostSignPlugin.h"

#include "datastorage/color/ColorExchange.h"
#include "postfx/signature/SignFields.h"

using namespace Nirax;

namespace {

constexpr int fullLevel = 255;

struct NamedCode {
    int code;
    const char* name;
};

// The first of each list stands for whatever is unknown.
constexpr NamedCode sideNames[] = {
    {PostSignOption::BottomSide, "Bottom side"}, {PostSignOption::TopSide, "Top side"},
    {PostSignOption::LeftSide, "Left side"},     {PostSignOption::RightSide, "Right side"},
    {PostSignOption::InnerSide, "Inner side"},
};
constexpr NamedCode alignNames[] = {{PostSignOption::AlignRight, "Right"},
                                    {PostSignOption::AlignLeft, "Left"},
                                    {PostSignOption::AlignCenter, "Center"}};

template <const auto& names>
int codeOf(const QString& name) {
    const auto found = std::ranges::find_if(names, [&](const NamedCode& entry) { return name == entry.name; });
    return (found == std::end(names) ? names[0] : *found).code;
}

template <const auto& names>
QString nameOf(const int& code) {
    const auto found = std::ranges::find(names, code, &NamedCode::code);
    return (found == std::end(names) ? names[0] : *found).name;
}

template <const auto& names>
constexpr auto byName(const IntField<SignValues>& field) {
    return TextField{field.key, field.member, names[0].name, &codeOf<names>, &nameOf<names>};
}

template <class Record>
constexpr IntField<Record> withHostLimit(IntField<Record> field) {
    constexpr int largestFromHost = 200;
    field.range.maximum = largestFromHost;
    return field;
}

constexpr auto inTree = [] {
    using namespace SignFields;
    return OptionTable{isApply,
                       opacity,
                       family,
                       body,
                       bold,
                       italic,
                       underline,
                       withHostLimit(size),
                       stretch,
                       byName<sideNames>(side),
                       byName<alignNames>(align),
                       color,
                       outlineColor,
                       isOutline,
                       outlineSize,
                       isImage,
                       withHostLimit(scale),
                       grayscale,
                       url};
}();

/// The parts of "name(a/b/c)"; none for a text of another form.
QStringList argumentsOf(const QString& text, QLatin1String opening) {
    if (!text.startsWith(opening, Qt::CaseInsensitive) || !text.endsWith(')'))
        return {};
    return text.mid(opening.size()).chopped(1).split('/', Qt::KeepEmptyParts);
}

} // namespace

int PostSignOption::alongCode(const QString& name) {
    return codeOf<sideNames>(name);
}

QString PostSignOption::ColorToStr(const QColor& color) {
    const QString rgb = QStringLiteral("%1/%2/%3").arg(color.red()).arg(color.green()).arg(color.blue());
    return "RGB(" + (color.alpha() == fullLevel ? rgb : rgb + '/' + QString::number(color.alpha())) + ')';
}

QColor PostSignOption::StrToColor(const QString& text) {
    if (const QStringList rgb = argumentsOf(text, QLatin1String("RGB(")); rgb.size() == 3 || rgb.size() == 4) {
        const auto level = [&](int i) { return i < rgb.size() ? std::clamp(rgb[i].toInt(), 0, fullLevel) : fullLevel; };
        return {level(0), level(1), level(2), level(3)};
    }
    QColor color = Qt::transparent;
    if (const QStringList lab = argumentsOf(text, QLatin1String("Lab(")); lab.size() == 3) {
        const auto number = [&](int i) { return std::isfinite(lab[i].toFloat()) ? lab[i].toFloat() : 0.f; };
        DataStorage::CIELabToQColor({number(0), number(1), number(2)}, color);
        color.setAlpha(fullLevel);
    }
    return color;
}

SignValues::SignValues(const PostSignOption& option)
    : FontOption(option.font), TextOption(option.text), ImageOption(option.image), isApply(option.isApply),
      opacity(option.opacity), isImage(option.isImage), side(option.side), align(option.align) {}

PostSignOption SignValues::option() const {
    return {isApply, opacity, isImage, FontOption(*this), side, align, TextOption(*this), ImageOption(*this)};
}

void PostSignPlugin::loadFrom(const PostSignOption& option) {
    on = option.isApply;
    opacity = option.opacity;
    const PostSignOption::FontOption& font = option.font;
    copyToArray(family, font.family);
    bold = font.bold;
    italic = font.italic;
    underline = font.underline;
    size = font.size;
    stretch = font.stretch;
    side = option.side;
    alignment = option.align;
    const PostSignOption::TextOption& text = option.text;
    textColor = text.color;
    outlineColor = text.outlineColor;
    copyToArray(body, text.body);
    outline = text.isOutline;
    outlineSize = text.outlineSize;
    pictureMode = option.isImage;
    scale = option.image.scale;
    grayscale = option.image.grayscale;
    copyToArray(url, option.image.url);
}

PostSignOption PostSignPlugin::option() const {
    return {on,
            opacity,
            pictureMode,
            {textOfArray(family), bold, italic, underline, size, stretch},
            side,
            alignment,
            {textColor, outlineColor, textOfArray(body), outline, outlineSize},
            {scale, grayscale, textOfArray(url)}};
}

void PostSignPlugin::unloadTo(PostSignOption& target) const {
    if (opacity == 0 || family[0] == '\0')
        target.isApply = false;
    else
        target = option();
}

void PostSignPlugin::loadFrom(const ptree& tree) {
    SignValues values;
    inTree.readTree(tree, values);
    loadFrom(values.option());
}

void PostSignPlugin::unloadTo(ptree& tree) const {
    const SignValues values(option());
    if (on)
        inTree.writeTree(values, tree);
    else
        OptionTable{SignFields::isApply}.writeTree(values, tree);
}
