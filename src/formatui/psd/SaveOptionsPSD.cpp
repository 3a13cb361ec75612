#include "formatui/psd/SaveOptionsPSD.h"

#include "fileformat/psd/FileSaveOptionsPSD.h"
#include "ui_SaveOptionsPSD.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsPSDClass", "Gray"),
    QT_TRANSLATE_NOOP("SaveOptionsPSDClass", "CIE Lab"),
    QT_TRANSLATE_NOOP("SaveOptionsPSDClass", " (Alpha)"),
};

} // namespace

SaveOptionsPSD::SaveOptionsPSD(FileSaveOptionsPSD* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsPSDClass>()) {
    m_form->setupUi(this);
    m_form->label->setText(colorDescription(colorName(options->colorSpace), options->bitsPerSample,
                                            options->caps.testFlag(eBaseCaps::Alpha)));
    bindFeature(m_form->chAlpha, eBaseCaps::Alpha);
    bindFeature(m_form->chProfile, eBaseCaps::Profile);
    bindFeature(m_form->chExif, eBaseCaps::Exif);
    bindFeature(m_form->chLayers, eBaseCaps::Layers);
}

SaveOptionsPSD::~SaveOptionsPSD() = default;

} // namespace Nirax::Document::FileFormat
