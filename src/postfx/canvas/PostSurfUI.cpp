#include "postfx/canvas/PostSurfUI.h"

#include "postfx/canvas/SurfFields.h"
#include "style/Shapes.h"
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

PostSurfUI::PostSurfUI(QWidget* parent) : PostPanel(parent), ui(std::make_unique<Form>()) {
    ui->setupUi(this);
    Style::setNiraxShape(ui->tabWidget, Style::niraxShapeBorderOver);
    const IntRange scales = SurfFields::all.rangeOf(&SurfValues::scale);
    ui->faceTScale->setRange(scales.minimum, scales.maximum, scaleKnee);
    ui->faceTScale->setSuffix("%");
    for (const auto& [slider, field] : sliders) {
        const IntRange range = SurfFields::all.rangeOf(field);
        (*ui.*slider)->setRange(range.minimum, range.maximum);
        connect(*ui.*slider, qOverload<int>(&NiraxParam::valueChanged), this, &PostSurfUI::my_valueChanged);
    }
    toScreenFrom(PostSurfOption());

    connect(ui->faceIsApply, &QCheckBox::stateChanged, this, &PostSurfUI::reportChange);
    connect(ui->faceTexture, &NiraxZipItem::imageChanged, this, &PostSurfUI::my_valueChanged);
    connect(ui->faceTScale, &PowerParam::valueChanged, this, &PostSurfUI::my_valueChanged);
    connect(ui->facePointS, &GUI::NiraxLight::valueChanged, this, &PostSurfUI::my_valueChanged);
    for (const QRadioButton* mode : {ui->faceTSimple, ui->faceTMirror, ui->faceTGenerate})
        connect(mode, &QRadioButton::toggled, this, &PostSurfUI::my_valueChanged);
}

PostSurfUI::~PostSurfUI() = default;

void PostSurfUI::toScreenFrom(const PostSurfOption& option) {
    const auto quiet = beginUpdate();
    const int mode = option.texture.mode;
    ui->faceIsApply->setChecked(option.isApply);
    ui->faceTexture->setImage(option.texture.url);
    ui->faceTScale->setValue(option.texture.scale);
    (mode == TextureOption::Repetition   ? ui->faceTSimple
     : mode == TextureOption::Reflection ? ui->faceTMirror
                                         : ui->faceTGenerate)
        ->setChecked(true);
    ui->facePointS->setValue({option.lightX, option.lightY});
    ui->faceBase->setIntValue(option.brightness);
    ui->faceDiff->setIntValue(option.embossment);
    ui->faceDistort->setIntValue(option.distortion);
}

void PostSurfUI::fromScreenTo(PostSurfOption& option) const {
    option.isApply = ui->faceIsApply->isChecked();
    option.texture.url = ui->faceTexture->url();
    option.texture.scale = ui->faceTScale->intValue();
    option.texture.mode = ui->faceTSimple->isChecked()   ? TextureOption::Repetition
                          : ui->faceTMirror->isChecked() ? TextureOption::Reflection
                                                         : TextureOption::Alignment;
    option.lightX = ui->facePointS->value().x();
    option.lightY = ui->facePointS->value().y();
    option.brightness = ui->faceBase->intValue();
    option.embossment = ui->faceDiff->intValue();
    option.distortion = ui->faceDistort->intValue();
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
    return ui->faceTexture->openArchive(fileName, section);
}

bool PostSurfUI::openArchive(ZipModelTree* library, const char* section) {
    return ui->faceTexture->openArchive(library, section);
}

void PostSurfUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    ui->faceTexture->loadSettings(settings, keyIn(group, chooserGroup));
}

void PostSurfUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    ui->faceTexture->saveSettings(settings, keyIn(group, chooserGroup));
}

void PostSurfUI::my_valueChanged() {
    if (isUpdating())
        return;
    {
        const QSignalBlocker blocker(ui->faceIsApply);
        ui->faceIsApply->setChecked(true);
    }
    emit valueChanged();
}

void PostSurfUI::Retranslate() {
    ui->retranslateUi(this);
}
