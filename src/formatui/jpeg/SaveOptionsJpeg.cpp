#include "formatui/jpeg/SaveOptionsJpeg.h"

#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "ui_SaveOptionsJpeg.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "Gray"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", " (Alpha)"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "standard grey"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "standard CMYK"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "Profile: %1"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "The picture has no profile of its own, so the %1 profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "Profile"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "The picture's own profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "Profile: %1 in its place"),
    QT_TRANSLATE_NOOP("SaveOptionsJpegClass", "The %1 profile is embedded instead of the picture's own."),
};

} // namespace

SaveOptionsJpeg::SaveOptionsJpeg(FileSaveOptionsJpeg* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsJpegClass>()) {
    m_form->setupUi(this);
    using Kind = FileSaveOptionsJpeg::ColorKind;
    const Kind kind = options->colorKind;
    const char* space = kind == Kind::Gray ? "Gray" : kind == Kind::CMYK ? "CMYK" : "RGB";
    m_form->lbColorSpace->setText(colorDescription(space, 8, options->caps.testFlag(eBaseCaps::Alpha)));

    bindProfile(m_form->chProfile, kind == Kind::Gray   ? ColorSpace::Gray
                                   : kind == Kind::CMYK ? ColorSpace::CMYK
                                                        : ColorSpace::RGB);
    bindFeature(m_form->chExif, eBaseCaps::Exif);
    bindNumber(m_form->spinBoxQ, options->quality);
}

SaveOptionsJpeg::~SaveOptionsJpeg() = default;

} // namespace Nirax::Document::FileFormat
