#include "postfxui/canvas/PostSurfUI.h"

#include "postfx/canvas/SurfFields.h"
#include "ui_PostSurfUI.h"

using namespace Nirax;

namespace {

using Form = Ui_PostSurfUIClass;
using TextureOption = PostSurfOption::TextureOption;

constexpr char chooserGroup[] = "Surface";
constexpr int scaleKnee = 100;

constexpr std::pair<NiraxParam * Form::*, int SurfValues::*> sliders[] = {
    {&Form::faceBase, &SurfValues::brightness},
    {&Form::faceDiff, &SurfValues::embossment},
    {&Form::faceDistort, &SurfValues::distortion},
};

} // namespace

PostSurfUI::PostSurfUI(QWidget* parent) : PostPanel(parent), m_form(std::make_unique<Form>()) {
    m_form->setupUi(this);
    const IntRange scales = SurfFields::all.rangeOf(&SurfValues::scale);
    m_form->faceTScale->setRange(scales.minimum, scales.maximum, scaleKnee);
    m_form->faceTScale->setSuffix("%");
    for (const auto& [slider, field] : sliders) {
        const IntRange range = SurfFields::all.rangeOf(field);
        (*m_form.*slider)->setRange(range.minimum, range.maximum);
        connect(*m_form.*slider, qOverload<int>(&NiraxParam::valueChanged), this, &PostSurfUI::my_valueChanged);
    }
    toScreenFrom(PostSurfOption());

    connect(m_form->faceIsApply, &QCheckBox::stateChanged, this, &PostSurfUI::my_applyChanged);
    connect(m_form->faceTexture, &NiraxZipItem::imageChanged, this, &PostSurfUI::my_valueChanged);
    connect(m_form->faceTScale, &PowerParam::valueChanged, this, &PostSurfUI::my_valueChanged);
    connect(m_form->facePointS, &GUI::NiraxLight::valueChanged, this, &PostSurfUI::my_valueChanged);
    for (const QRadioButton* mode : {m_form->faceTSimple, m_form->faceTMirror, m_form->faceTGenerate})
        connect(mode, &QRadioButton::toggled, this, &PostSurfUI::my_valueChanged);
}

PostSurfUI::~PostSurfUI() = default;

void PostSurfUI::toScreenFrom(const PostSurfOption& option) {
    const auto quiet = beginUpdate();
    const int mode = option.texture.mode;
    m_form->faceIsApply->setChecked(option.isApply);
    m_form->faceTexture->setImage(option.texture.url);
    m_form->faceTScale->setValue(option.texture.scale);
    (mode == TextureOption::Repetition   ? m_form->faceTSimple
     : mode == TextureOption::Reflection ? m_form->faceTMirror
                                         : m_form->faceTGenerate)
        ->setChecked(true);
    m_form->facePointS->setValue({option.lightX, option.lightY});
    m_form->faceBase->setIntValue(option.brightness);
    m_form->faceDiff->setIntValue(option.embossment);
    m_form->faceDistort->setIntValue(option.distortion);
}

void PostSurfUI::fromScreenTo(PostSurfOption& option) const {
    option.isApply = m_form->faceIsApply->isChecked();
    option.texture.url = m_form->faceTexture->url();
    option.texture.scale = m_form->faceTScale->intValue();
    option.texture.mode = m_form->faceTSimple->isChecked()   ? TextureOption::Repetition
                          : m_form->faceTMirror->isChecked() ? TextureOption::Reflection
                                                             : TextureOption::Alignment;
    option.lightX = m_form->facePointS->value().x();
    option.lightY = m_form->facePointS->value().y();
    option.brightness = m_form->faceBase->intValue();
    option.embossment = m_form->faceDiff->intValue();
    option.distortion = m_form->faceDistort->intValue();
}

void PostSurfUI::fromPresetTo(const BasePreset& preset, PostSurfOption& option) {
    SurfValues values;
    SurfFields::all.readPresetAsStored(preset, values);
    const QString formerUrl = option.texture.url;
    option = values.option();
    if (option.texture.url.isEmpty())
        option.texture.url = formerUrl;
}

void PostSurfUI::fromScreenTo(BasePreset& preset) const {
    PostSurfOption option;
    fromScreenTo(option);
    SurfFields::all.writePreset(SurfValues(option), preset);
}

void PostSurfUI::toScreenFrom(const BasePreset& preset) {
    PostSurfOption option;
    fromPresetTo(preset, option);
    toScreenFrom(option);
}

bool PostSurfUI::openArchive(const QString& fileName, const char* section) {
    return m_form->faceTexture->openArchive(fileName, section);
}

bool PostSurfUI::openArchive(ZipModelTree* library, const char* section) {
    return m_form->faceTexture->openArchive(library, section);
}

void PostSurfUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    m_form->faceTexture->loadSettings(settings, keyIn(group, chooserGroup));
}

void PostSurfUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    m_form->faceTexture->saveSettings(settings, keyIn(group, chooserGroup));
}

void PostSurfUI::my_applyChanged() {
    reportChange();
}

void PostSurfUI::my_valueChanged() {
    if (isUpdating())
        return;
    {
        const QSignalBlocker blocker(m_form->faceIsApply);
        m_form->faceIsApply->setChecked(true);
    }
    emit valueChanged();
}

void PostSurfUI::Retranslate() {
    m_form->retranslateUi(this);
}
