#include "formatui/tiff/SaveOptionsTiff.h"

#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "ui_SaveOptionsTiff.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "Gray"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "CIE Lab"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", " (Alpha)"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "standard grey"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "standard CMYK"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "standard Lab"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "Profile: %1"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "The picture has no profile of its own, so the %1 profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "Profile"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "The picture's own profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "Profile: %1 in its place"),
    QT_TRANSLATE_NOOP("SaveOptionsTiffClass", "The %1 profile is embedded instead of the picture's own."),
};

} // namespace

SaveOptionsTiff::SaveOptionsTiff(FileSaveOptionsTiff* options)
    : SaveOptionsPanel(options), m_tiff(options), m_form(std::make_unique<Ui::SaveOptionsTiffClass>()) {
    m_form->setupUi(this);
    m_form->LabelCS->setText(colorDescription(colorName(options->colorSpace), options->bitsPerSample,
                                              options->caps.testFlag(eBaseCaps::Alpha)));

    bindFeature(m_form->chAlpha, eBaseCaps::Alpha, [this] { followTransparency(); });
    bindProfile(m_form->chProfile, options->colorSpace);
    bindFeature(m_form->chExif, eBaseCaps::Exif);
    bindFeature(m_form->chLayers, eBaseCaps::Layers);
    m_form->chLayers->hide();

    bindChoice(m_form->radioButtonII, options->byteOrder, littleEndian);
    bindChoice(m_form->radioButtonMM, options->byteOrder, bigEndian);
    bindChoice(m_form->radioButtonContig, options->planar, TIFFPlanarConfiguration::Chunky);
    bindChoice(m_form->radioButtonPlanar, options->planar, TIFFPlanarConfiguration::Separate);
    bindCompression(m_form->radioButtonNone, TiffCompression::None);
    bindCompression(m_form->radioButtonLZW, TiffCompression::Lzw);
    bindCompression(m_form->radioButtonPB, TiffCompression::PackBits);
    bindCompression(m_form->radioButtonDeflate, TiffCompression::Deflate);
    bindCompression(m_form->radioButtonJPEG, TiffCompression::Jpeg);
    bindNumber(m_form->spinBoxQ, options->quality);
    bindDivision();
    followCompression();
}

SaveOptionsTiff::~SaveOptionsTiff() = default;

void SaveOptionsTiff::bindChoice(QRadioButton* button, quint16& field, quint16 value) {
    button->setChecked(field == value);
    connect(button, &QRadioButton::toggled, this, [&field, value](bool chosen) {
        if (chosen)
            field = value;
    });
}

void SaveOptionsTiff::bindCompression(QRadioButton* button, quint16 code) {
    button->setEnabled(m_tiff->AllowsCompression(code));
    button->setChecked(m_tiff->compression == code);
    connect(button, &QRadioButton::toggled, this, [this, code](bool chosen) {
        if (!chosen)
            return;
        m_tiff->SetCompression(code);
        followCompression();
    });
}

/// The record's own choice is a good one, so these controls stay out of sight.
void SaveOptionsTiff::bindDivision() {
    m_form->groupBox_7->hide();
    m_form->radioButtonW->setEnabled(m_tiff->wholeAllowed);
    bindNumber(m_form->spinBoxWd, m_tiff->tileWidth);
    bindNumber(m_form->spinBoxHg, m_tiff->tileHeight);
    connect(m_form->spinBoxRPS, &QSpinBox::valueChanged, this,
            [this](int rows) { m_tiff->SetRowsPerStrip(unsigned(rows)); });
}

void SaveOptionsTiff::followTransparency() {
    const bool allowed = m_tiff->AllowsCompression(TiffCompression::Jpeg);
    if (!allowed && m_tiff->compression == TiffCompression::Jpeg)
        m_form->radioButtonDeflate->setChecked(true);
    m_form->radioButtonJPEG->setEnabled(allowed);
}

void SaveOptionsTiff::followCompression() {
    const bool jpeg = m_tiff->compression == TiffCompression::Jpeg;
    if (jpeg)
        m_form->radioButtonContig->setChecked(true);
    m_form->radioButtonPlanar->setEnabled(!jpeg);
    m_form->radioButtonS->setEnabled(m_tiff->maxRowsPerStrip >= m_tiff->minRowsPerStrip);

    const QSignalBlocker quiet(m_form->spinBoxRPS);
    m_form->spinBoxRPS->setMinimum(int(m_tiff->minRowsPerStrip));
    m_form->spinBoxRPS->setSingleStep(int(m_tiff->minRowsPerStrip));
    m_form->spinBoxRPS->setValue(int(m_tiff->rowsPerStrip));
}

} // namespace Nirax::Document::FileFormat
