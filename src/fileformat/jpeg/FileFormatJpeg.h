// JPEG files: flat 8-bit Gray, RGB or CMYK pictures with a profile, Exif and IPTC. A registry owns it.
#pragma once

#include "fileformat/FlatFormat.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"

namespace Nirax::Document::FileFormat {

class FileFormatJpeg : public FlatFormatWith<FileSaveOptionsJpeg> {
public:
    const char* Extension() const override { return "jpg"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Joint Photographic Experts Group (*.jpg *.jpeg)");
    }
    Caps BaseCaps() const override { return eBaseCaps::Save | eBaseCaps::Profile | eBaseCaps::Exif; }
    unsigned MaxImageDimension() const override { return 0xFFFF; }
    eFileType FileFormatType() const override { return eFileType::Jpeg; }

    ColorSpace TrueColorSpace(ColorSpace space) const override {
        return space == ColorSpace::Gray || space == ColorSpace::CMYK ? space : ColorSpace::RGB;
    }
    ChannelType TrueChannelType(ChannelType) const override { return ChannelType::UInt8; }
    ChannelSet TrueChannelSet(const ChannelSet& channels) const override {
        return standardChannels(TrueColorSpace(channels.colorSpace()), false);
    }

    bool CanLoadFile(QIODevice* device) const override;
    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;
    bool Save(const SaveOptionsPtr& record, ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
