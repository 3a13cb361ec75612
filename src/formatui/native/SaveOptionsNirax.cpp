#include "formatui/native/SaveOptionsNirax.h"

#include "fileformat/native/FileSaveOptionsNirax.h"
#include "ui_SaveOptionsNirax.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsNiraxClass", "Gray"),
    QT_TRANSLATE_NOOP("SaveOptionsNiraxClass", "CIE Lab"),
    QT_TRANSLATE_NOOP("SaveOptionsNiraxClass", " (Alpha)"),
};

} // namespace

SaveOptionsNirax::SaveOptionsNirax(FileSaveOptionsNirax* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsNiraxClass>()) {
    m_form->setupUi(this);
    m_form->label->setText(colorDescription(colorName(options->colorSpace), options->bitsPerSample,
                                            options->caps.testFlag(eBaseCaps::Alpha)));
    bindFeature(m_form->chProfile, eBaseCaps::Profile);
    bindFeature(m_form->chExif, eBaseCaps::Exif);
}

SaveOptionsNirax::~SaveOptionsNirax() = default;

} // namespace Nirax::Document::FileFormat
