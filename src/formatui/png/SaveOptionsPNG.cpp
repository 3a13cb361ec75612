#include "formatui/png/SaveOptionsPNG.h"

#include "fileformat/png/FileSaveOptionsPNG.h"
#include "ui_SaveOptionsPNG.h"

namespace Nirax::Document::FileFormat {

SaveOptionsPNG::SaveOptionsPNG(FileSaveOptionsPNG* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsPNGClass>()) {
    m_form->setupUi(this);
    using enum FileSaveOptionsPNG::ColorTypeBit;
    const quint8 type = options->colorType;
    const char* space = type & HasPalette ? QT_TRANSLATE_NOOP("SaveOptionsPanel", "Palette")
                        : type & HasColor ? "RGB"
                                          : QT_TRANSLATE_NOOP("SaveOptionsPanel", "Gray");
    m_form->label->setText(colorDescription(space, options->bitDepth, type & HasAlpha));

    bindFeature(m_form->chAlpha, eBaseCaps::Alpha, [options] { options->UpdateColorType(); });
    bindProfile(m_form->chProfile, type & (HasPalette | HasColor) ? ColorSpace::RGB : ColorSpace::Gray);
    bindFlag(m_form->chInterlaced, options->interlaced);
    bindFlag(m_form->chResolution, options->resolution);
    bindNumber(m_form->spinBoxCompr, options->compression);
}

SaveOptionsPNG::~SaveOptionsPNG() = default;

} // namespace Nirax::Document::FileFormat
