#include "fileformat/psd/text/TypeTool.h"
#include "../PsdSaving.h"
#include "document/DocumentData.h"
#include "document/RasterLayer.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/psd/text/Descriptor.h"
#include "fileformat/psd/text/Fonts.h"
#include "fileformat/psd/text/TextRuns.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <numeric>

using namespace Nirax;
using namespace Nirax::Document;
using namespace Nirax::Document::FileFormat;
using DataStorage::Channel;

namespace {

const QString family = QStringLiteral("DejaVu Sans"); // fonts-dejavu-core

DocumentData canvas() {
    DocumentData document;
    document.SetChannelSet({Channel::Red, Channel::Green, Channel::Blue});
    document.SetChannelType(DataStorage::ChannelType::UInt8);
    document.SetSize({400, 300});
    return document;
}

/// Two paragraphs: a bold run inside the first, the second centred, italic, red and larger.
TextLayer::DataHolderPtr mixedText() {
    TextLayer::DataHolderPtr holder(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& content = *holder.exclusiveData();
    content.SetDPI({300, 300});
    QTextDocument& document = *content.document;
    document.setDocumentMargin(0);
    QFont font(family);
    font.setPointSizeF(12);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFont(font);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Glow (lines) \\ "), plain);
    cursor.insertText(QStringLiteral("bold") + QChar(0x305C), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    QTextCharFormat red = plain;
    red.setFontItalic(true);
    red.setFontPointSize(18);
    red.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("second) ("), red);
    content.angle = 30;
    content.scale = {1.5, 0.75};
    return holder;
}

struct Fragment {
    QString text;
    QString family;
    bool bold, italic;
    double size;
    QRgb color;
    bool operator==(const Fragment&) const = default;
};

void PrintTo(const Fragment& f, std::ostream* out) {
    *out << '"' << f.text.toStdString() << "\" " << f.family.toStdString() << ' ' << f.size << " pt"
         << (f.bold ? " bold" : "") << (f.italic ? " italic" : "") << " #" << std::hex << f.color << std::dec;
}

std::vector<Fragment> fragments(const QTextDocument& document) {
    std::vector<Fragment> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QFont font = format.font().resolve(document.defaultFont());
            const QColor color =
                format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black);
            result.push_back({it.fragment().text(), font.family(), font.weight() > QFont::Normal,
                              font.style() != QFont::StyleNormal, std::round(font.pointSizeF() * 100) / 100,
                              color.rgba()});
        }
    return result;
}

/// Renders the text onto a plane of the document's size, as the workspace keeps it.
void render(TextLayer::sDataHolder& content, const DocumentData& document) {
    content.plane = PixelPlane(document.ChannelSet(), document.Type(), document.Size());
    QAbstractTextDocumentLayout::PaintContext context;
    content.UpdateRasterPlane({}, document.Size(), context, nullptr);
}

/// The text layer "Words" of `holder` at `offset`, blending every channel of the document.
TextLayer* wordsLayer(const TextLayer::DataHolderPtr& holder, IPoint offset, const DocumentData& document) {
    auto* text = new TextLayer;
    text->SetName("Words");
    text->SetDataHolder(holder);
    text->SetOffset(offset);
    text->SetBlendChannels(document.ChannelSet());
    text->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    return text;
}

/// The document as the one snapshot of a file, with the layer `id` active.
snapshots_t snapshotWithActive(const DocumentData::ptr_t& document, unsigned id) {
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    ActiveLayers active;
    active.SetSingleActiveLayer(id);
    snapshots.list.back().SetActiveLayers(active);
    return snapshots;
}

TEST(TypeTool, MixedTextSurvivesItsOwnRoundTrip) {
    ASSERT_TRUE(QFontDatabase::families().contains(family));
    const TextLayer::DataHolderPtr holder = mixedText();
    TextLayer layer;
    layer.SetDataHolder(holder);
    layer.SetOffset({40, 30});
    const QByteArray body = TypeToolFromTextLayer(layer, 300);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(body.size() % 2, 0);

    const DocumentData document = canvas();
    const shared_ptr<TextLayer> read = TextLayerFromTypeTool(body, {{5, 5}, {300, 300}, &document});
    ASSERT_TRUE(read);
    const TextLayer::sDataHolder& content = *read->DataHolder();
    EXPECT_EQ(content.document->toPlainText(), holder->document->toPlainText());
    EXPECT_EQ(fragments(*content.document), fragments(*holder->document));
    EXPECT_EQ(content.BoundsSize(), holder->BoundsSize()) << "the faces laid out differ";
    EXPECT_EQ(content.document->blockCount(), 2);
    EXPECT_EQ(content.document->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_NEAR(content.angle, 30, 1e-3);
    EXPECT_NEAR(content.scale.x, 1.5, 1e-6);
    EXPECT_NEAR(content.scale.y, 0.75, 1e-6);
    EXPECT_NEAR(content.shear.x, 0, 1e-6);
    EXPECT_NEAR(read->Offset().x, 40, 2);
    EXPECT_NEAR(read->Offset().y, 30, 2);
    EXPECT_EQ(content.dpi, DPoint(300, 300));
    const std::vector<std::uint8_t> alpha = Nirax::Test::flat<std::uint8_t>(content.plane, Channel::Alpha);
    EXPECT_TRUE(std::ranges::any_of(alpha, [](std::uint8_t a) { return a > 0; })) << "the text was not rendered";

    // Exported once more, the tree is the same.
    TextLayer again;
    again.SetDataHolder(read->DataHolder());
    again.SetOffset(read->Offset());
    const PContainerNode first = BuildTypeToolData(*holder, {40, 30}, 300),
                         second = BuildTypeToolData(content, {40, 30}, 300);
    EXPECT_EQ(first.FindContainer("TxLr").GetDataNode("Txt ").GetValue(),
              second.FindContainer("TxLr").GetDataNode("Txt ").GetValue());
}

TEST(TypeTool, TextLayersOfASavedDocumentComeBackEditableOnlyWhenAsked) {
    ASSERT_TRUE(QFontDatabase::families().contains(family));
    DocumentData::ptr_t document(new DocumentData(canvas()));
    document.rw()->SetChannelSet({Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha});
    TextLayer::DataHolderPtr holder = mixedText();
    { // at the file's resolution and rendered, as the workspace keeps it
        TextLayer::sDataHolder& content = *holder.exclusiveData();
        content.SetDPI({72, 72});
        render(content, *document);
    }
    TextLayer* text = wordsLayer(holder, {40, 30}, *document);
    text->SetLayerLocks(eLayerLocks::Position);
    text->DoOpacityBounds(nullptr);
    auto* paper = new RasterLayer; // a second layer, so that the file is a layered one
    paper->SetName("Paper");
    paper->SetPlane(PlanePtr(new PixelPlane(document->ChannelSet(), document->Type(), document->Size())));
    paper->SetBlendChannels(document->ChannelSet());
    paper->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    Layer::ptr_t below(paper), handle(text);
    ASSERT_NE(document.rw()->internalAddLayer(below, 0, 0, InsertBefore), 0u);
    const unsigned id = document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
    ASSERT_NE(id, 0u);
    const snapshots_t snapshots = snapshotWithActive(document, id);
    const PixelPlane composite(document->ChannelSet(), document->Type(), document->Size());

    const auto save = [&](LoadCapabilities capabilities) {
        FileFormatPSD format;
        format.SetLoadingCapabilities(capabilities);
        return Nirax::Test::saveLayered(format, snapshots, composite);
    };
    const auto load = [](const QByteArray& bytes, LoadCapabilities capabilities) {
        FileFormatPSD format;
        format.SetLoadingCapabilities(capabilities);
        MemoryDevice device(bytes);
        snapshots_t loaded;
        EXPECT_TRUE(format.LoadData(&device.buffer, loaded, nullptr)) << format.LastError().toStdString();
        EXPECT_EQ(loaded.list.size(), 1u);
        if (loaded.list.empty())
            return Layer::ptr_t();
        for (const Layer::ptr_t& layer : loaded.list[0].document->Root()->GetChildren())
            if (layer->Name() == "Words")
                return layer;
        return Layer::ptr_t();
    };
    const QByteArray withText = save(eLoadCapability::TextLayers);
    EXPECT_TRUE(withText.contains("8BIMTySh"));
    // The type-tool block is the record's last: after the protection and restriction blocks of its own record.
    const qsizetype typeTool = withText.indexOf("8BIMTySh");
    EXPECT_GT(withText.lastIndexOf("8BIMlspf", typeTool), withText.lastIndexOf("8BIMluni", typeTool));
    EXPECT_FALSE(save({}).contains("8BIMTySh")) << "text written though the format does not read it back";

    { // Asked for, the text comes back editable, with its runs, paragraphs, transform and the record's settings.
        const Layer::ptr_t layer = load(withText, eLoadCapability::TextLayers);
        const auto* read = qobject_cast<const TextLayer*>(layer.get());
        ASSERT_TRUE(read) << "the text came back as pixels";
        EXPECT_EQ(read->Name(), "Words");
        EXPECT_EQ(read->Locks(), eLayerLocks::Position);
        const TextLayer::sDataHolder& content = *read->DataHolder();
        EXPECT_EQ(content.document->toPlainText(), holder->document->toPlainText());
        EXPECT_EQ(fragments(*content.document), fragments(*holder->document));
        EXPECT_EQ(content.document->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
        EXPECT_NEAR(content.angle, 30, 1e-3);
        EXPECT_NEAR(read->Offset().x, 40, 2);
        EXPECT_NEAR(read->Offset().y, 30, 2);
    }
    { // Not asked for, the same file gives the pixels that it stores for the text.
        const Layer::ptr_t layer = load(withText, {});
        const auto* pixels = qobject_cast<const RasterLayer*>(layer.get());
        ASSERT_TRUE(pixels && pixels->Plane());
        EXPECT_EQ(pixels->Name(), "Words");
        const std::vector<std::uint8_t> alpha = Nirax::Test::flat<std::uint8_t>(*pixels->Plane(), Channel::Alpha);
        EXPECT_TRUE(std::ranges::any_of(alpha, [](std::uint8_t a) { return a > 0; }));
    }
}

/// A document whose only layer is the mixed text, laid out at its own resolution, in a file of another; its text
/// rendered, as the workspace keeps it, or never.
snapshots_t loneText(double textDpi, double fileDpi, bool rendered, TextLayer::DataHolderPtr& holder) {
    DocumentData::ptr_t document(new DocumentData(canvas()));
    document.rw()->SetChannelSet({Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha});
    shared_ptr<MetaData> metaData(new MetaData);
    metaData.rw()->SetValue("/STD", "XResolution", fileDpi);
    metaData.rw()->SetValue("/STD", "YResolution", fileDpi);
    metaData.rw()->SetValue("/STD", "ResolutionUnit", 2);
    document.rw()->SetMetaData(metaData);
    holder = mixedText();
    TextLayer::sDataHolder& content = *holder.exclusiveData();
    content.SetDPI({textDpi, textDpi});
    content.angle = 0;
    content.scale = {1, 1};
    if (rendered) {
        render(content, *document);
    }
    TextLayer* text = wordsLayer(holder, {20, 20}, *document);
    Layer::ptr_t handle(text);
    const unsigned id = document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
    EXPECT_NE(id, 0u);
    return snapshotWithActive(document, id);
}

/// The layers of the file's document, loaded with or without text layers.
std::vector<Layer::ptr_t> loadedLayers(const QByteArray& bytes, bool text) {
    FileFormatPSD format;
    format.SetLoadingCapabilities(text ? LoadCapabilities(eLoadCapability::TextLayers) : LoadCapabilities());
    MemoryDevice device(bytes);
    snapshots_t loaded;
    EXPECT_TRUE(format.LoadData(&device.buffer, loaded, nullptr)) << format.LastError().toStdString();
    if (loaded.list.size() != 1)
        return {};
    const auto& children = loaded.list[0].document->Root()->GetChildren();
    return {children.begin(), children.end()};
}

QByteArray savedWithText(const snapshots_t& snapshots) {
    FileFormatPSD format;
    format.SetLoadingCapabilities(eLoadCapability::TextLayers);
    const DocumentData& document = *snapshots.list[0].document;
    const PixelPlane composite(document.ChannelSet(), document.Type(), document.Size());
    return Nirax::Test::saveLayered(format, snapshots, composite);
}

TEST(TypeTool, PointSizesSurviveWhateverTheLayerAndFileResolutions) {
    ASSERT_TRUE(QFontDatabase::families().contains(family));
    const std::pair<double, double> resolutions[] = {{300, 72}, {72, 300}, {150, 150}, {96, 200.5}};
    for (const auto& [textDpi, fileDpi] : resolutions) {
        TextLayer::DataHolderPtr holder;
        const snapshots_t snapshots = loneText(textDpi, fileDpi, true, holder);
        const std::vector<Layer::ptr_t> layers = loadedLayers(savedWithText(snapshots), true);
        ASSERT_EQ(layers.size(), 1u) << textDpi << " in " << fileDpi;
        const auto* read = qobject_cast<const TextLayer*>(layers[0].get());
        ASSERT_TRUE(read) << textDpi << " in " << fileDpi;
        EXPECT_EQ(fragments(*read->DataHolder()->document), fragments(*holder->document))
            << textDpi << " in " << fileDpi;
        EXPECT_EQ(read->DataHolder()->dpi, DPoint(fileDpi, fileDpi)) << "the text takes the file's resolution";
    }
}

TEST(TypeTool, ALoneTextLayerComesBackAsTextWhetherItWasRenderedOrNot) {
    ASSERT_TRUE(QFontDatabase::families().contains(family));
    for (const bool rendered : {true, false}) {
        TextLayer::DataHolderPtr holder;
        const snapshots_t snapshots = loneText(72, 72, rendered, holder);
        const QByteArray bytes = savedWithText(snapshots);
        EXPECT_TRUE(bytes.contains("8BIMTySh")) << rendered;
        EXPECT_EQ(holder->plane.size().isEmpty(), !rendered) << "saving rendered the document's own layer";

        const std::vector<Layer::ptr_t> text = loadedLayers(bytes, true);
        ASSERT_EQ(text.size(), 1u) << rendered;
        const auto* read = qobject_cast<const TextLayer*>(text[0].get());
        ASSERT_TRUE(read) << rendered;
        EXPECT_EQ(read->Name(), "Words");
        EXPECT_EQ(read->DataHolder()->document->toPlainText(), holder->document->toPlainText());

        const std::vector<Layer::ptr_t> pixels = loadedLayers(bytes, false);
        ASSERT_EQ(pixels.size(), 1u) << rendered;
        const auto* raster = qobject_cast<const RasterLayer*>(pixels[0].get());
        ASSERT_TRUE(raster && raster->Plane()) << rendered;
        const std::vector<std::uint8_t> alpha = Nirax::Test::flat<std::uint8_t>(*raster->Plane(), Channel::Alpha);
        EXPECT_TRUE(std::ranges::any_of(alpha, [](std::uint8_t a) { return a > 0; })) << rendered;
    }
}

TEST(TypeTool, BoxTextKeepsItsBoxAndRightAlignedTextItsPlace) {
    const DocumentData document = canvas();
    for (const bool box : {true, false}) {
        TextLayer::DataHolderPtr holder = mixedText();
        TextLayer::sDataHolder& content = *holder.exclusiveData();
        content.angle = 0;
        content.scale = {1, 1};
        if (box) {
            content.fixedBounds = {300, 120};
            content.document->setTextWidth(300);
        } else {
            QTextCursor cursor(content.document.get());
            QTextBlockFormat right;
            right.setAlignment(Qt::AlignRight);
            cursor.setBlockFormat(right);
        }
        TextLayer layer;
        layer.SetDataHolder(holder);
        layer.SetOffset({-20, 70});
        const shared_ptr<TextLayer> read =
            TextLayerFromTypeTool(TypeToolFromTextLayer(layer, 300), {{0, 0}, {300, 300}, &document});
        ASSERT_TRUE(read) << box;
        EXPECT_EQ(read->DataHolder()->fixedBounds, box ? ISize(300, 120) : ISize()) << box;
        EXPECT_EQ(read->DataHolder()->BoundsSize(), content.BoundsSize()) << box;
        EXPECT_NEAR(read->Offset().x, -20, 2) << box;
        EXPECT_NEAR(read->Offset().y, 70, 2) << box;
        EXPECT_EQ(read->DataHolder()->document->firstBlock().blockFormat().alignment(),
                  box ? Qt::AlignLeft : Qt::AlignRight);
    }
}

TEST(TypeTool, RunsAndFontsOfTheExport) {
    const TextLayer::DataHolderPtr holder = mixedText();
    const TextRuns runs = CollectTextRuns(*holder->document);
    const int length = int(runs.text.size());
    EXPECT_EQ(runs.paragraphLengths, (std::vector<int>{21, 10}));
    EXPECT_EQ(runs.styleLengths, (std::vector<int>{15, 6, 10})); // the bold run takes the separator
    EXPECT_EQ(std::accumulate(runs.styleLengths.begin(), runs.styleLengths.end(), 0), length + 1);
    EXPECT_TRUE(runs.text.contains(u'\r'));
    ASSERT_EQ(runs.fonts.size(), 3u);
    EXPECT_EQ(runs.fonts[0].name, "DejaVuSans");
    EXPECT_EQ(runs.fonts[1].synthetic, PSDFont::SyntheticBold); // the family's face is not bold
    EXPECT_EQ(runs.fonts[2].synthetic, PSDFont::SyntheticItalic);
    EXPECT_EQ(runs.runFonts, (std::vector<int>{0, 1, 2}));

    const PContainerNode tree = BuildTypeToolData(*holder, {}, 300);
    const PContainerNode sheet =
        tree.FindContainer("TxLr/EngineData/EngineDict/StyleRun/RunArray/2/StyleSheet/StyleSheetData");
    EXPECT_DOUBLE_EQ(sheet.GetDataNode("FontSize").GetValue().toDouble(), 18 * 300 / 72.0);
    const PDataNode fill = sheet.GetSubContainer("FillColor").GetDataNode("Values");
    EXPECT_EQ(fill->values, (QVariantList{1.0, 1.0, 0.0, 0.0}));

    // An empty first paragraph opens a run of its own; a resolution never set counts as 72.
    TextLayer::sDataHolder empty;
    QTextCursor cursor(empty.document.get());
    cursor.insertBlock();
    cursor.insertText("x");
    const TextRuns opened = CollectTextRuns(*empty.document);
    EXPECT_EQ(opened.paragraphLengths, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::accumulate(opened.styleLengths.begin(), opened.styleLengths.end(), 0), 3);
    const auto firstSize = [](const TextLayer::sDataHolder& content, double resolution) {
        return BuildTypeToolData(content, {}, resolution)
            .FindContainer("TxLr/EngineData/EngineDict/StyleRun/RunArray/0/StyleSheet/StyleSheetData")
            .GetDataNode("FontSize")
            .GetValue()
            .toDouble();
    };
    EXPECT_GT(firstSize(empty, 0), 0);

    // A font sized in pixels has no point size of its own: it is written at the one that it shows.
    TextLayer::sDataHolder pixels;
    QFont pixelFont(family);
    pixelFont.setPixelSize(20);
    QTextCharFormat pixelFormat;
    pixelFormat.setFont(pixelFont);
    QTextCursor(pixels.document.get()).insertText("x", pixelFormat);
    EXPECT_GT(firstSize(pixels, 300), 0);
}

TEST(TypeTool, FontsByPostScriptName) {
    EXPECT_EQ(PostScriptFontName(QFont(family)), "DejaVuSans");
    EXPECT_EQ(FontOfPostScriptName("DejaVuSans").family(), family);
    EXPECT_EQ(FaceStyleBits(family) & 3, 0);
    const std::pair<const char*, const char*> spelt[] = {
        {"ArialMT", "Arial"}, {"TimesNewRomanPSMT", "Times New Roman"}, {"MyriadPro-Regular", "Myriad Pro"}};
    for (const auto& [name, expected] : spelt)
        EXPECT_EQ(FontOfPostScriptName(name).family(), expected);
    // An installed face comes at the first size that the database lists for its family's first sized style.
    for (const QString& style : QFontDatabase::styles(family)) {
        if (const QList<int> sizes = QFontDatabase::pointSizes(family, style); !sizes.isEmpty()) {
            EXPECT_EQ(FontOfPostScriptName("DejaVuSans").pointSizeF(),
                      QFontDatabase::font(family, style, sizes.first()).pointSizeF());
            break;
        }
    }
    const QFont oblique = FontOfPostScriptName("Helvetica-BoldOblique");
    EXPECT_EQ(oblique.family(), "Helvetica Oblique");
    EXPECT_EQ(oblique.weight(), QFont::Bold);
}

/// The tree read from the mixed text's block, changed.
PContainerNode changed(const std::function<void(PContainerNode&)>& change) {
    static const QByteArray body = WriteLayerTextData(BuildTypeToolData(*mixedText(), {40, 30}, 300));
    PContainerNode tree;
    EXPECT_TRUE(ReadLayerTextData(body, tree));
    change(tree);
    return tree;
}

void setValues(PContainerNode container, const QByteArray& key, const QVariantList& values) {
    PDataNode node;
    node.SetName(key);
    node->values = values;
    container.AddNode(node);
}

TEST(TypeTool, TextTheLayerCannotShowIsDeclined) {
    const DocumentData document = canvas();
    const TextLayerPlace place{{0, 0}, {300, 300}, &document};
    const char* const style = "TxLr/EngineData/EngineDict/StyleRun";
    const std::pair<const char*, std::function<void(PContainerNode&)>> cases[] = {
        {"vertical", [](PContainerNode& t) { t.FindContainer("TxLr/Ornt").AddNode(PDataNode("Ornt", "Vrtc")); }},
        {"warped",
         [](PContainerNode& t) { t.FindContainer("warp/warpStyle").AddNode(PDataNode("warpStyle", "warpArc")); }},
        {"no font",
         [](PContainerNode& t) { t.FindContainer("TxLr/EngineData/ResourceDict").RemoveContainer("FontSet"); }},
        {"no text",
         [](PContainerNode& t) {
             t.FindContainer("TxLr/EngineData/EngineDict/Editor").AddNode(PDataNode("Text", "\r"));
         }},
        {"no shape",
         [](PContainerNode& t) { t.FindContainer("TxLr/EngineData/EngineDict").RemoveContainer("Rendered"); }},
        {"scaled glyphs",
         [&](PContainerNode& t) {
             t.FindContainer(QByteArray(style) + "/RunArray/[1]/StyleSheet/StyleSheetData")
                 .AddNode(PDataNode("HorizontalScale", 1.5));
         }},
        {"two baselines",
         [&](PContainerNode& t) {
             t.FindContainer(QByteArray(style) + "/RunArray/[1]/StyleSheet/StyleSheetData")
                 .AddNode(PDataNode("BaselineShift", 3.0));
         }},
        {"negative run",
         [&](PContainerNode& t) {
             setValues(t.FindContainer(style), "RunLengthArray", {-5, 3});
         }},
        {"flat transform",
         [](PContainerNode& t) {
             setValues(t, "Transform", {0.0, 0.0, 0.0, 0.0, 1.0, 1.0});
         }},
        {"endless transform",
         [](PContainerNode& t) {
             setValues(t, "Transform", {qInf(), 0.0, 0.0, 1.0, 1.0, 1.0});
         }},
    };
    ASSERT_TRUE(GetTextLayer(changed([](PContainerNode&) {}), place)) << "the unchanged tree";
    for (const auto& [what, change] : cases)
        EXPECT_FALSE(GetTextLayer(changed(change), place)) << what;
    EXPECT_FALSE(GetTextLayer(changed([](PContainerNode&) {}), {{0, 0}, {0, 0}, &document})) << "resolution 0";
    EXPECT_FALSE(GetTextLayer(PContainerNode(), place));
}

TEST(TypeTool, StoredSizesAreInTheFilesResolution) {
    // As another program writes them: 24 in a file of 300 pixels per inch is 5.76 points, at 72 it stays 24.
    const DocumentData document = canvas();
    const PContainerNode tree = changed([](PContainerNode& t) {
        t.FindContainer("TxLr/EngineData/EngineDict/StyleRun/RunArray/[0]/StyleSheet/StyleSheetData")
            .AddNode(PDataNode("FontSize", 24.0));
    });
    for (const auto& [resolution, points] : {std::pair{300.0, 5.76}, {72.0, 24.0}}) {
        const shared_ptr<TextLayer> layer = GetTextLayer(tree, {{0, 0}, {resolution, resolution}, &document});
        ASSERT_TRUE(layer) << resolution;
        const std::vector<Fragment> read = fragments(*layer->DataHolder()->document);
        ASSERT_FALSE(read.empty());
        EXPECT_DOUBLE_EQ(read.front().size, points) << resolution;
    }
}

TEST(TypeTool, RunsShorterThanTheTextInsertWhatTheyCover) {
    const DocumentData document = canvas();
    // Style runs that end inside the first paragraph: the rest has no format and is left out.
    const shared_ptr<TextLayer> layer =
        GetTextLayer(changed([](PContainerNode& t) {
                         setValues(t.FindContainer("TxLr/EngineData/EngineDict/StyleRun"), "RunLengthArray", {4});
                     }),
                     {{0, 0}, {300, 300}, &document});
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->DataHolder()->document->toPlainText(), "Glow");
}

TEST(TypeTool, ABoxOfNoSizeIsStillBoxTextAndSurplusParagraphRunsFormatTheLastBlock) {
    const DocumentData document = canvas();
    const TextLayerPlace place{{0, 0}, {300, 300}, &document};
    const char* const shape = "TxLr/EngineData/EngineDict/Rendered/Shapes/Children/[0]/Cookie/Photoshop";
    const auto framed = [&](const QVariantList& bounds) {
        return changed([&](PContainerNode& t) {
            setValues(t.FindContainer(shape), "BoxBounds", bounds);
            setValues(t, "Transform", {1.0, 0.0, 0.0, 1.0, 100.0, 100.0});
        });
    };
    // The first line stands as high as in any box, less the caret's height, whatever size the box claims.
    const shared_ptr<TextLayer> sized = GetTextLayer(framed({10.0, 20.0, 300.0, 120.0}), place);
    for (const QVariantList& bounds : {QVariantList{10.0, 20.0, 0.0, 0.0}, QVariantList{10.0, 20.0, -5.0, 120.0}}) {
        const shared_ptr<TextLayer> empty = GetTextLayer(framed(bounds), place);
        ASSERT_TRUE(sized && empty);
        EXPECT_EQ(empty->Offset().y, sized->Offset().y) << bounds[2].toDouble();
    }

    const shared_ptr<TextLayer> layer =
        GetTextLayer(changed([](PContainerNode& t) {
                         const QByteArray runs = "TxLr/EngineData/EngineDict/ParagraphRun";
                         setValues(t.FindContainer(runs), "RunLengthArray", {21, 10, 5});
                         PContainerNode properties("Properties"), sheet("ParagraphSheet"), element("[2]");
                         properties.AddNode(PDataNode("Justification", 1));
                         sheet.AddNode(properties);
                         element.AddNode(sheet);
                         t.FindContainer(runs + "/RunArray").AddNode(element);
                     }),
                     place);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->DataHolder()->document->blockCount(), 2);
    EXPECT_EQ(layer->DataHolder()->document->lastBlock().blockFormat().alignment(), Qt::AlignRight);
}

TEST(TypeTool, DamagedBlocksGiveNoText) {
    TextLayer layer;
    layer.SetDataHolder(mixedText());
    const QByteArray body = TypeToolFromTextLayer(layer, 72);
    const DocumentData document = canvas();
    const TextLayerPlace place{{0, 0}, {72, 72}, &document};

    // Every cut before the rectangle fails; flipped bytes may read or not, but never crash.
    PContainerNode tree;
    for (qsizetype length = 0; length < body.size() - 17; length += 7)
        EXPECT_FALSE(ReadLayerTextData(body.first(length), tree)) << length;
    EXPECT_TRUE(tree.IsEmpty()) << "a failed read added something";
    for (qsizetype at = 0; at < body.size(); at += 11) {
        QByteArray flipped = body;
        flipped[at] = char(~flipped[at]);
        TextLayerFromTypeTool(flipped, place);
    }

    // An item of an unknown type: that layer's text is dropped.
    QByteArray unknown = body;
    const qsizetype item = unknown.indexOf(QByteArray("Txt TEXT"));
    ASSERT_GT(item, 0);
    unknown.replace(item + 4, 4, "TEXX");
    EXPECT_FALSE(ReadLayerTextData(unknown, tree));

    // Descriptors nested without end.
    MemoryReadWrite writer(bigEndian);
    writer.WriteWord(1);
    for (int i = 0; i < 6; ++i)
        writer.WriteDouble(0);
    writer.WriteWord(50);
    writer.WriteLong(16);
    for (int i = 0; i < 5000; ++i) {
        writer.WriteLong(0);
        writer.WriteLong(0);
        writer.Write("TxLr");
        writer.WriteLong(1);
        writer.WriteLong(0);
        writer.Write("Objc");
        writer.Write("Objc");
    }
    EXPECT_FALSE(ReadLayerTextData(writer.Bytes(), tree));
    EXPECT_TRUE(tree.IsEmpty());
}

} // namespace
