#include "mainwindow/retouch/Cropper.h"

#include "dataview/ImageWindow.h"
#include "effect/VirnFilter.h"
#include "mainwindow/ToolBox.h"
#include "mainwindow/actions/Hotkeys.h"
#include "mainwindow/picture/Workbench.h"

#include <QAbstractButton>
#include <QApplication>

namespace Nirax {

Cropper::Cropper(QAbstractButton* button, DataView::ImageWindow* window, ToolBox& tools, Workbench& workbench,
                 PictureView& view, std::function<bool()> mayDropResult)
    : m_window(window), m_tools(tools), m_picture(workbench.picture()), m_view(view),
      m_mayDropResult(std::move(mayDropResult)) {
    m_panel.engine().outputPlanes.push_back(&m_cropped);
    m_panel.setSmallestSide(VirnFilter::smallestSide);
    tools.add(button, &m_panel.frameTool(), &m_panel);

    connect(&tools, &ToolBox::chosen, this, [this](const DataView::AbstractTool* tool) {
        if (tool == &m_panel.frameTool())
            begin();
    });
    connect(&m_panel, &CropToolUI::downTool, this, &Cropper::finish);
    connect(&m_picture, &OpenPicture::opened, this, &Cropper::pictureOpened);
    connect(&workbench, &Workbench::activityChanged, this, [this] { finish(false); });
}

Cropper::~Cropper() {
    if (m_cropping)
        m_view.showInstead(nullptr);
}

/// Escape in the window ends cropping.
bool Cropper::eventFilter(QObject* watched, QEvent* event) {
    if (!isEscapeIn(m_window->window(), watched, event))
        return false;
    finish(false);
    return true;
}

void Cropper::pictureOpened() {
    CropTool& engine = m_panel.engine();
    engine.source = m_picture.loaded().plane;
    engine.lastOption = {};
    m_uncropped = engine.source;
    m_cropped = DataStorage::PixelPlane();
    m_panel.setFullSize(m_picture.loaded().fileSize);
    m_panel.cropAspectInit(engine.source.size());
}

void Cropper::begin() {
    m_cropping = true;
    m_sideBefore = m_view.side();
    m_view.show(PictureView::Side::Before);
    m_view.showInstead(&m_uncropped);
    m_tools.select(&m_panel.frameTool());
    m_panel.execCropTool(m_window, true);
    qApp->installEventFilter(this);
    setEnableHotkeys(false, hotkeysOfModalTools());
    emit croppingChanged();
}

void Cropper::finish(bool apply) {
    s_CropOption option;
    if (!m_cropping || !m_panel.downCropTool(apply, option) || (apply && !m_mayDropResult()))
        return;
    if (!apply) {
        leave();
        return m_view.show(m_sideBefore);
    }

    if (!m_panel.applyCrop(option))
        return; // Cropping goes on, so that the user can change the frame.
    leave();
    m_picture.setSource(m_cropped);
}

void Cropper::leave() {
    m_cropping = false;
    qApp->removeEventFilter(this);
    m_view.showInstead(nullptr);
    m_tools.select(&m_view.previewTool());
    setEnableHotkeys(true);
    emit croppingChanged();
}

} // namespace Nirax
