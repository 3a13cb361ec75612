// The brush's life, its settings and its outline.
#include "tools/brushes/BrushTool.h"

#include "app/NiraxApplication.h"
#include "tools/ViewportQueries.h"

namespace Nirax {

BrushTool::BrushTool(int maxSize, int strengthPercent) : maxSize(maxSize), m_strengthPercent(strengthPercent) {
    NiraxApplication::followLanguage(this, &BrushTool::Retranslate);
}

void BrushTool::RetranslatePopup() {
    if (m_contextPopup)
        m_contextPopup->Retranslate();
}

BrushTool::~BrushTool() = default;

void BrushTool::shutDown() {
    LeaveImageWindow();
    StopJobContext();
    AcceptContextUI(true);
}

void BrushTool::OnConnectImageWindow(DataView::ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    if (GPU::FastViewport* viewport = ImageWindowMasterViewport()) {
        m_outline.connectTo(*viewport);
        m_outline.setVisible(false);
        MakeCursor();
        if (isPointerOver(*viewport)) {
            SetCursorPos(pointerIn(*viewport));
            UpdateCursor(DataView::CursorRefresh);
        }
    }
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::LowPriority);
}

void BrushTool::OnDisconnectImageWindow() {
    finishStroke();
    m_hasLastPoint = false;
    if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
        m_outline.disconnectFrom(*viewport);
    AbstractTool::OnDisconnectImageWindow();
    sourcePlane = workPlane = DataStorage::PixelPlane();
}

void BrushTool::setIsEllipse(bool isEllipse) {
    m_shape.isEllipse = isEllipse;
    applyShape();
}

void BrushTool::setBrushSize(int size) {
    m_shape.brushSize = std::clamp(size, minSize, maxSize);
    applyShape();
}

void BrushTool::setInnerSize(int percent) {
    m_shape.innerSize = std::clamp(percent, 0, 100);
    applyShape();
}

void BrushTool::SetAspectY(float aspectY) {
    m_shape.aspectY = aspectY;
    applyShape();
}

void BrushTool::setAspect(int percent) {
    SetAspectY(float(std::clamp(percent, 1, 100)) / 100);
}

void BrushTool::SetRotate(int degrees) {
    m_shape.rotate = degrees;
    if (const GPU::FastViewport* viewport = ImageWindowMasterViewport())
        SetCursorPos(pointerIn(*viewport));
}

void BrushTool::setStrength(int percent) {
    m_strengthPercent = std::clamp(percent, 1, 100);
}

void BrushTool::applyShape() {
    m_spacing = m_shape.spacing();
    MakeCursor();
}

void BrushTool::ExecContextUI() {
    if (!GetImageWindow())
        return;
    // An open popup keeps the values that a cancel restores, and comes to the pointer again.
    if (!isPopupOpen())
        m_contextPopup = MakeContextUI();
    m_contextPopup->showAtPointer();
}

void BrushTool::AcceptContextUI(bool accepted) {
    if (m_contextPopup)
        m_contextPopup->AcceptContextUI(accepted);
}

void BrushTool::showSettings() {
    if (m_contextPopup)
        m_contextPopup->showValues();
}

BrushSetting BrushTool::sizeSetting() {
    return {.control = BrushSetting::Control::Size,
            .caption = {QT_TRANSLATE_NOOP("Brushes", "Brush size, px")},
            .hint = {QT_TRANSLATE_NOOP("Brushes", "BRUSH_SIZE_PARAM_HINT")},
            .value = [this] { return m_shape.brushSize; },
            .setValue = [this](int size) { setBrushSize(size); },
            .minimum = minSize,
            .maximum = maxSize,
            .repeatTime = sliderRepeatTime};
}

BrushSetting BrushTool::hardnessSetting(int repeatTime) {
    return {.control = BrushSetting::Control::Slider,
            .caption = {QT_TRANSLATE_NOOP("Brushes", "Hardness, %")},
            .hint = {QT_TRANSLATE_NOOP("Brushes", "HARDNESS_PARAM_HINT")},
            .value = [this] { return m_shape.innerSize; },
            .setValue = [this](int percent) { setInnerSize(percent); },
            .repeatTime = repeatTime};
}

BrushSetting BrushTool::strengthSetting(BrushText caption, BrushText hint) {
    return {.control = BrushSetting::Control::Slider,
            .caption = caption,
            .hint = hint,
            .value = [this] { return m_strengthPercent.load(); },
            .setValue = [this](int percent) { setStrength(percent); },
            .minimum = 1};
}

void BrushTool::OnImageZoom(double) {
    MakeCursor();
}

void BrushTool::MakeCursor() {
    if (const GPU::FastViewport* viewport = ImageWindowMasterViewport())
        m_outline.setShape(m_shape, viewport->ImageZoom());
}

void BrushTool::UpdateCursor(DataView::eCursorUpdateMode mode) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport || (mode == DataView::CursorRefresh && !IsToolCursorVisible()))
        return;
    if (mode == DataView::CursorRefresh)
        MakeCursor();
    m_outline.setVisible(mode != DataView::CursorHide && isPointerOver(*viewport));
    ApplyCursor(viewport, mode, Qt::BlankCursor);
}

} // namespace Nirax
