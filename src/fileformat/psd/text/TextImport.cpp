// A type-tool tree becomes an editable text layer, when the layer can show its text as it was set.
#include "fileformat/psd/text/Fonts.h"
#include "fileformat/psd/text/TextRuns.h"
#include "fileformat/psd/text/TypeTool.h"

#include "document/DocumentData.h"

#include <QFontMetricsF>
#include <QPen>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <numbers>
#include <optional>

namespace Nirax::Document::FileFormat {
namespace {

constexpr QByteArrayView engineDict = "/TxLr/EngineData/EngineDict";
/// Coordinates past this are taken for damage, not for text.
constexpr double coordinateLimit = 1e7;
constexpr int boundsCap = 16000;

bool present(const PDataNode& node) {
    return !node.IsEmpty();
}

bool present(const PContainerNode& node) {
    return !node.IsEmpty();
}

PContainerNode at(const PContainerNode& root, QByteArrayView path) {
    return root.FindContainer(path.toByteArray());
}

bool finite(double value) {
    return std::isfinite(value) && std::abs(value) < coordinateLimit;
}

/// Half away from zero.
int rounded(double value) {
    return int(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

/// The elements "[0]", "[1]", ... of an array of dictionaries, found by number.
class RunArray {
public:
    explicit RunArray(const PContainerNode& runs) {
        const PContainerNode elements = runs.GetSubContainer("RunArray"); // held: a missing one is a new node
        for (const PContainerNode& element : elements->containers)
            m_elements.insert(element.Name(), element);
    }

    PContainerNode Sheet(int index, QByteArrayView path) const {
        return at(m_elements.value('[' + QByteArray::number(index) + ']'), path);
    }

private:
    QHash<QByteArray, PContainerNode> m_elements;
};

/// The run lengths of a "ParagraphRun" or "StyleRun"; empty when there are none or one is negative.
std::vector<qint64> runLengths(const PContainerNode& runs) {
    const PDataNode lengths = runs.GetDataNode("RunLengthArray");
    std::vector<qint64> result;
    for (const QVariant& value : lengths->values) {
        bool number = false;
        const qint64 length = value.toLongLong(&number);
        if (!number || length < 0)
            return {};
        result.push_back(length);
    }
    return result;
}

std::vector<QFont> fontSet(const PContainerNode& textData) {
    std::vector<QFont> fonts;
    const PContainerNode set = at(textData, "/TxLr/EngineData/ResourceDict/FontSet");
    for (int i = 0; i < set.SubContainerCount(); ++i) {
        const PContainerNode entry = set.GetSubContainer('[' + QByteArray::number(i) + ']');
        if (!present(entry))
            continue;
        const PDataNode name = entry.GetDataNode("Name");
        if (!present(name))
            continue;
        QFont font = FontOfPostScriptName(name.GetValue().toString());
        if (const PDataNode synthetic = entry.GetDataNode("Synthetic"); present(synthetic)) {
            const uint bits = synthetic.GetValue().toUInt();
            font.setWeight(bits & 2 ? QFont::Bold : QFont::Normal);
            font.setStyle(bits & 1 ? QFont::StyleItalic : QFont::StyleNormal);
        }
        fonts.push_back(font);
    }
    return fonts;
}

struct Paragraphs {
    std::vector<qint64> lengths;
    std::vector<QTextBlockFormat> formats;
    int firstJustification = 0;
};

std::optional<Paragraphs> paragraphRuns(const PContainerNode& textData) {
    const PContainerNode runs = at(textData, "/TxLr/EngineData/EngineDict/ParagraphRun");
    Paragraphs paragraphs;
    paragraphs.lengths = runLengths(runs);
    if (paragraphs.lengths.empty())
        return {};
    const RunArray sheets(runs);
    for (std::size_t i = 0; i < paragraphs.lengths.size(); ++i) {
        const PContainerNode properties = sheets.Sheet(int(i), "ParagraphSheet/Properties");
        if (!present(properties))
            return {};
        QTextBlockFormat format;
        if (const PDataNode justification = properties.GetDataNode("Justification"); present(justification)) {
            const int value = justification.GetValue().toInt();
            if (i == 0)
                paragraphs.firstJustification = value;
            switch (Justification(value)) {
            case Justification::Left: format.setAlignment(Qt::AlignLeft); break;
            case Justification::Right: format.setAlignment(Qt::AlignRight); break;
            case Justification::Centre: format.setAlignment(Qt::AlignHCenter); break;
            case Justification::Full: format.setAlignment(Qt::AlignJustify); break;
            default: break;
            }
        }
        const auto indent = [&](const char* key, auto set) {
            if (const PDataNode node = properties.GetDataNode(key); present(node))
                if (const double value = node.GetValue().toDouble(); finite(value))
                    (format.*set)(value);
        };
        indent("FirstLineIndent", &QTextBlockFormat::setTextIndent);
        indent("StartIndent", &QTextBlockFormat::setLeftMargin);
        indent("EndIndent", &QTextBlockFormat::setRightMargin);
        paragraphs.formats.push_back(format);
    }
    return paragraphs;
}

struct Styles {
    std::vector<qint64> lengths;
    std::vector<QTextCharFormat> formats;
    double baselineShift = 0;
};

std::optional<Styles> styleRuns(const PContainerNode& textData, const std::vector<QFont>& fonts, double resolution) {
    const PContainerNode runs = at(textData, "/TxLr/EngineData/EngineDict/StyleRun");
    Styles styles;
    styles.lengths = runLengths(runs);
    if (styles.lengths.empty())
        return {};
    const RunArray sheets(runs);
    std::optional<double> shift;
    for (std::size_t i = 0; i < styles.lengths.size(); ++i) {
        const PContainerNode data = sheets.Sheet(int(i), "StyleSheet/StyleSheetData");
        if (!present(data))
            return {};
        const auto node = [&](const char* key) { return data.GetDataNode(key); };
        if (present(node("AutoLeading")) && !node("AutoLeading").GetValue().toBool())
            return {};
        for (const char* scale : {"HorizontalScale", "VerticalScale"})
            if (present(node(scale)) && !(std::abs(node(scale).GetValue().toDouble() - 1) <= 0.01))
                return {};
        QTextCharFormat format;
        if (const PDataNode font = node("Font"); present(font))
            if (const uint index = font.GetValue().toUInt(); index < fonts.size())
                format.setFont(fonts[index]);
        if (const PDataNode size = node("FontSize"); present(size)) {
            const double points = size.GetValue().toDouble() * 72 / resolution;
            if (points > 0 && points < coordinateLimit)
                format.setFontPointSize(points);
        }
        if (node("FauxBold").GetValue().toBool())
            format.setFontWeight(QFont::Bold);
        if (node("FauxItalic").GetValue().toBool())
            format.setFontItalic(true);
        if (node("Underline").GetValue().toBool())
            format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        if (node("Strikethrough").GetValue().toBool())
            format.setFontStrikeOut(true);
        format.setFontCapitalization(node("FontCaps").GetValue().toInt() == 2 ? QFont::AllUppercase : QFont::MixedCase);
        switch (node("FontBaseline").GetValue().toInt()) {
        case 1: format.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
        case 2: format.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
        default: break;
        }
        if (const PDataNode baseline = node("BaselineShift"); present(baseline)) {
            const double value = baseline.GetValue().toDouble();
            if (!shift)
                shift = value;
            else if (!(std::abs(value - *shift) <= 0.0001))
                return {};
        }
        if (const PContainerNode fill = data.GetSubContainer("FillColor"); present(fill)) {
            const PDataNode values = fill.GetDataNode("Values");
            if (present(values)) {
                const auto channel = [&](int i) { return std::clamp(values.GetValue(i).toDouble(), 0.0, 1.0); };
                format.setForeground(
                    QColor::fromRgbF(float(channel(1)), float(channel(2)), float(channel(3)), float(channel(0))));
                format.setTextOutline(QPen(QColor(0, 0, 0, 0)));
            }
        }
        styles.formats.push_back(format);
    }
    styles.baselineShift = shift && finite(*shift) ? *shift : 0;
    return styles;
}

/// Inserts the text run by run; returns the height of the first line above its baseline.
double assemble(TextLayer::sDataHolder& content, const QString& text, const Paragraphs& paragraphs,
                const Styles& styles, bool box) {
    QTextCursor cursor(content.document.get());
    const qint64 total = text.size();
    std::size_t k = 0;
    qint64 styleEnd = styles.lengths[0], paragraphEnd = 0, x = 0;
    double height = 0;
    // Every paragraph run formats the block in hand, also one that comes after the text is used up.
    for (std::size_t j = 0; j < paragraphs.lengths.size(); ++j) {
        cursor.setBlockFormat(paragraphs.formats[j]);
        cursor.setBlockCharFormat(styles.formats[std::min(k, styles.formats.size() - 1)]);
        paragraphEnd += paragraphs.lengths[j];
        // A paragraph that begins after the last style run has nothing left to insert.
        while (k < styles.formats.size() && std::min(styleEnd, paragraphEnd) > x) {
            const qint64 end = std::min(styleEnd, paragraphEnd);
            const QTextCharFormat& format = styles.formats[k];
            if (j == 0) {
                const QFontMetricsF metrics(format.font(), &content.paintDevice);
                double measure = metrics.ascent() + metrics.leading();
                if (box)
                    measure -= metrics.tightBoundingRect(QStringLiteral("^")).height();
                height = std::max(height, measure);
            }
            if (x < total)
                cursor.insertText(text.mid(x, std::min(end, total) - x), format);
            x = end;
            if (styleEnd <= x && ++k < styles.lengths.size())
                styleEnd += styles.lengths[k];
        }
    }
    return styles.baselineShift + height;
}

struct Placement {
    IPoint offset;
    float angle = 0;
    DPoint scale{1, 1};
    double shear = 0;
};

/// The placement that the transform gives the content's box; nothing for a transform that flattens it.
std::optional<Placement> place(const PDataNode& transform, const ISize& bounds, double anchor, double baseline) {
    if (transform.ValueCount() < 6)
        return {};
    double m[6];
    for (int i = 0; i < 6; ++i) {
        m[i] = transform.GetValue(i).toDouble();
        if (!finite(m[i]))
            return {};
    }
    const double xx = m[0], xy = m[1], yx = m[2], yy = m[3], tx = m[4], ty = m[5];
    const double scaleX = std::hypot(xx, xy); // the length of M(1, 0)
    if (std::abs(xx * yy - xy * yx) < 1e-9 || scaleX < 1e-9)
        return {};
    const auto map = [&](double u, double v) { return DPoint(xx * u + yx * v, xy * u + yy * v); };
    const double w = bounds.width, h = bounds.height;
    double left = INFINITY, top = INFINITY;
    for (const DPoint corner : {map(-anchor, h - baseline), map(-anchor, -baseline), map(w - anchor, -baseline),
                                map(w - anchor, h - baseline)}) {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
    }
    if (!finite(tx + left) || !finite(ty + top))
        return {};
    Placement placement;
    placement.offset = {rounded(tx + left), rounded(ty + top)};
    // Rotation by the direction of M(1, 0), mirrored when xx is negative; M(0, 1) in that frame gives the vertical
    // scale and the shear, so that rotation, shear and scale give the transform back.
    const double sx = xx < 0 ? -1 : 1;
    const double angle = xx == 0 ? (xy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2) : std::atan(xy / xx);
    const double c = std::cos(angle), s = std::sin(angle);
    const double scaleY = -s * yx + c * yy;
    placement.scale = {sx * scaleX, scaleY};
    placement.shear = (c * yx + s * yy) / scaleY;
    placement.angle = float(angle * 180 / std::numbers::pi);
    return placement;
}

/// The text's frame: horizontal and unwarped, a box at its corner or a point moved from `offset`. False where the
/// text is of another kind or its frame is damaged.
bool readFrame(const PContainerNode& textData, TextLayer::sDataHolder& content, IPoint& offset, bool& box) {
    if (const PDataNode orientation = at(textData, "/TxLr/Ornt").GetDataNode("Ornt");
        present(orientation) && orientation.GetValue().toByteArray() != "Hrzn")
        return false;
    if (const PDataNode warp = at(textData, "/warp/warpStyle").GetDataNode("warpStyle");
        present(warp) && warp.GetValue().toByteArray() != "warpNone")
        return false;
    const PContainerNode shape =
        at(textData, "/TxLr/EngineData/EngineDict/Rendered/Shapes/Children/[0]/Cookie/Photoshop");
    if (!present(shape))
        return false;
    if (const PDataNode bounds = shape.GetDataNode("BoxBounds"); present(bounds)) {
        double v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = bounds.GetValue(i).toDouble();
            if (!finite(v[i]))
                return false;
        }
        offset = {rounded(v[0]), rounded(v[1])};
        content.fixedBounds = {std::min(rounded(v[2]), boundsCap), std::min(rounded(v[3]), boundsCap)};
        box = true;
        return true;
    }
    if (const PDataNode base = shape.GetDataNode("PointBase"); present(base)) {
        const double x = base.GetValue(0).toDouble(), y = base.GetValue(1).toDouble();
        if (!finite(x) || !finite(y))
            return false;
        offset = {offset.x + rounded(x), offset.y + rounded(y)};
        return true;
    }
    return false;
}

/// Whether the rendering, which covers the transformed box, keeps within twice the canvas's longer side (within
/// the bounds below): one far larger is damage, not text.
bool fitsCanvas(const TextLayer::sDataHolder& content, const ISize& canvas) {
    constexpr double leastLimit = 4096.0, greatestLimit = 32000.0;
    const ISize bounds = content.BoundsSize();
    const DRect drawn = content.GetXForm({}).forward.mapBounds(DRect(0, 0, bounds.width, bounds.height));
    const double limit = std::clamp(2.0 * std::max(canvas.width, canvas.height), leastLimit, greatestLimit);
    return drawn.right - drawn.left <= limit && drawn.bottom - drawn.top <= limit;
}

} // namespace

shared_ptr<TextLayer> GetTextLayer(const PContainerNode& textData, const TextLayerPlace& setting) {
    if (textData.IsEmpty() || !setting.document)
        return {};
    const double resolution = setting.resolution.y;
    if (!(resolution > 0 && finite(resolution) && setting.resolution.x > 0 && finite(setting.resolution.x)))
        return {};

    TextLayer::DataHolderPtr holder(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& content = *holder.exclusiveData();
    QTextDocument& document = *content.document;
    document.setUndoRedoEnabled(false);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setIndentWidth(40.0);
    document.setDocumentMargin(0.0);

    IPoint offset = setting.offset;
    bool box = false;
    if (!readFrame(textData, content, offset, box))
        return {};
    if (content.fixedBounds.width > 0 && content.fixedBounds.height > 0)
        document.setTextWidth(content.fixedBounds.width);
    content.SetDPI(setting.resolution);

    const std::vector<QFont> fonts = fontSet(textData);
    if (fonts.empty())
        return {};
    document.setDefaultFont(fonts.front());

    QString text = at(textData, engineDict.toByteArray() + "/Editor").GetDataNode("Text").GetValue().toString();
    if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return {};

    const std::optional<Paragraphs> paragraphs = paragraphRuns(textData);
    if (!paragraphs)
        return {};
    const std::optional<Styles> styles = styleRuns(textData, fonts, resolution);
    if (!styles)
        return {};
    const double baseline = assemble(content, text, *paragraphs, *styles, box);

    if (const PDataNode transform = textData.GetDataNode("Transform"); present(transform)) {
        // A point text turns about where its first line is aligned.
        const ISize size = content.BoundsSize();
        const auto justification = Justification(paragraphs->firstJustification);
        const double anchor = box                                      ? 0
                              : justification == Justification::Right  ? size.width
                              : justification == Justification::Centre ? size.width * 0.5
                                                                       : 0;
        const std::optional<Placement> placement = place(transform, size, anchor, baseline);
        if (!placement)
            return {};
        offset = placement->offset;
        content.angle = placement->angle;
        content.scale = placement->scale;
        content.shear = {placement->shear, 0};
    }
    if (!fitsCanvas(content, setting.document->Size()))
        return {};

    auto* layer = new TextLayer;
    shared_ptr<TextLayer> handle(layer);
    layer->SetOffset(offset);
    document.setUndoRedoEnabled(true);

    const DocumentData& target = *setting.document;
    DataStorage::PixelPlane plane(target.ChannelSet() | DataStorage::ChannelSet{DataStorage::Channel::Alpha},
                                  target.Type(), target.Size(), target.Profile());
    content.plane.swap(plane);
    QAbstractTextDocumentLayout::PaintContext context;
    content.UpdateRasterPlane({}, target.Size(), context, nullptr);
    layer->SetDataHolder(holder);
    return handle;
}

} // namespace Nirax::Document::FileFormat
