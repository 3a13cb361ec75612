// The format class of a raw reader that decodes its whole mosaic in one call and names its own colour matrices: the
// frame of RawFormat with the reader's SetCodec(), ReadImage(), SetMatrix(), resolution and previews plugged in.
// A reader provides
//
//     void SetCodec();
//     void ReadImage(PixelPlane& plane, ProgressData* progress);
//     void SetMatrix();
//     bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);
//     std::list<ISize> GetSizesOfImages(const PContainerNode& root);
//     bool GetImageInfo(ImageInfoStruct& info);   // on the reader just built, with its own metadata pass
//     RawResolution Resolution;
#pragma once

#include "fileformat/Orientation.h"
#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/RowMosaic.h"
#include "fileformat/raw/TiffRaw.h"

namespace Nirax::Document::FileFormat {

template <RawReader Reader>
class ReaderFormat : public RawFormat<Reader> {
protected:
    /// The reader's decoding of its whole mosaic. A reader of several layouts has a reader for each, and the format
    /// class chooses.
    virtual void readImage(Reader& reader, PixelPlane& mosaic, ProgressData* progress) const {
        reader.ReadImage(mosaic, progress);
    }

    void decode(Reader& reader, PContainerNode&, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override {
        reader.SetCodec();
        readImage(reader, mosaic, progress);
        if (factor > 1)
            reduceMosaic(mosaic, factor);
    }

    void develop(Reader& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const override {
        developMosaic(reader, plane, request, [&] { reader.SetMatrix(); });
    }

    bool imageFacts(Reader& reader, ImageInfoStruct& info) const override { return reader.GetImageInfo(info); }

    RawFileFacts fileFacts(const Reader& reader, const PContainerNode&) const override {
        RawFileFacts facts;
        facts.format = this->formatName();
        facts.xResolution = reader.Resolution.x;
        facts.yResolution = reader.Resolution.y;
        facts.resolutionUnit = reader.Resolution.unit;
        return facts;
    }

    std::list<ISize> previewSizes(Reader& reader, const PContainerNode& root) const override {
        return reader.GetSizesOfImages(root);
    }

    /// A preview that cannot be decoded fails with its reason, unless the raw data serve instead: then it counts as
    /// none.
    bool loadPreview(Reader& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                     ProgressData* progress) const override {
        if (!this->thumbnailFromRawData())
            return reader.LoadThumbnail(root, plane, size, progress);
        try {
            return reader.LoadThumbnail(root, plane, size, progress);
        } catch (const FileFormatError&) {
            return false;
        }
    }
};

} // namespace Nirax::Document::FileFormat
