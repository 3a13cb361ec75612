#include "base/Region.h"

#include <utility>

namespace Nirax::Detail {
namespace {

template <class T>
bool shareWholeEdge(const RectT<T>& a, const RectT<T>& b) {
    const bool sideBySide = a.top == b.top && a.bottom == b.bottom && (a.right == b.left || a.left == b.right);
    const bool stacked = a.left == b.left && a.right == b.right && (a.bottom == b.top || a.top == b.bottom);
    return sideBySide || stacked;
}

} // namespace

template <class T>
RectT<T> tRegion<T>::BoundsBox() const {
    Rect bounds = isEmpty() ? Rect() : m_rects.front();
    for (const Rect& rect : m_rects)
        bounds |= rect;
    return bounds;
}

template <class T>
AreaOf<T> tRegion<T>::area() const {
    AreaOf<T> sum = 0;
    for (const Rect& rect : m_rects)
        sum += rect.area();
    return sum;
}

template <class T>
bool tRegion<T>::intersects(const Rect& rect) const {
    return std::ranges::any_of(m_rects, [&](const Rect& held) { return held.intersects(rect); });
}

template <class T>
bool tRegion<T>::Include(const Rect& rect) {
    if (rect.isEmpty())
        return false;

    Rect grown = rect;
    for (auto held = m_rects.begin(); held != m_rects.end();) {
        if (held->contains(grown))
            return false;
        if (grown.contains(*held)) {
            held = m_rects.erase(held);
        } else if (grown.intersects(*held)) {
            return includeOutside(grown, *held);
        } else if (shareWholeEdge(grown, *held)) {
            grown |= *held;
            m_rects.erase(held);
            held = m_rects.begin(); // The grown rectangle may now touch some that were passed.
        } else {
            ++held;
        }
    }
    m_rects.push_back(grown);
    return true;
}

template <class T>
bool tRegion<T>::includeOutside(const Rect& rect, const Rect& held) {
    Rect bands[4];
    const int count = rect.subtract(held, bands);
    bool grew = false;
    for (int i = 0; i < count; ++i)
        grew |= Include(bands[i]);
    return grew;
}

template <class T>
bool tRegion<T>::Exclude(const Rect& cut) {
    bool shrank = false;
    // Backwards, so that neither a removal nor the appended bands disturb what is still to be visited.
    for (auto index = m_rects.size(); index-- > 0;) {
        if (!m_rects[index].intersects(cut))
            continue;
        shrank = true;
        Rect bands[4];
        const int count = m_rects[index].subtract(cut, bands);
        if (count == 0) {
            m_rects.erase(m_rects.begin() + index);
        } else {
            m_rects[index] = bands[0];
            m_rects.insert(m_rects.end(), bands + 1, bands + count);
        }
    }
    return shrank;
}

template <class T>
void tRegion<T>::ClipTo(const Rect& clip) {
    *this = *this & clip;
}

template <class T>
void tRegion<T>::ClipTo(const tRegion& clip) {
    *this = *this & clip;
}

template <class T>
void tRegion<T>::AlignTo(int step, bool clip) requires std::is_integral_v<T> {
    const Rect bounds = BoundsBox();
    for (const Rect& rect : std::exchange(m_rects, {}))
        Include(clip ? rect.aligned(step) & bounds : rect.aligned(step));
}

template <class T>
tRegion<T>& tRegion<T>::adjust(T dLeft, T dTop, T dRight, T dBottom) {
    if (m_rects.size() == 1) {
        m_rects.front() = m_rects.front().adjusted(dLeft, dTop, dRight, dBottom);
        return *this;
    }
    if (dLeft > 0 || dTop > 0 || dRight < 0 || dBottom < 0)
        ClipTo(BoundsBox().adjusted(dLeft, dTop, dRight, dBottom));
    if (dLeft < 0 || dTop < 0 || dRight > 0 || dBottom > 0)
        for (const Rect& rect : std::exchange(m_rects, {}))
            Include(rect.adjusted(std::min(dLeft, T()), std::min(dTop, T()), std::max(dRight, T()),
                                  std::max(dBottom, T())));
    return *this;
}

template <class T>
tRegion<T> tRegion<T>::adjusted(T dx, T dy) const {
    tRegion result = *this;
    result.adjust(-dx, -dy, dx, dy);
    return result;
}

template <class T>
tRegion<T> tRegion<T>::translated(PointT<T> offset) const {
    tRegion result = *this;
    for (Rect& rect : result.m_rects)
        rect = rect.translated(offset);
    return result;
}

template <class T>
tRegion<T>& tRegion<T>::operator|=(const tRegion& other) {
    if (isEmpty())
        m_rects = other.m_rects;
    else if (&other != this)
        for (const Rect& rect : other)
            Include(rect);
    return *this;
}

template <class T>
tRegion<T> tRegion<T>::operator|(const tRegion& other) const {
    tRegion result = *this;
    result |= other;
    return result;
}

template <class T>
tRegion<T> tRegion<T>::operator&(const Rect& clip) const {
    tRegion result;
    for (auto rect = m_rects.rbegin(); rect != m_rects.rend(); ++rect)
        result.Include(*rect & clip);
    return result;
}

template <class T>
tRegion<T> tRegion<T>::operator&(const tRegion& clip) const {
    if (m_rects.size() == 1)
        return clip & m_rects.front();
    tRegion result;
    for (const Rect& rect : clip)
        result |= *this & rect;
    return result;
}

template <class T>
tRegion<T> tRegion<T>::operator^(const Rect& cut) const {
    tRegion result = *this;
    result.Exclude(cut);
    return result;
}

template <class T>
tRegion<T> tRegion<T>::operator^(const tRegion& cut) const {
    tRegion result = *this;
    for (const Rect& rect : cut)
        result.Exclude(rect);
    return result;
}

template class tRegion<int>;
template class tRegion<double>;

} // namespace Nirax::Detail
