// Windows bitmaps: flat 8-bit Gray or RGB pictures, the latter with transparency. A registry owns it.
#pragma once

#include "fileformat/FlatFormat.h"
#include "fileformat/bmp/FileSaveOptionsBMP.h"

namespace Nirax::Document::FileFormat {

class FileFormatBMP : public FlatFormatWith<FileSaveOptionsBMP> {
public:
    const char* Extension() const override { return "bmp"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Windows Bitmap (*.bmp)");
    }
    Caps BaseCaps() const override { return eBaseCaps::Save | eBaseCaps::Alpha; }
    unsigned MaxImageDimension() const override { return std::numeric_limits<qint32>::max(); }
    eFileType FileFormatType() const override { return eFileType::BMP; }

    ColorSpace TrueColorSpace(ColorSpace space) const override {
        return space == ColorSpace::Gray ? space : ColorSpace::RGB;
    }
    ChannelType TrueChannelType(ChannelType) const override { return ChannelType::UInt8; }
    ChannelSet TrueChannelSet(const ChannelSet& channels) const override {
        const ColorSpace space = TrueColorSpace(channels.colorSpace());
        return standardChannels(space, space == ColorSpace::RGB);
    }

    bool CanLoadFile(QIODevice* device) const override;
    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;
    bool Save(const SaveOptionsPtr& record, ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
