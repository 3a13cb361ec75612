// The Mamiya/Leaf raw entry of the format registry: read only. Every request builds its own MosFileStruct.
#pragma once

#include "fileformat/raw/ReaderFormat.h"
#include "fileformat/raw/mos/MosFileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatMos : public ReaderFormat<MosFileStruct> {
public:
    const char* Extension() const override { return "mos"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Mamiya RAW format(*.mos)");
    }
    eFileType FileFormatType() const override { return eFileType::Mos; }

protected:
    const char* className() const override { return "FileFormatMos"; }
    /// A TIFF header whose first directory holds Leaf's maker note.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "MOS"; }
};

} // namespace Nirax::Document::FileFormat
