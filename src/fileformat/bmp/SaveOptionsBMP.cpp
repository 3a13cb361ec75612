#include "fileformat/bmp/SaveOptionsBMP.h"

#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "ui_SaveOptionsBMP.h"

namespace Nirax::Document::FileFormat {

SaveOptionsBMP::SaveOptionsBMP(FileSaveOptionsBMP* options)
    : SaveOptionsPanel(options), m_ui(std::make_unique<Ui::SaveOptionsBMPClass>()) {
    m_ui->setupUi(this);
    m_ui->label->setText(colorDescription("RGB", 8, options->caps.testFlag(eBaseCaps::Alpha)));
    m_ui->chCompress->setEnabled(options->compressAllowed);

    bindFeature(m_ui->chAlpha, eBaseCaps::Alpha, [options] { options->UpdateBitsPerPixel(); });
    bindFlag(m_ui->chCompress, options->compress);
    bindFlag(m_ui->chFlip, options->flipped);

    // The format has no run-length coding for rows that run from the top.
    for (const auto& [box, other] : {std::pair(m_ui->chCompress, m_ui->chFlip), {m_ui->chFlip, m_ui->chCompress}})
        connect(box, &QCheckBox::clicked, other,
                [other = other](bool on) { other->setChecked(other->isChecked() && !on); });
}

SaveOptionsBMP::~SaveOptionsBMP() = default;

} // namespace Nirax::Document::FileFormat
