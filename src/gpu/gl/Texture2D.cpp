#include "gpu/gl/Texture2D.h"

#include "gpu/gl/Context.h"
#include "gpu/gl/GPUCaps.h"

#include <bit>
#include <cstring>

namespace Nirax::GPU {

/// A texture name, with the filters last set on it.
struct cTexture2D::Object {
    explicit Object(OGL::cContext& context) : owner(context.weak_from_this()), name(context.CreateTexture()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() {
        if (const auto context = owner.lock())
            context->DeleteTexture(name);
    }

    std::weak_ptr<OGL::cContext> owner;
    GLuint name;
    GLint minFilter = 0;
    GLint magFilter = 0;
};

namespace {

const tGPUCaps& caps() {
    return *tGPUCaps::Get(-1);
}

int powerOfTwoWithin(int value, int limit) {
    return int(std::bit_floor(unsigned(std::max(std::min(value, limit), 1))));
}

GLint glFilter(eTexFilter filter, bool mipmaps) {
    switch (filter) {
    case eTexFilter::Linear: return mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    case eTexFilter::Trilinear: return mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    default: return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    }
}

void setFilter(GLenum parameter, GLint& current, GLint wanted) {
    if (std::exchange(current, wanted) != wanted)
        glTexParameteri(GL_TEXTURE_2D, parameter, wanted);
}

/// The format in which the card takes texels of `format`, or None.
eTexFormat uploadFormatFor(eTexFormat format) {
    using enum eTexFormat;
    if (caps().Supports(format))
        return format;
    if (format == A8 || format == L8)
        return caps().Supports(LA8) ? LA8 : BGRA8;
    return format == LA8 || format == BGRX8 ? BGRA8 : None;
}

TmpBuffer bufferFor(const ISize& size, eTexFormat format) {
    return LockTmpBuffer(std::size_t(size.width) * size.height * TexPixelSize(format));
}

IRect nextMipLevel(const IRect& area) {
    const int left = area.left / 2;
    const int top = area.top / 2;
    return {left, top, left + std::max(area.width() / 2, 1), top + std::max(area.height() / 2, 1)};
}

template <class IsFirst>
void generatePattern(cTexture2D& texture, QRgb first, QRgb second, IsFirst isFirst) {
    constexpr int side = 64;
    texture.Init(side, side, eTexFormat::BGRA8, eTexAddr::Repeat, false, eTexFilter::Nearest, eTexFilter::Nearest);
    sTexLockInfo lock;
    if (!texture.Lock(lock, eTexCheck::Upload))
        return;
    for (int y = 0; y < lock.rows; ++y) {
        for (int x = 0; x < texture.Shape().size.width; ++x)
            std::memcpy(&lock.data[y * lock.pitch + x * sizeof(QRgb)], isFirst(x, y) ? &first : &second, sizeof(QRgb));
    }
    texture.Unlock(lock);
}

} // namespace

void cTexture2D::Init(int width, int height, eTexFormat format, eTexAddr address, bool mipmaps, eTexFilter min,
                      eTexFilter mag) {
    const int limit = caps().maxTextureSize;
    const ISize size{powerOfTwoWithin(width, limit), powerOfTwoWithin(height, limit)};
    const int levels = mipmaps ? int(std::bit_width(unsigned(std::max(size.width, size.height)))) : 1;
    const sTexShape shape{size, levels, format, address};
    if (m_object && shape == m_shape)
        return;
    Release();
    m_shape = shape;
    m_min = min;
    m_mag = mag;
}

bool cTexture2D::Lock(sTexLockInfo& info, eTexCheck check) {
    info = {};
    if (m_shape.levels == 0) {
        qCritical("Texture not initialized\n");
        return false;
    }
    if (check != eTexCheck::Upload || m_monotoneState != eMonotone::No)
        Release(); // A shared object is never written.
    BeginLock(info, m_shape.size, check);
    return true;
}

bool cTexture2D::Lock(sTexLockInfo& info, const IRect& rect, eTexCheck check) {
    info = {};
    if (!m_object) {
        qCritical("Updated texture don't created\n");
        return false;
    }
    const IRect whole(m_shape.size);
    if (!rect.isEmpty() && !whole.contains(rect)) {
        qCritical("Invalid locked rectange\n");
        return false;
    }
    info.rect = rect.isEmpty() ? IRect() : rect;
    BeginLock(info, info.rect->size(), rect == whole ? check : eTexCheck::Upload);
    return true;
}

void cTexture2D::BeginLock(sTexLockInfo& info, const ISize& size, eTexCheck check) const {
    info.rows = size.height;
    info.pitch = size.width * TexPixelSize(m_shape.format);
    info.check = check;
    info.uploadFormat = uploadFormatFor(m_shape.format);
    if (info.uploadFormat == eTexFormat::None) {
        qCritical("Convertion not found for texture format: %d\n", int(m_shape.format));
        info.uploadFormat = eTexFormat::BGRA8;
        info.check = eTexCheck::Zeros;
    }
    info.data = bufferFor(size, m_shape.format);
}

void cTexture2D::Unlock(sTexLockInfo& info) {
    sTexLockInfo lock = std::exchange(info, {});
    if (lock.check == eTexCheck::Zeros)
        return ShareMonotone(0, eMonotone::Transparent, lock);

    const ISize size = lock.rect ? lock.rect->size() : m_shape.size;
    if (m_shape.format == eTexFormat::BGRX8) {
        ConvertTexture(lock.data.get(), lock.uploadFormat, lock.pitch, lock.data.get(), size, m_shape.format);
    } else if (m_shape.format != lock.uploadFormat) {
        TmpBuffer converted = bufferFor(size, lock.uploadFormat);
        lock.pitch = size.width * TexPixelSize(lock.uploadFormat);
        ConvertTexture(converted.get(), lock.uploadFormat, lock.pitch, lock.data.get(), size, m_shape.format);
        lock.data = std::move(converted);
    }

    if (lock.check == eTexCheck::Monotone) {
        unsigned color = 0;
        if (const eMonotone state = CheckMonotone(color, lock.data.get(), size, lock.uploadFormat);
            state != eMonotone::No)
            return ShareMonotone(color, state, lock);
    }
    Upload(lock);
}

void cTexture2D::ShareMonotone(unsigned color, eMonotone state, sTexLockInfo& lock) {
    sTexShape shape = m_shape;
    shape.format = lock.uploadFormat;
    cTexture2D& shared = OGL::GetActiveContext()->MonotoneCache().Get(color, shape);
    if (!shared.m_object) {
        if (lock.check == eTexCheck::Zeros) {
            lock.data = bufferFor(shape.size, shape.format);
            std::memset(lock.data.get(), 0,
                        std::size_t(shape.size.width) * shape.size.height * TexPixelSize(shape.format));
        }
        lock.rect.reset();
        shared.m_shape = shape;
        shared.Upload(lock);
        shared.m_monotoneState = state;
    }
    m_object = shared.m_object;
    m_monotoneState = shared.m_monotoneState;
}

void cTexture2D::Upload(sTexLockInfo& lock) {
    IRect area = lock.rect.value_or(IRect(m_shape.size));
    if (area.isEmpty())
        return;
    OGL::cContext& context = *OGL::GetActiveContext();
    const bool cardMakesMipmaps = caps().extensions.testFlag(OGL::SGIS_generate_mipmap);
    const bool isNew = !m_object;
    if (isNew)
        m_object = std::make_shared<Object>(context);
    Bind();
    if (isNew)
        SetParameters(cardMakesMipmaps && m_shape.levels > 1);

    const OGL::sColorFormat& gl = OGL::glGetColorFormat(lock.uploadFormat);
    glPixelStorei(GL_UNPACK_ALIGNMENT, gl.bytesPerPixel);
    for (int level = 0; level < (cardMakesMipmaps ? 1 : m_shape.levels); ++level) {
        if (level > 0) {
            const ISize finer = std::exchange(area, nextMipLevel(area)).size();
            TmpBuffer halved = bufferFor(area.size(), lock.uploadFormat);
            GenMipMap(halved.get(), area.width() * gl.bytesPerPixel, lock.data.get(), finer, lock.uploadFormat);
            lock.data = std::move(halved);
        }
        if (lock.rect)
            glTexSubImage2D(GL_TEXTURE_2D, level, area.left, area.top, area.width(), area.height(), gl.format, gl.type,
                            lock.data.get());
        else
            glTexImage2D(GL_TEXTURE_2D, level, gl.internalFormat, area.width(), area.height(), 0, gl.format, gl.type,
                         lock.data.get());
    }
    ++context.statistics.uploads;
}

void cTexture2D::SetParameters(bool generateMipmaps) const {
    constexpr GLclampf priority = 0.9f;
    glPrioritizeTextures(1, &m_object->name, &priority);
    const GLint wrap = m_shape.address == eTexAddr::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, m_shape.levels - 1);
    if (generateMipmaps) {
        glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    }
}

void cTexture2D::Release() {
    m_object.reset();
    m_monotoneState = eMonotone::No;
}

void cTexture2D::Bind() const {
    if (!m_object)
        return;
    glBindTexture(GL_TEXTURE_2D, m_object->name);
    setFilter(GL_TEXTURE_MIN_FILTER, m_object->minFilter, glFilter(m_min, m_shape.levels > 1));
    setFilter(GL_TEXTURE_MAG_FILTER, m_object->magFilter, glFilter(m_mag, false));
}

GLuint cTexture2D::Name() const {
    return m_object ? m_object->name : 0;
}

void GenerateChess(cTexture2D& texture, int cell, const QColor& first, const QColor& second) {
    const int bit = powerOfTwoWithin(cell, 32);
    generatePattern(texture, first.rgba(), second.rgba(), [bit](int x, int y) { return ((x ^ y) & bit) != 0; });
}

void GenerateDiagonal(cTexture2D& texture, int cell, const QColor& first, const QColor& second) {
    const int bit = powerOfTwoWithin(cell, 16);
    generatePattern(texture, first.rgba(), second.rgba(), [bit](int x, int y) { return ((y - x + 63) & bit) == 0; });
}

} // namespace Nirax::GPU
