#include "postfxui/signature/PostSignUI.h"

#include "app/NiraxApplication.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/FileFormatManagerUI.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/signature/SignFields.h"
#include "postfx/signature/SignPositions.h"
#include "settings/AppVars.h"
#include "style/Shapes.h"
#include "ui_PostSignUI.h"

#include <QEvent>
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

PostSignUI::PostSignUI(QWidget* parent) : PostPanel(parent), m_form(std::make_unique<Form>()) {
    m_form->setupUi(this);
    setUpText();
    setUpFont();
    setUpPicture();
    setUpPlacement();
    connect(m_form->signBoxText, &QGroupBox::clicked, this, &PostSignUI::my_signApplyChanged);
    connect(m_form->signBoxImage, &QGroupBox::clicked, this, &PostSignUI::my_signApplyChanged);
}

PostSignUI::~PostSignUI() = default;

void PostSignUI::setUpText() {
    const IntRange glow = SignFields::outlineSize.range;
    m_form->signTextEdit->setMaxLength(SignFields::longestText);
    m_form->signGlowSize->setRange(glow.minimum, glow.maximum);
    m_form->signGlowBox->setRange(glow.minimum, glow.maximum);
    m_form->signBackground->setEmptyAllowed(true);
    // The outline row is at least as high as the form says and as its spin box needs: an explicit least height would
    // stand in place of the row's own, and a pressed tab cut the box.
    m_form->glowRow->addStrut(m_form->signGlowFrame->minimumHeight());
    m_form->signGlowFrame->setMinimumHeight(0);

    connect(m_form->signGlowSize, &QSlider::valueChanged, m_form->signGlowBox, &QSpinBox::setValue);
    connect(m_form->signGlowBox, &QSpinBox::valueChanged, m_form->signGlowSize, &QSlider::setValue);
    // On release, and also once a move by the wheel or the keys has paused, which no release follows.
    connect(m_form->signGlowSize, &NiraxSlider::calculateNowSignal, this, &PostSignUI::my_signFontChanged);
    connect(m_form->signGlowBox, &QSpinBox::editingFinished, this, &PostSignUI::my_signFontChanged);
    connect(m_form->signTextEdit, &QLineEdit::editingFinished, this, &PostSignUI::my_signFontChanged);
    for (const colorButton* swatch : {m_form->signForeground, m_form->signBackground})
        connect(swatch, &colorButton::valueChanged, this, &PostSignUI::my_signFontChanged);
}

void PostSignUI::setUpFont() {
    m_form->signFontFamily->setEditable(true);
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::styles(family).isEmpty())
            m_form->signFontFamily->addItem(family);
    connect(m_form->signFontFamily, &QComboBox::activated, this, &PostSignUI::my_signFontFamily_activated);

    for (const auto& [button, icon] : {std::pair{m_form->signFontItalic, "texttab/italic"},
                                       {m_form->signFontBold, "texttab/bold"},
                                       {m_form->signFontUnderline, "texttab/underline"}}) {
        Style::setStyleIcon(button, icon, Style::niraxShapeNone);
        connect(button, &QToolButton::clicked, this, &PostSignUI::my_signFontChanged);
    }
    m_form->signFontUnderline->hide();

    m_form->signFontSize->setRange(SignFields::size.range.minimum, SignFields::size.range.maximum, sliderKnee);
    m_form->signFontStretch->setRange(SignFields::stretch.range.minimum, SignFields::stretch.range.maximum);
    connect(m_form->signFontSize, &PowerParam::valueChanged, this, &PostSignUI::my_signFontChanged);
    connect(m_form->signFontStretch, qOverload<int>(&NiraxParam::valueChanged), this, &PostSignUI::my_signFontChanged);
}

void PostSignUI::setUpPicture() {
    m_form->signImage->setLoader([](const QString& address) {
        QImage picture;
        LoadImageByUrl(nullptr, address, picture);
        return picture;
    });
    m_form->signImage->setChooser([this](QWidget* parent) {
        const QString path = PictureUrl::split(m_form->signImage->address()).value_or(PictureUrl()).name;
        const Document::FileFormat::FileFormatManager formats;
        return Document::FileFormat::FileFormatManagerUI(formats)
            .GetOpenFileNames(parent, path.startsWith(':') ? QString() : path, true)
            .value(0);
    });
    m_form->signImgScale->setRange(SignFields::scale.range.minimum, SignFields::scale.range.maximum, sliderKnee);
    m_form->signImgScale->setSuffix("%");

    connect(m_form->signImage, &GUI::NiraxImage::imageChanged, this, &PostSignUI::my_signFontChanged);
    connect(m_form->signImgScale, &PowerParam::valueChanged, this, &PostSignUI::my_signFontChanged);
    connect(m_form->signImgGray, &QCheckBox::clicked, this, &PostSignUI::my_signFontChanged);
}

void PostSignUI::setUpPlacement() {
    m_form->signAlpha->setRange(SignFields::opacity.range.minimum, SignFields::opacity.range.maximum);
    m_form->signAlpha->setSuffix("%");
    connect(m_form->signAlpha, qOverload<int>(&NiraxParam::valueChanged), this, &PostSignUI::my_signCommonChanged);

    constexpr void (PostSignUI::*moveSlots[])(bool) = {
        &PostSignUI::my_btnMove_1_clicked, &PostSignUI::my_btnMove_2_clicked, &PostSignUI::my_btnMove_3_clicked,
        &PostSignUI::my_btnMove_4_clicked, &PostSignUI::my_btnMove_5_clicked, &PostSignUI::my_btnMove_6_clicked,
        &PostSignUI::my_btnMove_7_clicked, &PostSignUI::my_btnMove_8_clicked, &PostSignUI::my_btnMove_9_clicked};
    for (int number = 1; number <= int(std::size(moveSlots)); ++number) {
        QToolButton* button = buttonOf(positionOfButton(number));
        Style::setStyleIcon(button, ("png/arrow_" + QByteArray::number(number)).constData(), Style::niraxShapeNone);
        connect(button, &QToolButton::clicked, this, moveSlots[number - 1]);
    }
    signSetLocation(SignFields::side.fallback, SignFields::align.fallback);
}

void PostSignUI::fromScreenTo(PostSignOption& option) const {
    const int family = m_form->signFontFamily->currentIndex();
    const QColor outlineColor = m_form->signBackground->GetButtonColor();
    option.isImage = m_form->signBoxImage->isChecked();
    option.isApply = option.isImage || m_form->signBoxText->isChecked();
    option.opacity = m_form->signAlpha->intValue();
    option.font = {.family = family < 0 ? m_missingFamily : m_form->signFontFamily->itemText(family),
                   .bold = m_form->signFontBold->isChecked(),
                   .italic = m_form->signFontItalic->isChecked(),
                   .underline = m_form->signFontUnderline->isChecked(),
                   .size = m_form->signFontSize->intValue(),
                   .stretch = m_form->signFontStretch->intValue()};
    option.text = {.color = m_form->signForeground->GetButtonColor(),
                   .outlineColor = outlineColor,
                   .body = m_form->signTextEdit->text().simplified(),
                   .isOutline = outlineColor.alpha() != 0,
                   .outlineSize = m_form->signGlowSize->value()};
    option.image = {m_form->signImgScale->intValue(), m_form->signImgGray->isChecked(), m_form->signImage->address()};
    signGetLocation(option.side, option.align);
}

void PostSignUI::toScreenFrom(const PostSignOption& option) {
    const auto quiet = beginUpdate();
    m_form->signBoxText->setChecked(option.isApply && !option.isImage);
    m_form->signBoxImage->setChecked(option.isApply && option.isImage);
    // Shown, the mode is the last one switched on: a change outside the groups brings it back once both are off.
    if (option.isApply)
        m_lastModeWasPicture = option.isImage;

    m_form->signTextEdit->setText(option.text.body);
    m_form->signForeground->SetButtonColor(option.text.color);
    // The swatch's colour is the outline's switch, so an outline that is off shows none.
    m_form->signBackground->SetButtonColor(option.text.isOutline ? option.text.outlineColor : QColor(Qt::transparent));
    m_form->signGlowSize->setValue(option.text.outlineSize);
    m_form->signGlowSize->cancelPause();
    m_form->signGlowFrame->setEnabled(option.text.isOutline && !option.isImage && option.isApply);

    showFamily(option.font.family);
    // Also while the text is off: a picture signature keeps its text's style for later.
    m_form->signFontBold->setChecked(option.font.bold);
    m_form->signFontItalic->setChecked(option.font.italic);
    m_form->signFontUnderline->setChecked(option.font.underline);
    m_form->signFontSize->setValue(option.font.size);
    m_form->signFontStretch->setIntValue(option.font.stretch);

    m_form->signImgScale->setValue(option.image.scale);
    m_form->signImgGray->setChecked(option.image.grayscale);
    if (!option.image.url.isEmpty() && option.image.url != m_form->signImage->address())
        m_form->signImage->myClicked(option.image.url);

    m_form->signAlpha->setIntValue(option.opacity);
    signSetLocation(option.side, option.align);
}

// A family that is not installed keeps its name, and the toolkit draws with a similar one.
void PostSignUI::showFamily(const QString& family) {
    m_missingFamily = family;
    m_form->signFontFamily->setCurrentIndex(m_form->signFontFamily->findText(family));
    m_form->signFontFamily->setEditText(family);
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
        m_form->signImage->myClicked(address);
}

void PostSignUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    settings.setValue(keyIn(group, pictureKey), m_form->signImage->address());
}

QToolButton* PostSignUI::buttonOf(const SignPosition& position) const {
    return *m_form.*placeButtons[position.cell.y][position.cell.x];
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
    const SignPosition* corner = checkedCorner(middle && m_form->signBoxText->isChecked() ? middle->side : anySide);
    const SignPosition* chosen = corner ? corner : middle;
    side = chosen ? chosen->side : anySide;
    alignment = chosen ? chosen->align : PostSignOption::AlignCenter;
}

void PostSignUI::signSetLocation(int side, int alignment) {
    for (const SignPosition& position : signPositions)
        buttonOf(position)->setChecked(false);
    for (const SignPosition& position : signPositions)
        if (position.side == side
            && (position.align == alignment || (!position.isCorner() && m_form->signBoxText->isChecked())))
            buttonOf(position)->setChecked(true);
}

const SignPosition& PostSignUI::positionOfButton(int number) {
    const IPoint cell{(number - 1) % 3, (number - 1) / 3};
    return *findSignPosition([&](const SignPosition& p) { return p.cell == cell && !(p.isCorner() && p.isUpright()); });
}

void PostSignUI::placeClicked(int button, bool checked) {
    const SignPosition& clicked = positionOfButton(button);
    const SignPosition* chosen = &clicked;
    const bool isText = m_form->signBoxText->isChecked();
    if (isText && clicked.isCorner()) {
        // The text stays upright if it is.
        const bool upright = m_form->btnMove_4->isChecked() || m_form->btnMove_6->isChecked();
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
    my_signCommonChanged();
}

void PostSignUI::my_btnMove_1_clicked(bool checked) {
    placeClicked(1, checked);
}

void PostSignUI::my_btnMove_2_clicked(bool checked) {
    placeClicked(2, checked);
}

void PostSignUI::my_btnMove_3_clicked(bool checked) {
    placeClicked(3, checked);
}

void PostSignUI::my_btnMove_4_clicked(bool checked) {
    placeClicked(4, checked);
}

void PostSignUI::my_btnMove_5_clicked(bool checked) {
    placeClicked(5, checked);
}

void PostSignUI::my_btnMove_6_clicked(bool checked) {
    placeClicked(6, checked);
}

void PostSignUI::my_btnMove_7_clicked(bool checked) {
    placeClicked(7, checked);
}

void PostSignUI::my_btnMove_8_clicked(bool checked) {
    placeClicked(8, checked);
}

void PostSignUI::my_btnMove_9_clicked(bool checked) {
    placeClicked(9, checked);
}

void PostSignUI::my_signApplyChanged() {
    auto* clicked = qobject_cast<QGroupBox*>(sender());
    if (clicked == m_form->signBoxText || clicked == m_form->signBoxImage) {
        QGroupBox* other = clicked == m_form->signBoxText ? m_form->signBoxImage : m_form->signBoxText;
        if (clicked->isChecked() && other->isChecked())
            other->setChecked(false);
        if (!clicked->isChecked() && !other->isChecked()) {
            emit valueChanged();
            return;
        }
        // The buttons suit the new mode.
        int side = 0, alignment = 0;
        signGetLocation(side, alignment);
        signSetLocation(side, alignment);
    }
    my_signFontChanged();
}

void PostSignUI::my_signFontChanged() {
    if (isUpdating())
        return;
    if (m_form->signBoxText->isChecked())
        m_form->signGlowFrame->setEnabled(m_form->signBackground->GetButtonColor().alpha() != 0);
    my_signCommonChanged();
}

// A change of any setting switches the signature on, in the mode that it had last.
void PostSignUI::my_signCommonChanged() {
    if (isUpdating())
        return;
    if (m_form->signBoxText->isChecked() || m_form->signBoxImage->isChecked())
        m_lastModeWasPicture = m_form->signBoxImage->isChecked();
    else
        (m_lastModeWasPicture ? m_form->signBoxImage : m_form->signBoxText)->setChecked(true);
    emit valueChanged();
}

void PostSignUI::my_signFontFamily_activated(int index) {
    if (index >= 0)
        my_signFontChanged();
}

void PostSignUI::Retranslate() {
    m_form->retranslateUi(this);
}
