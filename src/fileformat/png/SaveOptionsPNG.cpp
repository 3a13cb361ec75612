#include "fileformat/png/SaveOptionsPNG.h"

#include "fileformat/png/FileSaveOptionsPNG.h"
#include "ui_SaveOptionsPNG.h"

namespace Nirax::Document::FileFormat {

SaveOptionsPNG::SaveOptionsPNG(FileSaveOptionsPNG* options)
    : SaveOptionsPanel(options), m_ui(std::make_unique<Ui::SaveOptionsPNGClass>()) {
    m_ui->setupUi(this);
    using enum FileSaveOptionsPNG::ColorTypeBit;
    const quint8 type = options->colorType;
    const char* space = type & HasPalette ? "Palette" : type & HasColor ? "RGB" : "Gray";
    m_ui->label->setText(colorDescription(space, options->bitDepth, type & HasAlpha));

    bindFeature(m_ui->chAlpha, eBaseCaps::Alpha, [options] { options->UpdateColorType(); });
    bindFeature(m_ui->chProfile, eBaseCaps::Profile);
    bindFlag(m_ui->chInterlaced, options->interlaced);
    bindFlag(m_ui->chResolution, options->resolution);
    bindNumber(m_ui->spinBoxCompr, options->compression);
}

SaveOptionsPNG::~SaveOptionsPNG() = default;

} // namespace Nirax::Document::FileFormat
