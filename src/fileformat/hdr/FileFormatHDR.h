// Radiance pictures: RGB of a high dynamic range, which is mapped into 0 to 1 on loading. A registry owns it.
#pragma once

#include "fileformat/FlatFormat.h"
#include "fileformat/hdr/FileSaveOptionsHDR.h"

namespace Nirax::Document::FileFormat {

class FileFormatHDR : public FlatFormatWith<FileSaveOptionsHDR> {
public:
    const char* Extension() const override { return "hdr"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "High Dynamic Range Image File (*.hdr)");
    }
    Caps BaseCaps() const override { return eBaseCaps::Save; }
    unsigned MaxImageDimension() const override { return std::numeric_limits<qint16>::max(); }
    eFileType FileFormatType() const override { return eFileType::HDR; }

    ColorSpace TrueColorSpace(ColorSpace) const override { return ColorSpace::RGB; }
    ChannelType TrueChannelType(ChannelType) const override { return ChannelType::Float; }
    ChannelSet TrueChannelSet(const ChannelSet&) const override { return standardChannels(ColorSpace::RGB, true); }

    bool CanLoadFile(QIODevice* device) const override;
    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;
    bool Save(const SaveOptionsPtr& record, ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
