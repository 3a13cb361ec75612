#include "formatui/jpeg/SaveOptionsJpeg.h"

#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "ui_SaveOptionsJpeg.h"

#include <QCheckBox>

namespace Nirax::Document::FileFormat {

SaveOptionsJpeg::SaveOptionsJpeg(FileSaveOptionsJpeg* options)
    : SaveOptionsPanel(options), m_form(std::make_unique<Ui::SaveOptionsJpegClass>()), m_record(options) {
    m_form->setupUi(this);
    using Kind = FileSaveOptionsJpeg::ColorKind;
    const Kind kind = options->colorKind;
    const char* space = kind == Kind::Gray   ? QT_TRANSLATE_NOOP("SaveOptionsPanel", "Gray")
                        : kind == Kind::CMYK ? "CMYK"
                                             : "RGB";
    m_form->lbColorSpace->setText(colorDescription(space, 8, options->caps.testFlag(eBaseCaps::Alpha)));

    bindFeature(m_form->chProfile, eBaseCaps::Profile, [this] { showProfile(); });
    showProfile();
    bindFeature(m_form->chExif, eBaseCaps::Exif);
    bindNumber(m_form->spinBoxQ, options->quality);
}

SaveOptionsJpeg::~SaveOptionsJpeg() = default;

/// The writer always embeds a profile: the picture's own while the box is ticked, else the standard one of the colour
/// space. The box says which, and is ticked whenever a profile goes into the file.
void SaveOptionsJpeg::showProfile() {
    using Kind = FileSaveOptionsJpeg::ColorKind;
    const Kind kind = m_record->colorKind;
    const QString standard = kind == Kind::Gray   ? tr("standard grey")
                             : kind == Kind::CMYK ? tr("standard CMYK")
                                                  : "sRGB";
    QCheckBox* box = m_form->chProfile;
    if (!m_record->Offers(eBaseCaps::Profile)) {
        box->setChecked(true);
        box->setText(tr("Profile: %1").arg(standard));
        box->setToolTip(tr("The picture has no profile of its own, so the %1 profile is embedded.").arg(standard));
    } else if (box->isChecked()) {
        box->setText(tr("Profile"));
        box->setToolTip(tr("The picture's own profile is embedded."));
    } else {
        box->setText(tr("Profile: %1 in its place").arg(standard));
        box->setToolTip(tr("The %1 profile is embedded instead of the picture's own.").arg(standard));
    }
}

} // namespace Nirax::Document::FileFormat
