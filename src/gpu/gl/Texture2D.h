// A two-dimensional texture: Init gives it a shape, and each Lock, fill and Unlock uploads texels. It belongs to the
// context that was active at its first upload, which must be active for all but Release. GUI thread only.
#pragma once

#include "gpu/gl/GrowHeap.h"
#include "gpu/gl/TexFormat.h"

#include <QColor>

#include <memory>
#include <optional>

namespace Nirax::GPU {

/// What Unlock does with the buffer.
enum class eTexCheck {
    Upload,
    Monotone, ///< Shares a texture of the context's cache instead, if the buffer holds a single colour.
    Zeros,    ///< Ignores it and shares a texture of zeros.
};

struct sTexLockInfo {
    int rows = 0;
    int pitch = 0;
    TmpBuffer data;            ///< To be filled in the texture's own format.
    std::optional<IRect> rect; ///< None for the whole texture.
    eTexFormat uploadFormat = eTexFormat::None;
    eTexCheck check = eTexCheck::Upload;
};

struct sTexShape {
    ISize size;
    int levels = 0;
    eTexFormat format = eTexFormat::None;
    eTexAddr address = eTexAddr::Clamp;

    bool operator==(const sTexShape&) const = default;
};

class cTexture2D {
public:
    cTexture2D() = default;
    cTexture2D(cTexture2D&&) = default;
    cTexture2D& operator=(cTexture2D&&) = default;

    /// The sides are rounded down to powers of two that the card can hold. An unchanged shape keeps its texels.
    void Init(int width, int height, eTexFormat format, eTexAddr address, bool mipmaps, eTexFilter min, eTexFilter mag);
    bool Lock(sTexLockInfo& info, eTexCheck check);
    /// For a texture that has texels of its own.
    bool Lock(sTexLockInfo& info, const IRect& rect, eTexCheck check);
    void Unlock(sTexLockInfo& info);
    void Release();

    void Bind() const;
    void SetFilterMin(eTexFilter filter) { m_min = filter; }
    void SetFilterMag(eTexFilter filter) { m_mag = filter; }

    const sTexShape& Shape() const { return m_shape; }
    bool HasObject() const { return m_object != nullptr; }
    /// 0 without an object.
    GLuint Name() const;
    /// Anything but No means that the object is shared through the context's cache.
    eMonotone MonotoneState() const { return m_monotoneState; }
    bool IsTransparent() const { return m_monotoneState < eMonotone::No; }

private:
    struct Object;

    void BeginLock(sTexLockInfo& info, const ISize& size, eTexCheck check) const;
    void ShareMonotone(unsigned color, eMonotone state, sTexLockInfo& lock);
    void Upload(sTexLockInfo& lock);
    void SetParameters(bool generateMipmaps) const;

    sTexShape m_shape;
    eMonotone m_monotoneState = eMonotone::No;
    eTexFilter m_min = eTexFilter::Nearest;
    eTexFilter m_mag = eTexFilter::Nearest;
    std::shared_ptr<Object> m_object;
};

// Repeating patterns of 64 x 64 texels. The cell is rounded down to a power of two.
void GenerateChess(cTexture2D& texture, int cell, const QColor& first, const QColor& second);
void GenerateDiagonal(cTexture2D& texture, int cell, const QColor& first, const QColor& second);

} // namespace Nirax::GPU
