// The thumbnails of a layer, a layer mask or a selection: entry 0 is the stored picture, tagged under the image text
// "Thumbnail"; later entries are scaled copies cached by their longer side. A cache outside copy-on-write, changed by
// const operations of its owner, so not safe from two threads.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace Nirax::Document {

class ThumbnailList {
public:
    static constexpr int storedSize = 256;

    bool empty() const { return m_images.empty(); }
    const std::vector<QImage>& images() const { return m_images; }

    QString tag() const;
    /// Writes the tag into every entry.
    void setTag(const QString& tag);

    /// Size below 0 gives the stored picture; other sizes a copy whose longer side is `size`, made once.
    bool get(QImage& out, int size) const;
    /// Replaces the list by the image, scaled down to the stored size, tagged; a null image empties it.
    void update(const QImage& image, const QString& tag);

    void swap(ThumbnailList& other) noexcept { m_images.swap(other.m_images); }

private:
    mutable std::vector<QImage> m_images;
};

} // namespace Nirax::Document
