// Everything that one save needs: the picture, where it goes, and what the user chose to keep. Each writable format
// derives its record from it. It is a plain value: it owns no widget, and a worker may make, copy, save and drop it.
// A panel on the widget side may edit it on the GUI thread before the save; one thread at a time uses a record.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "fileformat/FormatTypes.h"
#include "metadata/MetaData.h"

class QIODevice;

namespace Nirax::Document::FileFormat {

class FileFormatBase;

class FileSaveOptionsBase : public RefCounted<MultiThreadedLocks> {
public:
    FileSaveOptionsBase(const FileFormatBase* writer, Caps imageCaps, LostFeatures lostFeatures)
        : caps(imageCaps), lost(lostFeatures), format(writer) {}

    /// Marks as lost exactly those features that the picture has and that are not kept.
    virtual LostFeatures OptionsToLostFeatures();

    /// Whether the picture has the feature and the user may choose to keep it.
    bool Offers(eBaseCaps feature) const { return caps.testFlag(feature) && !unstorable.testFlag(feature); }
    /// Whether the feature is offered and the user keeps it.
    bool Keeps(eBaseCaps feature) const { return Offers(feature) && used.testFlag(feature); }

    void SetUsedAlpha(bool on) { used.setFlag(eBaseCaps::Alpha, on); }
    void SetUsedProfile(bool on) { used.setFlag(eBaseCaps::Profile, on); }
    void SetUsedExif(bool on) { used.setFlag(eBaseCaps::Exif, on); }
    void SetUsedSnapshots(bool on) { used.setFlag(eBaseCaps::Snapshots, on); }
    void SetUsedLayers(bool on) { used.setFlag(eBaseCaps::Layers, on); }
    void SetUsedNiraxSpecific(bool on) { used.setFlag(eBaseCaps::NiraxSpecific, on); }

    Caps caps;       ///< What the picture has.
    Caps used;       ///< What the user keeps, whether or not the picture has it.
    Caps unstorable; ///< What the format keeps of other pictures, but cannot of this one.
    LostFeatures lost;
    PixelPlane plane;
    shared_ptr<MetaData> metaData; ///< May be null.
    const FileFormatBase* format;  ///< Belongs to a registry, which must outlive the save.
    QString fileName;
    QIODevice* device = nullptr; ///< Where the format writes. When null, the registry opens a file for fileName.
};

using SaveOptionsPtr = SmartPtr<FileSaveOptionsBase>;

} // namespace Nirax::Document::FileFormat
