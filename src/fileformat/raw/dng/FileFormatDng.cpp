#include "fileformat/raw/dng/FileFormatDng.h"

#include "datastorage/resample/Rescale.h"
#include "fileformat/Orientation.h"
#include "fileformat/tags/TagTypes.h"

#include <cmath>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr quint16 tagDngVersion = 50706;
constexpr unsigned imageKindReduced = 1;

/// The picture's size after DefaultScale, before it is turned upright.
ISize scaledSize(const CameraSensor& sensor, ISize size) {
    return ISize(int(std::lround(float(size.width) * sensor.DefaultScaleH)),
                 int(std::lround(float(size.height) * sensor.DefaultScaleV)));
}

/// Stretches the plane by its pixels' aspect ratio, the new size rounded.
void adjustToScale(PixelPlane& plane, float horizontal, float vertical) {
    const ISize size(std::max(1, int(std::lround(plane.width() * double(horizontal)))),
                     std::max(1, int(std::lround(plane.height() * double(vertical)))));
    require(qint64(size.width) * size.height <= (qint64(1) << 30), ErrorText::DamagedFile);
    PixelPlane scaled(plane.channelSet(), plane.channelType(), size);
    rescaleBSpline(plane, scaled);
    plane.swap(scaled);
}

} // namespace

bool FileFormatDng::isRawFile(QIODevice* device) const {
    try {
        TagsFileStruct reader(device, littleEndian);
        const unsigned entries = enterFirstDirectory(reader);
        for (unsigned i = 0; i < entries; ++i) {
            if (reader.ReadWord() == tagDngVersion)
                return true;
            require(reader.Skip(10), ErrorText::BadFileFormat);
        }
    } catch (const FileFormatError&) {
    }
    return fail(ErrorText::BadFileFormat);
}

bool FileFormatDng::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    if (!RawFormat::GetImageInfo(device, info))
        return false;
    // The frame has read the file once already; the scale is the reader's, so read its tags again.
    return guarded(nullptr, [&] {
        device->seek(0);
        DngFileStruct reader(device);
        PContainerNode root;
        require(reader.ReadMetaData(root), ErrorText::DamagedFile);
        const ISize size = scaledSize(reader, reader.VisibleSize());
        const bool turned = reader.MosaicType == int(MosaicKind::Diagonal) || reader.MosaicType == int(MosaicKind::EXR);
        const ISize picture = turned ? reader.VisibleSize() : size;
        const ISize upright = swapsSides(reader.Orientation) ? picture.transposed() : picture;
        info.width = upright.width;
        info.height = upright.height;
    });
}

void FileFormatDng::decode(DngFileStruct& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                           ProgressData* progress) const {
    reader.SetCodec();
    if (factor > 1)
        reader.ReadReducedImage(mosaic, progress);
    else
        reader.ReadImage(mosaic, progress);
}

DevelopWeights FileFormatDng::weights(const DngFileStruct& reader) const {
    DevelopWeights weights{0.41, 0.03, 0.03, 0.47, 0.03};
    if (reader.MosaicType == int(MosaicKind::None)) {
        weights.reading = 0.91;
        weights.demosaicing = 0;
    }
    return weights;
}

void FileFormatDng::develop(DngFileStruct& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    ProgressData* progress = request.progress;
    const DevelopWeights& weights = request.weights;
    // The frame leaves the mosaic kind at None for a reduced plane, whose pixels carry all their colours.
    const bool reduced = reader.MosaicType == int(MosaicKind::None) && plane.size() != reader.VisibleSize();
    const unsigned white = reader.WhiteLevel;

    ApplyOpcodeList(plane, reader.opcodeList1, white);
    nextStep(progress, weights.linearization);
    // Without opcodes between them, the levels are counted as the samples are linearised.
    SiteHistograms histograms = reader.SiteHistogramsFor(plane, reduced);
    reader.Linearize(plane, progress, reader.opcodeList2.empty() ? &histograms : nullptr);
    ApplyOpcodeList(plane, reader.opcodeList2, white);
    reader.FindWhiteLevel(plane, reduced, histograms);
    reader.PreTransform();
    if (request.stage == DevelopStage::Raw)
        return;

    const auto kind = MosaicKind(reader.MosaicType);
    if (!reader.noColorMatrix && kind != MosaicKind::None) {
        reader.BalanceAndDemosaic(plane, weights.whiteBalance, weights.demosaicing, progress);
    } else if (!reader.noColorMatrix) {
        nextStep(progress, weights.whiteBalance);
        CameraSensor::SetWhiteBalance(plane, reader.WhiteBalance, progress);
    } else if (kind != MosaicKind::None) {
        nextStep(progress, weights.demosaicing);
        reader.Demosaic(plane, progress);
    }
    if (kind != MosaicKind::None || reduced)
        ApplyOpcodeList(plane, reader.opcodeList3, white);
    const bool turned = kind == MosaicKind::Diagonal || kind == MosaicKind::EXR;
    if (!turned && !reduced && (reader.DefaultScaleH != 1.0f || reader.DefaultScaleV != 1.0f)) {
        adjustToScale(plane, reader.DefaultScaleH, reader.DefaultScaleV);
        CheckMonotone(plane);
    }
    Rotate(plane, reader.Orientation);
    if (!plane.hasChannel(Channel::Alpha))
        plane.addChannel(Channel::Alpha, ChannelType::Float);
    const float opaque = 1.0f;
    plane.channelWriteOnly(Channel::Alpha)->fillRect(plane.rect(), &opaque);

    if (request.rawData) {
        reader.Transform(plane);
        storeRawData(*request.rawData, plane);
        request.rawDataStored = true;
        nextStep(progress, weights.toneCurve);
        CameraSensor::SetToneCurve(plane, reader.ToneCurve, progress);
        return;
    }
    nextStep(progress, weights.toneCurve);
    reader.TransformAndToneCurve(plane, progress);
}

RawFileFacts FileFormatDng::fileFacts(const DngFileStruct& reader, const PContainerNode&) const {
    RawFileFacts facts;
    facts.format = formatName();
    facts.xResolution = reader.xResolution;
    facts.yResolution = reader.yResolution;
    facts.resolutionUnit = reader.resolutionUnit;
    return facts;
}

std::list<ISize> FileFormatDng::previewSizes(DngFileStruct& reader, const PContainerNode& root) const {
    std::list<ISize> sizes;
    const bool sideways = swapsSides(reader.Orientation);
    for (const auto& image : reader.GetImageDataList(root))
        if (image.kind & imageKindReduced) {
            const ISize size(int(image.width), int(image.height));
            sizes.push_back(sideways ? size.transposed() : size);
        }
    ISize reduced = scaledSize(reader, reader.VisibleSize());
    reduced = ISize(reduced.width / (reader.CFALayout == cfaLayoutStaggered ? 4 : 2), reduced.height / 2);
    sizes.push_front(sideways ? reduced.transposed() : reduced);
    return sizes;
}

bool FileFormatDng::loadPreview(DngFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    const auto images = reader.GetImageDataList(root);
    // The smallest stored preview whose longer side reaches the size.
    for (auto image = images.rbegin(); image != images.rend(); ++image)
        if ((image->kind & imageKindReduced) && std::max(image->width, image->height) >= size && !image->path.isEmpty())
            return reader.LoadThumbnail(root, plane, imageKindReduced, size, progress);
    return false;
}

} // namespace Nirax::Document::FileFormat
