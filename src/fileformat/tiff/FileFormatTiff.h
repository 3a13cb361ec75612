// The TIFF entry of the format registry. Every operation builds and drops a TiffFileStruct of its own.
#pragma once

#include "fileformat/FlatFormat.h"

namespace Nirax::Document::FileFormat {

class FileFormatTiff : public FlatFormat {
public:
    const char* Extension() const override { return "tif"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Tagged Image File Format (*.tif *.tiff)");
    }
    eFileType FileFormatType() const override { return eFileType::Tiff; }
    Caps BaseCaps() const override { return eBaseCaps::Save | eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif; }

    /// A file must also be named like a TIFF file, since most camera raw files have the same signature.
    bool CanLoadFile(QIODevice* device) const override;

    ColorSpace TrueColorSpace(ColorSpace space) const override;
    ChannelType TrueChannelType(ChannelType type) const override;
    ChannelSet TrueChannelSet(const ChannelSet& channels) const override;

    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;

    /// Loads the file's first transparency mask that has the size of `mask`.
    bool LoadMask(QIODevice* device, SharedPtr<DataChannel>& mask) const override;

    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                           LostFeatures lost) const override;
    SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                     LostFeatures lost) const override;
    bool Save(const SaveOptionsPtr& options, ProgressData* progress) const override;

private:
    /// Runs an operation that may also fail without a reason.
    bool attempt(const std::function<bool()>& operation) const;
};

} // namespace Nirax::Document::FileFormat
