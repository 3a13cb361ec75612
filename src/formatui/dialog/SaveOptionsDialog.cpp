#include "formatui/dialog/SaveOptionsDialog.h"

#include "formatui/options/SaveOptionsPanel.h"
#include "ui_SaveOptionsDialog.h"

namespace Nirax::Document::FileFormat {

QString lostFeaturesText(LostFeatures lost) {
    const std::pair<eLostFeatures, QString> features[] = {
        {eLostFeatures::Alpha, QCoreApplication::translate("FileFormat", "Transparency", "Attention")},
        {eLostFeatures::Profile, QCoreApplication::translate("FileFormat", "Profile", "Attention")},
        {eLostFeatures::Exif, QCoreApplication::translate("FileFormat", "EXIF/IPTC", "Attention")},
        {eLostFeatures::Layers, QCoreApplication::translate("FileFormat", "Layers", "Attention")},
        {eLostFeatures::ColorSpace, QCoreApplication::translate("FileFormat", "Color Space", "Attention")},
        {eLostFeatures::BitDepth, QCoreApplication::translate("FileFormat", "Bit Depth", "Attention")},
        {eLostFeatures::NiraxSpecific, QCoreApplication::translate("FileFormat", "Nirax Info", "Attention")},
    };
    QStringList names;
    for (const auto& [feature, name] : features)
        if (lost.testFlag(feature))
            names.append(name);
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("FileFormat", "Attention! Lost data:", "Attention") + ' ' + names.join(", ");
}

SaveOptionsDialog::SaveOptionsDialog(const FileSaveOptionsBase& options, SaveOptionsPanel* panel, QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::SaveOptionsDialogClass>()) {
    m_form->setupUi(this);
    m_form->lbWarningIcon->setPixmap(warningIcon().pixmap(fontMetrics().height()));
    m_form->gridLayout->addWidget(panel, 0, 0, 1, -1);
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    panel->adjustSize();

    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(panel, &SaveOptionsPanel::Attention, this, &SaveOptionsDialog::OnAttention);
    OnAttention(options.lost.toInt());
}

SaveOptionsDialog::~SaveOptionsDialog() = default;

void SaveOptionsDialog::OnAttention(int lostFeatures) {
    const QString text = lostFeaturesText(LostFeatures::fromInt(lostFeatures));
    m_form->lbWarning->setText(text);
    m_form->lbWarning->setVisible(!text.isEmpty());
    m_form->lbWarningIcon->setVisible(!text.isEmpty());
}

} // namespace Nirax::Document::FileFormat
