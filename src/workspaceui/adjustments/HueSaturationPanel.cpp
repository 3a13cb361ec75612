#include "workspaceui/adjustments/AdjustmentPanel.h"

#include "document/adjustments/HueSaturation.h"
#include "gui/HueSaturationSlider.h"
#include "gui/Param.h"
#include "workspaceui/adjustments/PanelGrid.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Nirax::Document {

using namespace PanelGrid;

// Hue and saturation

namespace {

constexpr float pi = 3.1415927f;
/// The form's width at 100 %.
constexpr int formWidth = 260;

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

Adj_HueSaturationUI::Adj_HueSaturationUI(const AdjustLayer* layer, QWidget* parent)
    : AdjustmentPanel(layer, parent), m_params(m_ownParams), m_buffers(&m_ownBuffers) {}

Adj_HueSaturationUI::Adj_HueSaturationUI(WorkSpace* workspace, Adjustment_HueSaturation::sParams& params,
                                         BufferMgr* buffers, QWidget* parent)
    : AdjustmentPanel(workspace, parent), m_params(params), m_buffers(buffers ? buffers : &m_ownBuffers) {
    SetupUI();
    m_current = FirstUsedRecord();
    ParamsToUI();
    retranslate();
    UpdateColorsImage();
    connect(this, &AdjustmentPanel::DefferedUpdate, this, &Adj_HueSaturationUI::UpdateColorsImage);
}

void Adj_HueSaturationUI::SetupUI() {
    nameForm(this, "Adj_HueSaturationUIClass", {formWidth, 168});
    QGridLayout* layout = grid(this);
    // The form's width is a floor under what the rows need, not fixed: at a larger interface scale the captions and
    // the colour bars need more. Held by the layout, so that a window's minimum follows the rows too.
    const QMargins margins = layout->contentsMargins();
    layout->setColumnMinimumWidth(0, formWidth - margins.left() - margins.right());
    const auto column = [](const char* name) {
        auto* box = new QVBoxLayout;
        box->setObjectName(QLatin1String(name));
        box->setSpacing(5);
        return box;
    };
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("cbMode"));
    m_mode->setIconSize({0, 0});
    for (int i = 0; i < 7; ++i)
        m_mode->addItem(QString(), i);
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    top->setSpacing(5);
    top->addWidget(m_mode);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(top, 0, 0);

    QVBoxLayout* params = column("verticalLayout");
    const auto param = [&](const char* name, int minimum, int maximum) {
        auto* made = new GUI::Param(this);
        made->setObjectName(QLatin1String(name));
        made->setRange(minimum, maximum);
        made->setMinimumHeight(30);
        params->addWidget(made);
        return made;
    };
    m_hue = param("paramHue", -180, 180);
    m_saturation = param("paramSaturation", -100, 100);
    m_lightness = param("paramLightness", -100, 100);
    layout->addLayout(params, 2, 0);
    const QColor hues[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    m_hue->setColors(hues, 7);
    m_saturation->set2Colors(Qt::darkGray, Qt::red);
    m_lightness->set2Colors(Qt::black, Qt::white);

    QVBoxLayout* colours = column("verticalLayout_2");
    m_origin = new QLabel(this);
    m_origin->setObjectName(QStringLiteral("lblOriginColors"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lblResultColors"));
    m_range = new GUI::HueSaturationSlider(this);
    m_range->setObjectName(QStringLiteral("rangeSelector"));
    m_range->setMinimumHeight(8);
    for (QLabel* bar : {m_origin, m_result}) {
        bar->setTextFormat(Qt::RichText);
        bar->setScaledContents(true);
        bar->setMinimumSize(150, 8);
        bar->setMaximumHeight(8);
        // The 1025 columns are squeezed to fit: the panel's preferred width stays that of its rows.
        bar->setSizePolicy(QSizePolicy::Ignored, bar->sizePolicy().verticalPolicy());
        bar->setPixmap(hueBar([](int i) { return QColor::fromHslF(float(i) / 1025, 1, 0.5f); }));
    }
    colours->addWidget(m_origin);
    colours->addWidget(m_range);
    colours->addWidget(m_result);
    layout->addLayout(colours, 3, 0);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &Adj_HueSaturationUI::OnComboBoxChanged);
    for (GUI::Param* param : {m_hue, m_saturation, m_lightness})
        connect(param, &GUI::Param::valueChanged, this, &Adj_HueSaturationUI::OnParamChanged);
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
    m_current = FirstUsedRecord();
    ParamsToUI();
}

int Adj_HueSaturationUI::FirstUsedRecord() const {
    for (int i = 0; i < 7; ++i) {
        const auto& range = m_params.ranges[i];
        if (std::fabs(range.hue) > 1e-6f || std::fabs(range.saturation) > 1e-6f || std::fabs(range.lightness) > 1e-6f)
            return i;
    }
    return 0;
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

void Adj_HueSaturationUI::OnParamChanged(int value) {
    const QObject* param = sender();
    if (!param || (param != m_hue && param != m_saturation && param != m_lightness))
        return;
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
    const Adjustment_HueSaturation::Shifts& shifts = Adjustment_HueSaturation::PrepareShifts(m_params, *m_buffers);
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

} // namespace Nirax::Document
