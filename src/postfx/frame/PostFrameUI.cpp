#include "postfx/frame/PostFrameUI.h"

#include "base/Rounding.h"
#include "postfx/frame/FrameFields.h"
#include "ui_PostFrameUI.h"

using namespace Nirax;

namespace {

using Form = Ui_PostFrameUIClass;

/// Calls bind(control, field) for each field of a style's record that has a control to itself.
void forEachControl(const Form& ui, const s_FrameClassic&, auto bind) {
    bind(ui.frameTexture, &s_FrameClassic::texture);
    bind(ui.framePanelSize, &s_FrameClassic::width);
    bind(ui.framePanelBright, &s_FrameClassic::brightness);
    bind(ui.framePanelVert, &s_FrameClassic::flipVertical);
    bind(ui.frameImageScale, &s_FrameClassic::scaleImage);
    bind(ui.frameAloneMirror, &s_FrameClassic::mirror);
    bind(ui.frameAverage, &s_FrameClassic::averageBrightness);
}

void forEachControl(const Form& ui, const s_FrameObjects&, auto bind) {
    bind(ui.objectTexture, &s_FrameObjects::texture);
    bind(ui.objectPanelSize, &s_FrameObjects::width);
    bind(ui.objectPanelBright, &s_FrameObjects::brightness);
    bind(ui.objectPanelVert, &s_FrameObjects::flipVertical);
    bind(ui.objectPanelHoriz, &s_FrameObjects::flipHorizontal);
    bind(ui.objectPanelTumbl, &s_FrameObjects::tumble);
    bind(ui.objectCornerTumbl, &s_FrameObjects::tumbleCorners);
}

void forEachControl(const Form& ui, const s_FrameStrokes&, auto bind) {
    bind(ui.strokeColorButton, &s_FrameStrokes::color);
    bind(ui.strokeColorAlpha, &s_FrameStrokes::transparent);
    bind(ui.strokeOpacity, &s_FrameStrokes::opacity);
    bind(ui.strokeWidthFrame, &s_FrameStrokes::width);
    bind(ui.strokeNumStroke, &s_FrameStrokes::strokeCount);
    bind(ui.strokeWidthStroke, &s_FrameStrokes::strokeWidth);
    bind(ui.strokeLenStroke, &s_FrameStrokes::strokeLength);
    bind(ui.strokeSeed, &s_FrameStrokes::seed);
}

void forEachControl(const Form& ui, const s_FrameVintage&, auto bind) {
    bind(ui.vintageAmount, &s_FrameVintage::amount);
    bind(ui.vintageMidp, &s_FrameVintage::midpoint);
    bind(ui.vintageRndss, &s_FrameVintage::roundness);
    bind(ui.vintageFeather, &s_FrameVintage::feather);
    bind(ui.vintageShift_X, &s_FrameVintage::shiftX);
    bind(ui.vintageShift_Y, &s_FrameVintage::shiftY);
}

void forEachControl(const Form& ui, const s_FramePartout&, auto bind) {
    bind(ui.passeFrameColor, &s_FramePartout::frameColor);
    bind(ui.passeFrameWidth, &s_FramePartout::frameWidth);
    bind(ui.passeShearWidth, &s_FramePartout::shearWidth);
    bind(ui.passeShearColor, &s_FramePartout::shearColor);
    bind(ui.passeImageScale, &s_FramePartout::scaleImage);
    bind(ui.passeShadowPlay, &s_FramePartout::shadowPlay);
    bind(ui.passeCornerSize, &s_FramePartout::cornerSize);
    bind(ui.passeRoundBtn, &s_FramePartout::cornerRounded);
    bind(ui.passeFullyBtn, &s_FramePartout::cornerFully);
}

// Each kind of control: how it is set, how it is read, and how it tells of a change. A spin box shows hundredths.
// clang-format off
void setValue(NiraxZipItem* chooser, const QString& url) { chooser->setImage(url); }
void setValue(NiraxParam* param, int value)              { param->setIntValue(value); }
void setValue(QCheckBox* box, bool on)                   { box->setChecked(on); }
void setValue(colorButton* button, const QColor& color)  { button->SetButtonColor(color); }
void setValue(QDoubleSpinBox* box, int hundredths)       { box->setValue(hundredths / 100.0); }

QString valueOf(const NiraxZipItem* chooser) { return chooser->url(); }
int valueOf(const NiraxParam* param)         { return param->intValue(); }
bool valueOf(const QCheckBox* box)           { return box->isChecked(); }
QColor valueOf(const colorButton* button)    { return button->GetButtonColor(); }
int valueOf(const QDoubleSpinBox* box)       { return roundTo(box->value() * 100); }

auto changeOf(const NiraxZipItem*)   { return &NiraxZipItem::imageChanged; }
auto changeOf(const NiraxParam*)     { return qOverload<int>(&NiraxParam::valueChanged); }
auto changeOf(const QCheckBox*)      { return &QCheckBox::toggled; }
auto changeOf(const colorButton*)    { return &colorButton::valueChanged; }
auto changeOf(const QDoubleSpinBox*) { return &QDoubleSpinBox::valueChanged; }
// clang-format on

bool isIn(int part, int style) {
    return part <= PostFrameOption::NoStyle || part == style;
}

/// The pages stand in the order of the styles.
int pageOf(int style) {
    return style - PostFrameOption::Classic;
}

} // namespace

PostFrameUI::PostFrameUI(QWidget* parent) : PostPanel(parent), ui(std::make_unique<Form>()) {
    ui->setupUi(this);
    setUpControls();
    connectControls();
    connectShift();
    toScreenFrom(PostFrameOption());
}

PostFrameUI::~PostFrameUI() = default;

void PostFrameUI::setUpControls() {
    const PostFrameOption defaults;
    FrameFields::forEachStyle(defaults, [&](int style, const auto& table, const auto& record) {
        ui->comboFrame->setItemData(pageOf(style), style);
        forEachControl(*ui, record, [&]<class Control>(Control* control, auto field) {
            if constexpr (std::is_same_v<Control, NiraxParam>)
                control->setRange(table.rangeOf(field).minimum, table.rangeOf(field).maximum);
            connect(control, changeOf(control), this, &PostFrameUI::my_valueChanged);
        });
    });

    constexpr int commitDelay = 300;
    for (NiraxParam* param : {ui->vintageAmount, ui->vintageMidp, ui->vintageRndss, ui->vintageFeather})
        param->setRepeatTime(commitDelay);
    ui->passeShearColor->setEmptyAllowed(true);
}

void PostFrameUI::connectControls() {
    connect(ui->frameIsApply, &QCheckBox::toggled, this, &PostFrameUI::reportChange);
    connect(ui->comboFrame, &QComboBox::currentIndexChanged, this, &PostFrameUI::my_frameChanged);
    connect(ui->passeInnerBtn, &QRadioButton::clicked, this, &PostFrameUI::my_valueChanged);
    connect(ui->passeOuterBtn, &QRadioButton::clicked, this, &PostFrameUI::my_valueChanged);
    connect(ui->passeSunPointS, &GUI::NiraxLight::valueChanged, this, &PostFrameUI::my_valueChanged);
    connect(ui->objectPanelTumbl, &QCheckBox::toggled, ui->objectCornerTumbl, &QWidget::setEnabled);
    connect(ui->strokeColorAlpha, &QCheckBox::toggled, ui->strokeColorFrame, &QWidget::setDisabled);

    const std::pair<QPushButton*, int> resets[] = {
        {ui->frameResetBtn, PostFrameOption::Classic},  {ui->objectResetBtn, PostFrameOption::Objects},
        {ui->strokeResetBtn, PostFrameOption::Strokes}, {ui->vintageResetBtn, PostFrameOption::Vintage},
        {ui->passeResetBtn, PostFrameOption::Partout},
    };
    for (const auto& reset : resets)
        connect(reset.first, &QPushButton::clicked, this, [this, style = reset.second] { resetStyle(style); });
}

/// The picker and the two spin boxes follow each other. While the point is dragged, nothing is rendered.
void PostFrameUI::connectShift() {
    connect(ui->vintageShiftFrame, &GUI::NiraxShift::shiftChanged, this, &PostFrameUI::my_shiftChanged);
    connect(ui->vintageShiftFrame, &GUI::NiraxShift::valueChanged, this, &PostFrameUI::my_valueChanged);
    for (const QDoubleSpinBox* box : {ui->vintageShift_X, ui->vintageShift_Y}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            const QSignalBlocker quiet(ui->vintageShiftFrame);
            ui->vintageShiftFrame->setValue({ui->vintageShift_X->value(), ui->vintageShift_Y->value()});
        });
    }
}

void PostFrameUI::fromScreenTo(PostFrameOption& option, int part) const {
    option.isApply = ui->frameIsApply->isChecked();
    option.style = ui->comboFrame->currentData().toInt();
    FrameFields::forEachStyle(option, [&](int style, const auto&, auto& record) {
        if (isIn(part, style))
            forEachControl(*ui, record, [&](auto* control, auto field) { record.*field = valueOf(control); });
    });
    if (isIn(part, PostFrameOption::Partout)) {
        option.partout.shearSlope = ui->passeOuterBtn->isChecked() ? s_FramePartout::Outside : s_FramePartout::Inside;
        option.partout.setSunPoint(ui->passeSunPointS->value());
    }
}

void PostFrameUI::toScreenFrom(const PostFrameOption& option, int part) {
    const auto quiet = beginUpdate();
    ui->frameIsApply->setChecked(option.isApply);
    ui->comboFrame->setCurrentIndex(ui->comboFrame->findData(option.style));
    FrameFields::forEachStyle(option, [&](int style, const auto&, const auto& record) {
        if (isIn(part, style))
            forEachControl(*ui, record, [&](auto* control, auto field) { setValue(control, record.*field); });
    });
    if (isIn(part, PostFrameOption::Partout)) {
        (option.partout.shearSlope == s_FramePartout::Outside ? ui->passeOuterBtn : ui->passeInnerBtn)
            ->setChecked(true);
        ui->passeSunPointS->setValue(option.partout.getSunPoint());
    }
}

void PostFrameUI::fromScreenTo(BasePreset& preset) const {
    PostFrameOption option;
    fromScreenTo(option);
    FrameFields::forEachTable(option,
                              [&](const auto& table, const auto& record) { table.writePreset(record, preset); });
}

void PostFrameUI::toScreenFrom(const BasePreset& preset) {
    PostFrameOption option;
    fromPresetTo(preset, option);
    toScreenFrom(option);
}

void PostFrameUI::fromPresetTo(const BasePreset& preset, PostFrameOption& option) {
    option.setDefaults();
    FrameFields::forEachTable(option, [&](const auto& table, auto& record) { table.mergePreset(preset, record); });
}

void PostFrameUI::disablePreset(BasePreset& preset) {
    FrameFields::isApply.writePreset(PostFrameOption(), preset);
}

bool PostFrameUI::openArchive(ZipModelTree* library, const char* classicSection, const char* objectsSection) {
    const bool hasClassic = ui->frameTexture->openArchive(library, classicSection);
    return ui->objectTexture->openArchive(library, objectsSection) && hasClassic;
}

bool PostFrameUI::openArchive(const QString& fileName, const char* classicSection, const char* objectsSection) {
    const bool hasClassic = ui->frameTexture->openArchive(fileName, classicSection);
    return ui->objectTexture->openArchive(fileName, objectsSection) && hasClassic;
}

void PostFrameUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    ui->frameTexture->loadSettings(settings, keyIn(group, "Classic"));
    ui->objectTexture->loadSettings(settings, keyIn(group, "Objects"));
}

void PostFrameUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    ui->frameTexture->saveSettings(settings, keyIn(group, "Classic"));
    ui->objectTexture->saveSettings(settings, keyIn(group, "Objects"));
}

void PostFrameUI::Retranslate() {
    ui->retranslateUi(this);
}

void PostFrameUI::my_frameChanged() {
    if (ui->comboFrame->currentIndex() < 0)
        return;
    ui->stackedFrame->setCurrentIndex(pageOf(ui->comboFrame->currentData().toInt()));
    my_valueChanged();
}

void PostFrameUI::my_valueChanged() {
    if (isUpdating())
        return;
    if (ui->frameIsApply->isChecked())
        emit valueChanged();
    else
        ui->frameIsApply->setChecked(true);
}

void PostFrameUI::my_shiftChanged(QPointF shift) {
    const QSignalBlocker quietX(ui->vintageShift_X);
    const QSignalBlocker quietY(ui->vintageShift_Y);
    ui->vintageShift_X->setValue(shift.x());
    ui->vintageShift_Y->setValue(shift.y());
}

/// The texture stays.
void PostFrameUI::resetStyle(int style) {
    PostFrameOption shown;
    fromScreenTo(shown, style);
    PostFrameOption reset = shown;
    reset.setDefaults();
    shown.isApply = reset.isApply = true;
    shown.style = reset.style = style;
    // The option's own comparison would overlook what cannot be seen just now.
    if (shown == reset && shown.strokes == reset.strokes && shown.vintage == reset.vintage)
        return;
    toScreenFrom(reset, style);
    emit valueChanged();
}
