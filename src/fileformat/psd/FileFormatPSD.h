// Layered-format files, read and written as flat pictures: the composite with its transparency, profile and
// resolution. The large variant differs in its name, its greatest size and the version it writes.
#pragma once

#include "fileformat/FlatFormat.h"
#include "fileformat/psd/FileSaveOptionsPSD.h"

namespace Nirax::Document::FileFormat {

class FileFormatPSD : public FlatFormat {
public:
    int Priority() const override { return 0; }
    const char* Extension() const override { return "psd"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Photoshop Format (*.psd)");
    }
    Caps BaseCaps() const override {
        return eBaseCaps::Save | eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif | eBaseCaps::Layers;
    }
    unsigned MaxImageDimension() const override { return 30000; }
    eFileType FileFormatType() const override { return eFileType::PSD; }
    /// The version that saving writes.
    virtual quint16 Version() const { return 1; }

    // Records of the version above.
    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                           LostFeatures lost) const override;
    SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                     LostFeatures lost) const override;

    ColorSpace TrueColorSpace(ColorSpace space) const override;
    ChannelType TrueChannelType(ChannelType type) const override;
    ChannelSet TrueChannelSet(const ChannelSet& channels) const override;

    bool CanLoadFile(QIODevice* device) const override;
    /// A document with a text layer counts as layered when text layers are read back, so that a lone text layer
    /// keeps its text instead of being saved flat.
    void CollectFeatures(const snapshots_t& snapshots, const PixelPlane& plane, Caps& caps,
                         LostFeatures& lost) const override;
    /// The program's own metadata is lost, except for guides, which the file keeps.
    void CollectFeatures(const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                         const shared_ptr<MetaData>& metaData, Caps& caps, LostFeatures& lost) const override;
    /// The layers of the file as a document; a file without layers gives a locked background of its composite.
    bool LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const override;
    /// Takes the layers of the current snapshot: saved when the document has more than one, or a text layer.
    void FinalizeSaveOptions(SaveOptionsPtr& options, const snapshots_t& snapshots,
                             const PixelPlane& plane) const override;
    /// A picture with transparency also gets the one layer record that shows it.
    void FinalizeSaveOptions(SaveOptionsPtr& options, const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                             const shared_ptr<MetaData>& metaData) const override;
    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    /// The picture's size and, when the file has one of at most 160 pixels a side, its thumbnail resource's.
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;
    /// From the thumbnail resource when it is large enough, else from the composite.
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;
    bool Save(const SaveOptionsPtr& record, ProgressData* progress) const override;

private:
    /// Says so when the picture read was the placeholder that a file stores in place of its composite, or when the
    /// picture made from its layers in its place may lack part of the picture.
    void warnAboutComposite(bool placeholderRead, bool composedInPart) const;
};

class FileFormatPSB : public FileFormatPSD {
public:
    const char* Extension() const override { return "psb"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Large Document Photoshop Format (*.psb)");
    }
    unsigned MaxImageDimension() const override { return 300000; }
    eFileType FileFormatType() const override { return eFileType::PSB; }
    quint16 Version() const override { return 2; }
};

} // namespace Nirax::Document::FileFormat
