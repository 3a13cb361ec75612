// Layered document files, read as documents and as flat pictures.
#include "document/LayerEffects.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/TextLayer.h"
#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Planes.h"
#include "support/Target.h"

#include <QTextDocument>

namespace Nirax::Fuzz {
namespace {

using namespace Document;
using namespace Document::FileFormat;

const FileFormatManager& registry() {
    static const FileFormatManager formats(true, false, false, false, false);
    return formats;
}

/// A small document with a group, masks, an effect, text and a selection, as our writer stores it.
QByteArray writtenDocument() {
    const DataStorage::ChannelSet rgba = standardChannels(ColorSpace::RGB, true);
    DocumentData::ptr_t handle(new DocumentData);
    DocumentData& document = *handle.rw();
    document.SetChannelSet(rgba);
    document.SetSize({40, 30});
    const auto add = [&](Layer* layer, unsigned parent) {
        Layer::ptr_t owner(layer);
        return document.internalAddLayer(owner, parent, 0, InsertBefore);
    };
    const unsigned group = add(new LayerGroup, 0);
    auto* raster = new RasterLayer;
    raster->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, ChannelType::UInt8, {20, 10}, 1))));
    raster->SetMask(ChannelPtr(new DataChannel(Test::seededChannel({8, 8}, ChannelType::UInt8, 2))));
    raster->AddEffect(shared_ptr<LayerEffect>(new DropShadow), -1);
    add(raster, group);
    auto* text = new TextLayer;
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    content.exclusiveData()->document->setPlainText("Fuzz");
    text->SetDataHolder(content);
    add(text, 0);
    shared_ptr<Selection> selection(new Selection);
    selection.rw()->SetRaster(ChannelPtr(new DataChannel(Test::seededChannel({6, 6}, ChannelType::UInt8, 3))));
    document.AddSelection(selection, 0, InsertBefore);

    snapshots_t snapshots;
    snapshots.list.push_back({handle, "Seed"});
    MemoryDevice file;
    const SaveOptionsPtr options = registry().GetSaveOptions(&file.buffer, "nirax", snapshots,
                                                             Test::seededPlane(rgba, ChannelType::UInt8, {40, 30}, 4));
    return options && registry().Save(options) ? file.buffer.data() : QByteArray();
}

} // namespace

QByteArrayList seeds() {
    QByteArrayList files = writtenPictures("nirax");
    files.append(writtenDocument());
    files.removeAll(QByteArray());
    return files;
}

QByteArrayList samples() {
    return {}; // There are no sample files of the format; our own writer seeds it.
}

bool attack(const QByteArray& bytes) {
    MemoryDevice file(bytes);
    snapshots_t snapshots;
    const bool document = registry().LoadData(&file.buffer, "nirax", snapshots, nullptr);
    insist(document || snapshots.list.empty(), "a failed load appends no snapshot");
    return attackPicture("nirax", bytes) || document;
}

} // namespace Nirax::Fuzz

// Font lookups of the stored text layers fill the font library's own caches, which it keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
