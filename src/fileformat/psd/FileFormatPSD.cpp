#include "fileformat/psd/FileFormatPSD.h"

#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/planes/OpacityBounds.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/TextLayer.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/Orientation.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/psd/PsdLayerVisitor.h"

#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"
#include <QCoreApplication>

#include <array>
#include <charconv>
#include <optional>

namespace Nirax::Document::FileFormat {

void buildPsdLayers(const PsdFileStruct& file, DocumentData& document, ActiveLayers& active);
/// The picture that the document's layers make together; transparent where none shows.
PixelPlane composedPicture(const DocumentData::ptr_t& document);

namespace {

/// Guides as the metadata holds them: each position in pixels, followed by ";", in the shorter of fixed and exponent
/// notation with six significant digits as printf's %g writes it, whatever the locale: a tie rounds to the even digit.
QString guideText(const std::vector<double>& positions) {
    QString text;
    for (const double position : positions) {
        std::array<char, 32> digits;
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), position, std::chars_format::general, 6).ptr;
        text += QLatin1StringView(digits.data(), end - digits.data()) + u';';
    }
    return text;
}

std::vector<double> guidePositions(const shared_ptr<MetaData>& metaData, const char* name) {
    std::vector<double> positions;
    if (!metaData)
        return positions;
    const QString text = metaData->GetValue("/NIRAX", name).toString();
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        bool number = false;
        const double value = part.trimmed().toDouble(&number);
        if (number && std::isfinite(value))
            positions.push_back(value);
    }
    return positions;
}

/// A file whose header, colour-mode data and resources have been read, and whose composite has been found.
struct OpenPsd : PsdFileStruct {
    explicit OpenPsd(QIODevice* device) : PsdFileStruct(device, 1) { ReadFlat(); }
    /// Read only as far as a thumbnail needs: the composite is found by SkipLayerAndMaskInfo when it is wanted.
    struct ThumbnailOnly {};
    OpenPsd(QIODevice* device, ThumbnailOnly) : PsdFileStruct(device, 1) {
        ReadFileHeader();
        ReadColorModeData(26);
        FindThumbnailResource();
    }

    void store(shared_ptr<MetaData>& metaData) const {
        PContainerNode root;
        // Each block adds to the metadata in the order of the file's resources, so each kind's section comes where
        // its first block does.
        for (const MetadataBlock& block : metadataBlocks) {
            if (block.kind == MetadataBlock::Kind::Exif)
                storeExif(root, block.bytes);
            else if (block.kind == MetadataBlock::Kind::Iptc && !block.bytes.isEmpty())
                TagsFileStruct::ParseIPTC(root, block.bytes);
            else if (block.kind == MetadataBlock::Kind::Guides)
                storeGuides(root, block);
        }
        const Resolution resolution{xResolution, yResolution,
                                    resolutionUnit == PsdFileStruct::resolutionPerCentimetre ? Resolution::Centimetre
                                                                                             : Resolution::Inch};
        storeMetaData(metaData, root, "PSD", size(), resolution);
        // This format states its unit as an unsigned number.
        if (metaData)
            metaData.rw()->SetValue("/STD", "ResolutionUnit", unsigned(resolution.unit));
    }
    static void storeExif(PContainerNode& root, const QByteArray& stream) {
        if (stream.isEmpty())
            return;
        MemoryDevice bytes(stream);
        try { // The stream's own mark gives its byte order.
            TagsFileStruct(&bytes.buffer, bigEndian).ReadMetaData(root);
        } catch (const FileFormatError&) { // Damaged Exif leaves the picture as it is.
        }
    }
    /// A list of this block's takes the place of the same list of an earlier one.
    static void storeGuides(PContainerNode& root, const MetadataBlock& block) {
        if (block.horizontalGuides.empty() && block.verticalGuides.empty())
            return;
        PContainerNode guides = root.GetOrCreateContainer("NIRAX");
        if (!block.horizontalGuides.empty())
            guides.AddNode(PDataNode("GuidelinesHorz", guideText(block.horizontalGuides)));
        if (!block.verticalGuides.empty())
            guides.AddNode(PDataNode("GuidelinesVert", guideText(block.verticalGuides)));
    }
    /// The file's own profile, the standard one of the colour space when it has none. One of another colour space
    /// cannot describe the pixels, and the standard one stands for it too.
    SmartPtr<cProfile> profile() const {
        const SmartPtr<cProfile> found = profileFromBytes(iccProfile);
        return found && DataStorage::ColorSpaceCMM2Nirax(found->ColorSpace()) == colorSpace
                   ? found
                   : DataStorage::DefaultProfile(colorSpace);
    }

    /// A document of the file's kind, without layers yet.
    DocumentData::ptr_t emptyDocument(const shared_ptr<MetaData>& metaData) const {
        DocumentData::ptr_t document(new DocumentData);
        DocumentData* data = document.rw();
        data->SetChannelSet(DataStorage::ChannelSet::standardChannels(colorSpace, true));
        data->SetChannelType(channelType);
        data->SetSize(size());
        data->SetProfile(profile());
        data->SetMetaData(metaData);
        return document;
    }

    // The picture: the composite, or the one that the layers make where the file stores a placeholder in place of
    // its composite. The preview is then rendered from the whole picture.
    void ReadImage(PixelPlane& plane, ProgressData* progress) {
        if (const PixelPlane* picture = compose(progress))
            plane = *picture;
        else
            PsdFileStruct::ReadImage(plane, progress);
    }
    void ReadImage(PixelPlane& plane, PixelPlane& reduced, unsigned side, ProgressData* progress) {
        if (const PixelPlane* picture = compose(progress))
            plane = reduced = *picture;
        else
            PsdFileStruct::ReadImage(plane, reduced, side, progress);
    }
    void ReadScaledImage(PixelPlane& reduced, int factor, ProgressData* progress) {
        if (const PixelPlane* picture = compose(progress))
            reduced = *picture;
        else
            PsdFileStruct::ReadScaledImage(reduced, factor, progress);
    }
    /// Whether the picture read was the placeholder, the layers failing to make one.
    bool placeholderRead() const { return !realComposite && !composed; }
    /// Whether the picture was made from the layers and may lack part of what the file shows elsewhere: it leaves
    /// out layers that the document model does not draw, or nothing shows in it.
    bool composedInPart() const { return composed && (m_undrawnLayers || m_composedEmpty); }

    /// The preview from the thumbnail resource, when that is at least as large; the resource is RGB whatever the
    /// picture is.
    bool previewFromResource(QImage& image, unsigned side = previewSize) const {
        PixelPlane small;
        return LoadThumbnail(small, side, nullptr) && renderThumbnail(image, small, {}, side);
    }

private:
    /// Composes the layers once for a file that stores a placeholder; null when it stores its composite, or when no
    /// layer can be read.
    const PixelPlane* compose(ProgressData* progress) {
        if (realComposite || composed)
            return composed ? &*composed : nullptr;
        if (layers.empty()) {
            try {
                ReadLayerAndMaskInfo(layerMaskPosition, progress);
            } catch (const FileFormatError&) {
                if (progress && progress->stopFlag)
                    throw;
                layers.clear();
            }
        }
        if (layers.empty())
            return nullptr;
        DocumentData::ptr_t document = emptyDocument({});
        ActiveLayers active;
        buildPsdLayers(*this, *document.rw(), active);
        const PixelPlane& picture = composed.emplace(composedPicture(document));
        // Fill layers and adjustments other than invert come in as the pixels that they store, if any.
        m_undrawnLayers = std::any_of(layers.begin(), layers.end(), [](const PSDLayerStruct& record) {
            return record.adjustmentKey != 0 && record.adjustmentKey != psdKey("nvrt")
                   && record.state.testFlag(eLayerState::Visible);
        });
        const DataChannel* alpha = picture.channelReadOnly(Channel::Alpha);
        m_composedEmpty = alpha && DataStorage::opacityBounds(*alpha, picture.rect()).isEmpty();
        return &picture;
    }

    std::optional<PixelPlane> composed;
    bool m_undrawnLayers = false;
    bool m_composedEmpty = false;
};

/// The longest side of the thumbnail resource.
constexpr int thumbnailSide = 160;

/// The thumbnail resource of a picture: a JPEG of at most 160 pixels a side, flattened over white, and its header.
void makeThumbnail(PsdFileStruct& file, const PixelPlane& plane) {
    constexpr int quality = 100;
    QImage image;
    PixelPlane small;
    require(ThumbnailToQImage(image, plane, thumbnailSide)
                && QImage2DataStorage(small, image.convertToFormat(QImage::Format_ARGB32), false, true),
            ErrorText::WriteError);
    FileFormatBase::UniteWithWhite(small);
    MemoryDevice jpeg;
    {
        JpegFileStruct writer(&jpeg.buffer);
        writer.Prepare(small.size(), ColorSpace::RGB, quality);
        writer.StartCompress(true);
        writer.WriteImage(small, nullptr);
    }
    file.thumbnailData = jpeg.buffer.data();
    PsdFileStruct::ThumbnailHeader& header = file.thumbnail;
    header.format = 1; // JPEG
    header.width = quint32(small.width());
    header.height = quint32(small.height());
    header.widthBytes = (3 * header.width + 3) & ~3u;
    header.totalSize = header.widthBytes * header.height;
    header.compressedSize = quint32(file.thumbnailData.size());
    header.bitsPerPixel = 24;
    header.planes = 1;
}

/// A big-endian TIFF stream of the picture's Exif data: who made it with what, when and at what resolution, and the
/// Exif directory; empty when there is none to write.
QByteArray exifStream(const FileSaveOptionsPSD& options, const Resolution& resolution) {
    PContainerNode directory("IFD0");
    directory.AddNode(PDataNode("Orientation", int(Orientation::AsStored)));
    directory.AddNode(PDataNode("Software", asciiTagValue(NiraxSoftware())));
    directory.AddNode(PDataNode("DateTime", QDateTime::currentDateTime()));
    directory.AddNode(PDataNode("XResolution", resolution.x));
    directory.AddNode(PDataNode("YResolution", resolution.y));
    directory.AddNode(PDataNode("ResolutionUnit", unsigned(resolution.unit)));
    if (options.metaData) {
        for (const auto& [key, tag] : {std::pair("Author", "Artist"), {"Copyright", "Copyright"}})
            if (const QString text = options.metaData->GetValue("/STD", key).toString(); !text.isEmpty())
                directory.AddNode(PDataNode(tag, asciiTagValue(text.toLocal8Bit())));
        addLoadedTags(directory, options.metaData);
    }
    directory.AddNode(exifDirectory(options.metaData, options.plane.size(), isSrgb(options.plane)));
    MemoryReadWrite out(bigEndian);
    out.Write("MM");
    out.WriteWord(42);
    out.WriteLong(8);
    std::vector<unsigned> patches;
    unsigned next = 0;
    if (TagsFileStruct::SaveTiffIfd(directory, out, patches, next) == 0)
        return {};
    return out.Bytes();
}

} // namespace

ColorSpace FileFormatPSD::TrueColorSpace(ColorSpace space) const {
    switch (space) {
    case ColorSpace::Gray:
    case ColorSpace::RGB:
    case ColorSpace::CMYK:
    case ColorSpace::Lab: return space;
    default: return ColorSpace::RGB;
    }
}

ChannelType FileFormatPSD::TrueChannelType(ChannelType type) const {
    if (type == ChannelType::Double || type == ChannelType::Float)
        return ChannelType::Float;
    return type == ChannelType::UInt16 ? type : ChannelType::UInt8;
}

ChannelSet FileFormatPSD::TrueChannelSet(const ChannelSet& channels) const {
    return standardChannels(TrueColorSpace(channels.colorSpace()), true);
}

SaveOptionsPtr FileFormatPSD::CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                                      LostFeatures lost) const {
    return makeSmart<FileSaveOptionsPSD>(this, space, type, caps, lost, Version());
}

SaveOptionsPtr FileFormatPSD::CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                                LostFeatures lost) const {
    return CreateNativeSaveOptions(space, type, size, caps, lost);
}

bool FileFormatPSD::CanLoadFile(QIODevice* device) const {
    using namespace Qt::Literals::StringLiterals;
    // Either version; the error text is set only when the file is neither.
    if (!makeReadable(device))
        return false;
    device->seek(0);
    const QByteArray start = device->peek(12);
    return start == "8BPS\0\1\0\0\0\0\0\0"_ba || start == "8BPS\0\2\0\0\0\0\0\0"_ba || fail(ErrorText::BadFileFormat);
}

void FileFormatPSD::CollectFeatures(const snapshots_t& snapshots, const PixelPlane& plane, Caps& caps,
                                    LostFeatures& lost) const {
    FlatFormat::CollectFeatures(snapshots, plane, caps, lost);
    const SnapshotInfo* snapshot = currentSnapshot(snapshots);
    if (!snapshot || !snapshot->document || !LoadingCapabilities().testFlag(eLoadCapability::TextLayers)
        || LoadingCapabilities().testFlag(eLoadCapability::IgnoreLayers))
        return;
    struct TextFinder : LayerVisitor {
        void VisitTextLayer(const TextLayer*) override { stop = true; }
    } finder;
    snapshot->document->Root()->Accept(&finder);
    if (finder.stop)
        caps |= eBaseCaps::Layers;
}

void FileFormatPSD::CollectFeatures(const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                                    const shared_ptr<MetaData>& metaData, Caps& caps, LostFeatures& lost) const {
    FlatFormat::CollectFeatures(plane, profile, metaData, caps, lost);
    const shared_ptr<MetaDataSection> root = metaData ? metaData->GetSection("/") : shared_ptr<MetaDataSection>();
    if (!root || (root->Values().empty() && root->Sections().empty()))
        return;
    const auto onlyGuides = [](const MetaDataSection& section) {
        return section.Sections().empty()
               && std::all_of(section.Values().begin(), section.Values().end(),
                              [](const MetaDataSection::Entry& entry) {
                                  return entry.name == "GuidelinesHorz" || entry.name == "GuidelinesVert";
                              });
    };
    bool own = false;
    for (const shared_ptr<MetaDataSection>& section : root->Sections()) {
        if (!section)
            continue;
        const QByteArray& name = section->Name();
        const bool standard =
            name == "EXIF" || name == "IPTC" || name == "XMP" || name == "GPS" || name == "STD" || name == "TMP";
        if (!standard && !(name == "NIRAX" && onlyGuides(*section)))
            own = true;
    }
    caps.setFlag(eBaseCaps::NiraxSpecific, own);
    lost.setFlag(eLostFeatures::NiraxSpecific, own && !BaseCaps().testFlag(eBaseCaps::NiraxSpecific));
}

void FileFormatPSD::FinalizeSaveOptions(SaveOptionsPtr& record, const PixelPlane& plane,
                                        const SmartPtr<cProfile>& profile, const shared_ptr<MetaData>& metaData) const {
    FlatFormat::FinalizeSaveOptions(record, plane, profile, metaData);
    auto* options = dynamic_cast<FileSaveOptionsPSD*>(record.get());
    if (!options)
        return;
    options->layers.clear();
    options->activeLayerIndices.clear();
    // Transparency travels in a layer too, which the save writes when it keeps the transparency.
    if (plane.hasChannel(Channel::Alpha) && !plane.isEmpty()) {
        options->layers.push_back(PsdLayerVisitor::VisitPixelPlane(plane));
        options->activeLayerIndices.insert(options->layers.back().layerId);
    }
}

bool FileFormatPSD::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                              shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return reading(device, "FileFormatPSD::LoadPlane", [&] {
        OpenPsd file(device);
        file.StartProgress(progress);
        file.CheckLayerAndMaskInfo(file.layerMaskPosition);
        profile = file.profile();
        if (thumbnail && file.previewFromResource(*thumbnail)) {
            file.ReadImage(plane, progress);
            CheckMonotone(plane);
        } else {
            readWithPreview(file, plane, profile, thumbnail, progress);
        }
        // Only a picture read whole brings its metadata.
        file.store(metaData);
        warnAboutComposite(file.placeholderRead(), file.composedInPart());
    });
}

void FileFormatPSD::warnAboutComposite(bool placeholderRead, bool composedInPart) const {
    if (placeholderRead)
        warn(QCoreApplication::translate("FileFormat", "The file stores no picture of its layers combined, and its "
                                                       "layers could not be read, so the picture is blank."));
    else if (composedInPart)
        warn(QCoreApplication::translate("FileFormat", "The file stores no picture of its layers combined, and part "
                                                       "of the picture made from its layers may be missing."));
}

bool FileFormatPSD::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    // The file is tested first, so that a device of another format is told as such also without a tree to fill.
    return CanLoadFile(device) && metaData && guarded([&] {
               OpenPsd file(device);
               file.CheckLayerAndMaskInfo(file.layerMaskPosition);
               file.store(metaData);
           });
}

bool FileFormatPSD::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    return reading(device, [&] {
        // The facts are all in the header; the sections after it are not looked at.
        PsdFileStruct file(device, 1);
        file.ReadFileHeader();
        info.width = int(file.width);
        info.height = int(file.height);
        info.bitsPerSample = file.depth;
        info.channelCount = file.channels;
        info.colorSpace = file.colorSpace;
        info.channelType = file.channelType;
    });
}

std::list<ISize> FileFormatPSD::GetThumbnailSizes(QIODevice* device) const {
    std::list<ISize> sizes;
    reading(device, [&] {
        // The header and the resources tell the sizes; the layers and the composite are not looked for.
        const OpenPsd file(device, OpenPsd::ThumbnailOnly());
        sizes.push_back(file.size());
        // A header that claims a larger thumbnail than the format's is not believed.
        const ISize small = file.thumbnailSize();
        const auto fits = [](int side) { return side >= 1 && side <= thumbnailSide; };
        if (fits(small.width) && fits(small.height))
            sizes.push_back(small);
    });
    return sizes;
}

bool FileFormatPSD::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    return reading(device, [&] {
        OpenPsd file(device, OpenPsd::ThumbnailOnly());
        PixelPlane small;
        if (file.LoadThumbnail(small, size, progress) && renderThumbnail(image, small, {}, size))
            return;
        file.SkipLayerAndMaskInfo(file.layerMaskPosition);
        // The record serves the thumbnail resource alone: the composite is read without reporting.
        PixelPlane reduced;
        file.ReadScaledImage(reduced, file.reduction(size), nullptr);
        // A thumbnail takes the standard profile also for a copy of one that the file embeds.
        const SmartPtr<cProfile> profile = profileOfPicture(profileFromBytes(file.iccProfile), file.colorSpace);
        require(renderThumbnail(image, reduced, profile, size), ErrorText::ReadError);
        warnAboutComposite(file.placeholderRead(), file.composedInPart());
    });
}

bool FileFormatPSD::LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const {
    if (LoadingCapabilities().testFlag(eLoadCapability::IgnoreLayers))
        return FileFormatBase::LoadData(device, snapshots, progress);
    DocumentData::ptr_t document;
    return reading(device, "FileFormatPSD::LoadData", [&] {
        OpenPsd file(device);
        file.StartProgress(progress);
        file.importTextLayers = LoadingCapabilities().testFlag(eLoadCapability::TextLayers);
        file.ReadLayerAndMaskInfo(file.layerMaskPosition, progress);
        shared_ptr<MetaData> metaData(new MetaData);
        file.store(metaData);
        document = file.emptyDocument(metaData);
        DocumentData* data = document.rw();

        ActiveLayers active;
        QImage thumbnail;
        file.previewFromResource(thumbnail);
        if (!file.layers.empty()) {
            buildPsdLayers(file, *data, active);
            if (!thumbnail.isNull())
                data->UpdateThumbnail(eThumbnailType::Content, 0, thumbnail, QString());
        } else {
            // The composite alone: one locked background.
            PlanePtr plane(new PixelPlane);
            PixelPlane& pixels = *plane.exclusiveData();
            if (thumbnail.isNull()) {
                readWithPreview(file, pixels, data->Profile(), &thumbnail, progress);
            } else {
                file.ReadImage(pixels, progress);
                CheckMonotone(pixels);
            }
            warnAboutComposite(file.placeholderRead(), file.composedInPart());
            auto* layer = new RasterLayer; // which gives a plane without Alpha an opaque one
            Layer::ptr_t handle(layer);
            layer->SetLayerLocks(eLayerLocks::Position | eLayerLocks::Alpha);
            layer->SetName(QCoreApplication::translate("Document", "Background"));
            layer->SetBlendChannels(data->ChannelSet() - DataStorage::ChannelSet{Channel::Mask});
            layer->SetPlane(plane);
            layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
            const unsigned id = data->internalAddLayer(handle, 0, 0, InsertBefore);
            active.SetSingleActiveLayer(id);
            if (!thumbnail.isNull()) {
                data->UpdateThumbnail(eThumbnailType::Content, 0, thumbnail, QString());
                layer->UpdateThumbnail(thumbnail, false, QString());
            }
        }
        data->rwActiveLayers() = active;
        SnapshotInfo snapshot{document, QString()};
        snapshot.SetActiveLayers(active);
        snapshots.list.push_back(snapshot);
    });
}

void FileFormatPSD::FinalizeSaveOptions(SaveOptionsPtr& record, const snapshots_t& snapshots,
                                        const PixelPlane& plane) const {
    FileFormatBase::FinalizeSaveOptions(record, snapshots, plane);
    if (auto* options = dynamic_cast<FileSaveOptionsPSD*>(record.get())) {
        options->layers.clear();
        options->activeLayerIndices.clear();
    }
    auto* options = dynamic_cast<FileSaveOptionsPSD*>(record.get());
    const SnapshotInfo* snapshot = currentSnapshot(snapshots);
    if (!options || !snapshot || !snapshot->document)
        return;
    const DocumentData& document = *snapshot->document;
    // Font sizes go in the resolution that Save writes, which is the one the reader divides them by.
    PsdLayerVisitor visitor(document, snapshot->ActiveLayers(),
                            LoadingCapabilities().testFlag(eLoadCapability::TextLayers),
                            Resolution::of(options->metaData).y);
    document.Root()->Accept(&visitor);
    options->layers = std::move(visitor.records);
    options->activeLayerIndices = std::move(visitor.selectedIndices);
}

bool FileFormatPSD::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatPSD::Save", [&] {
        const auto& options = dynamic_cast<const FileSaveOptionsPSD&>(*record);
        PsdFileStruct file(record->device, options.version);
        const Resolution resolution = Resolution::of(options.metaData);
        file.xResolution = resolution.x;
        file.yResolution = resolution.y;
        file.resolutionUnit = quint32(resolution.unit);
        file.horizontalGuides = guidePositions(options.metaData, "GuidelinesHorz");
        file.verticalGuides = guidePositions(options.metaData, "GuidelinesVert");
        const bool alpha = options.Keeps(eBaseCaps::Alpha) && options.plane.hasChannel(Channel::Alpha);
        // Without metadata there is no Exif resource.
        if (options.Keeps(eBaseCaps::Exif) && options.metaData) {
            file.iptcData = TagsFileStruct::WriteIPTC(options.metaData);
            file.exifData = exifStream(options, resolution);
        }
        makeThumbnail(file, options.plane);
        // The file always says what its colours are: the picture's profile when it is kept, else the standard one.
        if (const SmartPtr<cProfile> embedded = profileToEmbed(options))
            file.iccProfile = profileBytes(*embedded);
        if (alpha)
            file.alphaIdentifiers.insert(0); // the composite's first extra channel is its transparency
        // Layers are written when they are kept, and also for the transparency, which a layer shows too. The file
        // then has its layer state also where the document gives no layers.
        if (!(options.Keeps(eBaseCaps::Layers) || alpha)) {
            file.WriteFlat(options.plane, alpha, progress);
            return;
        }
        // The layers must be of the composite's kind, which is what the file declares.
        const ChannelType type = options.plane.colorChannelType();
        for (const PSDLayerStruct& layer : options.layers)
            for (const ChannelStruct& entry : layer.channelEntries)
                require(!entry.data || entry.data->type() == type,
                        QT_TRANSLATE_NOOP("FileFormat", "Unsupported bit depth!"));
        file.layers = options.layers;
        // The selected records name the active layers; the layer state stays at the bottom layer.
        file.selectedLayerIds = options.activeLayerIndices;
        file.mergedTransparency = alpha;
        file.WriteLayered(options.plane, alpha, progress);
    });
}

} // namespace Nirax::Document::FileFormat
