#include "formatui/jpeg/SaveOptionsJpeg.h"

#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "ui_SaveOptionsJpeg.h"

namespace Nirax::Document::FileFormat {

SaveOptionsJpeg::SaveOptionsJpeg(FileSaveOptionsJpeg* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsJpegClass>()) {
    m_form->setupUi(this);
    using Kind = FileSaveOptionsJpeg::ColorKind;
    const Kind kind = options->colorKind;
    const char* space = kind == Kind::Gray   ? QT_TRANSLATE_NOOP("SaveOptionsPanel", "Gray")
                        : kind == Kind::CMYK ? "CMYK"
                                             : "RGB";
    m_form->lbColorSpace->setText(colorDescription(space, 8, options->caps.testFlag(eBaseCaps::Alpha)));

    bindProfile(m_form->chProfile, kind == Kind::Gray   ? ColorSpace::Gray
                                   : kind == Kind::CMYK ? ColorSpace::CMYK
                                                        : ColorSpace::RGB);
    bindFeature(m_form->chExif, eBaseCaps::Exif);
    bindNumber(m_form->spinBoxQ, options->quality);
}

SaveOptionsJpeg::~SaveOptionsJpeg() = default;

} // namespace Nirax::Document::FileFormat
