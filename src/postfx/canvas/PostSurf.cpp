#include "postfx/canvas/PostSurf.h"

#include "postfx/EffectPlanes.h"
#include "postfx/canvas/Relief.h"
#include "postfx/canvas/Shading.h"
#include "postfx/canvas/SurfFields.h"
#include "postfx/library/PictureUrl.h"

namespace Nirax {

using namespace DataStorage;

bool PostSurf::MakePreview(const ZipModelTree* library, const PostSurfOption& option, IRect rect, ISize imageSize,
                           PixelPlane& plane, ProgressData* progress) {
    if (!option.isApply)
        return true;
    const ProgressDataIsolation isolation(progress);
    const double loading = option.texture.url != m_textureUrl ? 0.2 : 0;
    nextStep(progress, loading);
    if (!isRgb(plane) || !loadTexture(library, option.texture.url))
        return false;

    nextStep(progress, 1 - loading);
    const ProgressDataIsolation afterLoading(progress);
    // The preview's shading takes the normals with it, in two units.
    const IPoint origin = plane.size() == imageSize ? IPoint() : rect.topLeft();
    const PixelPlane normals = reliefNormals(m_texture, option.texture, imageSize, {origin, plane.size()}, 0, progress);
    nextStep(progress, 2.0 / phaseUnits(option.texture));
    return !normals.isEmpty() && shadeCanvasRows(option, normals, plane, progress);
}

bool PostSurf::MakeResult(const ZipModelTree* library, const PostSurfOption& option, IRect rect,
                          const PixelPlane& source, PixelPlane& target, ProgressData* progress) {
    if (!option.isApply) {
        copyPart(source, target, rect);
        return true;
    }

    const bool stale = option.texture != m_reliefKey || m_normals.size() != source.size();
    const double loading = option.texture.url != m_textureUrl ? 0.1 : 0;
    const double rebuilding = stale ? 0.4 : 0;
    const ProgressDataIsolation isolation(progress);
    nextStep(progress, loading);
    if (!isRgb(source) || !isRgb(target) || !loadTexture(library, option.texture.url))
        return false;
    nextStep(progress, rebuilding);
    if (stale && !rebuildNormals(option.texture, source.size(), progress))
        return false;

    nextStep(progress, 1 - loading - rebuilding);
    copyPart(source, target, rect);
    // The smear must read pixels that are not yet shaded, also where the source is the target.
    return shadeCanvas(option, m_normals, PixelPlane(source), target, rect, progress);
}

bool PostSurf::loadTexture(const ZipModelTree* library, const QString& url) {
    if (url != m_textureUrl && !LoadImageByUrl(library, url, m_texture))
        return false;
    m_textureUrl = url;
    return !m_texture.isNull();
}

bool PostSurf::rebuildNormals(const PostSurfOption::TextureOption& option, ISize size, ProgressData* progress) {
    m_normals = PixelPlane(); // The old ones make room for the new.
    const ProgressDataIsolation isolation(progress);
    m_normals = reliefNormals(m_texture, option, size, IRect(size), 2, progress);
    m_reliefKey = option;
    return !m_normals.isEmpty();
}

} // namespace Nirax
