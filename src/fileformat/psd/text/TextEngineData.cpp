// The engine data written for a text layer: the text, its runs and style sheets, and the constant resources that
// readers of the format expect beside them.
#include "fileformat/psd/text/TextRuns.h"

#include <QFontInfo>
#include <QTextDocument>

#include <cmath>
#include <span>

namespace Nirax::Document::FileFormat {
namespace {

const QByteArray array = QByteArrayLiteral("Array");

/// A value of the tables: its kind and, for an array, several numbers.
struct Constant {
    const char* key;
    char kind; ///< 'i' int, 'b' bool, 'f' float, 'd' double; an array when there are several numbers.
    std::initializer_list<double> numbers;
};

QVariant valueOf(char kind, double number) {
    switch (kind) {
    case 'i': return int(number);
    case 'b': return number != 0;
    case 'f': return float(number);
    default: return number;
    }
}

void add(PContainerNode container, const QByteArray& key, const QVariant& value) {
    container.AddNode(PDataNode(key, value));
}

void addArray(PContainerNode container, const QByteArray& key, char kind, std::initializer_list<double> numbers) {
    PDataNode node;
    node.SetName(key);
    node.SetAttribute("Type", array);
    for (const double number : numbers)
        node.AddValue(valueOf(kind, number));
    container.AddNode(node);
}

void addConstants(PContainerNode container, std::span<const Constant> constants) {
    for (const Constant& constant : constants) {
        if (constant.numbers.size() == 1)
            add(container, constant.key, valueOf(constant.kind, *constant.numbers.begin()));
        else
            addArray(container, constant.key, constant.kind, constant.numbers);
    }
}

const Constant paragraphTail[] = {
    {"SpaceBefore", 'f', {0}},
    {"SpaceAfter", 'f', {0}},
    {"AutoHyphenate", 'b', {1}},
    {"HyphenatedWordSize", 'i', {6}},
    {"PreHyphen", 'i', {2}},
    {"PostHyphen", 'i', {2}},
    {"ConsecutiveHyphens", 'i', {8}},
    {"Zone", 'f', {36}},
    {"WordSpacing", 'f', {0.8, 1.0, 1.33}},
    {"LetterSpacing", 'f', {0, 0, 0}},
    {"GlyphSpacing", 'f', {1, 1, 1}},
    {"AutoLeading", 'f', {1.2}},
    {"LeadingType", 'i', {0}},
    {"Hanging", 'b', {0}},
    {"Burasagari", 'b', {0}},
    {"KinsokuOrder", 'i', {0}},
    {"EveryLineComposer", 'b', {0}},
};

const Constant styleScales[] = {
    {"HorizontalScale", 'd', {1}}, {"VerticalScale", 'd', {1}}, {"Tracking", 'i', {0}},
    {"AutoKerning", 'b', {1}},     {"Kerning", 'i', {0}},       {"BaselineShift", 'd', {0}},
};

const Constant styleLigatures[] = {{"Ligatures", 'b', {1}}, {"DLigatures", 'b', {0}}};

const Constant styleTail[] = {
    {"Tsume", 'd', {0}},     {"StyleRunAlignment", 'i', {2}}, {"Language", 'i', {0}},
    {"NoBreak", 'b', {0}},   {"FillFlag", 'b', {1}},          {"StrokeFlag", 'b', {0}},
    {"FillFirst", 'b', {0}}, {"YUnderline", 'i', {1}},        {"OutlineWidth", 'd', {1}},
};

const Constant resourceSizes[] = {
    {"TheNormalStyleSheet", 'i', {0}},     {"TheNormalParagraphSheet", 'i', {0}}, {"SuperscriptSize", 'd', {0.583}},
    {"SuperscriptPosition", 'd', {0.333}}, {"SubscriptSize", 'd', {0.583}},       {"SubscriptPosition", 'd', {0.333}},
    {"SmallCapSize", 'd', {0.7}},
};

const Constant gridInfo[] = {
    {"GridIsOn", 'b', {0}},
    {"ShowGrid", 'b', {0}},
    {"GridSize", 'd', {18}},
    {"GridLeading", 'd', {22}},
    {"AlignLineHeightToGridFlags", 'b', {0}},
};

struct KinsokuSet {
    const char* name;
    std::initializer_list<char16_t> noStart, noEnd, keep, hanging;
};

const KinsokuSet kinsokuSets[] = {
    {"PhotoshopKinsokuHard",
     {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0x30FB, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0x30FC, 0x2015, 0x2019, 0x201D,
      0xFF09, 0x3015, 0xFF3D, 0xFF5D, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x30FD, 0x30FE, 0x309D, 0x309E,
      0x3005, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3,
      0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x309B, 0x309C, 0x003F,
      0x0021, 0x0029, 0x005D, 0x007D, 0x002C, 0x002E, 0x003A, 0x003B, 0x2103, 0x2109, 0x00A2, 0xFF05, 0x2030},
     {0x2018, 0x201C, 0xFF08, 0x3014, 0xFF3B, 0xFF5B, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
      0x0028, 0x005B, 0x007B, 0xFFE5, 0xFF04, 0x00A3, 0xFF20, 0x00A7, 0x3012, 0xFF03},
     {0x2015, 0x2025},
     {0x3001, 0x3002, 0x002E, 0x002C}},
    {"PhotoshopKinsokuSoft",
     {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0x30FB, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0x2019, 0x201D, 0xFF09, 0x3015,
      0xFF3D, 0xFF5D, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x30FD, 0x30FE, 0x309D, 0x309E, 0x3005},
     {0x2018, 0x201C, 0xFF08, 0x3014, 0xFF3B, 0xFF5B, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010},
     {0x2015, 0x2025},
     {0x3001, 0x3002, 0x002E, 0x002C}},
};

const char* const mojiKumiSets[] = {"Photoshop6MojiKumiSet1", "Photoshop6MojiKumiSet2", "Photoshop6MojiKumiSet3",
                                    "Photoshop6MojiKumiSet4"};

QString units(std::initializer_list<char16_t> list) {
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

PContainerNode dict(const QByteArray& name) {
    return PContainerNode(name);
}

PContainerNode dictArray(const QByteArray& name) {
    return typedContainer(name, array);
}

PContainerNode color(const QByteArray& name, std::initializer_list<double> values) {
    PContainerNode container = dict(name);
    add(container, "Type", 1);
    addArray(container, "Values", 'd', values);
    return container;
}

/// The element names of an array of dictionaries are never written, only counted.
PContainerNode element(int index) {
    return PContainerNode(QByteArray::number(index));
}

int justification(const QTextBlockFormat& format) {
    int alignment = format.intProperty(QTextFormat::BlockAlignment);
    if (alignment == 0)
        alignment = Qt::AlignLeft;
    switch (alignment) {
    case Qt::AlignRight: return int(Justification::Right);
    case Qt::AlignHCenter: return int(Justification::Centre);
    case Qt::AlignJustify: return int(Justification::Full);
    default: return int(Justification::Left);
    }
}

/// Paragraph properties: of a paragraph, or of the normal sheet without one.
PContainerNode paragraphProperties(const QTextBlockFormat* format) {
    PContainerNode properties = dict("Properties");
    add(properties, "Justification", format ? justification(*format) : int(Justification::Left));
    const auto indent = [&](const char* key, QTextFormat::Property property) {
        add(properties, key, format ? QVariant(format->doubleProperty(property)) : QVariant(0.0f));
    };
    indent("FirstLineIndent", QTextFormat::TextIndent);
    indent("StartIndent", QTextFormat::BlockLeftMargin);
    indent("EndIndent", QTextFormat::BlockRightMargin);
    addConstants(properties, paragraphTail);
    return properties;
}

PContainerNode paragraphSheet(const QTextBlockFormat* format) {
    PContainerNode sheet = dict("ParagraphSheet");
    add(sheet, "DefaultStyleSheet", 0);
    sheet.AddNode(format ? paragraphProperties(format) : dict("Properties"));
    return sheet;
}

PContainerNode adjustments() {
    PContainerNode container = dict("Adjustments");
    addArray(container, "Axis", 'f', {1, 0, 1});
    addArray(container, "XY", 'f', {0, 0});
    return container;
}

double pointSize(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

/// What a style run and the normal sheet have in common, in the order of the keys.
struct StyleValues {
    int font = 0;
    double size = 0;
    bool fauxBold = false, fauxItalic = false;
    double leading = 0;
    int caps = 0, baseline = 0;
    bool underline = false, strikeOut = false;
    int direction = 2;
    double fillValues[4] = {1, 0, 0, 0};
};

PContainerNode styleSheetData(const StyleValues& v) {
    PContainerNode data = dict("StyleSheetData");
    add(data, "Font", v.font);
    add(data, "FontSize", v.size);
    add(data, "FauxBold", v.fauxBold);
    add(data, "FauxItalic", v.fauxItalic);
    add(data, "AutoLeading", true);
    add(data, "Leading", v.leading);
    addConstants(data, styleScales);
    add(data, "FontCaps", v.caps);
    add(data, "FontBaseline", v.baseline);
    add(data, "Underline", v.underline);
    add(data, "Strikethrough", v.strikeOut);
    addConstants(data, styleLigatures);
    add(data, "BaselineDirection", v.direction);
    addConstants(data, styleTail);
    data.AddNode(color("FillColor", {v.fillValues[0], v.fillValues[1], v.fillValues[2], v.fillValues[3]}));
    data.AddNode(color("StrokeColor", {1, 0, 0, 0}));
    return data;
}

StyleValues runValues(const TextRuns& runs, std::size_t i, double resolution) {
    const QTextCharFormat& format = runs.styleFormats[i];
    const QFont& font = runs.styleFonts[i];
    const int synthetic = runs.fonts[std::size_t(runs.runFonts[i])].synthetic;
    StyleValues v;
    v.font = runs.runFonts[i];
    v.size = pointSize(font) * resolution / 72.0;
    v.fauxBold = font.weight() > QFont::Normal && (synthetic & PSDFont::SyntheticBold);
    v.fauxItalic = font.style() != QFont::StyleNormal && (synthetic & PSDFont::SyntheticItalic);
    v.leading = 0.01;
    const int caps = format.intProperty(QTextFormat::FontCapitalization);
    v.caps = caps == QFont::SmallCaps ? 1 : caps == QFont::AllUppercase ? 2 : 0;
    const int alignment = format.intProperty(QTextFormat::TextVerticalAlignment);
    v.baseline = alignment == QTextCharFormat::AlignSuperScript ? 1
                 : alignment == QTextCharFormat::AlignSubScript ? 2
                                                                : 0;
    v.underline = font.underline();
    v.strikeOut = font.strikeOut();
    v.direction = 1;
    const QColor fill = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : Qt::black;
    v.fillValues[0] = fill.alphaF();
    v.fillValues[1] = fill.redF();
    v.fillValues[2] = fill.greenF();
    v.fillValues[3] = fill.blueF();
    return v;
}

StyleValues normalValues(const QFont& font) {
    StyleValues v;
    v.size = pointSize(font);
    v.fauxBold = font.weight() > QFont::Normal;
    v.fauxItalic = font.style() != QFont::StyleNormal;
    v.underline = font.underline();
    v.strikeOut = font.strikeOut();
    return v;
}

PDataNode runLengthArray(const std::vector<int>& runLengths) {
    PDataNode lengths;
    lengths.SetName("RunLengthArray");
    lengths.SetAttribute("Type", array);
    for (const int length : runLengths)
        lengths.AddValue(length);
    return lengths;
}

PContainerNode paragraphRun(const TextRuns& runs) {
    PContainerNode paragraphs = dict("ParagraphRun");
    paragraphs.AddNode(runLengthArray(runs.paragraphLengths));
    add(paragraphs, "IsJoinable", 1);
    PContainerNode defaults = dict("DefaultRunData");
    defaults.AddNode(paragraphSheet(nullptr));
    defaults.AddNode(adjustments());
    paragraphs.AddNode(defaults);
    PContainerNode paragraphArray = dictArray("RunArray");
    for (std::size_t i = 0; i < runs.paragraphLengths.size(); ++i) {
        PContainerNode run = element(int(i));
        run.AddNode(paragraphSheet(&runs.paragraphFormats[i]));
        run.AddNode(adjustments());
        paragraphArray.AddNode(run);
    }
    paragraphs.AddNode(paragraphArray);
    return paragraphs;
}

PContainerNode styleRun(const TextRuns& runs, double resolution) {
    PContainerNode styles = dict("StyleRun");
    styles.AddNode(runLengthArray(runs.styleLengths));
    add(styles, "IsJoinable", 2);
    PContainerNode styleDefaults = dict("DefaultRunData");
    PContainerNode emptySheet = dict("StyleSheet");
    emptySheet.AddNode(dict("StyleSheetData"));
    styleDefaults.AddNode(emptySheet);
    styles.AddNode(styleDefaults);
    PContainerNode styleArray = dictArray("RunArray");
    for (std::size_t i = 0; i < runs.styleFormats.size(); ++i) {
        PContainerNode run = element(int(i));
        PContainerNode sheet = dict("StyleSheet");
        sheet.AddNode(styleSheetData(runValues(runs, i, resolution)));
        run.AddNode(sheet);
        styleArray.AddNode(run);
    }
    styles.AddNode(styleArray);
    return styles;
}

PContainerNode gridInfoNode() {
    PContainerNode grid = dict("GridInfo");
    addConstants(grid, gridInfo);
    grid.AddNode(color("GridColor", {0, 0, 0, 1}));
    grid.AddNode(color("GridLeadingFillColor", {0, 0, 0, 1}));
    return grid;
}

/// The text's one shape: a box of the text's size, or a point.
PContainerNode renderedShapes(const TextLayer::sDataHolder& content) {
    enum ShapeType : int { PointText = 0, BoxText = 1 };
    const bool box = content.fixedBounds.width > 0 && content.fixedBounds.height > 0;
    const int shapeType = box ? BoxText : PointText;
    const ISize bounds = content.BoundsSize();
    PContainerNode rendered = dict("Rendered");
    add(rendered, "Version", 1);
    PContainerNode shapes = dict("Shapes");
    add(shapes, "WritingDirection", 0);
    PContainerNode children = dictArray("Children");
    PContainerNode shape = element(0);
    add(shape, "ShapeType", shapeType);
    add(shape, "Procession", 0);
    PContainerNode lines = dict("Lines");
    add(lines, "WritingDirection", 0);
    addArray(lines, "Children", 'd', {});
    shape.AddNode(lines);
    PContainerNode cookie = dict("Cookie");
    PContainerNode photoshop = dict("Photoshop");
    add(photoshop, "ShapeType", shapeType);
    PContainerNode base = dict("Base");
    add(base, "ShapeType", shapeType);
    addArray(base, "TransformPoint0", 'd', {1, 0});
    addArray(base, "TransformPoint1", 'd', {0, 1});
    addArray(base, "TransformPoint2", 'd', {0, 0});
    photoshop.AddNode(base);
    if (box)
        addArray(photoshop, "BoxBounds", 'd', {0, 0, double(bounds.width), double(bounds.height)});
    else
        addArray(photoshop, "PointBase", 'd', {0, 0});
    cookie.AddNode(photoshop);
    shape.AddNode(cookie);
    children.AddNode(shape);
    shapes.AddNode(children);
    rendered.AddNode(shapes);
    return rendered;
}

PContainerNode engineDict(const TextRuns& runs, const TextLayer::sDataHolder& content, double resolution) {
    PContainerNode engine = dict("EngineDict");
    add(engine, "AntiAlias", 4);
    add(engine, "UseFractionalGlyphWidths", true);
    PContainerNode editor = dict("Editor");
    add(editor, "Text", runs.text);
    engine.AddNode(editor);
    engine.AddNode(paragraphRun(runs));
    engine.AddNode(styleRun(runs, resolution));
    engine.AddNode(gridInfoNode());
    engine.AddNode(renderedShapes(content));
    return engine;
}

PContainerNode resourceDict(const TextRuns& runs, const TextLayer::sDataHolder& content) {
    PContainerNode resources = dict("ResourceDict");
    addConstants(resources, resourceSizes);

    PContainerNode kinsoku = dictArray("KinsokuSet");
    for (std::size_t i = 0; i < std::size(kinsokuSets); ++i) {
        const KinsokuSet& set = kinsokuSets[i];
        PContainerNode entry = element(int(i));
        add(entry, "Name", QString::fromLatin1(set.name));
        add(entry, "NoStart", units(set.noStart));
        add(entry, "NoEnd", units(set.noEnd));
        add(entry, "Keep", units(set.keep));
        add(entry, "Hanging", units(set.hanging));
        kinsoku.AddNode(entry);
    }
    resources.AddNode(kinsoku);

    PContainerNode mojiKumi = dictArray("MojiKumiSet");
    for (std::size_t i = 0; i < std::size(mojiKumiSets); ++i) {
        PContainerNode entry = element(int(i));
        add(entry, "InternalName", QString::fromLatin1(mojiKumiSets[i]));
        mojiKumi.AddNode(entry);
    }
    resources.AddNode(mojiKumi);

    PContainerNode paragraphSheets = dictArray("ParagraphSheetSet");
    PContainerNode normalParagraph = element(0);
    add(normalParagraph, "Name", QStringLiteral("Normal RGB"));
    add(normalParagraph, "DefaultStyleSheet", 0);
    normalParagraph.AddNode(paragraphProperties(nullptr));
    paragraphSheets.AddNode(normalParagraph);
    resources.AddNode(paragraphSheets);

    PContainerNode styleSheets = dictArray("StyleSheetSet");
    PContainerNode normalStyle = element(0);
    add(normalStyle, "Name", QStringLiteral("Normal RGB"));
    normalStyle.AddNode(styleSheetData(normalValues(content.document->defaultFont())));
    styleSheets.AddNode(normalStyle);
    resources.AddNode(styleSheets);

    PContainerNode fontSet = dictArray("FontSet");
    for (const PSDFont& font : runs.fonts) {
        PContainerNode entry = element(font.index);
        add(entry, "Name", font.name);
        add(entry, "Script", 0);
        add(entry, "FontType", 1);
        add(entry, "Synthetic", font.synthetic);
        fontSet.AddNode(entry);
    }
    resources.AddNode(fontSet);
    return resources;
}

} // namespace

void BuildEngineData(PContainerNode engineData, const TextRuns& runs, const TextLayer::sDataHolder& content,
                     double resolution) {
    // A resolution that was never set counts as the format's own, so that sizes are not lost.
    engineData.AddNode(engineDict(runs, content, resolution > 0 && std::isfinite(resolution) ? resolution : 72.0));
    engineData.AddNode(resourceDict(runs, content));
}

} // namespace Nirax::Document::FileFormat
