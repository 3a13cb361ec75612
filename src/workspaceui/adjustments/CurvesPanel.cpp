#include "gpu/FastViewport.h"
#include "gui/CurvesWidget.h"
#include "gui/GradientWidget.h"
#include "gui/RangeGradientSlider.h"
#include "style/Shapes.h"
#include "workspaceui/adjustments/TonePanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;

struct Adj_CurvesUI::Ui {
    QLabel* channelLabel;
    QComboBox* channel;
    QToolButton* splineMode;
    QToolButton* penMode;
    QPushButton* smooth;
    QLabel* presetLabel;
    GUI::RangeGradientSlider* range;
    GUI::CurvesWidget* curveBox;
};

Adj_CurvesUI::Adj_CurvesUI(const AdjustLayer* layer, QWidget* parent)
    : ToneRecordsPanel(layer, "Filters/Parameters/Curves", parent) {}

Adj_CurvesUI::Adj_CurvesUI(WorkSpace* workspace, CurvesParams& params, BufferMgr& buffers, QWidget* parent)
    : ToneRecordsPanel(workspace, "Filters/Parameters/Curves", &params, &buffers, parent) {
    SetupUI();
    OpenEmbedded();
}

Adj_CurvesUI::~Adj_CurvesUI() {
    CurvesPresets::Release(m_store);
}

void Adj_CurvesUI::OnClickColor(const ColorExchange& color, IPoint point) {
    OnGetColor(color, point);
}

QColor Adj_CurvesUI::CurveColor(Channel channel, float alpha) {
    QColor color;
    switch (channel) {
    case Channel::Red: color = QColor::fromRgbF(1, 0, 0); break;
    case Channel::Green: color = QColor::fromRgbF(0, 1, 0); break;
    case Channel::Blue: color = QColor::fromRgbF(0, 0, 1); break;
    case Channel::Cyan: color = QColor::fromCmykF(1, 0, 0, 0); break;
    case Channel::Magenta: color = QColor::fromCmykF(0, 1, 0, 0); break;
    case Channel::Yellow: color = QColor::fromCmykF(0, 0, 1, 0); break;
    default: color = int(channel) < 12 ? QColor(Qt::black) : QColor(0, 0, 0, 0); break;
    }
    if (int(channel) < 12)
        color.setAlphaF(alpha);
    return color;
}

int Adj_CurvesUI::CurveFromChannel(Channel channel) const {
    if (BaseChannelSet().count() == 1)
        return 0;
    static const int curves[12] = {0, 0, 1, 2, 3, 1, 2, 3, 4, 0, 1, 2};
    return int(channel) >= 0 && int(channel) < 12 ? curves[int(channel)] : -1;
}

void Adj_CurvesUI::SetupUI() {
    m_store = CurvesPresets::Acquire();
    SetupTools(m_store.get());
    connect(&m_eyeDropper, &DataView::EyeDropperTool::mousePress, this, &Adj_CurvesUI::OnClickColor);
    m_ui = std::make_unique<Ui>();
    Ui& ui = *m_ui;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Adj_CurvesUIClass"));
    resize(285, 362);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);

    ui.channelLabel = new QLabel(this);
    ui.channelLabel->setObjectName(QStringLiteral("label_3"));
    ui.channel = new QComboBox(this);
    ui.channel->setObjectName(QStringLiteral("cbChannel"));
    ui.splineMode = new QToolButton(this);
    ui.splineMode->setObjectName(QStringLiteral("btnSplineMode"));
    ui.penMode = new QToolButton(this);
    ui.penMode->setObjectName(QStringLiteral("btnPenMode"));
    Style::setStyleIcon(ui.splineMode, "DocumentFilters/Adj_CurvesUI/spline_mode", "None");
    Style::setStyleIcon(ui.penMode, "DocumentFilters/Adj_CurvesUI/pen_mode", "None");
    ui.splineMode->setText(QStringLiteral("..."));
    ui.penMode->setText(QStringLiteral("..."));
    ui.smooth = new QPushButton(this);
    ui.smooth->setObjectName(QStringLiteral("btnSmooth"));
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui.splineMode), static_cast<QAbstractButton*>(ui.penMode),
          static_cast<QAbstractButton*>(ui.smooth)}) {
        button->setCheckable(button != ui.smooth);
        connect(button, &QAbstractButton::clicked, this, &Adj_CurvesUI::OnCurvesBoxMode);
    }
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    top->addWidget(ui.channelLabel);
    top->addWidget(ui.channel, 1);
    top->addWidget(ui.splineMode);
    top->addWidget(ui.penMode);
    top->addWidget(ui.smooth);
    layout->addLayout(top, 0, 0);

    // The gradient strip beside the editor, the range slider under it.
    ui.curveBox = new GUI::CurvesWidget(this);
    ui.curveBox->setObjectName(QStringLiteral("curveBox"));
    ui.curveBox->setMinimumSize(256, 256);
    ui.curveBox->setFrameStyle(QFrame::Panel | QFrame::Plain);
    ui.curveBox->SetPointFigure(2);
    ui.curveBox->installEventFilter(this);
    auto* frame = new GUI::GradientWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    ui.range = new GUI::RangeGradientSlider(this);
    ui.range->setObjectName(QStringLiteral("slRange"));
    ui.range->setMinimumHeight(13);
    ui.range->setPointList({0, 1});
    auto* editor = new QGridLayout;
    editor->setObjectName(QStringLiteral("gridLayout_2"));
    editor->setSpacing(2);
    editor->addWidget(frame, 0, 0);
    editor->addWidget(ui.curveBox, 0, 1);
    editor->addWidget(ui.range, 1, 1);
    editor->setColumnStretch(1, 1);
    editor->setRowStretch(0, 1);
    layout->addLayout(editor, 1, 0);

    auto* picks = new QHBoxLayout;
    picks->setObjectName(QStringLiteral("horizontalLayout_22"));
    for (QToolButton* pick : m_picks)
        picks->addWidget(pick);
    auto* tools = new QHBoxLayout;
    tools->setObjectName(QStringLiteral("horizontalLayout_3"));
    tools->addLayout(picks);
    tools->addStretch();
    tools->addWidget(m_autoButton);
    tools->addWidget(m_autoOptions);
    layout->addLayout(tools, 2, 0);
    ui.presetLabel = new QLabel(this);
    ui.presetLabel->setObjectName(QStringLiteral("label"));
    auto* presets = new QHBoxLayout;
    presets->setObjectName(QStringLiteral("horizontalLayout_7"));
    presets->addWidget(ui.presetLabel);
    presets->addWidget(Presets(), 1);
    presets->addWidget(CustomAction());
    layout->addLayout(presets, 3, 0);
    layout->setRowStretch(1, 1);

    m_current = FillChannels(ui.channel, [box = ui.curveBox](Channel channel) {
        box->AddCurve(channel == Channel::None ? QColor(Qt::black) : CurveColor(channel, 1));
    });
    connect(ui.channel, &QComboBox::currentIndexChanged, this, &Adj_CurvesUI::OnChannelsChanged);
    connect(ui.curveBox, &GUI::CurvesWidget::ChangedByMouse, this, &Adj_CurvesUI::OnCurveBoxChanged);
    connect(ui.range, &GUI::RangeGradientSlider::valueChanged, this, &Adj_CurvesUI::OnCurvesSliderChanged);
    connect(&m_eyeDropper, &DataView::EyeDropperTool::colorSelected, this, &Adj_CurvesUI::OnSelectColor);
    // The host is activated once the button is released, not at the press.
    m_activateOnPick = false;
    connect(&m_eyeDropper, &DataView::EyeDropperTool::mouseRelease, this, &Adj_CurvesUI::OnReleaseColor);
}

void Adj_CurvesUI::retranslate() {
    if (!m_ui)
        return;
    setWindowTitle(QCoreApplication::translate("Adj_CurvesUIClass", "Curves"));
    m_ui->channelLabel->setText(QCoreApplication::translate("Adj_CurvesUIClass", "Channel"));
    m_ui->splineMode->setToolTip(QCoreApplication::translate("Adj_CurvesUIClass", "Spline Mode"));
    m_ui->penMode->setToolTip(QCoreApplication::translate("Adj_CurvesUIClass", "Pen Mode"));
    m_ui->smooth->setText(QCoreApplication::translate("Adj_CurvesUIClass", "Smooth"));
    m_ui->presetLabel->setText(QCoreApplication::translate("Adj_CurvesUIClass", "Preset"));
    RetranslateTools();
}

// The records

QComboBox* Adj_CurvesUI::ChannelBox() const {
    return m_ui->channel;
}

// Showing

void Adj_CurvesUI::ParamsToUI() {
    if (!m_ui)
        return;
    GUI::CurvesWidget* box = m_ui->curveBox;
    {
        const QSignalBlocker blocker(box);
        for (Channel channel : FullChannelSet()) {
            const auto found = m_params.find(channel);
            const CurvesParam curve = found == m_params.end() ? CurvesParam() : found->second;
            const int i = CurveFromChannel(channel);
            if (curve.splineMode) {
                box->SetMode(i, GUI::CurvesWidget::SplineMode);
                box->SetSplinePoints(i, curve.points);
            } else {
                box->SetMode(i, GUI::CurvesWidget::PenMode);
                box->SetCurvePoints(i, curve.curve);
            }
            box->SetVisible(i, channel == m_current || !curve.isIdentity());
        }
        box->SetActiveCurve(CurveFromChannel(m_current));
    }
    ParamsToUI_ByMode();
}

void Adj_CurvesUI::ParamsToUI_ByMode() {
    Ui& ui = *m_ui;
    const auto found = m_params.find(m_current);
    const CurvesParam curve = found == m_params.end() ? CurvesParam() : found->second;
    ui.splineMode->setChecked(curve.splineMode);
    ui.penMode->setChecked(!curve.splineMode);
    ui.smooth->setEnabled(!curve.splineMode);
    {
        const QSignalBlocker blocker(ui.range);
        if (curve.splineMode) {
            const auto points = ui.curveBox->GetSplinePoints(CurveFromChannel(m_current));
            const float first = points.size() < 2 ? 0.0f : points.front().x;
            const float last = points.size() < 2 ? 1.0f : points.back().x;
            // A slider without its two handles gets them at the ends; two follow the curve's end points.
            if (ui.range->Points() != 2) {
                ui.range->setPointList({0.0f, 1.0f});
            } else {
                const auto follow = [&](int handle, float x) {
                    const float at = ui.range->getPos(handle);
                    return std::fabs(at - x) > 1e-6f ? x : at;
                };
                ui.range->setPointList({follow(0, first), follow(1, last)});
            }
        } else {
            ui.range->setPointList({});
        }
        ui.range->updSlider();
    }
    ui.range->setEnabled(curve.splineMode);
    for (QToolButton* pick : {m_picks[PickBlack], m_picks[PickWhite], m_picks[PickAdd]})
        pick->setEnabled(curve.splineMode);
    const ColorSpace space = BaseChannelSet().colorSpace();
    m_picks[PickGray]->setEnabled(curve.splineMode && HasComposite(space));
    emit ParamsToUICalled();
}

void Adj_CurvesUI::UpdateHistogram() {
    GUI::CurvesWidget* box = m_ui->curveBox;
    box->SetBackgroundPixmap(QPixmap::fromImage(HistogramImage(m_current, box, CurveColor(m_current, 0.3f))));
}

bool Adj_CurvesUI::eventFilter(QObject* watched, QEvent* event) {
    if (m_ui && watched == m_ui->curveBox && event->type() == QEvent::Resize) {
        m_histogramImages.clear();
        QTimer::singleShot(0, this, &Adj_CurvesUI::OnCurveBoxUpdateBackground);
    }
    return TonePanel::eventFilter(watched, event);
}

void Adj_CurvesUI::OnCurveBoxUpdateBackground() {
    UpdateHistogram();
}

// Editing

void Adj_CurvesUI::OnChannelsChanged(int index) {
    m_current = Channel(m_ui->channel->itemData(index).toInt());
    UpdateHistogram();
    ParamsToUI();
    emit DefferedUpdateIfClipped();
}

void Adj_CurvesUI::OnCurvesBoxMode() {
    QObject* sender = this->sender();
    Ui& ui = *m_ui;
    if (sender != ui.splineMode && sender != ui.penMode && sender != ui.smooth)
        return;
    if (sender == ui.smooth) {
        ui.curveBox->Smooth(CurveFromChannel(m_current));
        return;
    }
    const bool spline = sender == ui.splineMode;
    CurvesParam& curve = m_params[m_current];
    if (curve.splineMode == spline) {
        static_cast<QToolButton*>(sender)->setChecked(true);
        return;
    }
    curve.splineMode = spline;
    const int i = CurveFromChannel(m_current);
    {
        const QSignalBlocker blocker(ui.curveBox);
        ui.curveBox->SetMode(i, spline ? GUI::CurvesWidget::SplineMode : GUI::CurvesWidget::PenMode);
    }
    // The record takes the converted curve at once, so the document never holds a mode without its data.
    if (spline)
        curve.points = ui.curveBox->GetSplinePoints(i);
    else
        ui.curveBox->GetCurvePoints(i, curve.curve);
    ParamsToUI_ByMode();
    emit DefferedUpdateIfClipped();
}

void Adj_CurvesUI::OnCurveBoxChanged(int i) {
    if (i != CurveFromChannel(m_current))
        return;
    CurvesParam& curve = m_params[m_current];
    if (curve.splineMode) {
        curve.points = m_ui->curveBox->GetSplinePoints(i);
        const QSignalBlocker blocker(m_ui->range);
        m_ui->range->setPointList({curve.points.front().x, curve.points.back().x});
        m_ui->range->updSlider();
    } else {
        m_ui->curveBox->GetCurvePoints(i, curve.curve);
    }
    SetCustomPreset(PresetCustom, true);
    emit DefferedUpdate();
}

void Adj_CurvesUI::OnCurvesSliderChanged(int handle, float x) {
    const float applied = handle == 1 ? m_ui->curveBox->ShiftLastPoint(x) : m_ui->curveBox->ShiftFirstPoint(x);
    if (std::fabs(applied - x) > 1e-6f) {
        const QSignalBlocker blocker(m_ui->range);
        std::vector<float> points{m_ui->range->getPos(0), m_ui->range->getPos(1)};
        points[std::size_t(handle)] = applied;
        m_ui->range->setPointList(points);
        m_ui->range->updSlider();
    }
}

// Picks

void Adj_CurvesUI::SplineOf(Channel channel, std::vector<PointT<float>> points) {
    // The spline needs ascending, distinct points inside the unit square; points however close stay apart, so a
    // narrow range gives a steep curve. Of points on one x the first given stays.
    for (PointT<float>& p : points)
        p = {std::isnan(p.x) ? 0.0f : std::clamp(p.x, 0.0f, 1.0f),
             std::isnan(p.y) ? 0.0f : std::clamp(p.y, 0.0f, 1.0f)};
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<PointT<float>> apart;
    for (const PointT<float>& p : points)
        if (apart.empty() || p.x - apart.back().x > 1e-6f)
            apart.push_back(p);
    CurvesParam& curve = m_params[channel];
    curve = CurvesParam();
    curve.points = apart.size() >= 2 ? apart : std::vector<PointT<float>>{{0, 0}, {1, 1}};
}

void Adj_CurvesUI::ApplyPick(ePick pick, const std::array<float, channelIdCount>& v, IPoint point) {
    const ChannelSet colour = BaseChannelSet();
    if (colour.empty())
        return; // no curve to set
    const ColorSpace space = colour.colorSpace();
    const auto at = [&v](Channel channel) { return v[std::size_t(channel)]; };
    // The previous curve's first and last control points, also those that a free-hand curve keeps.
    const auto previous = [this](Channel channel) {
        const auto found = m_params.find(channel);
        if (found == m_params.end() || found->second.points.empty())
            return std::pair<PointT<float>, PointT<float>>{{0, 0}, {1, 1}};
        return std::pair{found->second.points.front(), found->second.points.back()};
    };
    if (pick == PickAdd) {
        m_pressY = point.y;
        float x = 0;
        if (m_current != Channel::None) {
            x = at(m_current);
        } else if (space == ColorSpace::CMYK) {
            x = std::sqrt((at(Channel::Cyan) * at(Channel::Cyan) + at(Channel::Magenta) * at(Channel::Magenta)
                           + at(Channel::Yellow) * at(Channel::Yellow))
                          / 3);
        } else if (space == ColorSpace::RGB) {
            float squares = 0;
            for (Channel channel : colour)
                squares += at(channel) * at(channel);
            x = std::sqrt(squares / 3);
        }
        m_pointX = x;
        m_pointY = m_ui->curveBox->GetSplineValue(x);
        m_ui->curveBox->SetSplineValue(m_pointX, m_pointY);
        return;
    }
    if (pick == PickGray) {
        float squares = 0;
        for (Channel channel : colour)
            squares += at(channel) * at(channel);
        const float g = std::sqrt(squares / float(std::max(1, colour.count())));
        for (Channel channel : colour) {
            const float j = at(channel);
            const auto [first, last] = previous(channel);
            const float l = first.x, L = last.x;
            double middle;
            if (std::fabs(l - L) <= 1e-6f)
                middle = (l + L) * 0.5;
            else if (j < l || g <= 1e-6f)
                middle = l;
            else if (std::fabs(g - 1) <= 1e-6f)
                middle = L;
            else {
                const float e = std::log2((j - l) / (L - l)) / -std::log2(g);
                middle = double(l) + double(L - l) * std::pow(2.0, double(e));
            }
            // A middle point on an end point gives way to it.
            SplineOf(channel, {first, last, {float(std::min(middle, 1.0)), 0.5f}});
        }
        return;
    }
    // A part of the colour channels picks by the rule of the colour space it belongs to.
    const ColorSpace partial = colour.incompleteColorSpace();
    const bool black = pick == PickBlack;
    ChannelSet set;
    bool ink = false;
    if (partial == ColorSpace::RGB) {
        set = colour;
        if (HasComposite(space))
            m_params[Channel::None] = CurvesParam();
    } else if (partial == ColorSpace::CMYK) {
        ink = true;
        set = m_current == Channel::Black ? ChannelSet{Channel::Black}
                                          : ChannelSet{Channel::Cyan, Channel::Magenta, Channel::Yellow};
    } else {
        set = {m_current};
    }
    for (Channel channel : set) {
        const Channel source = partial == ColorSpace::Lab ? Channel::L : channel;
        const float u = ink ? 1 - at(source) : at(source);
        const auto [first, last] = previous(channel);
        float xb, xw;
        if (black) {
            xb = std::min(0.937f, u);
            xw = std::max(xb + 0.063f, last.x);
        } else {
            xw = std::max(u, 0.063f);
            xb = std::min(first.x, xw - 0.063f);
        }
        SplineOf(channel, {{xb, 0}, {std::min(xw, 1.0f), 1}});
    }
}

void Adj_CurvesUI::OnReleaseColor() {
    ActivateHostLater();
}

void Adj_CurvesUI::OnSelectColor(const ColorExchange&, IPoint point) {
    if (!Workspace() || !Workspace()->IsInTransaction() || m_activePick != PickAdd || !ImageWindow())
        return;
    const GPU::FastViewport* viewport = ImageWindow()->ActiveViewport();
    const int w = viewport ? std::max(1, viewport->width()) : 1;
    const int d = std::clamp(point.y - m_pressY, -w, w);
    m_ui->curveBox->SetSplineValue(m_pointX, m_pointY - float(d) / float(w));
    CustomChanged();
}

void Adj_CurvesUI::ApplyAuto(const AutoLevelsParam& options) {
    LevelsParams levels;
    options.ToParams(BaseChannelSet(), Statistics(), levels);
    m_params.clear();
    for (const auto& [channel, param] : levels)
        SplineOf(channel, {{param.SrcDark, param.DstDark}, {param.SrcLight, param.DstLight}});
}

// Presets

bool Adj_CurvesUI::AddPreset(const QString& name) {
    return AddChangedRecords(name, Normalized());
}

} // namespace Nirax::Document
