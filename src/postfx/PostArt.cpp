#include "postfx/PostArt.h"

#include "base/Rounding.h"
#include "postfx/EffectPlanes.h"
#include "postfx/library/ZipModelTree.h"

namespace Nirax {

using namespace DataStorage;

namespace {

/// Calls the function of each effect that is on, in the option's order and with an equal share of the progress.
bool applyInOrder(const PostArtOption& option, ProgressData* progress, auto text, auto canvas, auto frame) {
    const ProgressDataIsolation range(progress);
    const auto step = [&](bool isApply, auto effect) {
        if (!isApply)
            return true;
        nextStep(progress, 1.0 / option.appliedCount());
        return effect();
    };
    return std::ranges::all_of(option.order, [&](int effect) {
        switch (effect) {
        case PostArtOption::Text: return step(option.sign.isApply, text);
        case PostArtOption::Canvas: return step(option.surf.isApply, canvas);
        case PostArtOption::Frame: return step(option.frame.isApply, frame);
        default: return false;
        }
    });
}

void scaleDown(PostSignOption& sign, double factor) {
    constexpr int smallestScale = 10;
    constexpr int smallestFont = 4;
    int& measure = sign.isImage ? sign.image.scale : sign.font.size;
    measure = roundTo(measure * factor);
    if (measure < (sign.isImage ? smallestScale : smallestFont))
        sign.isApply = false;
}

} // namespace

PostArt::PostArt() : m_tree(std::make_shared<ZipModelTree>()) {}

bool PostArt::OpenArchive(const QString& fileName) {
    return !fileName.isEmpty() && m_tree->open(fileName);
}

bool PostArt::MakePreview(const PostArtOption& option, IRect rect, ISize size, PixelPlane& plane,
                          ProgressData* progress) {
    if (option.appliedCount() == 0)
        return true;
    return applyInOrder(
        option, progress, [&] { return m_sign.MakePreview(option.sign, rect, size, plane, progress); },
        [&] { return m_surf.MakePreview(&tree(), option.surf, rect, size, plane, progress); },
        [&] { return m_frame.MakePreview(&tree(), option.frame, rect, size, plane, progress); });
}

bool PostArt::MakePresetPreview(const PostArtOption& option, ISize size, PixelPlane& plane, ProgressData* progress) {
    if (!PostArtOption::isValid(option.order))
        return true;
    PostArtOption reduced = option;
    reduced.surf.isApply = false;
    const double factor = double(std::max(plane.width(), plane.height())) / std::max(size.width, size.height);
    if (factor < 1)
        scaleDown(reduced.sign, factor);
    return MakeResult(reduced, plane.rect(), plane, plane, progress);
}

bool PostArt::MakeResult(const PostArtOption& option, IRect rect, const PixelPlane& source, PixelPlane& target,
                         ProgressData* progress) {
    if (option.appliedCount() == 0) {
        copyPart(source, target, rect);
        return true;
    }

    PixelPlane work = source;
    const auto handOn = [&](bool made) {
        if (made)
            copy(work, target, target.channelSet(), rect, rect.topLeft());
        return made;
    };
    return applyInOrder(
        option, progress, [&] { return handOn(m_sign.MakeResult(option.sign, rect, work, target, progress)); },
        [&] { return handOn(m_surf.MakeResult(&tree(), option.surf, rect, work, target, progress)); },
        [&] { return handOn(m_frame.MakeResult(&tree(), option.frame, rect, work, target, progress)); });
}

} // namespace Nirax
