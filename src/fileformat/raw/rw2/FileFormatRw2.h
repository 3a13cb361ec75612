// The Panasonic raw entry of the format registry (extensions rw2 and raw): read only. Every request builds its own
// Rw2FileStruct.
#pragma once

#include "fileformat/raw/ReaderFormat.h"
#include "fileformat/raw/rw2/Rw2FileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatRw2 : public ReaderFormat<Rw2FileStruct> {
public:
    const char* Extension() const override { return "rw2"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Panasonic raw format(*.rw2 *.raw)");
    }
    eFileType FileFormatType() const override { return eFileType::Rw2; }

protected:
    const char* className() const override { return "FileFormatRw2"; }
    /// "IIU" and a zero byte, or "MM", a zero byte and "U".
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "RW2"; }
    /// Without a stored preview, a thumbnail, that of a load too, is developed from the raw data at half size.
    int thumbnailFactor(const Rw2FileStruct&, unsigned) const override { return 2; }
    /// Without a stored picture, the size of the one developed from the raw data, before it is turned upright.
    std::list<ISize> previewSizes(Rw2FileStruct& reader, const PContainerNode& root) const override {
        std::list<ISize> sizes = ReaderFormat::previewSizes(reader, root);
        if (sizes.empty())
            sizes.emplace_back(int(reader.Width / 2), int(reader.Height / 2));
        return sizes;
    }
    /// At half size the cells of the mosaic are read as pixels.
    void decode(Rw2FileStruct& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override {
        if (factor != 2) {
            ReaderFormat::decode(reader, root, mosaic, factor, progress);
            return;
        }
        reader.SetCodec();
        reader.ReadScaledImage(mosaic, progress);
    }
    /// The half-size read stays a picture of its colours: it is given no Alpha.
    void develop(Rw2FileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override {
        request.opaque = request.factor != 2;
        ReaderFormat::develop(reader, root, plane, request);
    }
    bool previewFromRawData() const override { return true; }
    /// The black levels of the full read, estimated where the file states none, so that the half-size read does not
    /// estimate its own. Only they: the load's reader has its size turned upright.
    void carryToPreview(const Rw2FileStruct& loaded, Rw2FileStruct& preview) const override {
        preview.BlackLevel = loaded.BlackLevel;
    }
    bool thumbnailFromRawData() const override { return true; }
};

} // namespace Nirax::Document::FileFormat
