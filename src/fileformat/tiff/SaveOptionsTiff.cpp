#include "fileformat/tiff/SaveOptionsTiff.h"

#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "ui_SaveOptionsTiff.h"

namespace Nirax::Document::FileFormat {
namespace {

const char* nameOf(ColorSpace space) {
    switch (space) {
    case ColorSpace::Gray: return "Gray";
    case ColorSpace::CMYK: return "CMYK";
    case ColorSpace::Lab: return "CIE Lab";
    default: return "RGB";
    }
}

} // namespace

SaveOptionsTiff::SaveOptionsTiff(FileSaveOptionsTiff* options)
    : SaveOptionsPanel(options), m_tiff(options), m_ui(std::make_unique<Ui::SaveOptionsTiffClass>()) {
    m_ui->setupUi(this);
    m_ui->LabelCS->setText(colorDescription(nameOf(options->colorSpace), options->bitsPerSample,
                                            options->caps.testFlag(eBaseCaps::Alpha)));

    bindFeature(m_ui->chAlpha, eBaseCaps::Alpha, [this] { followTransparency(); });
    bindFeature(m_ui->chProfile, eBaseCaps::Profile);
    bindFeature(m_ui->chExif, eBaseCaps::Exif);
    bindFeature(m_ui->chLayers, eBaseCaps::Layers);
    m_ui->chLayers->hide();

    bindChoice(m_ui->radioButtonII, options->byteOrder, littleEndian);
    bindChoice(m_ui->radioButtonMM, options->byteOrder, bigEndian);
    bindChoice(m_ui->radioButtonContig, options->planar, TIFFPlanarConfiguration::Chunky);
    bindChoice(m_ui->radioButtonPlanar, options->planar, TIFFPlanarConfiguration::Separate);
    bindCompression(m_ui->radioButtonNone, TiffCompression::None);
    bindCompression(m_ui->radioButtonLZW, TiffCompression::Lzw);
    bindCompression(m_ui->radioButtonPB, TiffCompression::PackBits);
    bindCompression(m_ui->radioButtonDeflate, TiffCompression::Deflate);
    bindCompression(m_ui->radioButtonJPEG, TiffCompression::Jpeg);
    bindNumber(m_ui->spinBoxQ, options->quality);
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
    m_ui->groupBox_7->hide();
    m_ui->radioButtonW->setEnabled(m_tiff->wholeAllowed);
    bindNumber(m_ui->spinBoxWd, m_tiff->tileWidth);
    bindNumber(m_ui->spinBoxHg, m_tiff->tileHeight);
    connect(m_ui->spinBoxRPS, &QSpinBox::valueChanged, this,
            [this](int rows) { m_tiff->SetRowsPerStrip(unsigned(rows)); });
}

void SaveOptionsTiff::followTransparency() {
    const bool allowed = m_tiff->AllowsCompression(TiffCompression::Jpeg);
    if (!allowed && m_tiff->compression == TiffCompression::Jpeg)
        m_ui->radioButtonDeflate->setChecked(true);
    m_ui->radioButtonJPEG->setEnabled(allowed);
}

void SaveOptionsTiff::followCompression() {
    const bool jpeg = m_tiff->compression == TiffCompression::Jpeg;
    if (jpeg)
        m_ui->radioButtonContig->setChecked(true);
    m_ui->radioButtonPlanar->setEnabled(!jpeg);
    m_ui->radioButtonS->setEnabled(m_tiff->maxRowsPerStrip >= m_tiff->minRowsPerStrip);

    const QSignalBlocker quiet(m_ui->spinBoxRPS);
    m_ui->spinBoxRPS->setMinimum(int(m_tiff->minRowsPerStrip));
    m_ui->spinBoxRPS->setSingleStep(int(m_tiff->minRowsPerStrip));
    m_ui->spinBoxRPS->setValue(int(m_tiff->rowsPerStrip));
}

} // namespace Nirax::Document::FileFormat
