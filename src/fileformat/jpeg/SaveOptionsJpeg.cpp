#include "fileformat/jpeg/SaveOptionsJpeg.h"

#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "ui_SaveOptionsJpeg.h"

namespace Nirax::Document::FileFormat {

SaveOptionsJpeg::SaveOptionsJpeg(FileSaveOptionsJpeg* options)
    : SaveOptionsPanel(options), m_ui(std::make_unique<Ui::SaveOptionsJpegClass>()) {
    m_ui->setupUi(this);
    using Kind = FileSaveOptionsJpeg::ColorKind;
    const Kind kind = options->colorKind;
    const char* space = kind == Kind::Gray ? "Gray" : kind == Kind::CMYK ? "CMYK" : "RGB";
    m_ui->lbColorSpace->setText(colorDescription(space, 8, options->caps.testFlag(eBaseCaps::Alpha)));

    bindFeature(m_ui->chProfile, eBaseCaps::Profile);
    bindFeature(m_ui->chExif, eBaseCaps::Exif);
    bindNumber(m_ui->spinBoxQ, options->quality);
}

SaveOptionsJpeg::~SaveOptionsJpeg() = default;

} // namespace Nirax::Document::FileFormat
