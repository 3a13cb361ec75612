// Keeps a small rendering of one picture for each preset, and makes the missing ones in the background. The preset
// panel owns it; GUI thread.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "picture/Worker.h"
#include "postfx/PostArt.h"
#include "settings/BasePreset.h"

#include <QHash>
#include <QImage>

namespace Nirax {

class PresetThumbnails : public Worker {
    Q_OBJECT

public:
    PresetThumbnails();
    ~PresetThumbnails() override { cancel(); }

    /// Frames take their textures from the library of this host; without one, only from files. Call it before
    /// setPicture().
    void shareLibrary(const PostArt& host) { m_host = std::make_unique<PostArt>(host); }

    /// Takes a snapshot of a working image, which may be empty.
    void setPicture(const DataStorage::PixelPlane& picture);

    /// Presets are told apart by their ids.
    void setPresets(const QList<BasePreset>& presets);

    /// Null while it is being made, and when it cannot be made.
    QImage thumbnail(int presetId) const { return m_thumbnails.value(presetId); }

signals:
    void thumbnailMade(int presetId);
    /// From the workers to the object itself, which takes the thumbnail on the GUI thread.
    void rendered(int pictureNumber, int presetId, const QImage& thumbnail);

private:
    void cancel();
    void makeMissing();
    void accept(int pictureNumber, int presetId, const QImage& thumbnail);

    // On the workers.
    bool work() override;
    QImage render(const BasePreset& preset);

    QList<BasePreset> m_presets;
    QHash<int, QImage> m_thumbnails;

    // Changed only while the thread rests.
    DataStorage::PixelPlane m_picture;
    ISize m_pictureSize; ///< As it was given: the first job reduces m_picture.
    int m_pictureNumber = 0;
    QList<BasePreset> m_missing;
    std::unique_ptr<const PostArt> m_host = std::make_unique<PostArt>(); ///< Each thumbnail renders with a copy.

    DataStorage::ProgressData m_stop{/*frozen*/ true}; ///< Shared by all renderings of a job.
};

} // namespace Nirax
