// Lists the images that a TIFF-structured file holds, the best first.
#include "fileformat/tags/EmbeddedJpeg.h"
#include "fileformat/tags/TagsFileStruct.h"

#include <span>

namespace Nirax::Document::FileFormat {
namespace {

using ImageData = TagsFileStruct::ImageData_t;

constexpr unsigned jpegCompression = 6;
constexpr unsigned reducedSubfileType = 2;
constexpr char makerNotePreview[] = "/TMP/MakerNote/PreviewImage";

QVariant valueOf(const PContainerNode& directory, const char* name) {
    return directory.GetDataNode(name).GetValue();
}

/// 0 when the directory does not say.
unsigned statedKind(const PContainerNode& directory) {
    if (const QVariant kind = valueOf(directory, "NewSubfileType"); kind.isValid())
        return unsigned(std::abs(qint64(qint32(kind.toLongLong()))));
    if (const QVariant kind = valueOf(directory, "SubfileType"); kind.isValid())
        return kind.toUInt() == reducedSubfileType ? ImageKind::Reduced : ImageKind::FullSize;
    return 0;
}

/// The header is read where the file holds the stream, so that a length that stops short of it hides no image.
std::optional<ImageData> withJpegFacts(ImageData image, BaseReadWrite& file, const PContainerNode& directory) {
    const std::optional<ISize> size = embeddedJpegSize(file, directory, JpegSource::File);
    if (!size)
        return std::nullopt;
    image.width = unsigned(size->width);
    image.height = unsigned(size->height);
    image.compression = jpegCompression;
    image.offset = embeddedJpegOffset(directory);
    return image;
}

std::optional<ImageData> describe(BaseReadWrite& file, const PContainerNode& directory, const QByteArray& path) {
    ImageData image{.pageNumber = valueOf(directory, "PageNumber").toUInt(),
                    .path = path,
                    .compression = valueOf(directory, "Compression").toUInt(),
                    .kind = statedKind(directory),
                    .offset = directory.GetAttribute("IFD").toUInt()};
    const QVariant width = valueOf(directory, "ImageWidth"), height = valueOf(directory, "ImageLength");
    if (width.isValid() && height.isValid()) {
        image.width = width.toUInt();
        image.height = height.toUInt();
        if (const QVariant strip = valueOf(directory, "StripOffsets");
            strip.isValid() && image.compression == jpegCompression)
            image.offset = strip.toUInt();
        return image;
    }
    if (hasEmbeddedJpeg(directory))
        return withJpegFacts(image, file, directory);
    if (image.compression == 0 || image.offset == 0)
        return std::nullopt;
    image.kind = ImageKind::Sizeless;
    return image;
}

bool Greater(const ImageData& x, const ImageData& y) {
    using namespace ImageKind;
    const auto adjusted = [](unsigned kind) { return kind == 0 || kind == Mask ? kind | FullSize : kind; };
    const unsigned xKind = adjusted(x.kind), yKind = adjusted(y.kind);
    if ((xKind & yKind & FullSize) && x.pageNumber != y.pageNumber)
        return x.pageNumber < y.pageNumber;
    if (xKind == yKind)
        return quint64(x.width) * x.height > quint64(y.width) * y.height;
    return ((xKind & FullSize) && (yKind & (Reduced | Sizeless))) || ((xKind & Reduced) && (yKind & Sizeless));
}

/// Greater() is no strict weak order, which the standard algorithms need.
std::vector<ImageData> mergeSorted(std::span<const ImageData> images) {
    if (images.size() < 2)
        return {images.begin(), images.end()};
    const std::vector<ImageData> left = mergeSorted(images.first(images.size() / 2));
    const std::vector<ImageData> right = mergeSorted(images.subspan(images.size() / 2));
    std::vector<ImageData> merged;
    for (auto l = left.begin(), r = right.begin(); merged.size() < images.size();)
        merged.push_back(l == left.end() || (r != right.end() && Greater(*r, *l)) ? *r++ : *l++);
    return merged;
}

} // namespace

std::vector<ImageData> TagsFileStruct::GetImageDataList(const PContainerNode& root) {
    std::vector<ImageData> images;
    const auto add = [&](std::optional<ImageData> image, unsigned defaultKind) {
        if (!image)
            return;
        image->kind = image->kind != 0 ? image->kind : defaultKind;
        images.push_back(*image);
    };
    const PContainerNode chain = root.GetSubContainer("TMP");
    for (const PContainerNode& directory : chain->containers) {
        if (!directory.Name().startsWith("IFD"))
            continue;
        const QByteArray path = "/TMP/" + directory.Name();
        for (const PContainerNode& child : directory->containers)
            if (child.Name().startsWith("SubIFD"))
                add(describe(*this, child, path + '/' + child.Name()), ImageKind::FullSize);
        add(describe(*this, directory, path), 0);
    }
    add(withJpegFacts({.path = makerNotePreview}, *this, root.FindContainer(makerNotePreview)), ImageKind::Reduced);

    images = mergeSorted(images);
    for (ImageData& image : images) {
        const bool likeBest = image.width == images.front().width && image.height == images.front().height;
        if (image.kind == 0)
            image.kind = likeBest ? ImageKind::FullSize : ImageKind::Reduced;
    }
    return images;
}

std::list<QByteArray> TagsFileStruct::GetListOfImages(const PContainerNode& root, unsigned kindMask) {
    std::list<QByteArray> paths;
    for (const ImageData& image : GetImageDataList(root))
        if (image.kind & kindMask)
            paths.push_back(image.path);
    return paths;
}

std::list<ISize> TagsFileStruct::GetSizesOfImages(const PContainerNode& root, unsigned kindMask) {
    std::list<ISize> sizes;
    for (const ImageData& image : GetImageDataList(root))
        if (image.kind & kindMask)
            sizes.emplace_back(int(image.width), int(image.height));
    return sizes;
}

} // namespace Nirax::Document::FileFormat
