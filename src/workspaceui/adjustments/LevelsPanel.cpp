#include "gui/RangeGradientSlider.h"
#include "workspaceui/adjustments/TonePanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;

struct Adj_LevelsUI::Ui {
    QLabel* presetLabel;
    QLabel* inputLabel;
    QLabel* channelLabel;
    QComboBox* channel;
    QLabel* histogram;
    GUI::RangeGradientSlider* sliderIn;
    QSpinBox* srcDark;
    QDoubleSpinBox* srcGamma;
    QSpinBox* srcLight;
    QLabel* outputLabel;
    GUI::RangeGradientSlider* sliderOut;
    QSpinBox* dstDark;
    QSpinBox* dstLight;
};

namespace {

/// Where the mid handle stands for a gamma between the black and white handles.
float midHandle(float dark, float light, float gamma) {
    return dark + (light - dark) * std::pow(0.5f, gamma);
}

} // namespace

Adj_LevelsUI::Adj_LevelsUI(const AdjustLayer* layer, QWidget* parent)
    : ToneRecordsPanel(layer, "Filters/Parameters/Levels", parent) {}

Adj_LevelsUI::Adj_LevelsUI(WorkSpace* workspace, LevelsParams* params, BufferMgr* buffers, QWidget* parent)
    : ToneRecordsPanel(workspace, "Filters/Parameters/Levels", params, buffers, parent) {
    SetupUI();
    OpenEmbedded();
}

Adj_LevelsUI::~Adj_LevelsUI() {
    LevelsPresets::Release(m_store);
}

void Adj_LevelsUI::SetupUI() {
    m_store = LevelsPresets::Acquire();
    SetupTools(m_store.get());
    connect(&m_eyeDropper, &DataView::EyeDropperTool::mousePress, this, &TonePanel::OnGetColor);
    m_picks[PickAdd]->hide();
    m_ui = std::make_unique<Ui>();
    Ui& ui = *m_ui;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    // The separators between the form's parts.
    const auto line = [this](const char* name, QFrame::Shape shape) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(shape);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    ui.presetLabel = new QLabel(this);
    ui.presetLabel->setObjectName(QStringLiteral("label"));
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(ui.presetLabel);
    presetRow->addWidget(Presets(), 1);
    presetRow->addWidget(CustomAction());
    layout->addLayout(presetRow, 0, 0, 1, 3);
    layout->addWidget(line("line", QFrame::HLine), 1, 0, 1, 3);

    ui.inputLabel = new QLabel(this);
    ui.inputLabel->setObjectName(QStringLiteral("label_2"));
    ui.channelLabel = new QLabel(this);
    ui.channelLabel->setObjectName(QStringLiteral("label_3"));
    ui.channel = new QComboBox(this);
    ui.channel->setObjectName(QStringLiteral("cbChannel"));
    auto* channelRow = new QHBoxLayout;
    channelRow->addWidget(ui.inputLabel);
    channelRow->addStretch();
    channelRow->addWidget(ui.channelLabel);
    channelRow->addWidget(ui.channel);
    layout->addLayout(channelRow, 2, 0, 1, 3);

    ui.histogram = new QLabel(this);
    ui.histogram->setObjectName(QStringLiteral("lblHistView"));
    ui.histogram->setMinimumSize(1, 128);
    ui.histogram->setFrameStyle(QFrame::Panel | QFrame::Plain);
    ui.histogram->setMargin(0);
    ui.histogram->installEventFilter(this);
    layout->addWidget(ui.histogram, 3, 0, 1, 3);

    ui.sliderIn = new GUI::RangeGradientSlider(this);
    ui.sliderIn->setObjectName(QStringLiteral("sliderIn"));
    ui.sliderIn->setMinimumHeight(10);
    ui.sliderIn->setPointList({0, 0, 0});
    ui.sliderIn->setColors(1, Qt::gray, Qt::black);
    ui.sliderIn->setColors(2, Qt::white, Qt::black);
    layout->addWidget(ui.sliderIn, 4, 0, 1, 3);
    const auto spin = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(0, 255);
        connect(box, &QSpinBox::valueChanged, this, qOverload<int>(&Adj_LevelsUI::OnParameterChanged));
        return box;
    };
    ui.srcDark = spin("srcDark");
    ui.srcGamma = new QDoubleSpinBox(this);
    ui.srcGamma->setObjectName(QStringLiteral("srcGamma"));
    ui.srcGamma->setRange(0.01, 9.99);
    ui.srcGamma->setSingleStep(0.01);
    connect(ui.srcGamma, &QDoubleSpinBox::valueChanged, this, qOverload<double>(&Adj_LevelsUI::OnParameterChanged));
    ui.srcLight = spin("srcLight");
    layout->addWidget(ui.srcDark, 5, 0, Qt::AlignLeft);
    layout->addWidget(ui.srcGamma, 5, 1, Qt::AlignHCenter);
    layout->addWidget(ui.srcLight, 5, 2, Qt::AlignRight);
    layout->addWidget(line("line_2", QFrame::HLine), 6, 0, 1, 3);

    ui.outputLabel = new QLabel(this);
    ui.outputLabel->setObjectName(QStringLiteral("label_4"));
    layout->addWidget(ui.outputLabel, 7, 0, 1, 3);
    ui.sliderOut = new GUI::RangeGradientSlider(this);
    ui.sliderOut->setObjectName(QStringLiteral("sliderOut"));
    ui.sliderOut->setMinimumHeight(10);
    ui.sliderOut->setPointList({0, 0});
    ui.sliderOut->setColors(1, Qt::white, Qt::black);
    ui.sliderOut->setCanOverlap(true);
    layout->addWidget(ui.sliderOut, 8, 0, 1, 3);
    ui.dstDark = spin("dstDark");
    ui.dstLight = spin("dstLight");
    layout->addWidget(ui.dstDark, 9, 0, Qt::AlignLeft);
    layout->addWidget(ui.dstLight, 9, 2, Qt::AlignRight);
    layout->addWidget(line("line_3", QFrame::HLine), 10, 0, 1, 3);
    for (GUI::RangeGradientSlider* slider : {ui.sliderIn, ui.sliderOut})
        connect(slider, &GUI::RangeGradientSlider::valueChanged, this, &Adj_LevelsUI::OnSliderChanged);

    auto* tools = new QHBoxLayout;
    for (int i = PickBlack; i <= PickWhite; ++i)
        tools->addWidget(m_picks[i]);
    tools->addWidget(line("line_4", QFrame::VLine));
    tools->addStretch();
    tools->addWidget(m_autoButton);
    tools->addWidget(m_autoOptions);
    layout->addLayout(tools, 11, 0, 1, 3);
    layout->addWidget(line("line_5", QFrame::HLine), 12, 0, 1, 3);
    layout->setRowStretch(13, 1);

    m_current = FillChannels(ui.channel);
    connect(ui.channel, &QComboBox::currentIndexChanged, this, &Adj_LevelsUI::OnChannelsChanged);
}

void Adj_LevelsUI::retranslate() {
    if (!m_ui)
        return;
    setWindowTitle(QCoreApplication::translate("Adj_LevelsUIClass", "Levels"));
    m_ui->presetLabel->setText(QCoreApplication::translate("Adj_LevelsUIClass", "Preset"));
    m_ui->inputLabel->setText(QCoreApplication::translate("Adj_LevelsUIClass", "Input levels"));
    m_ui->channelLabel->setText(QCoreApplication::translate("Adj_LevelsUIClass", "Channel"));
    m_ui->outputLabel->setText(QCoreApplication::translate("Adj_LevelsUIClass", "Output levels"));
    RetranslateTools();
}

// The records

QComboBox* Adj_LevelsUI::ChannelBox() const {
    return m_ui->channel;
}

// Showing

void Adj_LevelsUI::RefreshSpinboxes() {
    const auto found = m_params.find(m_current);
    const LevelsParam param = found == m_params.end() ? LevelsParam() : found->second;
    Ui& ui = *m_ui;
    const QSignalBlocker a(ui.srcDark), b(ui.srcLight), c(ui.dstDark), d(ui.dstLight), e(ui.srcGamma);
    ui.srcDark->setValue(int(std::lround(param.SrcDark * 255)));
    ui.srcLight->setValue(int(std::lround(param.SrcLight * 255)));
    ui.dstDark->setValue(int(std::lround(param.DstDark * 255)));
    ui.dstLight->setValue(int(std::lround(param.DstLight * 255)));
    ui.srcGamma->setValue(param.Gamma);
}

void Adj_LevelsUI::ParamsToUI() {
    if (!m_ui)
        return;
    RefreshSpinboxes();
    const auto found = m_params.find(m_current);
    const LevelsParam param = found == m_params.end() ? LevelsParam() : found->second;
    Ui& ui = *m_ui;
    const QSignalBlocker a(ui.sliderIn), b(ui.sliderOut);
    ui.sliderIn->setPointList({param.SrcDark, midHandle(param.SrcDark, param.SrcLight, param.Gamma), param.SrcLight});
    ui.sliderOut->setPointList({param.DstDark, param.DstLight});
    ui.sliderIn->updSlider();
    ui.sliderOut->updSlider();
}

void Adj_LevelsUI::UpdateHistogram() {
    QLabel* label = m_ui->histogram;
    label->setPixmap(QPixmap::fromImage(HistogramImage(m_current, label, Qt::black)));
}

bool Adj_LevelsUI::eventFilter(QObject* watched, QEvent* event) {
    if (m_ui && watched == m_ui->histogram && event->type() == QEvent::Resize) {
        m_histogramImages.clear();
        UpdateHistogram();
    }
    return TonePanel::eventFilter(watched, event);
}

// Editing

void Adj_LevelsUI::OnChannelsChanged(int index) {
    m_current = Channel(m_ui->channel->itemData(index).toInt());
    UpdateHistogram();
    ParamsToUI();
}

// The box or slider that sent the change says what changed; a call from elsewhere changes nothing.
void Adj_LevelsUI::OnParameterChanged(int) {
    if (QObject* box = sender())
        parameterChanged(box);
}

void Adj_LevelsUI::OnParameterChanged(double) {
    if (QObject* box = sender())
        parameterChanged(box);
}

void Adj_LevelsUI::OnSliderChanged(int handle, float value) {
    if (QObject* slider = sender())
        sliderChanged(slider, handle, value);
}

void Adj_LevelsUI::parameterChanged(QObject* box) {
    Ui& ui = *m_ui;
    if (box == ui.srcGamma) {
        const float p0 = ui.sliderIn->getPos(0), p2 = ui.sliderIn->getPos(2);
        ui.sliderIn->updSlider(1, midHandle(p0, p2, float(ui.srcGamma->value())), true);
        SetCustomPreset(PresetCustom, true);
        return;
    }
    const auto* spin = static_cast<QSpinBox*>(box);
    const float value = float(spin->value()) / float(spin->maximum());
    if (box == ui.srcDark)
        ui.sliderIn->updSlider(0, value, true);
    else if (box == ui.srcLight)
        ui.sliderIn->updSlider(2, value, true);
    else if (box == ui.dstDark)
        ui.sliderOut->updSlider(0, value, true);
    else if (box == ui.dstLight)
        ui.sliderOut->updSlider(1, value, true);
}

void Adj_LevelsUI::sliderChanged(QObject* slider, int handle, float value) {
    Ui& ui = *m_ui;
    LevelsParam& param = m_params[m_current];
    // A handle pushed back past its neighbour reports again.
    const auto pushBack = [&](int moved, float position) {
        ui.sliderIn->setCanOverlap(true);
        ui.sliderIn->updSlider(moved, position, true);
        ui.sliderIn->setCanOverlap(false);
    };
    const auto placeMid = [&] {
        const QSignalBlocker blocker(ui.sliderIn);
        ui.sliderIn->setPointList(
            {param.SrcDark, midHandle(param.SrcDark, param.SrcLight, param.Gamma), param.SrcLight});
    };
    if (slider == ui.sliderIn) {
        switch (handle) {
        case 2:
            if (value - param.SrcDark < 0.01f) {
                pushBack(2, value + 0.01f);
                return;
            }
            param.SrcLight = value;
            placeMid();
            break;
        case 0:
            if (param.SrcLight - value < 0.01f) {
                pushBack(0, value - 0.01f);
                return;
            }
            param.SrcDark = value;
            placeMid();
            break;
        default: {
            const float gamma = -1.442695f * std::log((value - param.SrcDark) / (param.SrcLight - param.SrcDark));
            param.Gamma = std::isnan(gamma) ? 1.0f : std::clamp(gamma, 0.1f, 10.0f);
            break;
        }
        }
    } else if (handle == 0) {
        param.DstDark = value;
    } else {
        param.DstLight = value;
    }
    SetCustomPreset(PresetCustom, true);
    RefreshSpinboxes();
    emit DefferedUpdate();
}

void Adj_LevelsUI::ApplyPick(ePick pick, const std::array<float, channelIdCount>& v, IPoint) {
    const ChannelSet colour = BaseChannelSet();
    const ColorSpace space = colour.colorSpace();
    const auto at = [&v](Channel channel) { return v[std::size_t(channel)]; };
    if (pick == PickGray) {
        // The grey pick sets each channel's gamma so that the picked grey lands in the middle.
        double squares = 0;
        for (Channel channel : colour)
            squares += double(at(channel)) * at(channel);
        const float m = float(std::sqrt(squares / std::max(1, colour.count())));
        for (Channel channel : colour) {
            LevelsParam& param = m_params[channel];
            const float h = (at(channel) - param.DstDark) / (param.DstLight - param.DstDark);
            const float l = (m - param.SrcDark) / (param.SrcLight - param.SrcDark);
            // With the target at or below the black point the logarithm has no finite value: gamma stays neutral.
            if (std::fabs(h - l) <= 1e-6f || h <= 0 || l <= 0 || std::fabs(l - 1) <= 1e-6f)
                param.Gamma = 1;
            else
                param.Gamma = float(std::clamp(std::log(double(h)) / std::log(double(l)), 0.01, 9.99));
            if (!std::isfinite(param.Gamma))
                param.Gamma = 1;
        }
        return;
    }
    const bool black = pick == PickBlack;
    if (HasComposite(space)) {
        ChannelSet set = colour;
        if (space == ColorSpace::RGB) {
            m_params[Channel::None] = LevelsParam();
        } else if (m_current == Channel::Black) {
            set = {Channel::Black};
        } else {
            set.remove(Channel::Black);
        }
        const bool ink = space == ColorSpace::CMYK;
        for (Channel channel : set) {
            LevelsParam& param = m_params[channel];
            param = LevelsParam();
            (black != ink ? param.SrcDark : param.SrcLight) = at(channel);
            if (param.SrcDark >= param.SrcLight) {
                // The points stay apart and inside the range: the other one gives way.
                if (black)
                    param.SrcDark = param.SrcLight - 0.063f;
                else
                    param.SrcLight = param.SrcDark + 0.063f;
                if (param.SrcDark < 0) {
                    param.SrcDark = 0;
                    param.SrcLight = std::max(param.SrcLight, 0.063f);
                }
                if (param.SrcLight > 1) {
                    param.SrcLight = 1;
                    param.SrcDark = std::min(param.SrcDark, 0.937f);
                }
            }
        }
        return;
    }
    LevelsParam& param = m_params[m_current];
    param = LevelsParam();
    (black ? param.SrcDark : param.SrcLight) = at(space == ColorSpace::Lab ? Channel::L : m_current);
}

void Adj_LevelsUI::ApplyAuto(const AutoLevelsParam& options) {
    options.ToParams(BaseChannelSet(), Statistics(), m_params);
}

// Presets

bool Adj_LevelsUI::AddPreset(const QString& name) {
    return AddChangedRecords(name, m_params);
}

} // namespace Nirax::Document
