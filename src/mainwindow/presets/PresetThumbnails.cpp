#include "mainwindow/presets/PresetThumbnails.h"

#include "base/Parallel.h"
#include "datastorage/color/QImageBridge.h"
#include "effect/VirnFilter.h"
#include "mainwindow/panels/VirnUI.h"
#include "picture/WorkingImage.h"
#include "postfxui/PostArtUI.h"

namespace Nirax {
using namespace DataStorage;

namespace {

/// The effect leaves out a sharpening that is finer than a pixel. Rendered at its own size, a thumbnail would lack the
/// lines that tell the presets apart.
constexpr double renderedMegaPixels = 0.2;

/// Enough for a dense screen at the largest interface scale.
constexpr int thumbnailSide = 320;

} // namespace

PresetThumbnails::PresetThumbnails() {
    // The queued signal carries copies of the thumbnail and its numbers, which only the GUI thread reads and frees.
    connect(this, &PresetThumbnails::rendered, this, &PresetThumbnails::accept, Qt::QueuedConnection);
}

void PresetThumbnails::setPicture(const PixelPlane& picture) {
    cancel();
    m_picture = picture;
    m_pictureSize = picture.size();
    ++m_pictureNumber;
    m_thumbnails.clear();
    makeMissing();
}

void PresetThumbnails::setPresets(const QList<BasePreset>& presets) {
    cancel();
    m_presets = presets;
    m_thumbnails.removeIf(
        [&](const auto& entry) { return !std::ranges::count(presets, entry.key(), &BasePreset::id); });
    makeMissing();
}

void PresetThumbnails::cancel() {
    m_stop.stopFlag = true;
    wait();
}

void PresetThumbnails::makeMissing() {
    m_missing = m_presets;
    m_missing.removeIf([this](const BasePreset& preset) { return m_thumbnails.contains(preset.id); });
    if (m_picture.isEmpty() || m_missing.isEmpty())
        return;
    m_stop.stopFlag = false;
    progress().reset();
    start(LowPriority);
}

void PresetThumbnails::accept(int pictureNumber, int presetId, const QImage& thumbnail) {
    if (pictureNumber != m_pictureNumber)
        return;
    m_thumbnails.insert(presetId, thumbnail);
    emit thumbnailMade(presetId);
}

bool PresetThumbnails::work() {
    // Rounding can leave a reduced picture just over the limit, so its size does not tell by itself.
    if (m_picture.size() == m_pictureSize && !toWorkingImage(m_picture, renderedMegaPixels, &m_stop))
        return false;

    const auto make = [this](int index) {
        const BasePreset& preset = m_missing.at(index);
        if (const QImage image = render(preset); !image.isNull())
            emit rendered(m_pictureNumber, preset.id, image);
    };
    // The other half of the cores is left to the preview, which starts at the same moment.
    parallelFor(int(m_missing.size()), make, std::max(Nirax::idealThreadCount() / 2, 1));
    return true;
}

QImage PresetThumbnails::render(const BasePreset& preset) {
    VirnOption option;
    VirnUI::fromPresetTo(preset, option);
    PixelPlane plane = m_picture;
    if (!VirnFilter::FilterCore(nullptr, option, plane.rect(), plane, plane, &m_stop))
        return {};

    PostArtOption decoration;
    PostArtUI::fromPresetTo(preset, decoration);
    if (!PostArt(*m_host).MakePresetPreview(decoration, m_pictureSize, plane, &m_stop))
        return {};

    QImage image;
    if (!DataStorage2QImage(image, plane, true))
        return {};
    return image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Nirax
