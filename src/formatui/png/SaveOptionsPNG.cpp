#include "formatui/png/SaveOptionsPNG.h"

#include "fileformat/png/FileSaveOptionsPNG.h"
#include "ui_SaveOptionsPNG.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "Gray"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "Palette"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", " (Alpha)"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "standard grey"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "Profile: %1"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "The picture has no profile of its own, so the %1 profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "Profile"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "The picture's own profile is embedded."),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "Profile: %1 in its place"),
    QT_TRANSLATE_NOOP("SaveOptionsPNGClass", "The %1 profile is embedded instead of the picture's own."),
};

} // namespace

SaveOptionsPNG::SaveOptionsPNG(FileSaveOptionsPNG* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsPNGClass>()) {
    m_form->setupUi(this);
    using enum FileSaveOptionsPNG::ColorTypeBit;
    const quint8 type = options->colorType;
    const char* space = type & HasPalette ? "Palette" : type & HasColor ? "RGB" : "Gray";
    m_form->label->setText(colorDescription(space, options->bitDepth, type & HasAlpha));

    bindFeature(m_form->chAlpha, eBaseCaps::Alpha, [options] { options->UpdateColorType(); });
    bindProfile(m_form->chProfile, type & (HasPalette | HasColor) ? ColorSpace::RGB : ColorSpace::Gray);
    bindFlag(m_form->chInterlaced, options->interlaced);
    bindFlag(m_form->chResolution, options->resolution);
    bindNumber(m_form->spinBoxCompr, options->compression);
}

SaveOptionsPNG::~SaveOptionsPNG() = default;

} // namespace Nirax::Document::FileFormat
