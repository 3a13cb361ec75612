#include "postfxui/frame/PostFrameUI.h"

#include "base/Rounding.h"
#include "postfx/frame/FrameFields.h"
#include "ui_PostFrameUI.h"

#include <tuple>

using namespace Nirax;

namespace {

using Form = Ui_PostFrameUIClass;

/// Calls bind(control, field) for each field of a style's record that has a control to itself.
void forEachControl(const Form& form, const s_FrameClassic&, auto bind) {
    bind(form.frameTexture, &s_FrameClassic::texture);
    bind(form.framePanelSize, &s_FrameClassic::width);
    bind(form.framePanelBright, &s_FrameClassic::brightness);
    bind(form.framePanelVert, &s_FrameClassic::flipVertical);
    bind(form.frameImageScale, &s_FrameClassic::scaleImage);
    bind(form.frameAloneMirror, &s_FrameClassic::mirror);
    bind(form.frameAverage, &s_FrameClassic::averageBrightness);
}

void forEachControl(const Form& form, const s_FrameObjects&, auto bind) {
    bind(form.objectTexture, &s_FrameObjects::texture);
    bind(form.objectPanelSize, &s_FrameObjects::width);
    bind(form.objectPanelBright, &s_FrameObjects::brightness);
    bind(form.objectPanelVert, &s_FrameObjects::flipVertical);
    bind(form.objectPanelHoriz, &s_FrameObjects::flipHorizontal);
    bind(form.objectPanelTumbl, &s_FrameObjects::tumble);
    bind(form.objectCornerTumbl, &s_FrameObjects::tumbleCorners);
}

void forEachControl(const Form& form, const s_FrameStrokes&, auto bind) {
    bind(form.strokeColorButton, &s_FrameStrokes::color);
    bind(form.strokeColorAlpha, &s_FrameStrokes::transparent);
    bind(form.strokeOpacity, &s_FrameStrokes::opacity);
    bind(form.strokeWidthFrame, &s_FrameStrokes::width);
    bind(form.strokeNumStroke, &s_FrameStrokes::strokeCount);
    bind(form.strokeWidthStroke, &s_FrameStrokes::strokeWidth);
    bind(form.strokeLenStroke, &s_FrameStrokes::strokeLength);
    bind(form.strokeSeed, &s_FrameStrokes::seed);
}

void forEachControl(const Form& form, const s_FrameVintage&, auto bind) {
    bind(form.vintageAmount, &s_FrameVintage::amount);
    bind(form.vintageMidp, &s_FrameVintage::midpoint);
    bind(form.vintageRndss, &s_FrameVintage::roundness);
    bind(form.vintageFeather, &s_FrameVintage::feather);
    bind(form.vintageShift_X, &s_FrameVintage::shiftX);
    bind(form.vintageShift_Y, &s_FrameVintage::shiftY);
}

void forEachControl(const Form& form, const s_FramePartout&, auto bind) {
    bind(form.passeFrameColor, &s_FramePartout::frameColor);
    bind(form.passeFrameWidth, &s_FramePartout::frameWidth);
    bind(form.passeShearWidth, &s_FramePartout::shearWidth);
    bind(form.passeShearColor, &s_FramePartout::shearColor);
    bind(form.passeImageScale, &s_FramePartout::scaleImage);
    bind(form.passeShadowPlay, &s_FramePartout::shadowPlay);
    bind(form.passeCornerSize, &s_FramePartout::cornerSize);
    bind(form.passeRoundBtn, &s_FramePartout::cornerRounded);
    bind(form.passeFullyBtn, &s_FramePartout::cornerFully);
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
auto changeOf(const QCheckBox*)      { return &QCheckBox::clicked; }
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

PostFrameUI::PostFrameUI(QWidget* parent) : PostPanel(parent), m_form(std::make_unique<Form>()) {
    m_form->setupUi(this);
    setUpControls();
    connectControls();
    connectShift();
    toScreenFrom(PostFrameOption());
}

PostFrameUI::~PostFrameUI() = default;

void PostFrameUI::setUpControls() {
    const PostFrameOption defaults;
    FrameFields::forEachStyle(defaults, [&](int style, const auto& table, const auto& record) {
        m_form->comboFrame->setItemData(pageOf(style), style);
        forEachControl(*m_form, record, [&]<class Control>(Control* control, auto field) {
            if constexpr (std::is_same_v<Control, NiraxParam>)
                control->setRange(table.rangeOf(field).minimum, table.rangeOf(field).maximum);
            if constexpr (std::is_same_v<Control, QCheckBox>)
                if (control == m_form->strokeColorAlpha) {
                    connect(control, &QCheckBox::stateChanged, this, &PostFrameUI::my_valueChanged);
                    return;
                }
            connect(control, changeOf(control), this, &PostFrameUI::my_valueChanged);
        });
    });

    constexpr int commitDelay = 300;
    for (NiraxParam* param : {m_form->vintageAmount, m_form->vintageMidp, m_form->vintageRndss, m_form->vintageFeather})
        param->setRepeatTime(commitDelay);
    m_form->passeShearColor->setEmptyAllowed(true);
}

void PostFrameUI::connectControls() {
    connect(m_form->frameIsApply, &QCheckBox::stateChanged, this, &PostFrameUI::my_applyChanged);
    connect(m_form->comboFrame, &QComboBox::currentIndexChanged, this, &PostFrameUI::my_frameChanged);
    connect(m_form->passeInnerBtn, &QRadioButton::clicked, this, &PostFrameUI::my_valueChanged);
    connect(m_form->passeOuterBtn, &QRadioButton::clicked, this, &PostFrameUI::my_valueChanged);
    connect(m_form->passeSunPointS, &GUI::NiraxLight::valueChanged, this, &PostFrameUI::my_valueChanged);
    connect(m_form->objectPanelTumbl, &QCheckBox::toggled, m_form->objectCornerTumbl, &QWidget::setEnabled);
    connect(m_form->strokeColorAlpha, &QCheckBox::toggled, m_form->strokeColorFrame, &QWidget::setDisabled);

    connect(m_form->frameResetBtn, &QPushButton::clicked, this, &PostFrameUI::my_frameResetClicked);
    connect(m_form->objectResetBtn, &QPushButton::clicked, this, &PostFrameUI::my_objectResetClicked);
    connect(m_form->strokeResetBtn, &QPushButton::clicked, this, &PostFrameUI::my_strokeResetClicked);
    connect(m_form->vintageResetBtn, &QPushButton::clicked, this, &PostFrameUI::my_vintageResetClicked);
    connect(m_form->passeResetBtn, &QPushButton::clicked, this, &PostFrameUI::my_passeResetClicked);
}

/// The picker and the two spin boxes follow each other. While the point is dragged, nothing is rendered.
void PostFrameUI::connectShift() {
    connect(m_form->vintageShiftFrame, &GUI::NiraxShift::shiftChanged, this, &PostFrameUI::my_shiftChanged);
    connect(m_form->vintageShiftFrame, &GUI::NiraxShift::valueChanged, this, &PostFrameUI::my_valueChanged);
    for (const QDoubleSpinBox* box : {m_form->vintageShift_X, m_form->vintageShift_Y}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            const QSignalBlocker quiet(m_form->vintageShiftFrame);
            m_form->vintageShiftFrame->setValue({m_form->vintageShift_X->value(), m_form->vintageShift_Y->value()});
        });
    }
}

void PostFrameUI::fromScreenTo(PostFrameOption& option, int part) const {
    option.isApply = m_form->frameIsApply->isChecked();
    option.style = m_form->comboFrame->currentData().toInt();
    FrameFields::forEachStyle(option, [&](int style, const auto&, auto& record) {
        if (isIn(part, style))
            forEachControl(*m_form, record, [&](auto* control, auto field) { record.*field = valueOf(control); });
    });
    if (isIn(part, PostFrameOption::Partout)) {
        option.partout.shearSlope =
            m_form->passeOuterBtn->isChecked() ? s_FramePartout::Outside : s_FramePartout::Inside;
        option.partout.setSunPoint(m_form->passeSunPointS->value());
    }
}

void PostFrameUI::toScreenFrom(const PostFrameOption& option, int part) {
    const auto quiet = beginUpdate();
    m_form->frameIsApply->setChecked(option.isApply);
    m_form->comboFrame->setCurrentIndex(m_form->comboFrame->findData(option.style));
    FrameFields::forEachStyle(option, [&](int style, const auto&, const auto& record) {
        if (isIn(part, style))
            forEachControl(*m_form, record, [&](auto* control, auto field) { setValue(control, record.*field); });
    });
    if (isIn(part, PostFrameOption::Partout)) {
        (option.partout.shearSlope == s_FramePartout::Outside ? m_form->passeOuterBtn : m_form->passeInnerBtn)
            ->setChecked(true);
        m_form->passeSunPointS->setValue(option.partout.getSunPoint());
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
    FrameFields::forEachTable(option,
                              [&](const auto& table, auto& record) { table.mergePresetAsStored(preset, record); });
}

void PostFrameUI::disablePreset(BasePreset& preset) {
    FrameFields::isApply.writePreset(PostFrameOption(), preset);
}

bool PostFrameUI::openArchive(ZipModelTree* library, const char* classicSection, const char* objectsSection) {
    const bool hasClassic = m_form->frameTexture->openArchive(library, classicSection);
    return m_form->objectTexture->openArchive(library, objectsSection) && hasClassic;
}

bool PostFrameUI::openArchive(const QString& fileName, const char* classicSection, const char* objectsSection) {
    const bool hasClassic = m_form->frameTexture->openArchive(fileName, classicSection);
    return m_form->objectTexture->openArchive(fileName, objectsSection) && hasClassic;
}

void PostFrameUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    m_form->frameTexture->loadSettings(settings, keyIn(group, "Classic"));
    m_form->objectTexture->loadSettings(settings, keyIn(group, "Objects"));
}

void PostFrameUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    m_form->frameTexture->saveSettings(settings, keyIn(group, "Classic"));
    m_form->objectTexture->saveSettings(settings, keyIn(group, "Objects"));
}

void PostFrameUI::Retranslate() {
    m_form->retranslateUi(this);
}

void PostFrameUI::my_applyChanged() {
    reportChange();
}

void PostFrameUI::my_frameChanged() {
    if (m_form->comboFrame->currentIndex() < 0)
        return;
    m_form->stackedFrame->setCurrentIndex(pageOf(m_form->comboFrame->currentData().toInt()));
    my_valueChanged();
}

void PostFrameUI::my_valueChanged() {
    if (isUpdating())
        return;
    // The change that switches the effect on is reported once, as this change.
    if (!m_form->frameIsApply->isChecked()) {
        const QSignalBlocker quiet(m_form->frameIsApply);
        m_form->frameIsApply->setChecked(true);
    }
    emit valueChanged();
}

void PostFrameUI::my_shiftChanged(QPointF shift) {
    const QSignalBlocker quietX(m_form->vintageShift_X);
    const QSignalBlocker quietY(m_form->vintageShift_Y);
    m_form->vintageShift_X->setValue(shift.x());
    m_form->vintageShift_Y->setValue(shift.y());
}

void PostFrameUI::my_frameResetClicked() {
    resetStyle(PostFrameOption::Classic);
}

void PostFrameUI::my_objectResetClicked() {
    resetStyle(PostFrameOption::Objects);
}

void PostFrameUI::my_strokeResetClicked() {
    resetStyle(PostFrameOption::Strokes);
}

void PostFrameUI::my_vintageResetClicked() {
    resetStyle(PostFrameOption::Vintage);
}

void PostFrameUI::my_passeResetClicked() {
    resetStyle(PostFrameOption::Partout);
}

/// The texture stays, and so do the switch and the chosen style.
void PostFrameUI::resetStyle(int style) {
    PostFrameOption shown;
    fromScreenTo(shown, style);
    PostFrameOption reset = shown;
    reset.setDefaults();
    reset.isApply = shown.isApply;
    reset.style = shown.style;
    // Record by record: the option's own comparison would overlook what cannot be seen just now.
    const auto records = [](const PostFrameOption& o) {
        return std::tie(o.classic, o.objects, o.strokes, o.vintage, o.partout);
    };
    if (records(shown) == records(reset))
        return;
    toScreenFrom(reset, style);
    my_valueChanged();
}
