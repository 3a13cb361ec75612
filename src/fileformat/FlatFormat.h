// What the formats of one flat picture have in common. Like every format they serve one thread at a time.
#pragma once

#include "fileformat/FileFormatBase.h"
#include "fileformat/Orientation.h"
#include "fileformat/PlaneRows.h"

namespace Nirax::Document::FileFormat {

/// The longer side of the preview that comes with a load.
inline constexpr int previewSize = 256;

/// Renders the plane, whose colours the profile describes, with a longer side of at most `size`.
bool renderThumbnail(QImage& image, PixelPlane plane, const SmartPtr<cProfile>& profile, unsigned size);

/// Reads the picture of an open file and, where one is wanted, its preview in the same pass, and turns both as the
/// Exif orientation code says.
template <class File>
void readWithPreview(File& file, PixelPlane& plane, const SmartPtr<cProfile>& profile, QImage* preview,
                     ProgressData* progress, unsigned short orientation = Orientation::AsStored) {
    if (preview) {
        PixelPlane reduced;
        file.ReadImage(plane, reduced, TwoMaxThumbnailSize, progress);
        Rotate(reduced, orientation);
        renderThumbnail(*preview, reduced, profile, previewSize);
    } else {
        file.ReadImage(plane, progress);
    }
    Rotate(plane, orientation);
    CheckMonotone(plane);
}

/// Reads no more of an open file's picture than a thumbnail of that size needs. Whether it could be drawn.
template <class File>
bool readThumbnail(File& file, const ISize& picture, const SmartPtr<cProfile>& profile, QImage& image, unsigned size,
                   ProgressData* progress, unsigned short orientation = Orientation::AsStored) {
    PixelPlane reduced;
    file.ReadScaledImage(reduced, reductionFactor(picture, size), progress);
    Rotate(reduced, orientation);
    return renderThumbnail(image, reduced, profile, size);
}

class FlatFormat : public FileFormatBase {
public:
    /// The one size that GetImageInfo() gives.
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;

protected:
    /// Opens a device that cannot be read yet. A null device fails without a text.
    bool makeReadable(QIODevice* device) const;
    /// The same, leaving the error text as it was also when the device cannot be opened.
    static bool openReadable(QIODevice* device);
    /// The same for a format that seeks while reading: a sequential device fails.
    bool makeSeekable(QIODevice* device) const;

    /// Whether the device, made readable and left at its start, begins with these bytes.
    bool hasSignature(QIODevice* device, QByteArrayView signature) const;

    /// Runs a reading operation, guarded, on a file of this format.
    bool reading(QIODevice* device, const char* operation, const std::function<void()>& body) const {
        return CanLoadFile(device) && guarded(operation, body);
    }
    bool reading(QIODevice* device, const std::function<void()>& body) const { return reading(device, nullptr, body); }
};

/// A flat format that saves with records of the class `Options`.
template <class Options>
class FlatFormatWith : public FlatFormat {
public:
    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                           LostFeatures lost) const override {
        return makeSmart<Options>(this, space, type, caps, lost);
    }
    SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                     LostFeatures lost) const override {
        return makeSmart<Options>(this, space, type, caps, lost);
    }

protected:
    /// Throws for a record that another format made.
    static const Options& own(const SaveOptionsPtr& options) { return dynamic_cast<const Options&>(*options); }
};

} // namespace Nirax::Document::FileFormat
