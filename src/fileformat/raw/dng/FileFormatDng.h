// The DNG entry of the format registry: read only. Every request builds its own DngFileStruct; the object keeps
// nothing between calls but its error text.
#pragma once

#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/dng/DngFileStruct.h"

#include <string_view>

namespace Nirax::Document::FileFormat {

class FileFormatDng : public RawFormat<DngFileStruct> {
public:
    const char* Extension() const override { return "dng"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Adobe Digital Negative(*.dng)");
    }
    eFileType FileFormatType() const override { return eFileType::Dng; }

protected:
    const char* className() const override { return "FileFormatDng"; }
    /// A TIFF header whose first directory holds DNGVersion.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "DNG"; }
    /// A full load that fails by a standard exception says that the file is damaged.
    bool standardErrorIsDamage(const char* operation) const override {
        return operation && std::string_view(operation) == "LoadPlane";
    }

    void decode(DngFileStruct& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override;
    void develop(DngFileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override;
    DevelopWeights weights(const DngFileStruct& reader) const override;
    /// Alpha, the colours and the tone curve, then the rows that were not read, in black, to the size `whole`, and
    /// the turn upright; the linear picture into the raw data where they are asked for.
    void finishPicture(DngFileStruct& reader, PixelPlane& plane, DevelopRequest& request, ISize whole) const;
    RawFileFacts fileFacts(const DngFileStruct& reader, const PContainerNode& root) const override;
    /// The size of the developed picture, as the image facts and the metadata give it: stretched by DefaultScale (a
    /// diagonal lattice turned onto a square grid), and upright.
    ISize displayedSize(const DngFileStruct& reader) const override;
    /// The reduced decoding takes every layout, data of two samples a site in their stored pixels: each reduced pixel
    /// holds the colours of its block, and is neither turned by 45 degrees nor stretched.
    bool decodesReduced(const DngFileStruct&) const override { return true; }
    /// A thumbnail without a stored preview large enough is always decoded at half the size (a quarter of the width
    /// for staggered sites), whatever the size asked for.
    int thumbnailFactor(const DngFileStruct&, unsigned) const override { return 2; }
    bool thumbnailFromRawData() const override { return true; }
    std::list<ISize> previewSizes(DngFileStruct& reader, const PContainerNode& root) const override;
    bool loadPreview(DngFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                     ProgressData* progress) const override;
    /// A stored preview large enough is the thumbnail: where it cannot be read there is none.
    bool previewChosen(DngFileStruct& reader, const PContainerNode& root, unsigned size) const override;
};

} // namespace Nirax::Document::FileFormat
