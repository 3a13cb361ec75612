#include "dataview/Navigator.h"

#include "app/NiraxApplication.h"
#include "base/GeometryRounding.h"
#include "base/QtGeometry.h"
#include "dataview/Axes.h"
#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "gui/Icons.h"
#include "gui/NiraxToolButtonStyle.h"
#include "settings/AppVars.h"
#include "settings/ImageScale.h"
#include "style/Shapes.h"
#include "ui_Navigator.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>

namespace Nirax::DataView {

using GPU::Decoration;
using GPU::FastViewport;

namespace {

constexpr int frameId = -1;
constexpr int maskBands = 4; // Their ids count from 1.
constexpr int fitEntry = 0;
constexpr int thumbnailPatternSize = 4;

// The alphas beyond which a veil is of no use.
constexpr int clearestVeil = 10;
constexpr int densestVeil = 240;

/// The zoom box shows tenths of a percent.
int permilleOf(double percent) {
    return roundTo(percent * 10);
}

} // namespace

Navigator::Navigator(QWidget* parent)
    : QFrame(parent), m_form(std::make_unique<Ui::Navigator>()), m_viewport(std::make_unique<FastViewport>()) {
    setObjectName("Navigator");
    m_form->setupUi(this);
    SetUpViewport();
    SetUpControls();
    if (!AppVars::usingNiraxStyle)
        SetUpPlainLook();
    SetTexts();
    OnSyncImageZoomed(1);
    ConnectControls();
}

Navigator::~Navigator() {
    // Losing the focus on the way out would count as the end of an edit.
    m_form->ZoomEdit->lineEdit()->disconnect(this);
    m_viewport->removeEventFilter(this);
    m_viewport->disconnect(this);
    if (m_view)
        m_view->disconnect(this);
}

void Navigator::SetUpViewport() {
    m_viewport->setObjectName(FastViewport::navigatorName);
    m_viewport->installEventFilter(this);
    m_form->viewportLayout->addWidget(Viewport());
    setFocusProxy(Viewport());
    setFocusPolicy(Qt::WheelFocus);
    setMouseTracking(true);
    CopyScheme(*m_viewport, FastViewport::SchemeTransparent);
    CopyScheme(*m_viewport, FastViewport::SchemeProtect);

    m_mask.BeginConstruct(DrawEffect::Overlay, 1, false, Decoration::PriorityTool);
    for (int id = 1; id <= maskBands; ++id)
        m_mask.DrawArea(0, 0, -1, -1, true, false, id);
    m_mask.EndConstruct();
    m_viewport->Connect(&m_mask);

    m_frame.BeginConstruct(DrawEffect::Overlay, 1, false, Decoration::PriorityTool);
    m_frame.DrawArea(0, 0, -1, -1, false, true, frameId);
    m_frame.EndConstruct();
    m_viewport->Connect(&m_frame);
}

void Navigator::SetUpControls() {
    SetCaptionFont();
    QComboBox& box = *m_form->ZoomEdit;
    box.addItems({QString(), "25%", "50%", "100%", "150%", "200%", "300%", "400%"});
    box.insertSeparator(fitEntry + 1);
    box.setCompleter(nullptr);
    box.lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box.view()->setTextElideMode(Qt::ElideNone);
    Style::setStyleIcon(m_form->ZoomButtonOut, "skin/palette-button-minus", Style::niraxShapeNone);
    Style::setStyleIcon(m_form->ZoomButtonIn, "skin/palette-button-plus", Style::niraxShapeNone);
}

/// The form is drawn for the program's own style.
void Navigator::SetUpPlainLook() {
    auto* buttonStyle = new NiraxToolButtonStyle;
    buttonStyle->setParent(this);
    for (const auto& [button, icon] :
         {std::pair(m_form->ZoomButtonOut, "minus"), std::pair(m_form->ZoomButtonIn, "plus")}) {
        button->setIcon(GUI::iconByPrefix(icon));
        button->setStyle(buttonStyle);
        button->setFixedSize(16, 16);
    }
    m_form->ZoomSlider->setTickPosition(QSlider::NoTicks);
    m_form->ZoomSlider->setMinimumHeight(18);
    m_form->ZoomSlider->setMaximumHeight(21);
    m_form->ViewportFrame->setFrameShape(NoFrame);
    m_form->mainLayout->setContentsMargins({});
    m_form->InfoBarLayout->setContentsMargins(4, 4, 4, 4);
    m_form->InfoBarLayout->setSpacing(4);
}

void Navigator::ConnectControls() {
    if (const auto* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &Navigator::Retranslate);
    connect(Viewport(), &FastViewport::SetBaseImage, this, &Navigator::OnFitImage);
    connect(Viewport(), &FastViewport::ViewportSized, this, &Navigator::OnFitImage);
    connect(m_form->ZoomEdit->lineEdit(), &QLineEdit::editingFinished, this, &Navigator::OnZoomEdit);
    connect(m_form->ZoomEdit, &QComboBox::activated, this, &Navigator::OnZoomEdit, Qt::QueuedConnection);
    connect(m_form->ZoomSlider, &QSlider::valueChanged, this, &Navigator::OnZoomSlider);
    connect(m_form->ZoomSlider, &NiraxSlider::calculateNowSignal, this, &Navigator::OnDefferedEndDrag);
    connect(m_form->ZoomSlider, &QSlider::sliderReleased, this, &Navigator::OnDefferedEndDrag);
    connect(m_form->ZoomButtonOut, &QToolButton::clicked, this, &Navigator::OnZoomButtonOut);
    connect(m_form->ZoomButtonIn, &QToolButton::clicked, this, &Navigator::OnZoomButtonIn);
}

QString Navigator::SetTexts() {
    m_form->retranslateUi(this);
    QComboBox& box = *m_form->ZoomEdit;
    const QSignalBlocker blocker(box);
    const QString shown = box.currentText();
    const QString fit = tr("Fit image");
    box.setItemText(fitEntry, fit);
    box.setEditText(shown);
    return fit;
}

// A new language keeps the list at least as wide as its fit entry.
void Navigator::Retranslate() {
    const QString fit = SetTexts();
    QAbstractItemView& list = *m_form->ZoomEdit->view();
    list.setMinimumWidth(list.fontMetrics().horizontalAdvance(fit) + 6);
}

void Navigator::SetCaptionFont() {
    QFont heavy; // Only the weight is set, so the rest follows the navigator's font.
    heavy.setWeight(QFont::Black);
    m_form->Caption->setFont(heavy);
}

void Navigator::setVisibleCaption(bool visible) {
    m_form->Caption->setVisible(visible);
}

void Navigator::SetCaption(const QString& text) {
    m_form->Caption->setText(text);
}

bool Navigator::event(QEvent* event) {
    if (event->type() == QEvent::MouseTrackingChange)
        m_viewport->setMouseTracking(hasMouseTracking());
    else if (event->type() == QEvent::StyleChange)
        SetCaptionFont();
    return QFrame::event(event);
}

void Navigator::SetSyncViewport(MultiViewport* view) {
    if (view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    HideDecorations();
    if (!view)
        return OnSyncImageZoomed(1);

    connect(view, &MultiViewport::SetBaseImage, this, &Navigator::OnSetBaseImage);
    connect(view, &MultiViewport::ImageZoomed, this, &Navigator::OnSyncImageZoomed);
    connect(view, &MultiViewport::ViewportSized, this, &Navigator::OnSyncVRect);
    connect(view, &MultiViewport::ViewportMoved, this, &Navigator::OnSyncVRect);
    connect(view, &MultiViewport::EffectSchemeChanged, this, &Navigator::OnSyncViewportEffectSchemeChanged);
    for (int scheme : {FastViewport::SchemeMask, FastViewport::SchemeAnts, FastViewport::SchemeProtect,
                       FastViewport::SchemeTransparent})
        OnSyncViewportEffectSchemeChanged(scheme);
    OnSyncImageZoomed(view->ImageZoom());
}

bool Navigator::SyncBaseImageExist() const {
    return m_view && m_view->BaseImageExist();
}

DPoint Navigator::SyncViewportScale() const {
    const DSize thumbnail = m_viewport->BaseImageSize().as<double>();
    const ISize image = m_view ? m_view->BaseImageSize() : ISize();
    if (image.isEmpty() || thumbnail.isEmpty())
        return {1, 1};
    return {image.width / thumbnail.width, image.height / thumbnail.height};
}

void Navigator::EmitDefferedUpdate(bool clickOperation) {
    if (m_view)
        m_view->EmitDefferedUpdate(clickOperation);
}

void Navigator::OnSyncViewportEffectSchemeChanged(int effect) {
    if (const FastViewport* master = m_view ? m_view->Viewport(SplitIndexMaster) : nullptr)
        CopyScheme(*master, effect);
}

void Navigator::CopyScheme(const FastViewport& source, int effect) {
    SpecialScheme scheme;
    switch (effect) {
    case FastViewport::SchemeBackground: return m_viewport->SetBgrColor(source.BgrColor());
    case FastViewport::SchemeMask: return m_viewport->SetSchemeMaskColor(source.SchemeMaskColor());
    case FastViewport::SchemeAnts: source.GetSchemeAnts(scheme); return m_viewport->SetSchemeAnts(scheme);
    case FastViewport::SchemeTransparent:
        source.GetSchemeTransparent(scheme);
        scheme.size = thumbnailPatternSize;
        return m_viewport->SetSchemeTransparent(scheme);
    case FastViewport::SchemeProtect:
        source.GetSchemeProtect(scheme);
        scheme.size = thumbnailPatternSize;
        return m_viewport->SetSchemeProtect(scheme);
    }
}

void Navigator::OnSetBaseImage() {
    OnSyncImageZoomed(m_view->ImageZoom());
    m_viewport->RepaintSoon();
}

void Navigator::OnFitImage() {
    if (m_viewport->BaseImageSize().isEmpty())
        return HideDecorations();
    m_fitted = true;
    m_viewport->Fit2Viewport(false);
    if (m_view)
        OnSyncImageZoomed(m_view->ImageZoom());
}

void Navigator::OnSyncVRect() {
    const bool hasImage = SyncBaseImageExist();
    for (QWidget* control : std::initializer_list<QWidget*>{m_form->ZoomEdit, m_form->ZoomSlider, m_form->ZoomButtonOut,
                                                            m_form->ZoomButtonIn})
        control->setEnabled(hasImage);
    if (hasImage && m_fitted)
        UpdateDecoration();
    else
        HideDecorations();
}

void Navigator::OnSyncImageZoomed(double imageZoom) {
    OnSyncVRect();
    // Without a picture the box and slider keep what they show, unless asked for 1, their state at the start.
    if (!SyncBaseImageExist() && imageZoom != 1)
        return;
    const QSignalBlocker boxBlocker(m_form->ZoomEdit), sliderBlocker(m_form->ZoomSlider);
    m_form->ZoomEdit->setEditText(QStringLiteral("%1%").arg(permilleOf(imageZoom * 100) / 10.0));
    m_form->ZoomSlider->setValue(truncateTo(ImageScale(imageZoom).AsPos() * m_form->ZoomSlider->maximum()));
}

void Navigator::HideDecorations() {
    m_grabOffset.reset();
    m_frame.SetVisible(false);
    m_mask.SetVisible(false);
}

void Navigator::UpdateDecoration() {
    if (!SyncBaseImageExist() || m_viewport->BaseImageSize().isEmpty())
        return;
    const DPoint ratio = SyncViewportScale();
    const DRect seen = DAffineTransform::scaling(1 / ratio.x, 1 / ratio.y).mapBounds(m_view->ImageViewRect(true));
    const DRect frame = m_viewport->Image2Viewport(seen).adjusted(1, 1);

    m_frame.BeginUpdate();
    m_frame.UpdateLineColor(frameId, m_grabOffset ? m_pressedFrameColor : m_frameColor);
    m_frame.UpdateArea(frameId, 0, 0, frame.width() - 1, frame.height() - 1, false);
    m_frame.SetTransform(DAffineTransform::translation(frame.left, frame.top));
    m_frame.SetVisible(true);
    m_frame.EndUpdate();
    UpdateMask(frame);
}

void Navigator::UpdateMask(const DRect& frame) {
    const IRect image = m_viewport->Image2Viewport(IRect(m_viewport->BaseImageSize())) & fromQt(m_viewport->rect());
    IRect bands[maskBands];
    const int count = image.subtract(rounded(frame), bands);

    m_mask.BeginUpdate();
    for (int i = 0; i < maskBands; ++i) {
        m_mask.UpdateLineColor(i + 1, m_outFrameColor);
        m_mask.UpdateArea(i + 1, bands[i].left, bands[i].top, bands[i].right - 1, bands[i].bottom - 1, true);
        m_mask.UpdateVisible(i + 1, i < count);
    }
    m_mask.SetVisible(m_outFrameColor.alpha() >= clearestVeil && m_outFrameColor.alpha() <= densestVeil);
    m_mask.EndUpdate();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Viewport() || !event->isSinglePointEvent() || !SyncBaseImageExist() || !isEnabled())
        return false;
    const auto* mouse = static_cast<QSinglePointEvent*>(event);
    const DPoint pos = fromQt(mouse->position());
    const bool isLeft = mouse->button() == Qt::LeftButton;
    if (event->type() == QEvent::MouseButtonPress && isLeft) {
        BeginDrag(pos);
    } else if (event->type() == QEvent::MouseMove && m_grabOffset) {
        CentreViewAt(pos + *m_grabOffset);
    } else if (event->type() == QEvent::MouseButtonRelease && isLeft && m_grabOffset) {
        m_grabOffset.reset();
        UpdateDecoration();
        EmitDefferedUpdate(false);
    }
    return false;
}

void Navigator::BeginDrag(const DPoint& pos) {
    if (m_frame.HitTest(pos, Decoration::HitInside).empty()) {
        m_grabOffset = DPoint();
        m_frame.SetVisible(false);
        CentreViewAt(pos);
    } else {
        m_grabOffset = m_frame.ScreenBounds().center() - pos;
        UpdateDecoration();
    }
}

void Navigator::CentreViewAt(const DPoint& pos) {
    m_view->SetImagePivot(multiplied(m_viewport->Viewport2Image(pos), SyncViewportScale()), true);
}

void Navigator::OnDefferedEndDrag() {
    EmitDefferedUpdate(false);
}

void Navigator::OnZoomSlider(int value) {
    if (!SyncBaseImageExist())
        return;
    ImageScale zoom;
    zoom.SetByPos(double(value) / m_form->ZoomSlider->maximum());
    m_view->SetImageZoom(zoom, true);
}

void Navigator::OnZoomButtonOut() {
    if (SyncBaseImageExist())
        ZoomByClick(ImageScale(m_view->ImageZoom()).ZoomOut());
}

void Navigator::OnZoomButtonIn() {
    if (SyncBaseImageExist())
        ZoomByClick(ImageScale(m_view->ImageZoom()).ZoomIn());
}

void Navigator::ZoomByClick(double zoom) {
    m_view->SetImageZoom(zoom, true);
    EmitDefferedUpdate(true);
}

void Navigator::OnZoomEdit() {
    const QComboBox& box = *m_form->ZoomEdit;
    if (!SyncBaseImageExist() || box.view()->isVisible())
        return;
    if (box.currentText() == box.itemText(fitEntry)) {
        m_view->Fit2Viewport(false);
        OnSyncImageZoomed(m_view->ImageZoom());
        return EmitDefferedUpdate(true);
    }
    bool isNumber = false;
    const double percent = box.currentText().section('%', 0, 0).toDouble(&isNumber);
    if (isNumber && std::isfinite(percent) && permilleOf(percent) != permilleOf(m_view->ImageZoom() * 100))
        ZoomByClick(permilleOf(percent) / 1000.0);
}

} // namespace Nirax::DataView
