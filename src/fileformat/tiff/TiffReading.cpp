// What a reader makes of a TIFF file: its picture, profile, facts and thumbnails.
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/Orientation.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/tags/EmbeddedJpeg.h"
#include "fileformat/tiff/InterchangeStream.h"
#include "fileformat/tiff/SampleRules.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <span>

namespace Nirax::Document::FileFormat {
namespace {

unsigned numberOr(const PContainerNode& container, const char* name, unsigned otherwise) {
    const QVariant value = container.GetDataNode(name).GetValue();
    return value.isValid() ? value.toUInt() : otherwise;
}

/// For images that state none. A camera's own note of how it was held goes before the first directory's.
unsigned orientationOfFile(const PContainerNode& root) {
    constexpr unsigned held[] = {Orientation::AsStored, Orientation::TurnClockwise, Orientation::TurnCounterClockwise};
    const unsigned camera =
        numberOr(root.FindContainer("/TMP/MakerNote/CameraInfo"), "CameraOrientation", std::size(held));
    if (camera < std::size(held))
        return held[camera];
    return numberOr(root.FindContainer("/TMP/IFD0"), "Orientation", Orientation::AsStored);
}

std::optional<unsigned> longerSideOf(BaseReadWrite& file, const PContainerNode& image) {
    const QVariant width = image.GetDataNode("ImageWidth").GetValue();
    const QVariant height = image.GetDataNode("ImageLength").GetValue();
    if (width.isValid() && height.isValid())
        return std::max(width.toUInt(), height.toUInt());
    if (const std::optional<ISize> size = embeddedJpegSize(file, image))
        return unsigned(std::max(size->width, size->height));
    return std::nullopt;
}

} // namespace

template <class Unpacker, ChannelType Target>
void TiffFileStruct::Processing(ColorSpace space, PixelPlane& image, PixelPlane& preview, unsigned minPreviewSide,
                                ProgressData* progress) {
    static_assert(Target == DataStorage::channelTypeOf<typename SamplesOf<Unpacker>::Target>);
    const auto step = unsigned(reductionFactor(ISize(int(width), int(height)), minPreviewSide));
    const PixelSink sinks[] = {{&image, 1}, {&preview, step}};
    m_clippedSamples = decodePixels(*this, space, layoutOfView<Unpacker>(), sinks, progress);
}

void TiffFileStruct::decodeUpright(std::span<const PixelSink> sinks, ProgressData* progress, const Decode& decode) {
    if (decodeInterchangeStream(*this, sinks, progress))
        m_clippedSamples = false;
    else
        decode(GetColorSpace(), layoutToDecode(*this));
    for (const PixelSink& sink : sinks)
        Rotate(*sink.plane, quint16(orientation));
}

void TiffFileStruct::ReadImage(PixelPlane& plane, PixelPlane& preview, unsigned minPreviewSide,
                               ProgressData* progress) {
    const int step = reductionFactor(ISize(int(width), int(height)), minPreviewSide);
    const PixelSink sinks[] = {{&plane, 1}, {&preview, unsigned(step)}};
    decodeUpright(sinks, progress, [&](ColorSpace space, const SampleLayout& layout) {
        withViewOf(layout, [&]<class View>() {
            constexpr ChannelType target = DataStorage::channelTypeOf<typename SamplesOf<View>::Target>;
            Processing<View, target>(space, plane, preview, minPreviewSide, progress);
        });
    });
}

void TiffFileStruct::ReadScaledImage(PixelPlane& plane, unsigned reduction, ProgressData* progress) {
    const PixelSink sinks[] = {{&plane, reduction}};
    decodeUpright(sinks, progress, [&](ColorSpace space, const SampleLayout& layout) {
        m_clippedSamples = decodePixels(*this, space, layout, sinks, progress);
    });
}

bool TiffFileStruct::LoadICCProfile(const PContainerNode& root, SmartPtr<cProfile>& profile) {
    const QVariant stored = root.FindContainer("/TMP/IFD0").GetDataNode("InterColorProfile").GetValue();
    if (!stored.isValid())
        return false;
    profile = profileFromBytes(stored.toByteArray());
    return bool(profile);
}

void TiffFileStruct::AddStdContainer(PContainerNode root) const {
    addStandardNodes(root, "TIFF", ISize(int(width), int(height)),
                     {xResolution, yResolution, Resolution::Unit(resolutionUnit)});
}

bool TiffFileStruct::GetImageInfo(ImageInfoStruct& info) {
    if (!ReadMetaData({}))
        return false;
    info.width = int(swapsSides(orientation) ? height : width);
    info.height = int(swapsSides(orientation) ? width : height);
    info.bitsPerSample = int(bitsPerSample);
    info.channelCount = int(samplesPerPixel);
    info.colorSpace = GetColorSpace();
    return info.width > 0 && info.height > 0;
}

bool TiffFileStruct::LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned kindMask, unsigned size,
                                   ProgressData* progress) {
    const std::list<QByteArray> paths = GetListOfImages(root, kindMask);
    try {
        for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
            const PContainerNode image = root.FindContainer(*path);
            const std::optional<unsigned> side = longerSideOf(*this, image);
            const bool wanted = side && (*side >= size || std::next(path) == paths.rend());
            if (wanted && decodeThumbnail(root, image, plane, orientationOfFile(root), progress))
                return true;
        }
    } catch (const std::exception&) {
        // A file without a usable thumbnail is no error.
    }
    return false;
}

bool TiffFileStruct::decodeThumbnail(const PContainerNode& root, const PContainerNode& image, PixelPlane& plane,
                                     unsigned defaultOrientation, ProgressData* progress) {
    if (hasEmbeddedJpeg(image)) {
        readEmbeddedJpeg(*this, image, plane, quint16(numberOr(image, "Orientation", defaultOrientation)), progress);
        return true;
    }
    if (!SetDirectory(image, defaultOrientation))
        return false;
    ReadImage(plane, progress);
    SmartPtr<cProfile> profile;
    LoadICCProfile(root, profile);
    plane.setProfile(profileOfPicture(profile, GetColorSpace()));
    return true;
}

} // namespace Nirax::Document::FileFormat
