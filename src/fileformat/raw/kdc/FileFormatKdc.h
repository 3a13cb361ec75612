// The Kodak raw entry of the format registry: read only. Every request builds its own KdcFileStruct.
#pragma once

#include "fileformat/raw/ReaderFormat.h"
#include "fileformat/raw/kdc/KdcFileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatKdc : public ReaderFormat<KdcFileStruct> {
public:
    const char* Extension() const override { return "kdc"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Kodak raw format(*.kdc)");
    }
    eFileType FileFormatType() const override { return eFileType::Kdc; }
    Caps BaseCaps() const override { return {}; }

protected:
    const char* className() const override { return "FileFormatKdc"; }
    /// A TIFF header whose first directory points to Kodak's private directory.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "KDC"; }
};

} // namespace Nirax::Document::FileFormat
