#include "postfx/signature/PostSignUI.h"

#include "fileformat/FileFormatManager.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/signature/SignFields.h"
#include "postfx/signature/SignPositions.h"
#include "settings/AppVars.h"
#include "style/Shapes.h"
#include "ui_PostSignUI.h"

#include <QFontDatabase>

using namespace Nirax;

namespace {

using Form = Ui_PostSignUIClass;

constexpr char pictureKey[] = "signImageFile";
constexpr int sliderKnee = 100;
constexpr int anySide = 0;

constexpr QToolButton* Form::*placeButtons[3][3] = {
    {&Form::btnMove_1, &Form::btnMove_2, &Form::btnMove_3},
    {&Form::btnMove_4, &Form::btnMove_5, &Form::btnMove_6},
    {&Form::btnMove_7, &Form::btnMove_8, &Form::btnMove_9},
};

QString defaultText() {
    return AppVars::companyName() + ' ' + AppVars::applicationName();
}

const QString& defaultFamily() {
    static const QString family = QFontDatabase::styles("Mistral").isEmpty() ? "Arial" : "Mistral";
    return family;
}

} // namespace

PostSignUI::PostSignUI(QWidget* parent) : PostPanel(parent), ui(std::make_unique<Form>()) {
    ui->setupUi(this);
    setUpText();
    setUpFont();
    setUpPicture();
    setUpPlacement();
    connect(ui->signBoxText, &QGroupBox::clicked, this, [this] { groupClicked(false); });
    connect(ui->signBoxImage, &QGroupBox::clicked, this, [this] { groupClicked(true); });
}

PostSignUI::~PostSignUI() = default;

void PostSignUI::setUpText() {
    const IntRange glow = SignFields::outlineSize.range;
    ui->signTextEdit->setMaxLength(SignFields::longestText);
    ui->signGlowSize->setRange(glow.minimum, glow.maximum);
    ui->signGlowBox->setRange(glow.minimum, glow.maximum);
    ui->signBackground->setEmptyAllowed(true);

    connect(ui->signGlowSize, &QSlider::valueChanged, ui->signGlowBox, &QSpinBox::setValue);
    connect(ui->signGlowBox, &QSpinBox::valueChanged, ui->signGlowSize, &QSlider::setValue);
    connect(ui->signGlowSize, &NiraxSlider::calculateNowSignal, this, &PostSignUI::settingChanged);
    // Switching the group off disables the field that has the focus, which ends its editing.
    const auto textEdited = [this] {
        if (ui->signBoxText->isChecked())
            settingChanged();
    };
    connect(ui->signGlowBox, &QSpinBox::editingFinished, this, textEdited);
    connect(ui->signTextEdit, &QLineEdit::editingFinished, this, textEdited);
    for (const colorButton* swatch : {ui->signForeground, ui->signBackground})
        connect(swatch, &colorButton::valueChanged, this, &PostSignUI::settingChanged);
}

void PostSignUI::setUpFont() {
    ui->signFontFamily->setEditable(true);
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::styles(family).isEmpty())
            ui->signFontFamily->addItem(family);
    connect(ui->signFontFamily, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            settingChanged();
    });

    for (const auto& [button, icon] : {std::pair{ui->signFontItalic, "texttab/italic"},
                                       {ui->signFontBold, "texttab/bold"},
                                       {ui->signFontUnderline, "texttab/underline"}}) {
        Style::setStyleIcon(button, icon, Style::niraxShapeNone);
        connect(button, &QToolButton::clicked, this, &PostSignUI::settingChanged);
    }
    ui->signFontUnderline->hide();

    ui->signFontSize->setRange(SignFields::size.range.minimum, SignFields::size.range.maximum, sliderKnee);
    ui->signFontStretch->setRange(SignFields::stretch.range.minimum, SignFields::stretch.range.maximum);
    connect(ui->signFontSize, &PowerParam::valueChanged, this, &PostSignUI::settingChanged);
    connect(ui->signFontStretch, qOverload<int>(&NiraxParam::valueChanged), this, &PostSignUI::settingChanged);
}

void PostSignUI::setUpPicture() {
    ui->signImage->setLoader([](const QString& address) {
        QImage picture;
        LoadImageByUrl(nullptr, address, picture);
        return picture;
    });
    ui->signImage->setChooser([this](QWidget* parent) {
        const QString path = PictureUrl::split(ui->signImage->address()).value_or(PictureUrl()).name;
        return Document::FileFormat::FileFormatManager()
            .GetOpenFileNames(parent, path.startsWith(':') ? QString() : path, true)
            .value(0);
    });
    ui->signImgScale->setRange(SignFields::scale.range.minimum, SignFields::scale.range.maximum, sliderKnee);
    ui->signImgScale->setSuffix("%");

    connect(ui->signImage, &GUI::NiraxImage::imageChanged, this, &PostSignUI::settingChanged);
    connect(ui->signImgScale, &PowerParam::valueChanged, this, &PostSignUI::settingChanged);
    connect(ui->signImgGray, &QCheckBox::clicked, this, &PostSignUI::settingChanged);
}

void PostSignUI::setUpPlacement() {
    ui->signAlpha->setRange(SignFields::opacity.range.minimum, SignFields::opacity.range.maximum);
    ui->signAlpha->setSuffix("%");
    connect(ui->signAlpha, qOverload<int>(&NiraxParam::valueChanged), this, &PostSignUI::settingChanged);

    for (const SignPosition& position : signPositions) {
        if (position.isCorner() && position.isUpright())
            continue;
        const QByteArray icon = "png/arrow_" + QByteArray::number(3 * position.cell.y + position.cell.x + 1);
        Style::setStyleIcon(buttonOf(position), icon.constData(), Style::niraxShapeNone);
        connect(buttonOf(position), &QToolButton::clicked, this,
                [this, &position](bool checked) { placeClicked(position, checked); });
    }
    signSetLocation(SignFields::side.fallback, SignFields::align.fallback);
}

void PostSignUI::fromScreenTo(PostSignOption& option) const {
    const int family = ui->signFontFamily->currentIndex();
    const QColor outlineColor = ui->signBackground->GetButtonColor();
    option.isImage = ui->signBoxImage->isChecked();
    option.isApply = option.isImage || ui->signBoxText->isChecked();
    option.opacity = ui->signAlpha->intValue();
    option.font = {.family = family < 0 ? m_missingFamily : ui->signFontFamily->itemText(family),
                   .bold = ui->signFontBold->isChecked(),
                   .italic = ui->signFontItalic->isChecked(),
                   .underline = ui->signFontUnderline->isChecked(),
                   .size = ui->signFontSize->intValue(),
                   .stretch = ui->signFontStretch->intValue()};
    option.text = {.color = ui->signForeground->GetButtonColor(),
                   .outlineColor = outlineColor,
                   .body = ui->signTextEdit->text().simplified(),
                   .isOutline = outlineColor.alpha() != 0,
                   .outlineSize = ui->signGlowSize->value()};
    option.image = {ui->signImgScale->intValue(), ui->signImgGray->isChecked(), ui->signImage->address()};
    signGetLocation(option.side, option.align);
}

void PostSignUI::toScreenFrom(const PostSignOption& option) {
    const auto quiet = beginUpdate();
    ui->signBoxText->setChecked(option.isApply && !option.isImage);
    ui->signBoxImage->setChecked(option.isApply && option.isImage);
    if (option.isApply)
        m_lastModeWasPicture = option.isImage;

    ui->signTextEdit->setText(option.text.body);
    ui->signForeground->SetButtonColor(option.text.color);
    ui->signBackground->SetButtonColor(option.text.isOutline ? option.text.outlineColor : QColor(Qt::transparent));
    ui->signGlowSize->setValue(option.text.outlineSize);
    ui->signGlowSize->cancelPause();
    enableGlow();

    showFamily(option.font.family);
    ui->signFontBold->setChecked(option.font.bold);
    ui->signFontItalic->setChecked(option.font.italic);
    ui->signFontUnderline->setChecked(option.font.underline);
    ui->signFontSize->setValue(option.font.size);
    ui->signFontStretch->setIntValue(option.font.stretch);

    ui->signImgScale->setValue(option.image.scale);
    ui->signImgGray->setChecked(option.image.grayscale);
    if (!option.image.url.isEmpty() && option.image.url != ui->signImage->address())
        ui->signImage->myClicked(option.image.url);

    ui->signAlpha->setIntValue(option.opacity);
    signSetLocation(option.side, option.align);
}

// A family that is not installed keeps its name, and the toolkit draws with a similar one.
void PostSignUI::showFamily(const QString& family) {
    m_missingFamily = family;
    ui->signFontFamily->setCurrentIndex(ui->signFontFamily->findText(family));
    ui->signFontFamily->setEditText(family);
}

void PostSignUI::fromPresetTo(const BasePreset& preset, PostSignOption& option) {
    SignValues values;
    SignFields::inPreset.readPresetAsStored(preset, values);
    values.family = preset.get(SignFields::family.key, defaultFamily());
    values.body = preset.get(SignFields::body.key, defaultText()).simplified();
    option = values.option();
}

void PostSignUI::fromScreenTo(BasePreset& preset) const {
    PostSignOption option;
    fromScreenTo(option);
    SignFields::inPreset.writePreset(SignValues(option), preset);
}

void PostSignUI::toScreenFrom(const BasePreset& preset) {
    PostSignOption option;
    fromPresetTo(preset, option);
    toScreenFrom(option);
}

void PostSignUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    const auto quiet = beginUpdate();
    if (const QString address = settings.value(keyIn(group, pictureKey)).toString(); !address.isEmpty())
        ui->signImage->myClicked(address);
}

void PostSignUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    settings.setValue(keyIn(group, pictureKey), ui->signImage->address());
}

QToolButton* PostSignUI::buttonOf(const SignPosition& position) const {
    return *ui.*placeButtons[position.cell.y][position.cell.x];
}

const SignPosition* PostSignUI::checkedCorner(int side) const {
    return findSignPosition([&](const SignPosition& position) {
        return position.isCorner() && (side == anySide || position.side == side) && buttonOf(position)->isChecked();
    });
}

// A text lies along a side, and a corner says at which end; for a picture a corner says all.
void PostSignUI::signGetLocation(int& side, int& alignment) const {
    const SignPosition* middle = findSignPosition(
        [this](const SignPosition& position) { return !position.isCorner() && buttonOf(position)->isChecked(); });
    const SignPosition* corner = checkedCorner(middle && ui->signBoxText->isChecked() ? middle->side : anySide);
    const SignPosition* chosen = corner ? corner : middle;
    side = chosen ? chosen->side : anySide;
    alignment = chosen ? chosen->align : PostSignOption::AlignCenter;
}

void PostSignUI::signSetLocation(int side, int alignment) {
    for (const SignPosition& position : signPositions)
        buttonOf(position)->setChecked(false);
    for (const SignPosition& position : signPositions)
        if (position.side == side
            && (position.align == alignment || (!position.isCorner() && ui->signBoxText->isChecked())))
            buttonOf(position)->setChecked(true);
}

void PostSignUI::placeClicked(const SignPosition& clicked, bool checked) {
    const SignPosition* chosen = &clicked;
    const bool isText = ui->signBoxText->isChecked();
    if (isText && clicked.isCorner()) {
        // The text stays upright if it is.
        const bool upright = ui->btnMove_4->isChecked() || ui->btnMove_6->isChecked();
        chosen =
            findSignPosition([&](const SignPosition& p) { return p.cell == clicked.cell && p.isUpright() == upright; });
    } else if (const SignPosition* corner = checkedCorner(anySide); isText && corner) {
        // The text moves to the side, and keeps to the end at which it is.
        const IPoint cell =
            clicked.isUpright() ? IPoint{clicked.cell.x, corner->cell.y} : IPoint{corner->cell.x, clicked.cell.y};
        if (const auto* end =
                findSignPosition([&](const SignPosition& p) { return p.side == clicked.side && p.cell == cell; }))
            chosen = end;
    }
    signSetLocation(chosen->side, isText && !checked ? PostSignOption::AlignCenter : chosen->align);
    settingChanged();
}

void PostSignUI::groupClicked(bool picture) {
    QGroupBox* clicked = picture ? ui->signBoxImage : ui->signBoxText;
    QGroupBox* other = picture ? ui->signBoxText : ui->signBoxImage;
    if (!clicked->isChecked()) {
        emit valueChanged();
        return;
    }
    other->setChecked(false);
    int side = 0, alignment = 0;
    signGetLocation(side, alignment);
    signSetLocation(side, alignment);
    settingChanged();
}

void PostSignUI::settingChanged() {
    if (isUpdating())
        return;
    if (ui->signBoxText->isChecked() || ui->signBoxImage->isChecked())
        m_lastModeWasPicture = ui->signBoxImage->isChecked();
    else
        (m_lastModeWasPicture ? ui->signBoxImage : ui->signBoxText)->setChecked(true);
    enableGlow();
    emit valueChanged();
}

void PostSignUI::enableGlow() {
    ui->signGlowFrame->setEnabled(ui->signBoxText->isChecked() && ui->signBackground->GetButtonColor().alpha() != 0);
}

void PostSignUI::Retranslate() {
    ui->retranslateUi(this);
}
