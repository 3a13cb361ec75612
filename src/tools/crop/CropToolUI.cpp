#include "tools/crop/CropToolUI.h"

#include "app/NiraxApplication.h"
#include "base/Rounding.h"
#include "dataview/ImageWindow.h"
#include "gui/WaitCursor.h"
#include "style/Shapes.h"
#include "style/Skin.h"

#include "ui_CropToolUI.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include <numbers>

using namespace Nirax;

namespace {

/// The list's entries before the presets. Each entry's data is its short side over its long one, or one of the codes.
enum Entry { FreeEntry, CustomEntry, OriginalEntry };
constexpr double freeRatio = 0, customRatio = -1, unknownRatio = -2;

struct RatioPreset {
    const char* text;
    double ratio;
    int shortSide, longSide; ///< What the boxes of "Custom" start with for an image of about this shape.
};

constexpr RatioPreset presets[] = {
    {"1:1", 1, 10, 10},
    {"6:7", 6. / 7, 6, 7},
    {"4:5", 0.8, 8, 10},
    {"8.5:11 (Letter)", 8.5 / 11, 85, 110},
    {"3:4", 0.75, 6, 8},
    {"1:√2 (A/B/C)", 1 / std::numbers::sqrt2, 70, 99},
    {"2:3", 2. / 3, 6, 9},
    {"11:17 (Tabloid)", 11. / 17, 11, 17},
    {"8.5:14 (Legal)", 8.5 / 14, 85, 140},
    {"9:16", 0.5625, 9, 16},
    {"1:2", 0.5, 3, 6},
    {"1:3", 1. / 3, 3, 9},
    {"1:4", 0.25, 2, 8},
};

enum Unit { Pixels, Inches };

/// The first frame leaves room to grab its handles.
constexpr double startingSize = 0.95;
constexpr int smallestCrop = 5;
constexpr int opacityRepeatTime = 200;
constexpr QColor colorWithoutTheme(112, 112, 112);

void setColor(QWidget* widget, QPalette::ColorRole role, Style::Skin::ColorId id) {
    QPalette palette;
    palette.setColor(role, Style::Skin::getColor(id, colorWithoutTheme));
    widget->setPalette(palette);
}

void setQuietly(QDoubleSpinBox* box, double value) {
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

CropToolUI::CropToolUI(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Ui_CropToolUIClass>()) {
    m_form->setupUi(this);
    Style::setOnePixelStyle(m_form->line_1);
    Style::setOnePixelStyle(m_form->line_2);
    setUpShading();
    setUpRatios();
    setUpFixedSize();

    OnStyleChanged();
    Retranslate();
    NiraxApplication::followLanguage(this, &CropToolUI::Retranslate);
}

CropToolUI::~CropToolUI() = default;

void CropToolUI::setUpShading() {
    const CropShading& shading = m_frame.shading();
    m_form->cropEnable->setChecked(shading.outerEnable);
    m_form->cropColorFrame->setEnabled(shading.outerEnable);
    m_form->cropColor->SetButtonColor(shading.outerColor);
    m_form->cropOpacity->setRange(1, 100, 0.01, 1);
    m_form->cropOpacity->setRepeatTime(opacityRepeatTime);
    m_form->cropOpacity->setDoubleValue(shading.outerOpacity);

    connect(m_form->cropEnable, &QCheckBox::toggled, this, &CropToolUI::my_optCropUpdated);
    connect(m_form->cropEnable, &QCheckBox::toggled, m_form->cropColorFrame, &QWidget::setEnabled);
    connect(m_form->cropColor, &colorButton::valueChanged, this, &CropToolUI::my_optCropUpdated);
    connect(m_form->cropOpacity, qOverload<double>(&NiraxParam::valueChanged), this, &CropToolUI::my_optCropUpdated);
}

void CropToolUI::setUpRatios() {
    QComboBox* list = m_form->comboAspList;
    for (double code : {freeRatio, customRatio, unknownRatio})
        list->addItem({}, code);
    list->insertSeparator(list->count());
    for (const RatioPreset& preset : presets)
        list->addItem(preset.text, preset.ratio);
    Style::setStyleIcon(m_form->btnAspRotate, "tools/rotate_crop", Style::niraxShapeToolType);
    m_form->btnAspRotate->setIconSize({16, 16});

    connect(list, &QComboBox::activated, this, &CropToolUI::my_optCropUpdated);
    connect(m_form->btnAspRotate, &QToolButton::clicked, this, &CropToolUI::my_optCropUpdated);
    for (QDoubleSpinBox* box : {m_form->boxAspWidth, m_form->boxAspHeight})
        connect(box, &QDoubleSpinBox::valueChanged, this, &CropToolUI::my_optCropUpdated);
}

/// These controls are not offered to the user.
void CropToolUI::setUpFixedSize() {
    m_form->valueMaxSize->hide();
    m_form->cropSizeFrame->hide();
    connect(m_form->cropFixSize, &QCheckBox::toggled, this, &CropToolUI::my_optCropUpdated);
    connect(m_form->comboUnitList, &QComboBox::activated, this, &CropToolUI::my_optCropUpdated);
}

void CropToolUI::showUnit() {
    const int unit = m_form->comboUnitList->currentIndex();
    m_form->cropDotsFrame->setEnabled(unit > Pixels);
    m_form->cropDotsLabel->setText(unit > Inches ? "dpm" : "dpi");
    for (QDoubleSpinBox* box : {m_form->boxAspWidth, m_form->boxAspHeight})
        box->setDecimals(m_form->cropFixSize->isChecked() && unit > Pixels ? 2 : 0);
    applyAspect();
}

void CropToolUI::my_optCropUpdated() {
    const QObject* control = qobject_cast<QWidget*>(sender());
    if (control == m_form->cropEnable)
        m_frame.setOuterEnable(m_form->cropEnable->isChecked());
    else if (control == m_form->cropColor)
        m_frame.setOuterColor(m_form->cropColor->GetButtonColor());
    else if (control == m_form->cropOpacity)
        m_frame.setOuterOpacity(m_form->cropOpacity->doubleValue());
    else if (control == m_form->cropFixSize || control == m_form->comboUnitList)
        showUnit();
    else if (control == m_form->btnAspRotate)
        turnAspect();
    else
        applyAspect();
}

void CropToolUI::my_btnCropOk_clicked() {
    emit downTool(true);
}

void CropToolUI::my_btnCropCancel_clicked() {
    emit downTool(false);
}

void CropToolUI::my_btnCropReset_clicked() {
    startAt({});
}

void CropToolUI::wireCropping() {
    if (!m_whileCropping.empty())
        return;
    m_whileCropping = {
        connect(m_form->btnCropOk, &QPushButton::clicked, this, &CropToolUI::my_btnCropOk_clicked),
        connect(m_form->btnCropCancel, &QPushButton::clicked, this, &CropToolUI::my_btnCropCancel_clicked),
        connect(m_form->btnCropReset, &QPushButton::clicked, this, &CropToolUI::my_btnCropReset_clicked),
        connect(&m_frame, &CropTransform::zoomChanged, this, &CropToolUI::cropZoomChanged),
        connect(&m_frame, &CropTransform::modeChanged, m_form->cropToolFrame, &QWidget::setDisabled),
    };
}

void CropToolUI::unwireCropping() {
    for (const QMetaObject::Connection& connection : std::exchange(m_whileCropping, {}))
        disconnect(connection);
}

void CropToolUI::cropAspectInit(ISize imageSize) {
    freeAspect();
    if (imageSize.isEmpty())
        return;
    m_landscape = imageSize.width > imageSize.height;
    const int shortSide = std::min(imageSize.width, imageSize.height);
    const int longSide = std::max(imageSize.width, imageSize.height);
    m_form->comboAspList->setItemData(OriginalEntry, double(shortSide) / longSide);

    const RatioPreset& nearest = *std::ranges::min_element(
        presets, {}, [&](const RatioPreset& preset) { return std::abs(longSide - roundTo(shortSide / preset.ratio)); });
    for (QDoubleSpinBox* box : {m_form->boxAspWidth, m_form->boxAspHeight}) {
        box->setRange(1, longSide);
        box->setValue((box == m_form->boxAspWidth) == m_landscape ? nearest.longSide : nearest.shortSide);
    }
}

double CropToolUI::cropAspectVal() const {
    const double ratio = m_form->comboAspList->currentData().toDouble();
    if (ratio < 0)
        return m_form->boxAspWidth->value() / m_form->boxAspHeight->value();
    return ratio != freeRatio && m_landscape ? 1 / ratio : ratio;
}

void CropToolUI::execCropTool(DataView::ImageWindow* window, bool okEnabled) {
    const bool hasImage = !m_engine.source.size().isEmpty();
    setOkEnabled(hasImage && okEnabled);
    m_form->btnCropReset->setEnabled(hasImage);
    // Wired first, so that the starting frame's size reaches the label.
    wireCropping();
    if (!hasImage) {
        cropZoomChanged({});
    } else {
        startAt(m_engine.lastOption.isIdentity() ? s_CropOption{.size = {startingSize, startingSize}}
                                                 : m_engine.lastOption);
        window->SetTool(&m_frame);
    }
}

bool CropToolUI::downCropTool(bool& apply, s_CropOption& option) {
    const ISize image = m_engine.source.size();
    option = frameOption();
    // Without pixels there is nothing to compare or check: the caller's wish stands.
    if (image.isEmpty()) {
        unwireCropping();
        return true;
    }
    apply = apply && option != m_engine.lastOption;
    if (apply && (image.width * option.size.x < smallestCrop || image.height * option.size.y < smallestCrop))
        return refuse(tr("Invalid size for crop operation."));
    if (apply && !m_engine.checkCrop(option))
        return refuse(tr("Crop area outside of source rectangle."));
    unwireCropping();
    return true;
}

bool CropToolUI::applyCrop(const s_CropOption& option) {
    const bool cropped = [&] {
        const GUI::WaitCursor waiting;
        return m_engine.applyCrop(option, nullptr);
    }();
    // downCropTool() has made sure that the frame meets the image, so only the kind of samples can stand in the way.
    return cropped
           || refuse(tr("The picture cannot be cropped to this frame: a picture with its kind of samples can be cut "
                        "only without turning, and only if it has transparency."));
}

bool CropToolUI::refuse(const QString& reason) {
    QMessageBox::information(this, tr("Warning"), reason);
    return false;
}

void CropToolUI::setOkEnabled(bool enabled) {
    m_form->btnCropOk->setEnabled(enabled);
}

void CropToolUI::startAt(const s_CropOption& option) {
    freeAspect();
    m_frame.setTransform(m_engine.source.size(), option.center, option.angle, option.size);
}

s_CropOption CropToolUI::frameOption() {
    s_CropOption option;
    m_frame.getTransform(option.center, option.angle, option.size);
    return option;
}

void CropToolUI::freeAspect() {
    m_form->comboAspList->setCurrentIndex(FreeEntry);
    applyAspect();
}

void CropToolUI::applyAspect() {
    const bool fixedSize = m_form->cropFixSize->isChecked();
    for (QDoubleSpinBox* box : {m_form->boxAspWidth, m_form->boxAspHeight})
        box->setEnabled(fixedSize || m_form->comboAspList->currentIndex() == CustomEntry);
    if (!fixedSize)
        m_frame.setAspectFixed(cropAspectVal());
}

void CropToolUI::turnAspect() {
    if (const int entry = m_form->comboAspList->currentIndex(); entry == CustomEntry) {
        const double width = m_form->boxAspWidth->value();
        setQuietly(m_form->boxAspWidth, m_form->boxAspHeight->value());
        setQuietly(m_form->boxAspHeight, width);
    } else if (entry != FreeEntry) {
        m_landscape = !m_landscape;
    } else if (const ISize image = m_engine.source.size(); !image.isEmpty()) {
        const DPoint size = frameOption().size;
        m_frame.setAspectFixed((size.y * image.height) / (size.x * image.width));
    }
    applyAspect();
}

void CropToolUI::cropZoomChanged(QPointF zoom) {
    const ISize image = m_engine.source.size();
    const int width = roundTo(std::abs(zoom.x()) * image.width), height = roundTo(std::abs(zoom.y()) * image.height);
    if (width != height)
        m_landscape = width > height;
    // The engine cuts the reduced source; the saved picture has that share of the full size.
    const auto full = [](int length, int fullLength, int sourceLength) {
        return fullLength > 0 && sourceLength > 0 ? roundTo(double(length) * fullLength / sourceLength) : length;
    };
    m_form->valueCropSize->setText(QStringLiteral("%1 x %2")
                                       .arg(full(width, m_fullSize.width, image.width))
                                       .arg(full(height, m_fullSize.height, image.height)));
    const bool tooSmall = std::min(width, height) < m_smallestSide;
    if (tooSmall)
        m_form->cropTooSmall->setText(
            tr("Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.")
                .arg(m_smallestSide));
    m_form->cropTooSmall->setVisible(tooSmall);
}

void CropToolUI::setSmallestSide(int side) {
    m_smallestSide = side;
}

void CropToolUI::setFullSize(ISize size) {
    m_fullSize = size;
}

void CropToolUI::OnStyleChanged() {
    setColor(m_form->line_1, QPalette::WindowText, Style::Skin::SepartingLines);
    setColor(m_form->line_2, QPalette::WindowText, Style::Skin::SepartingLines);
    setColor(m_form->cropLabel, QPalette::Window, Style::Skin::RollupHeaderColor);
}

void CropToolUI::Retranslate() {
    m_form->retranslateUi(this);
    m_form->cropLabel->setText(QCoreApplication::translate("UndoRedo", "Crop Tool"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_form->cropLabel, m_form->cropToolFrame})
        widget->setStatusTip(QCoreApplication::translate("DocumentTools", "HINT_CropTool"));
    m_form->cropEnable->setText(QCoreApplication::translate("CropEditor", "Shield Color"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_form->cropEnable, m_form->cropColorFrame})
        widget->setStatusTip(QCoreApplication::translate("CropEditor", "HINT_ComponentCurrentColor"));
    m_form->cropOpacity->setText(QCoreApplication::translate("CropEditor", "Opacity:"));

    QComboBox* list = m_form->comboAspList;
    list->setItemText(FreeEntry, QCoreApplication::translate("CropToolUIClass", "Without restriction"));
    list->setItemText(CustomEntry, QCoreApplication::translate("CropToolUIClass", "Custom"));
    list->setItemText(OriginalEntry, QCoreApplication::translate("CropToolUIClass", "Original"));
}

void CropToolUI::changeEvent(QEvent* event) {
    if (NiraxApplication::takesLanguageEvent(event))
        Retranslate();
    else if (event->type() == QEvent::StyleChange)
        OnStyleChanged();
    QWidget::changeEvent(event);
}
