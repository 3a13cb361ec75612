#include "workspaceui/adjustments/AdjustmentPanel.h"

#include "document/RasterLayer.h"
#include "document/adjustments/ToneAdjustments.h"
#include "gui/Param.h"
#include "gui/ParamDbl.h"
#include "workspaceui/adjustments/HistogramDraw.h"
#include "workspaceui/adjustments/PanelGrid.h"
#include "workspaceui/adjustments/TonePanel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>
#include <utility>

namespace Nirax::Document {

AdjustmentPanel::AdjustmentPanel(const AdjustLayer* layer, QWidget* parent)
    : QWidget(parent), m_layer(layer), m_original(layer ? layer->GetAdjustment() : shared_ptr<Adjustment>()) {
    connect(this, &AdjustmentPanel::DefferedUpdate, this, &AdjustmentPanel::OnLayerInvalidate);
}

AdjustmentPanel::AdjustmentPanel(WorkSpace* workspace, QWidget* parent)
    : QWidget(parent), m_layer(nullptr), m_workspace(workspace) {}

AdjustmentPanel::~AdjustmentPanel() {
    // A panel closed without an answer keeps nothing.
    if (m_open)
        accept(false);
}

void AdjustmentPanel::start(WorkSpace* workspace) {
    if (!m_layer || m_open)
        return; // an embedded panel is set up already, and edits its host's records
    m_workspace = workspace;
    m_workspace->BeginTransaction(QStringLiteral("Adjustment Property"), QString(), BusyPropertyDialog);
    m_open = true;
    SetupUI();
    m_built = true;
    if (m_original)
        LoadParams(*m_original);
    retranslate();
}

void AdjustmentPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_built)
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
        auto* adjust = qobject_cast<AdjustLayer*>(m_workspace->rwGetLayer(m_workspace->rwDocument(), m_layer->Id(), 0));
        if (!adjust || !adjust->rwAdjustment())
            return;
        m_edited = adjust->rwAdjustment().rw();
    } else if (SameParams(*m_edited)) {
        return;
    }
    StoreParams(*m_edited);
    m_workspace->InvalidateLayer(m_layer->Id(), true);
}

using namespace PanelGrid;

// Threshold

Adj_ThresholdUI::Adj_ThresholdUI(const AdjustLayer* layer, QWidget* parent)
    : AdjustmentPanel(layer, parent), m_params(m_ownParams) {}

Adj_ThresholdUI::Adj_ThresholdUI(WorkSpace* workspace, Adjustment_Threshold::sParams& params, QWidget* parent)
    : AdjustmentPanel(workspace, parent), m_params(params) {
    SetupUI();
    // The histogram is drawn when a layer's panel starts; this one shows the host's record only.
    const QSignalBlocker quiet(m_threshold);
    ParamsToUI();
    retranslate();
}

void Adj_ThresholdUI::SetupUI() {
    nameForm(this, "Adj_ThresholdUIClass", {260, 147});
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    QGridLayout* layout = grid(this);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("vImage"));
    m_image->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_image->setMinimumSize(256, 128);
    m_image->setMargin(5);
    m_image->setScaledContents(true);
    m_image->setAutoFillBackground(true);
    layout->addWidget(m_image, 0, 0);
    // Room for the histogram before it is drawn, left clear where there is nothing to measure.
    QPixmap blank(256, 128);
    blank.fill(Qt::transparent);
    m_image->setPixmap(blank);
    m_threshold = row(this, layout, 0, 100);
    m_threshold->setObjectName(QStringLiteral("vThreshold"));
    connect(m_threshold, &GUI::Param::finalizedValue, this, &Adj_ThresholdUI::OnThresholdChanged);
}

void Adj_ThresholdUI::OnThresholdChanged(int value) {
    ChangeRecord(m_params.threshold, value);
}

/// The luminosity of the layer beneath (the one whose id is one less), or its colour channels when it has none. When
/// that is no raster layer, the composite is measured, on its coarsest level still 2048 pixels long.
void Adj_ThresholdUI::ShowHistogram() {
    const Layer::ptr_t& beneath = Workspace()->Document()->Root()->GetChild(EditedLayer()->Id() - 1);
    const auto* raster = beneath ? qobject_cast<const RasterLayer*>(beneath.get()) : nullptr;
    if (raster && raster->Plane())
        return PrepareStatData(*raster->Plane());
    const DataStorage::DataPyramid& pyramid = Workspace()->SG_DataPyramid();
    if (!pyramid.isEmpty())
        PrepareStatData(pyramid.level(std::max(pyramid.baseLevel(), pyramid.GetLevelForSize(2048))));
}

template <class Source>
void Adj_ThresholdUI::PrepareStatData(const Source& source) {
    using DataStorage::Channel, DataStorage::ChannelFilter, DataStorage::ColorSpace, DataStorage::HistogramData;
    DataStorage::ChannelSet channels = source.channelSet(ChannelFilter::Color);
    const ColorSpace space = channels.colorSpace();
    if (space == ColorSpace::RGB || space == ColorSpace::CMYK)
        channels.add(HistogramData::luminosity);
    HistogramData histogram;
    histogram.Init(channels);
    histogram.Validate(source);
    std::vector<HistogramData::Statistic> statistics;
    statistics.reserve(std::size_t(histogram.Count()));
    for (int i = 0; i < histogram.Count(); ++i)
        statistics.push_back(histogram.GetByIndex(i));
    Channel shown = statistics.empty() ? Channel::None : statistics.front().id;
    if (space == ColorSpace::Gray)
        shown = Channel::Gray;
    else if (space == ColorSpace::RGB || space == ColorSpace::CMYK)
        shown = HistogramData::luminosity;
    else if (space == ColorSpace::Lab)
        shown = Channel::L;
    // Drawn at 256 x 128 and stretched to the label as it is now.
    QImage picture(256, 128, QImage::Format_ARGB32);
    GUI::PostFilter::DrawHistogram(picture, statistics, int(shown), false);
    m_image->setPixmap(
        QPixmap::fromImage(picture.scaled(m_image->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void Adj_ThresholdUI::ParamsToUI() const {
    m_threshold->setValue(m_params.threshold);
}

void Adj_ThresholdUI::retranslate() {
    if (m_threshold)
        m_threshold->setText(QCoreApplication::translate("Adj_ThresholdUIClass", "Threshold"));
}

void Adj_ThresholdUI::LoadParams(const Adjustment& adjustment) {
    m_params.threshold = static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold;
    ParamsToUI();
    // Measured once: the histogram does not follow the edit.
    ShowHistogram();
}

bool Adj_ThresholdUI::SameParams(const Adjustment& adjustment) const {
    return static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold == m_params.threshold;
}

void Adj_ThresholdUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_Threshold&>(adjustment).SetParams({m_params.threshold});
}

// Brightness and contrast

Adj_BrightnessContrastUI::Adj_BrightnessContrastUI(const AdjustLayer* layer, QWidget* parent)
    : AdjustmentPanel(layer, parent), m_params(m_ownParams) {}

Adj_BrightnessContrastUI::Adj_BrightnessContrastUI(WorkSpace* workspace, Adjustment_BrightnessContrast::sParams& params,
                                                   QWidget* parent)
    : AdjustmentPanel(workspace, parent), m_params(params) {
    SetupUI();
    ParamsToUI();
    retranslate();
}

void Adj_BrightnessContrastUI::SetupUI() {
    nameForm(this, "Adj_BrightnessContrastUIClass", {200, 35});
    QGridLayout* layout = grid(this);
    // Rows 0 and 1: an empty grid already counts one row.
    int row = 0;
    const auto makeRow = [this, layout, &row](const char* name) {
        auto* param = new GUI::ParamDbl(this);
        param->setObjectName(QLatin1String(name));
        param->setPrecision(1);
        param->setRange(-200.0, 200.0);
        layout->addWidget(param, row++, 0);
        return param;
    };
    m_brightness = makeRow("vBrightness");
    m_contrast = makeRow("vContrast");
    connect(m_brightness, &GUI::ParamDbl::finalizedValue, this, &Adj_BrightnessContrastUI::OnBrightnessChanged);
    connect(m_contrast, &GUI::ParamDbl::finalizedValue, this, &Adj_BrightnessContrastUI::OnContrastChanged);
}

void Adj_BrightnessContrastUI::OnBrightnessChanged(double value) {
    ChangeRecord(m_params.brightness, value);
}

void Adj_BrightnessContrastUI::OnContrastChanged(double value) {
    ChangeRecord(m_params.contrast, value);
}

void Adj_BrightnessContrastUI::ParamsToUI() const {
    for (auto [row, value] : {std::pair{m_brightness, m_params.brightness}, std::pair{m_contrast, m_params.contrast}}) {
        const QSignalBlocker quiet(row);
        row->setValue(value);
    }
}

void Adj_BrightnessContrastUI::retranslate() {
    if (!m_brightness)
        return;
    m_brightness->setText(QCoreApplication::translate("Adj_BrightnessContrastUIClass", "Brightness"));
    m_contrast->setText(QCoreApplication::translate("Adj_BrightnessContrastUIClass", "Contrast"));
}

void Adj_BrightnessContrastUI::LoadParams(const Adjustment& adjustment) {
    const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
    m_params.brightness = params.brightness;
    m_params.contrast = params.contrast;
    ParamsToUI();
}

bool Adj_BrightnessContrastUI::SameParams(const Adjustment& adjustment) const {
    const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
    return params.brightness == m_params.brightness && params.contrast == m_params.contrast;
}

void Adj_BrightnessContrastUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_BrightnessContrast&>(adjustment).SetParams({m_params.brightness, m_params.contrast});
}

// Posterize

Adj_PosterizeUI::Adj_PosterizeUI(const AdjustLayer* layer, QWidget* parent)
    : AdjustmentPanel(layer, parent), m_params(m_ownParams) {}

Adj_PosterizeUI::Adj_PosterizeUI(WorkSpace* workspace, Adjustment_Posterize::sParams& params, QWidget* parent)
    : AdjustmentPanel(workspace, parent), m_params(params) {
    SetupUI();
    for (auto [row, value] : {std::pair{m_step, m_params.step}, std::pair{m_passes, m_params.passes}}) {
        const QSignalBlocker quiet(row);
        row->setValue(value);
    }
    retranslate();
}

void Adj_PosterizeUI::SetupUI() {
    nameForm(this, "Adj_PosterizeUIClass", {200, 35});
    QGridLayout* layout = grid(this);
    m_step = row(this, layout, 1, 255);
    m_step->setObjectName(QStringLiteral("vSample"));
    m_passes = row(this, layout, 0, 8);
    m_passes->setObjectName(QStringLiteral("vSimple"));
    // The layer follows while a slider is dragged; an unchanged record writes nothing.
    connect(m_step, &GUI::Param::valueChanged, this, &Adj_PosterizeUI::OnParameterChanged);
    connect(m_passes, &GUI::Param::valueChanged, this, &Adj_PosterizeUI::OnParameterChanged);
}

void Adj_PosterizeUI::OnParameterChanged(int value) {
    if (sender() == m_step)
        m_params.step = value;
    else if (sender() == m_passes)
        m_params.passes = value;
    // NOLINTNEXTLINE(readability-misleading-indentation): emit is empty; the call lines up with the 'if' of 'else if'
    emit DefferedUpdate();
}

void Adj_PosterizeUI::retranslate() {
    if (!m_step)
        return;
    setWindowTitle(QCoreApplication::translate("Adj_PosterizeUIClass", "Posterize"));
    m_step->setText(QCoreApplication::translate("Adj_PosterizeUIClass", "Sample"));
    m_passes->setText(QCoreApplication::translate("Adj_PosterizeUIClass", "Simple"));
}

void Adj_PosterizeUI::LoadParams(const Adjustment& adjustment) {
    const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
    m_params.step = params.step;
    m_params.passes = params.passes;
    for (auto [row, value] : {std::pair{m_step, m_params.step}, std::pair{m_passes, m_params.passes}}) {
        const QSignalBlocker quiet(row);
        row->setValue(value);
    }
}

bool Adj_PosterizeUI::SameParams(const Adjustment& adjustment) const {
    const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
    return params.step == m_params.step && params.passes == m_params.passes;
}

void Adj_PosterizeUI::StoreParams(Adjustment& adjustment) const {
    static_cast<Adjustment_Posterize&>(adjustment).SetParams({m_params.step, m_params.passes});
}

AdjustmentPanel* MakeAdjustmentPanel(const Adjustment& adjustment, const AdjustLayer& layer) {
    switch (adjustment.Type()) {
    case Adjustment::eType::Levels: return new Adj_LevelsUI(&layer);
    case Adjustment::eType::Curves: return new Adj_CurvesUI(&layer);
    case Adjustment::eType::Threshold: return new Adj_ThresholdUI(&layer);
    case Adjustment::eType::BrightnessContrast: return new Adj_BrightnessContrastUI(&layer);
    case Adjustment::eType::Posterize: return new Adj_PosterizeUI(&layer);
    case Adjustment::eType::HueSaturation: return new Adj_HueSaturationUI(&layer);
    default: return nullptr; // invert has nothing to set
    }
}

void InstallAdjustmentPanels() {
    Adjustment::Panels::Install([](const Adjustment& adjustment, const AdjustLayer& layer) -> QWidget* {
        return MakeAdjustmentPanel(adjustment, layer);
    });
}

} // namespace Nirax::Document
