// PNG files: flat Gray or RGB pictures of 8 or 16 bits, with transparency and a profile. A registry owns it.
#pragma once

#include "fileformat/FlatFormat.h"
#include "fileformat/png/FileSaveOptionsPNG.h"

namespace Nirax::Document::FileFormat {

class FileFormatPNG : public FlatFormatWith<FileSaveOptionsPNG> {
public:
    const char* Extension() const override { return "png"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Portable Network Graphics (*.png)");
    }
    Caps BaseCaps() const override { return eBaseCaps::Save | eBaseCaps::Alpha | eBaseCaps::Profile; }
    eFileType FileFormatType() const override { return eFileType::PNG; }

    ColorSpace TrueColorSpace(ColorSpace space) const override {
        return space == ColorSpace::Gray ? space : ColorSpace::RGB;
    }
    ChannelType TrueChannelType(ChannelType type) const override {
        return type == ChannelType::UInt16 ? type : ChannelType::UInt8;
    }
    ChannelSet TrueChannelSet(const ChannelSet& channels) const override {
        return standardChannels(TrueColorSpace(channels.colorSpace()), true);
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
