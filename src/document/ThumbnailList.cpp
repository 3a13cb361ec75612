#include "document/ThumbnailList.h"

#include "datastorage/color/CheatScaled.h"

namespace Nirax::Document {

namespace {

const QString tagKey = QStringLiteral("Thumbnail");

int longerSide(const QImage& image) {
    return std::max(image.width(), image.height());
}

} // namespace

QString ThumbnailList::tag() const {
    return m_images.empty() ? QString() : m_images.front().text(tagKey);
}

void ThumbnailList::setTag(const QString& tag) {
    for (QImage& image : m_images)
        image.setText(tagKey, tag);
}

bool ThumbnailList::get(QImage& out, int size) const {
    if (m_images.empty()) {
        out = QImage();
        return false;
    }
    if (size < 0) {
        out = m_images.front();
        return true;
    }
    for (const QImage& image : m_images) {
        if (longerSide(image) == size) {
            out = image;
            return true;
        }
    }
    out = DataStorage::CheatScaled_FitToSize(m_images.front(), size);
    out.setText(tagKey, tag());
    m_images.push_back(out);
    return true;
}

void ThumbnailList::update(const QImage& image, const QString& tag) {
    m_images.clear();
    if (image.isNull())
        return;
    QImage stored = longerSide(image) > storedSize ? DataStorage::CheatScaled_FitToSize(image, storedSize) : image;
    stored.setText(tagKey, tag);
    m_images.push_back(std::move(stored));
}

} // namespace Nirax::Document
