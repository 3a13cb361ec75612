// The Fujifilm raw entry of the format registry: read only. Every request builds its own RafFileStruct.
#pragma once

#include "fileformat/raw/ReaderFormat.h"
#include "fileformat/raw/raf/RafFileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatRaf : public ReaderFormat<RafFileStruct> {
public:
    const char* Extension() const override { return "raf"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Fujifilm raw format(*.raf)");
    }
    eFileType FileFormatType() const override { return eFileType::Raf; }

protected:
    const char* className() const override { return "FileFormatRaf"; }
    /// "FUJIFILM" at the start.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "RAF"; }

    /// The reader of the sensor's layout.
    void readImage(RafFileStruct& reader, PixelPlane& mosaic, ProgressData* progress) const override;
    /// The sensor that is stored a quarter turn round is turned upright before the file's own orientation.
    void develop(RafFileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override;
    /// The diagonal and EXR layouts split the demosaicing's share with their turn by 45 degrees.
    DevelopWeights weights(const RafFileStruct& reader) const override;
    ISize storedSize(const RafFileStruct& reader) const override { return reader.StoredSize(); }
    ISize displayedSize(const RafFileStruct& reader) const override { return reader.DisplayedSize(); }
};

/// The Exif orientation of turning by `first` and then by `second`.
unsigned short composeOrientations(unsigned short first, unsigned short second);

} // namespace Nirax::Document::FileFormat
