#include "fileformat/raw/dng/FileFormatDng.h"

#include "fileformat/Orientation.h"
#include "fileformat/tags/TagTypes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr quint16 tagDngVersion = 50706;
constexpr unsigned imageKindReduced = 1;
/// The smallest plane that the turn of a diagonal lattice works on.
constexpr int turnedFewestRows = 6;
constexpr int turnedFewestColumns = 3;

/// The picture's size after DefaultScale, before it is turned upright.
ISize scaledSize(const CameraSensor& sensor, ISize size) {
    return ISize(int(std::lround(float(size.width) * sensor.DefaultScaleH)),
                 int(std::lround(float(size.height) * sensor.DefaultScaleV)));
}

/// Cuts the rows below `rows` off the plane, keeping enough for the largest pattern to be demosaiced.
void keepRowsWithData(PixelPlane& plane, unsigned rows) {
    constexpr unsigned fewestRows = 12;
    const int kept = int(std::min<unsigned>(std::max(rows, fewestRows), unsigned(plane.height())));
    if (kept < plane.height())
        plane.resize(ISize(plane.width(), kept), true);
}

/// The opaque value of a sample type, in the low bytes.
std::uint64_t opaqueSample(ChannelType type) {
    switch (type) {
    case ChannelType::UInt8: return 0xFF;
    case ChannelType::UInt16: return 0xFFFF;
    case ChannelType::Float: return std::bit_cast<std::uint32_t>(1.0f);
    default: return 0;
    }
}

/// Grows the plane to `size` below and to the right of what it holds, in black; Alpha is opaque there.
void extendWithBlack(PixelPlane& plane, ISize size) {
    if (plane.size() == size)
        return;
    PixelPlane whole;
    for (const Channel channel : plane.channelSet()) {
        const DataChannel& part = *plane.channelReadOnly(channel);
        DataChannel grown(size, part.type());
        if (channel == Channel::Alpha) {
            const std::uint64_t opaque = opaqueSample(part.type());
            grown.fillRect(grown.rect(), &opaque);
        }
        grown.copy(part, part.rect() & grown.rect(), IPoint(0, 0));
        whole.addChannel(channel, grown);
    }
    whole.setProfile(plane.profile());
    plane.swap(whole);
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

ISize FileFormatDng::displayedSize(const DngFileStruct& reader) const {
    // A diagonal lattice is turned onto a square grid by the same factors as DefaultScale gives, where it is large
    // enough to be turned at all.
    const ISize visible = reader.VisibleSize();
    const auto kind = MosaicKind(reader.MosaicType);
    const bool turned = kind == MosaicKind::Diagonal || kind == MosaicKind::EXR;
    const bool tooSmall = turned && (visible.height < turnedFewestRows || visible.width < turnedFewestColumns);
    const ISize size = tooSmall ? visible : scaledSize(reader, visible);
    return swapsSides(reader.Orientation) ? size.transposed() : size;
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
    // The turn by 45 degrees that follows the demosaicing has a share of its own.
    weights.splitTurn(reader.MosaicType);
    return weights;
}

void FileFormatDng::develop(DngFileStruct& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    ProgressData* progress = request.progress;
    const DevelopWeights& weights = request.weights;
    // The frame leaves the mosaic kind at None for a reduced plane, whose pixels carry all their colours.
    const bool reduced = reader.MosaicType == int(MosaicKind::None) && plane.size() != reader.VisibleSize();
    const auto kind = MosaicKind(reader.MosaicType);
    const bool turned = kind == MosaicKind::Diagonal || kind == MosaicKind::EXR;
    const bool scaled = !turned && !reduced && (reader.DefaultScaleH != 1.0f || reader.DefaultScaleV != 1.0f);
    const ISize decoded = plane.size();
    const ISize developed = scaled ? scaledSize(reader, decoded) : decoded;
    const unsigned white = reader.WhiteLevel;
    // Where the data ended early, only the rows that were read are developed; the picture keeps its size.
    if (!turned)
        keepRowsWithData(plane, reader.rowsWithData);

    ApplyOpcodeList(plane, reader.opcodeList1, white);
    nextStep(progress, weights.linearization);
    // Without opcodes between them, the levels are counted as the samples are linearised.
    SiteHistograms histograms = reader.SiteHistogramsFor(plane, reduced);
    reader.Linearize(plane, progress, reader.opcodeList2.empty() ? &histograms : nullptr);
    ApplyOpcodeList(plane, reader.opcodeList2, white);
    reader.FindWhiteLevel(plane, reduced, histograms);
    reader.PreTransform();
    if (request.stage == DevelopStage::Raw) {
        extendWithBlack(plane, decoded);
        return;
    }
    stopIfAsked(progress);

    // Opcode list 3 works on the demosaiced plane, before a diagonal lattice is turned onto a square grid; on a
    // reduced plane, whose pixels carry all their colours, after its white balance.
    const auto listThree = [&](PixelPlane& demosaiced) { ApplyOpcodeList(demosaiced, reader.opcodeList3, white); };
    if (!reader.noColorMatrix && kind != MosaicKind::None) {
        reader.BalanceAndDemosaic(plane, weights.whiteBalance, weights.demosaicing, progress, weights.turn, listThree);
    } else if (!reader.noColorMatrix) {
        nextStep(progress, weights.whiteBalance);
        CameraSensor::SetWhiteBalance(plane, reader.WhiteBalance, progress);
    } else if (kind != MosaicKind::None) {
        nextStep(progress, weights.demosaicing);
        reader.Demosaic(plane, progress, weights.turn, listThree);
    }
    stopIfAsked(progress);
    if (reduced)
        listThree(plane);
    if (scaled) {
        AdjustToScale(plane, reader.DefaultScaleH, reader.DefaultScaleV);
        // The rows of data that ended early are stretched as they are, within the whole picture's height.
        if (plane.height() > developed.height)
            plane.resize(ISize(plane.width(), developed.height), true);
        CheckMonotone(plane);
    }
    stopIfAsked(progress);
    finishPicture(reader, plane, request, turned ? plane.size() : developed);
}

void FileFormatDng::finishPicture(DngFileStruct& reader, PixelPlane& plane, DevelopRequest& request,
                                  ISize whole) const {
    if (!plane.hasChannel(Channel::Alpha))
        plane.addChannel(Channel::Alpha, ChannelType::Float);
    const float opaque = 1.0f;
    plane.channelWriteOnly(Channel::Alpha)->fillRect(plane.rect(), &opaque);

    // The colour steps treat each pixel on its own, so the picture is turned upright after them.
    nextStep(request.progress, request.weights.toneCurve);
    if (request.rawData) {
        reader.Transform(plane);
        PixelPlane linear = plane;
        extendWithBlack(linear, whole);
        Rotate(linear, reader.Orientation);
        storeRawData(*request.rawData, linear);
        request.rawDataStored = true;
        CameraSensor::SetToneCurve(plane, reader.ToneCurve, request.progress);
    } else {
        reader.TransformAndToneCurve(plane, request.progress);
    }
    extendWithBlack(plane, whole);
    Rotate(plane, reader.Orientation);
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

namespace {
/// Whether a stored preview's longer side reaches the size: the smallest such preview is the thumbnail's source.
bool storedPreviewReaches(DngFileStruct& reader, const PContainerNode& root, unsigned size) {
    const auto images = reader.GetImageDataList(root);
    return std::ranges::any_of(images, [size](const auto& image) {
        return (image.kind & imageKindReduced) && std::max(image.width, image.height) >= size && !image.path.isEmpty();
    });
}
} // namespace

bool FileFormatDng::previewChosen(DngFileStruct& reader, const PContainerNode& root, unsigned size) const {
    return storedPreviewReaches(reader, root, size);
}

bool FileFormatDng::loadPreview(DngFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                                ProgressData* progress) const {
    return storedPreviewReaches(reader, root, size)
           && reader.LoadThumbnail(root, plane, imageKindReduced, size, progress);
}

} // namespace Nirax::Document::FileFormat
