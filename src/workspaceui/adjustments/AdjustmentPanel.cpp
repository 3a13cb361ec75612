#include "workspaceui/adjustments/AdjustmentPanel.h"

#include "document/RasterLayer.h"
#include "document/adjustments/ToneAdjustments.h"
#include "gui/HueSaturationSlider.h"
#include "gui/Param.h"
#include "workspaceui/adjustments/HistogramDraw.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QSignalBlocker>

#include <QLabel>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <numbers>

namespace Nirax::Document {

AdjustmentPanel::AdjustmentPanel(const AdjustLayer* layer, QWidget* parent)
    : QWidget(parent), m_layer(layer), m_original(layer ? layer->GetAdjustment() : shared_ptr<Adjustment>()) {
    connect(this, &AdjustmentPanel::DefferedUpdate, this, &AdjustmentPanel::OnLayerInvalidate);
}

AdjustmentPanel::~AdjustmentPanel() {
    // A panel closed without an answer keeps nothing.
    if (m_open)
        accept(false);
}

void AdjustmentPanel::start(WorkSpace* workspace) {
    m_workspace = workspace;
    m_workspace->BeginTransaction(QStringLiteral("Adjustment Property"), QString(), BusyPropertyDialog);
    m_open = true;
    SetupUI();
    if (m_original)
        LoadParams(*m_original);
    retranslate();
}

void AdjustmentPanel::accept(bool ok) {
    if (!m_open)
        return;
    m_open = false;
    if (ok && m_edited && m_original && !m_original->IsEqualParameters(m_edited))
        m_workspace->Commit();
    else
        m_workspace->Rollback();
    m_edited = nullptr;
}

void AdjustmentPanel::OnLayerInvalidate() {
    if (!m_open || !m_layer)
        return;
    if (!m_edited) {
        if (!m_original || SameParams(*m_original))
            return;
        Layer::ptr_t& layer = m_workspace->rwGetLayer(m_workspace->rwDocument(), m_layer->Id(), 1);
        auto* adjust = layer ? qobject_cast<AdjustLayer*>(layer.rw()) : nullptr;
        if (!adjust || !adjust->rwAdjustment())
            return;
        m_edited = adjust->rwAdjustment().rw();
    } else if (SameParams(*m_edited)) {
        return;
    }
    StoreParams(*m_edited);
    const DocumentData& document = *m_workspace->Document();
    m_workspace->InvalidateLayer(m_layer->Id(), document.ChannelSet(), IRect(document.Size()), true);
}

namespace {

GUI::Param* row(QWidget* panel, QGridLayout* grid, int minimum, int maximum) {
    auto* param = new GUI::Param(panel);
    param->setRange(minimum, maximum);
    grid->addWidget(param, grid->rowCount(), 0);
    return param;
}

QGridLayout* grid(QWidget* panel) {
    auto* layout = new QGridLayout(panel);
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    return layout;
}

} // namespace

// Threshold

Adj_ThresholdUI::Adj_ThresholdUI(const AdjustLayer* layer, QWidget* parent) : AdjustmentPanel(layer, parent) {}

void Adj_ThresholdUI::SetupUI() {
    QGridLayout* layout = grid(this);
    m_image = new QLabel(this);
    m_image->setMinimumSize(256, 128);
    m_image->setMargin(5);
    m_image->setScaledContents(true);
    layout->addWidget(m_image, 0, 0);
    m_threshold = row(this, layout, 0, 100);
    ShowHistogram();
    connect(m_threshold, &GUI::Param::finalizedValue, this, [this](int value) {
        if (value == m_value)
            return;
        m_value = value;
        emit DefferedUpdate();
    });
}

/// The luminosity of the layer beneath (the one whose id is one less), or its colour channels when it has none.
void Adj_ThresholdUI::ShowHistogram() {
    const Layer::ptr_t& beneath = Workspace()->Document()->Root()->GetChild(EditedLayer()->Id() - 1);
    const auto* raster = beneath ? qobject_cast<const RasterLayer*>(beneath.get()) : nullptr;
    if (!raster || !raster->Plane())
        return;
    const DataStorage::PixelPlane& plane = *raster->Plane();
    DataStorage::HistogramData histogram;
    DataStorage::ChannelSet channels = plane.channelSet(DataStorage::ChannelFilter::Color);
    channels.add(DataStorage::HistogramData::luminosity);
    histogram.Init(channels);
    histogram.Validate(plane);
    const DataStorage::Channel shown = histogram.Channels().hasChannel(DataStorage::HistogramData::luminosity)
                                           ? DataStorage::HistogramData::luminosity
                                           : plane.channelSet(DataStorage::ChannelFilter::Color).first();
    m_image->setPixmap(QPixmap::fromImage(
        HistogramDraw(histogram.GetByChannelId(shown), m_image->minimumSize(), palette().color(QPalette::WindowText))));
}

void Adj_ThresholdUI::retranslate() {
    if (m_threshold)
        m_threshold->setText(QCoreApplication::translate("Adj_ThresholdUIClass", "Threshold"));
}

void Adj_ThresholdUI::LoadParams(const Adjustment& adjustment) {
    m_value = static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold;
    m_threshold->setValue(m_value);
}

bool Adj_ThresholdUI::SameParams(const Adjustment& adjustment) const {
    return static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold == m_value;
}

void Adj_ThresholdUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_Threshold&>(adjustment).SetParams({m_value});
}

// Brightness and contrast

Adj_BrightnessContrastUI::Adj_BrightnessContrastUI(const AdjustLayer* layer, QWidget* parent)
    : AdjustmentPanel(layer, parent) {}

void Adj_BrightnessContrastUI::SetupUI() {
    QGridLayout* layout = grid(this);
    m_brightness = row(this, layout, -200, 200);
    m_contrast = row(this, layout, -200, 200);
    const auto changed = [this](float& field) {
        return [this, &field](int value) {
            if (float(value) == field)
                return;
            field = float(value);
            emit DefferedUpdate();
        };
    };
    connect(m_brightness, &GUI::Param::finalizedValue, this, changed(m_brightnessValue));
    connect(m_contrast, &GUI::Param::finalizedValue, this, changed(m_contrastValue));
}

void Adj_BrightnessContrastUI::retranslate() {
    if (!m_brightness)
        return;
    m_brightness->setText(QCoreApplication::translate("Adj_BrightnessContrastUIClass", "Brightness"));
    m_contrast->setText(QCoreApplication::translate("Adj_BrightnessContrastUIClass", "Contrast"));
}

void Adj_BrightnessContrastUI::LoadParams(const Adjustment& adjustment) {
    const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
    m_brightnessValue = params.brightness;
    m_contrastValue = params.contrast;
    m_brightness->setValue(int(std::lround(params.brightness)));
    m_contrast->setValue(int(std::lround(params.contrast)));
}

bool Adj_BrightnessContrastUI::SameParams(const Adjustment& adjustment) const {
    const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
    return params.brightness == m_brightnessValue && params.contrast == m_contrastValue;
}

void Adj_BrightnessContrastUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_BrightnessContrast&>(adjustment).SetParams({m_brightnessValue, m_contrastValue});
}

// Posterize

Adj_PosterizeUI::Adj_PosterizeUI(const AdjustLayer* layer, QWidget* parent) : AdjustmentPanel(layer, parent) {}

void Adj_PosterizeUI::SetupUI() {
    QGridLayout* layout = grid(this);
    m_step = row(this, layout, 1, 255);
    m_passes = row(this, layout, 0, 8);
    const auto changed = [this](int& field) {
        return [this, &field](int value) {
            if (value == field)
                return;
            field = value;
            emit DefferedUpdate();
        };
    };
    connect(m_step, &GUI::Param::finalizedValue, this, changed(m_stepValue));
    connect(m_passes, &GUI::Param::finalizedValue, this, changed(m_passesValue));
}

void Adj_PosterizeUI::retranslate() {
    if (!m_step)
        return;
    m_step->setText(QCoreApplication::translate("Adj_PosterizeUIClass", "Sample"));
    m_passes->setText(QCoreApplication::translate("Adj_PosterizeUIClass", "Simple"));
}

void Adj_PosterizeUI::LoadParams(const Adjustment& adjustment) {
    const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
    m_stepValue = params.step;
    m_passesValue = params.passes;
    m_step->setValue(m_stepValue);
    m_passes->setValue(m_passesValue);
}

bool Adj_PosterizeUI::SameParams(const Adjustment& adjustment) const {
    const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
    return params.step == m_stepValue && params.passes == m_passesValue;
}

void Adj_PosterizeUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_Posterize&>(adjustment).SetParams({m_stepValue, m_passesValue});
}

// Hue and saturation

namespace {

constexpr float pi = 3.1415927f;

/// The hue circle as a bar 1025 columns wide, from the panel's HSL of each column.
QPixmap hueBar(const std::function<QColor(int)>& colour) {
    QImage image(1025, 8, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int i = 0; i < 1025; ++i) {
        painter.setPen(colour(i));
        painter.drawLine(i, 0, i, 7);
    }
    return QPixmap::fromImage(image);
}

float clampUnit(float v, float limit) {
    return std::clamp(v, -limit, limit);
}

} // namespace

Adj_HueSaturationUI::Adj_HueSaturationUI(const AdjustLayer* layer, QWidget* parent) : AdjustmentPanel(layer, parent) {}

void Adj_HueSaturationUI::SetupUI() {
    setMinimumWidth(260); // wider where the interface scale needs it
    QGridLayout* layout = grid(this);
    m_mode = new QComboBox(this);
    m_mode->setIconSize({0, 0});
    for (int i = 0; i < 7; ++i)
        m_mode->addItem(QString(), i);
    layout->addWidget(m_mode, 0, 0, Qt::AlignLeft);
    m_hue = row(this, layout, -180, 180);
    m_saturation = row(this, layout, -100, 100);
    m_lightness = row(this, layout, -100, 100);
    const QColor hues[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    m_hue->setColors(hues, 7);
    m_saturation->set2Colors(Qt::darkGray, Qt::red);
    m_lightness->set2Colors(Qt::black, Qt::white);
    m_origin = new QLabel(this);
    m_result = new QLabel(this);
    m_range = new GUI::HueSaturationSlider(this);
    for (QLabel* bar : {m_origin, m_result}) {
        bar->setScaledContents(true);
        bar->setMinimumSize(150, 8);
        bar->setMaximumHeight(8);
        bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // the 1025 columns are squeezed to fit
        bar->setPixmap(hueBar([](int i) { return QColor::fromHslF(float(i) / 1025, 1, 0.5f); }));
    }
    layout->addWidget(m_origin, layout->rowCount(), 0);
    layout->addWidget(m_range, layout->rowCount(), 0);
    layout->addWidget(m_result, layout->rowCount(), 0);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &Adj_HueSaturationUI::OnComboBoxChanged);
    for (GUI::Param* param : {m_hue, m_saturation, m_lightness})
        connect(param, &GUI::Param::valueChanged, this, [this, param](int value) { OnParamChanged(param, value); });
    connect(m_range, &GUI::HueSaturationSlider::defferedValueChanged, this, &Adj_HueSaturationUI::OnRangeChanged,
            Qt::QueuedConnection);
}

void Adj_HueSaturationUI::retranslate() {
    if (!m_mode)
        return;
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Adj_HueSaturation", "Master"),  QT_TRANSLATE_NOOP("Adj_HueSaturation", "Reds"),
        QT_TRANSLATE_NOOP("Adj_HueSaturation", "Yellows"), QT_TRANSLATE_NOOP("Adj_HueSaturation", "Greens"),
        QT_TRANSLATE_NOOP("Adj_HueSaturation", "Cyans"),   QT_TRANSLATE_NOOP("Adj_HueSaturation", "Blues"),
        QT_TRANSLATE_NOOP("Adj_HueSaturation", "Magentas")};
    const QSignalBlocker blocker(m_mode);
    for (int i = 0; i < 7; ++i)
        m_mode->setItemText(i, QCoreApplication::translate("Adj_HueSaturation", names[i]));
    m_hue->setText(QCoreApplication::translate("Adj_HueSaturation", "Hue"));
    m_saturation->setText(QCoreApplication::translate("Adj_HueSaturation", "Saturation"));
    m_lightness->setText(QCoreApplication::translate("Adj_HueSaturation", "Lighness"));
}

void Adj_HueSaturationUI::LoadParams(const Adjustment& adjustment) {
    m_params = static_cast<const Adjustment_HueSaturation&>(adjustment).Params();
    m_current = 0;
    for (int i = 0; i < 7; ++i) {
        const auto& range = m_params.ranges[i];
        if (std::fabs(range.hue) > 1e-6f || std::fabs(range.saturation) > 1e-6f || std::fabs(range.lightness) > 1e-6f) {
            m_current = i;
            break;
        }
    }
    ParamsToUI();
}

bool Adj_HueSaturationUI::SameParams(const Adjustment& adjustment) const {
    return static_cast<const Adjustment_HueSaturation&>(adjustment).Params() == m_params;
}

void Adj_HueSaturationUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_HueSaturation&>(adjustment).SetParams(m_params);
    UpdateColorsImage();
}

void Adj_HueSaturationUI::ParamsToUI() {
    const auto& record = m_params.ranges[m_current];
    {
        // Rounded, not truncated: every stored degree and percent comes back as itself.
        const QSignalBlocker hue(m_hue), saturation(m_saturation), lightness(m_lightness);
        m_hue->setValue(int(std::lround(double(record.hue) * 180 / std::numbers::pi)));
        m_saturation->setValue(int(std::lround(record.saturation * 100)));
        m_lightness->setValue(int(std::lround(record.lightness * 100)));
    }
    if (m_current != 0) {
        float positions[4];
        for (int j = 0; j < 4; ++j)
            positions[j] = std::clamp(float(double(record.bounds[j]) / (2 * std::numbers::pi) + 0.5), 0.0f, 1.0f);
        m_range->setPositions(positions);
        m_range->turnOn();
    } else {
        m_range->turnOff();
    }
    const QSignalBlocker mode(m_mode);
    m_mode->setCurrentIndex(m_mode->findData(m_current));
}

void Adj_HueSaturationUI::OnParamChanged(GUI::Param* param, int value) {
    auto& record = m_params.ranges[m_current];
    float* field;
    float next;
    if (param == m_hue) {
        int c = 180 - value;
        if (c > 360)
            c %= 360;
        const auto f = [](double v) { return int(255 * v); };
        QColor end;
        if (c <= 60)
            end = QColor(255, f(c / 60.0), 0);
        else if (c <= 120)
            end = QColor(f(1 - (c - 60) / 60.0), 255, 0);
        else if (c <= 180)
            end = QColor(0, 255, f((c - 120) / 60.0));
        else if (c <= 240)
            end = QColor(0, f(1 - (c - 180) / 60.0), 255);
        else if (c <= 300)
            end = QColor(f((c - 240) / 60.0), 0, 255);
        else
            end = QColor(255, 0, f(1 - (c - 300) / 60.0));
        m_saturation->set2Colors(Qt::darkGray, end);
        field = &record.hue;
        next = clampUnit(float(double(value) * std::numbers::pi / 180), pi);
    } else {
        field = param == m_saturation ? &record.saturation : &record.lightness;
        next = clampUnit(float(value) / 100, 1);
    }
    if (std::fabs(next - *field) <= 1e-6f)
        return;
    *field = next;
    emit DefferedUpdate();
}

void Adj_HueSaturationUI::OnComboBoxChanged(int index) {
    m_current = m_mode->itemData(index, Qt::UserRole).toInt();
    ParamsToUI();
}

void Adj_HueSaturationUI::OnRangeChanged() {
    if (m_current == 0)
        return;
    for (int j = 0; j < 4; ++j)
        m_params.ranges[m_current].bounds[j] =
            float(double(m_range->position()[j] * 2.0f) * std::numbers::pi - std::numbers::pi);
    emit DefferedUpdate();
}

void Adj_HueSaturationUI::UpdateColorsImage() const {
    Adjustment_HueSaturation::Shifts shifts;
    Adjustment_HueSaturation::Create(m_params, shifts);
    m_result->setPixmap(hueBar([&shifts](int i) {
        const auto& [dh, ds, dl] = shifts.entries[i];
        float h = float(dh / (2 * std::numbers::pi) + float(i) / 1024);
        if (h > 1)
            h -= 1;
        if (h < 0)
            h += 1;
        return QColor::fromHslF(std::clamp(h, 0.0f, 1.0f), std::clamp(ds * 0.70710677f + 1, 0.0f, 1.0f),
                                std::clamp(dl * 0.5f + 0.5f, 0.0f, 1.0f));
    }));
}

AdjustmentPanel* MakePropertyUI(const AdjustLayer* layer) {
    const Adjustment* adjustment = layer ? layer->GetAdjustment().get() : nullptr;
    if (!adjustment)
        return nullptr;
    switch (adjustment->Type()) {
    case Adjustment::eType::Threshold: return new Adj_ThresholdUI(layer);
    case Adjustment::eType::BrightnessContrast: return new Adj_BrightnessContrastUI(layer);
    case Adjustment::eType::Posterize: return new Adj_PosterizeUI(layer);
    case Adjustment::eType::HueSaturation: return new Adj_HueSaturationUI(layer);
    default: return nullptr;
    }
}

} // namespace Nirax::Document
