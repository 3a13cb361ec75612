#include "mainwindow/picture/OpenPicture.h"

#include "base/Rounding.h"

namespace Nirax {
using namespace DataStorage;

OpenPicture::OpenPicture() {
    for (const auto change : {&DataPyramid::Updated, &DataPyramid::Recreated})
        connect(&m_data.resultPyramid, change, this, [this] { ++m_changes; });
}

ISize OpenPicture::saveSize() const {
    if (isEmpty())
        return {};
    const auto enlarged = [](int length, int inFile, int loaded) { return roundTo(double(length) * inFile / loaded); };
    return {enlarged(m_data.source.width(), m_loaded.fileSize.width, m_loaded.plane.width()),
            enlarged(m_data.source.height(), m_loaded.fileSize.height, m_loaded.plane.height())};
}

void OpenPicture::open(LoadedPicture picture) {
    m_loaded = std::move(picture);
    emit sourceAboutToChange();
    m_data.wholeCache.clearBuf();
    m_data.previewCache.forgetStages();
    replaceSource(m_loaded.plane);
    emit opened();
}

void OpenPicture::setSource(const PixelPlane& plane) {
    emit sourceAboutToChange();
    // The buffers of the same picture stay bound; only what the stages were computed from is forgotten.
    m_data.wholeCache.forgetStages();
    m_data.previewCache.forgetStages();
    replaceSource(plane);
}

void OpenPicture::replaceSource(const PixelPlane& plane) {
    m_resultOption.reset();
    m_data.workPlane = PixelPlane();

    // Until the first run the results share the source's pixels, so that all states agree in size and format.
    m_data.source = plane;
    m_effectResult = plane;
    m_data.resultPlane = plane;
    m_data.resultPyramid = plane;
    emit sourceChanged();
}

void OpenPicture::acceptResult(const VirnOption& option) {
    if (!hasResultFor(option))
        ++m_changes;
    m_resultOption = option;
    m_effectResult = m_data.workPlane;
    m_data.resultPlane = m_effectResult;
    m_data.resultPyramid = m_data.resultPlane;
    emit resultAccepted();
}

} // namespace Nirax
