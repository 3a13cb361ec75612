// The type-tool blocks of layered-format text layers: read into a text layer, which is written again.
#include "document/DocumentData.h"
#include "fileformat/psd/text/TypeTool.h"
#include "support/Target.h"

#include <QTextCursor>
#include <QTextDocument>

namespace Nirax::Fuzz {
namespace {

using namespace Document;
using namespace Document::FileFormat;

const DocumentData& canvas() {
    static const DocumentData document = [] {
        DocumentData data;
        data.SetChannelSet({DataStorage::Channel::Red, DataStorage::Channel::Green, DataStorage::Channel::Blue});
        data.SetChannelType(DataStorage::ChannelType::UInt8);
        data.SetSize({200, 100});
        return data;
    }();
    return document;
}

QByteArray written(bool box, float angle) {
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& text = *content.exclusiveData();
    text.SetDPI({72, 72});
    text.angle = angle;
    if (box)
        text.fixedBounds = {120, 40};
    QTextCursor cursor(text.document.get());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Glow (lines) \\ "));
    cursor.insertText(QStringLiteral("bold") + QChar(0x305C), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    cursor.insertText(QStringLiteral("second"));
    TextLayer layer;
    layer.SetDataHolder(content);
    layer.SetOffset({10, 20});
    return TypeToolFromTextLayer(layer, 72);
}

} // namespace

QByteArrayList seeds() {
    return {written(false, 0), written(true, 30)};
}

QByteArrayList samples() {
    return {}; // There are no sample files of the format; our own writer seeds it.
}

bool attack(const QByteArray& bytes) {
    const shared_ptr<TextLayer> layer = TextLayerFromTypeTool(bytes, {{0, 0}, {72, 72}, &canvas()});
    if (!layer)
        return false;
    insist(!TypeToolFromTextLayer(*layer, 72).isEmpty(), "a text layer that was read can be written");
    return true;
}

} // namespace Nirax::Fuzz

// Font lookups of the text read fill the font library's own caches, which it keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
