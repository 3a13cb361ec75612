// Layered-format files, read as flat pictures and as layered documents with their text layers.
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/TextLayer.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Planes.h"
#include "support/Target.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <memory>

namespace Nirax::Fuzz {
namespace {

/// Reads and writes text layers as editable text.
template <class Format>
const Format& withText() {
    static const std::unique_ptr<Format> format = [] {
        auto made = std::make_unique<Format>();
        made->SetLoadingCapabilities(eLoadCapability::TextLayers);
        return made;
    }();
    return *format;
}

/// A small document with a group, a masked layer, a hidden one and a text layer that was never rendered, as our
/// writer stores it at the depth.
QByteArray writtenDocument(const FileFormatPSD& format, ChannelType type) {
    const DataStorage::ChannelSet rgba = standardChannels(ColorSpace::RGB, true);
    DocumentData::ptr_t handle(new DocumentData);
    DocumentData& document = *handle.rw();
    document.SetChannelSet(rgba);
    document.SetChannelType(type);
    document.SetSize({40, 30});
    const auto add = [&](Layer* layer, unsigned parent) {
        Layer::ptr_t owner(layer);
        return document.internalAddLayer(owner, parent, 0, InsertBefore);
    };
    const unsigned group = add(new LayerGroup, 0);
    for (unsigned seed = 1; seed <= 2; ++seed) {
        auto* raster = new RasterLayer;
        raster->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, type, {20, 10}, seed))));
        raster->SetOffset({int(seed) * 3, -2});
        raster->SetBlendChannels(rgba | DataStorage::ChannelSet{Channel::Mask});
        if (seed == 1)
            raster->SetMask(ChannelPtr(new DataChannel(Test::seededChannel({8, 8}, ChannelType::UInt8, 2))));
        else
            raster->SetCommonVisible(false);
        add(raster, group);
    }
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& text = *content.exclusiveData();
    text.SetDPI({72, 72});
    text.angle = 15;
    QTextCursor(text.document.get()).insertText(QStringLiteral("Glow (lines)"));
    auto* words = new TextLayer;
    words->SetDataHolder(content);
    words->SetOffset({4, 6});
    words->SetBlendChannels(rgba);
    add(words, 0);
    snapshots_t snapshots;
    snapshots.list.push_back({handle, QString()});
    const PixelPlane composite = Test::seededPlane(rgba, type, {40, 30}, 4);
    SaveOptionsPtr options = format.MakeSaveOptions(snapshots, composite, true);
    format.FinalizeSaveOptions(options, snapshots, composite);
    options->SetUsedLayers(true);
    MemoryDevice file;
    options->device = &file.buffer;
    return format.Save(options, nullptr) ? file.buffer.data() : QByteArray();
}

/// The file marked as holding a placeholder in place of its composite, which its layers then make: its first
/// resource, the resolution, becomes a version block whose flag byte is 0.
QByteArray withPlaceholder(QByteArray file) {
    const qsizetype section = 26 + 4 + qsizetype(qFromBigEndian<quint32>(file.constData() + 26));
    qToBigEndian(quint16(1057), file.data() + section + 4 + 4);
    return file;
}

} // namespace

QByteArrayList seeds() {
    QByteArrayList files = writtenPictures("psd") + writtenPictures("psb");
    const FileFormatPSD& psd = withText<FileFormatPSD>();
    const FileFormatPSB& psb = withText<FileFormatPSB>();
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float})
        for (const QByteArray& file : {writtenDocument(psd, type), writtenDocument(psb, type)})
            if (!file.isEmpty())
                files << file << withPlaceholder(file);
    files.removeAll(QByteArray());
    return files;
}

QByteArrayList samples() {
    return {}; // There are no sample files of the format; our own writer seeds it.
}

bool attack(const QByteArray& bytes) {
    const FileFormatPSD& format = withText<FileFormatPSD>();
    MemoryDevice file(bytes);
    snapshots_t snapshots;
    const bool document = format.LoadData(&file.buffer, snapshots, nullptr);
    insist(document || snapshots.list.empty(), "a failed load appends no snapshot");
    return attackPicture("psd", bytes) || document;
}

} // namespace Nirax::Fuzz

// Font lookups of the text layers fill the font library's own caches, which it keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
