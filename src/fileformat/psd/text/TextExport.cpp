// A text layer's content becomes a type-tool tree: transform, text descriptor with its engine data, warp descriptor.
#include "fileformat/psd/text/Descriptor.h"
#include "fileformat/psd/text/Fonts.h"
#include "fileformat/psd/text/TextRuns.h"
#include "fileformat/psd/text/TypeTool.h"

#include "base/Matrix.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <numbers>

namespace Nirax::Document::FileFormat {
namespace {

PSDFont fontEntry(const QFont& font) {
    PSDFont entry;
    entry.name = PostScriptFontName(font);
    bool bold = font.weight() > QFont::Normal;
    const bool italic = font.style() != QFont::StyleNormal;
    const int face = FaceStyleBits(font.family());
    if (face < 0) {
        entry.synthetic = (bold ? PSDFont::SyntheticBold : 0) | (italic ? PSDFont::SyntheticItalic : 0);
        return entry;
    }
    if (face & 1)
        bold = false;
    entry.synthetic = (bold ? PSDFont::SyntheticBold : 0) | (italic && !(face & 2) ? PSDFont::SyntheticItalic : 0);
    return entry;
}

/// The distance from the top of the box to the first baseline.
double baselineOffset(const TextLayer::sDataHolder& content, const TextRuns& runs, bool box) {
    double offset = 0;
    if (box) {
        if (!runs.styleFonts.empty()) {
            const QFontMetricsF metrics(runs.styleFonts.front(), &content.paintDevice);
            offset = metrics.ascent() + metrics.leading() - metrics.tightBoundingRect(QStringLiteral("^")).height();
        }
    } else if (const QTextLayout* layout = content.document->firstBlock().layout(); layout && layout->lineCount()) {
        const QTextLine line = layout->lineAt(0);
        offset = line.ascent() + line.leading();
    }
    return offset > 0 ? offset : 0;
}

QVariantList transformOf(const TextLayer::sDataHolder& content, const TextRuns& runs, const IPoint& offset) {
    const double a = content.angle * std::numbers::pi / 180;
    const DMatrix rotation({2, 2}, {std::cos(a), -std::sin(a), std::sin(a), std::cos(a)});
    const DMatrix shear({2, 2}, {1, content.shear.x, content.shear.y, 1});
    const DMatrix scale({2, 2}, {content.scale.x, 0, 0, content.scale.y});
    const DMatrix m = (rotation * shear) * scale;

    const ISize bounds = content.BoundsSize();
    const bool box = content.fixedBounds.width > 0 && content.fixedBounds.height > 0;
    const double w = bounds.width, h = bounds.height;
    double anchor = 0;
    if (!box && !runs.paragraphFormats.empty()) {
        const int alignment = runs.paragraphFormats.front().intProperty(QTextFormat::BlockAlignment);
        anchor = alignment == Qt::AlignRight ? w : alignment == Qt::AlignHCenter ? w * 0.5 : 0;
    }
    const double o = baselineOffset(content, runs, box);
    double left = INFINITY, top = INFINITY;
    for (const auto& [x, y] : {std::pair(-anchor, h - o), {-anchor, -o}, {w - anchor, -o}, {w - anchor, h - o}}) {
        left = std::min(left, m(0, 0) * x + m(0, 1) * y);
        top = std::min(top, m(1, 0) * x + m(1, 1) * y);
    }
    return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), offset.x - left, offset.y - top};
}

PContainerNode enumItem(const QByteArray& key, const QByteArray& type, const QByteArray& value) {
    PContainerNode item = typedContainer(key, fourCC("enum"));
    item.AddNode(PDataNode(type, value));
    return item;
}

} // namespace

PDataNode typedNode(const QByteArray& name, const QVariant& value, const QVariant& type) {
    PDataNode node(name, value);
    node.SetAttribute("Type", type);
    return node;
}

PContainerNode typedContainer(const QByteArray& name, const QVariant& type) {
    PContainerNode container(name);
    container.SetAttribute("Type", type);
    return container;
}

TextRuns CollectTextRuns(const QTextDocument& document) {
    TextRuns runs;
    runs.text = document.toPlainText().replace(u'\n', u'\r');
    const QFont base = document.defaultFont();
    QTextCharFormat current;
    const auto openRun = [&](int length, const QTextCharFormat& format) {
        const QFont font = format.font().resolve(base);
        runs.styleLengths.push_back(length);
        runs.styleFormats.push_back(format);
        runs.styleFonts.push_back(font);
        PSDFont entry = fontEntry(font);
        const auto found = std::ranges::find(runs.fonts, entry);
        if (found != runs.fonts.end()) {
            runs.runFonts.push_back(found->index);
        } else {
            entry.index = int(runs.fonts.size());
            runs.fonts.push_back(entry);
            runs.runFonts.push_back(entry.index);
        }
        current = format;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        runs.paragraphLengths.push_back(block.length());
        runs.paragraphFormats.push_back(block.blockFormat());
        int remaining = block.length();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            remaining -= piece.length();
            if (!runs.styleLengths.empty() && piece.charFormat() == current)
                runs.styleLengths.back() += piece.length();
            else
                openRun(piece.length(), piece.charFormat());
        }
        if (remaining == 0)
            continue;
        // An empty paragraph before any text takes its separator into a run of its own block's format.
        if (runs.styleLengths.empty())
            openRun(remaining, block.charFormat());
        else
            runs.styleLengths.back() += remaining;
    }
    return runs;
}

PContainerNode BuildTypeToolData(const TextLayer::sDataHolder& content, const IPoint& offset, double resolution) {
    const TextRuns runs = CollectTextRuns(*content.document);
    PContainerNode tree;

    PDataNode transform;
    transform.SetName("Transform");
    for (const QVariant& value : transformOf(content, runs, offset))
        transform.AddValue(value);
    tree.AddNode(transform);
    PDataNode rectangle;
    rectangle.SetName("Rectangle");
    for (int i = 0; i < 4; ++i)
        rectangle.AddValue(0.0);
    tree.AddNode(rectangle);

    PContainerNode text("TxLr");
    text.AddNode(typedNode("Txt ", runs.text, fourCC("TEXT")));
    text.AddNode(typedNode("TextIndex", 0, fourCC("long")));
    text.AddNode(enumItem("textGridding", "textGridding", "None"));
    text.AddNode(enumItem("Ornt", "Ornt", "Hrzn"));
    text.AddNode(enumItem("AntA", "Annt", "antiAliasSharp"));
    PContainerNode engineData = typedContainer("EngineData", fourCC("tdta"));
    BuildEngineData(engineData, runs, content, resolution);
    text.AddNode(engineData);
    tree.AddNode(text);

    PContainerNode warp("warp");
    for (const char* key : {"warpValue", "warpPerspective", "warpPerspectiveOther"})
        warp.AddNode(typedNode(key, 0.0, fourCC("doub")));
    warp.AddNode(enumItem("warpStyle", "warpStyle", "warpNone"));
    warp.AddNode(enumItem("warpRotate", "Ornt", "Hrzn"));
    tree.AddNode(warp);
    return tree;
}

} // namespace Nirax::Document::FileFormat
