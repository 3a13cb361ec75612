#include "formatui/bmp/SaveOptionsBMP.h"

#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "ui_SaveOptionsBMP.h"

namespace Nirax::Document::FileFormat {
namespace {

// What the panel base writes on this form, for the form's catalogue.
[[maybe_unused]] constexpr const char* baseTexts[] = {
    QT_TRANSLATE_NOOP("SaveOptionsBMPClass", " (Alpha)"),
};

} // namespace

SaveOptionsBMP::SaveOptionsBMP(FileSaveOptionsBMP* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsBMPClass>()) {
    m_form->setupUi(this);
    m_form->label->setText(colorDescription("RGB", 8, options->caps.testFlag(eBaseCaps::Alpha)));
    m_form->chCompress->setEnabled(options->compressAllowed);

    bindFeature(m_form->chAlpha, eBaseCaps::Alpha, [options] { options->UpdateBitsPerPixel(); });
    bindFlag(m_form->chCompress, options->compress);
    bindFlag(m_form->chFlip, options->flipped);

    // The format has no run-length coding for rows that run from the top.
    for (const auto& [box, other] :
         {std::pair(m_form->chCompress, m_form->chFlip), {m_form->chFlip, m_form->chCompress}})
        connect(box, &QCheckBox::clicked, other,
                [other = other](bool on) { other->setChecked(other->isChecked() && !on); });
}

SaveOptionsBMP::~SaveOptionsBMP() = default;

} // namespace Nirax::Document::FileFormat
