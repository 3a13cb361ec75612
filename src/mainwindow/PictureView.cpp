#include "mainwindow/PictureView.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/picture/OpenPicture.h"
#include "settings/ImageScale.h"
#include "style/Skin.h"

namespace Nirax {
using Document::EvalProgressBar;

PictureView::PictureView(const OpenPicture& picture, DataView::ImageWindow* window, DataView::Navigator* navigator)
    : m_picture(picture), m_window(window), m_navigator(navigator) {
    navigator->setVisibleCaption(false);
    window->SetNavigator(navigator);
    m_previewTool.setMaskEnabled(true);
    applyTheme();

    m_progressDelay.setSingleShot(true);
    m_progressDelay.callOnTimeout(this, [this] { m_window->SetProgressWidget(m_progressBar); });
    connect(&picture, &OpenPicture::sourceChanged, this, &PictureView::sourceChanged);
    connect(
        &window->SplitView(), &DataView::MultiViewport::ViewportSized, this,
        [this] {
            if (m_fittedZoom == m_window->ImageZoom())
                fit();
        },
        Qt::QueuedConnection);
}

PictureView::~PictureView() {
    hideProgress();
    // The picture outlives the view, but not the image window's second pane, which still shows it while comparing.
    if (m_comparing)
        m_window->SlaveViewport()->Disconnect(&m_picture.data().source);
    connectPyramid(nullptr);
    m_window->SetNavigator(nullptr);
}

void PictureView::applyTheme() {
    m_window->SetBgrColor(Style::Skin::getColor(Style::Skin::Workspace));
}

void PictureView::connectPyramid(const DataStorage::DataPyramid* pyramid) {
    for (GPU::FastViewport* viewport : {m_window->MasterViewport(), m_navigator->Viewport()}) {
        if (m_connected)
            viewport->Disconnect(m_connected);
        if (pyramid)
            viewport->Connect(pyramid);
    }
    m_connected = pyramid;
}

void PictureView::show(Side side) {
    compare(false);
    if (side == m_side || m_picture.isEmpty())
        return;
    const DPoint pivot = m_window->ImagePivot();
    const double zoom = m_window->ImageZoom();
    m_side = side;
    connectPyramid(pyramidOfSide());
    m_window->SetImagePivotZoom(pivot, zoom, false);
    emit sideChanged();
}

void PictureView::compare(bool on) {
    using namespace DataView;
    if (on == m_comparing || (on && !m_picture.hasResult()))
        return;
    const bool fitted = m_fittedZoom == m_window->ImageZoom();
    if (on) {
        show(Side::After);
        m_window->SetSplitMode(SplitSideBySide, SplitHorizontal);
        if (m_window->SplitMode() != SplitSideBySide)
            return;                       // A tool is at work.
        m_window->SetSplitSwapped(false); // Before, in the second pane, on the left, as the tabs read.
        m_window->SlaveViewport()->Connect(&m_picture.data().source);
        for (eSplitIndex pane : splitIndices) // Keys, which the window translates again at a switch of language.
            m_window->SetSplitTitles(pane, paneTitleKeys[pane]);
    } else {
        m_window->SlaveViewport()->Disconnect(&m_picture.data().source);
        m_window->SetSplitMode(SplitSingle);
    }
    m_comparing = on;
    if (fitted)
        fit(); // Into the half, or back into the whole.
    emit sideChanged();
}

void PictureView::showInstead(const DataStorage::DataPyramid* pyramid) {
    if (pyramid)
        compare(false);
    connectPyramid(pyramid ? pyramid : pyramidOfSide());
    fit();
}

const DataStorage::DataPyramid* PictureView::pyramidOfSide() const {
    return m_side == Side::Before ? &m_picture.data().source : &m_picture.data().resultPyramid;
}

void PictureView::sourceChanged() {
    compare(false);
    m_side = Side::Before;
    m_previewTool.setEffectImage({});
    connectPyramid(&m_picture.data().source);
    m_fittedZoom.reset();
    if (Preferences::openAtFullScale.value())
        m_window->Reset();
    else
        fit();
    placePreviewRect(m_picture.data().source.rect().center());
    m_window->setFocus();
    emit sideChanged();
}

void PictureView::suspendFitting(bool suspend) {
    if (suspend)
        m_suspendedFit = std::exchange(m_fittedZoom, std::nullopt);
    else
        m_fittedZoom = std::exchange(m_suspendedFit, std::nullopt);
}

void PictureView::fit() {
    constexpr double shareWithMargin = 0.92;
    m_window->Fit2Viewport();
    if (m_connected && m_connected != pyramidOfSide())
        m_window->SetImageZoom(m_window->ImageZoom() * shareWithMargin, false);
    m_fittedZoom = m_window->ImageZoom();
}

void PictureView::resizePreviewRect() {
    if (!m_picture.isEmpty())
        placePreviewRect(m_previewTool.effectRect().center());
}

void PictureView::placePreviewRect(IPoint centre) {
    const ISize image = m_picture.data().source.size();
    const int side = Preferences::previewRectSize.value();
    const ISize size{std::min(side, image.width), std::min(side, image.height)};
    const IRect rect({std::clamp(centre.x - size.width / 2, 0, image.width - size.width),
                      std::clamp(centre.y - size.height / 2, 0, image.height - size.height)},
                     size);
    if (rect != m_previewTool.effectRect())
        m_previewTool.setEffectImage({});
    m_previewTool.setEffectRect(rect, true);
}

void PictureView::showPreview(const IRect& rect, const DataStorage::PixelPlane& plane) {
    if (rect == m_previewTool.effectRect())
        m_previewTool.setEffectImage(plane);
}

void PictureView::showProgress(DataStorage::ProgressData* progress, EvalProgressBar::ButtonRole role, int delayMs) {
    hideProgress();
    m_progressBar = new EvalProgressBar(progress, m_window);
    m_progressBar->setButtonRole(role);
    connect(m_progressBar, &EvalProgressBar::Canceled, this, &PictureView::cancelRequested);
    m_progressDelay.start(delayMs);
}

void PictureView::hideProgress() {
    m_progressDelay.stop();
    m_window->SetProgressWidget(nullptr);
    delete std::exchange(m_progressBar, nullptr);
}

void PictureView::zoomIn() {
    if (m_connected)
        m_window->SetImageZoom(ImageScale(m_window->ImageZoom()).ZoomIn());
}

void PictureView::zoomOut() {
    if (m_connected)
        m_window->SetImageZoom(ImageScale(m_window->ImageZoom()).ZoomOut());
}

void PictureView::zoomFit() {
    if (m_connected)
        fit();
}

void PictureView::zoom100() {
    if (m_connected)
        m_window->SetImageZoom(1.0);
}

} // namespace Nirax
