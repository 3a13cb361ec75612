// What the segments of a stream tell: the node tree, orientation, resolution, profile and thumbnail.
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/Orientation.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

void addComments(PContainerNode root, const QStringList& comments) {
    PContainerNode text = root.GetOrCreateContainer("TMP").GetOrCreateContainer("TEXT");
    constexpr qsizetype mostKept = 1024; // Each is compared with all before it.
    for (qsizetype i = 0; i < std::min(comments.size(), mostKept); ++i)
        text.AddNode(PDataNode(QByteArray::number(i), comments[i]));
}

void takeResolution(const PContainerNode& directory, Resolution& resolution) {
    const auto value = [&](const char* name) { return directory.GetDataNode(name).GetValue(); };
    const Resolution stated{value("XResolution").toDouble(), value("YResolution").toDouble(),
                            Resolution::Unit(value("ResolutionUnit").toInt())};
    if ((stated.unit == Resolution::Inch || stated.unit == Resolution::Centimetre) && stated.x > 0 && stated.y > 0)
        resolution = stated;
}

/// Both landscape or both portrait; a square suits either.
bool lieAlike(const ISize& a, const ISize& b) {
    return (a.width >= a.height && b.width >= b.height) || (a.width <= a.height && b.width <= b.height);
}

/// Hands the Exif thumbnail, with its header read, to `use`. False when it is missing, damaged or lies otherwise.
bool withThumbnail(const PContainerNode& root, const ISize& picture, const std::function<bool(JpegFileStruct&)>& use) {
    const QByteArray bytes = root.FindContainer("/TMP/IFD1").GetDataNode(thumbnailNodeName).GetValue().toByteArray();
    if (bytes.isEmpty())
        return false;
    try {
        MemoryDevice device(bytes);
        JpegFileStruct thumbnail(&device.buffer, true);
        thumbnail.ReadHeader(true, false);
        return lieAlike(picture, thumbnail.StoredSize()) && use(thumbnail);
    } catch (const std::exception&) {
        return false;
    }
}

bool loadProfile(const QByteArray& bytes, SmartPtr<cProfile>& profile) {
    profile = profileFromBytes(bytes);
    return bool(profile);
}

} // namespace

bool JpegFileStruct::GetImageInfo(ImageInfoStruct& info) {
    ReadMetaData({});
    info.width = int(Width());
    info.height = int(Height());
    if (swapsSides(m_orientation))
        std::swap(info.width, info.height);
    info.bitsPerSample = 8;
    info.channelCount = m_decompressor->num_components;
    info.colorSpace = OutputColorSpace();
    return info.width != 0 && info.height != 0;
}

void JpegFileStruct::GetResolution() {
    // JFIF codes its units one lower than TIFF; its 0 gives only the shape of a pixel.
    const auto unit = Resolution::Unit(m_decompressor->density_unit + 1);
    if (unit == Resolution::Inch || unit == Resolution::Centimetre)
        m_resolution = {double(m_decompressor->X_density), double(m_decompressor->Y_density), unit};
    else
        m_resolution = Resolution::ofScreen();
}

bool JpegFileStruct::ReadMetaData(PContainerNode root) {
    const JpegSegments& segments = m_source->segments;
    bool found = !segments.comments.isEmpty();
    if (found)
        addComments(root, segments.comments);
    if (!segments.exif.isEmpty()) {
        MemoryDevice device(segments.exif);
        found |= TagsFileStruct(&device.buffer, bigEndian).ReadMetaData(root);
        const PContainerNode first = root.FindContainer("/TMP/IFD0");
        if (const PDataNode orientation = first.GetDataNode("Orientation"); !orientation.IsEmpty())
            m_orientation = quint16(orientation.GetValue().toUInt());
        takeResolution(first, m_resolution);
    }
    if (const QByteArray iptc = segments.iptc(); !iptc.isEmpty())
        found |= TagsFileStruct::ParseIPTC(root, iptc);
    if (!segments.xmp.isEmpty())
        found |= TagsFileStruct::ParseXMP(root, segments.xmp.constData(), unsigned(segments.xmp.size()));
    return found;
}

bool JpegFileStruct::LoadExifICCProfile(PContainerNode root, SmartPtr<cProfile>& profile) const {
    const PDataNode node = root.FindContainer("/EXIF").GetDataNode("InterColorProfile");
    return !node.IsEmpty() && loadProfile(node.GetValue().toByteArray(), profile);
}

bool JpegFileStruct::LoadICCProfile(SmartPtr<cProfile>& profile) const {
    const QByteArrayList& chunks = m_source->segments.iccChunks;
    return !chunks.isEmpty() && loadProfile(chunks.join(), profile);
}

bool JpegFileStruct::LoadThumbnail(PContainerNode root, PixelPlane& plane, unsigned minSide,
                                   ProgressData* progress) const {
    return withThumbnail(root, StoredSize(), [&](JpegFileStruct& thumbnail) {
        if (std::max(thumbnail.Width(), thumbnail.Height()) < minSide)
            return false;
        thumbnail.ReadScaledImage(plane, 1, false, m_orientation, progress);
        return true;
    });
}

std::list<ISize> JpegFileStruct::GetSizesOfImages(PContainerNode root) const {
    std::list<ISize> sizes{StoredSize()};
    withThumbnail(root, StoredSize(), [&](JpegFileStruct& thumbnail) {
        sizes.push_back(thumbnail.StoredSize());
        return true;
    });
    return sizes;
}

} // namespace Nirax::Document::FileFormat
