// The program's own layered document format: snapshots of whole documents, with layers, masks, effects, selections,
// profiles and metadata, around one store of tiles that every snapshot shares. It also reads and writes flat pictures
// as a document of one layer. The product does not offer it yet (enabledNirax()); it is always built and tested.
#pragma once

#include "fileformat/FileFormatBase.h"

namespace Nirax::Document::FileFormat {

class FileFormatNirax : public FileFormatBase {
public:
    /// Registers the type of metadata values that hold a channel.
    FileFormatNirax();

    const char* Extension() const override { return "nirax"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "NIRAX Document (*.nirax)");
    }
    bool CanLoadFile(QIODevice* device) const override;
    Caps BaseCaps() const override { return Caps::fromInt(0x7FFFFFFF); }
    eFileType FileFormatType() const override { return eFileType::Nirax; }

    bool LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const override;
    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;

    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                           LostFeatures lost) const override;
    SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                     LostFeatures lost) const override;
    void FinalizeSaveOptions(SaveOptionsPtr& options, const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                             const shared_ptr<MetaData>& metaData) const override;
    void FinalizeSaveOptions(SaveOptionsPtr& options, const snapshots_t& snapshots,
                             const PixelPlane& plane) const override;
    bool Save(const SaveOptionsPtr& options, ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
