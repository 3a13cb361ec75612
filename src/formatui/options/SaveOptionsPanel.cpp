#include "formatui/options/SaveOptionsPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpinBox>

namespace Nirax::Document::FileFormat {

QIcon warningIcon() {
    return QIcon(QStringLiteral(":/png/Warning.png"));
}

SaveOptionsPanel::SaveOptionsPanel(FileSaveOptionsBase* options) : m_options(options) {
    options->OptionsToLostFeatures();
}

void SaveOptionsPanel::bindFeature(QCheckBox* box, eBaseCaps feature, std::function<void()> changed) {
    const auto showLoss = [=, this] {
        box->setIcon(m_options->lost.testFlag(lossOf(feature)) ? warningIcon() : QIcon());
    };
    box->setEnabled(m_options->Offers(feature));
    box->setChecked(m_options->Keeps(feature));
    showLoss();

    connect(box, &QCheckBox::clicked, this, [=, this, changed = std::move(changed)](bool kept) {
        m_options->used.setFlag(feature, kept);
        m_options->lost.setFlag(lossOf(feature), !kept);
        showLoss();
        if (changed)
            changed();
        emit Attention(m_options->lost.toInt());
    });
}

void SaveOptionsPanel::bindProfile(QCheckBox* box, ColorSpace space) {
    const QString standard = space == ColorSpace::Gray   ? translated("standard grey")
                             : space == ColorSpace::CMYK ? translated("standard CMYK")
                             : space == ColorSpace::Lab  ? translated("standard Lab")
                                                         : QStringLiteral("sRGB");
    const auto show = [=, this] {
        const auto say = [&](const char* text, const char* hint) {
            box->setText(translated(text).arg(standard));
            box->setToolTip(translated(hint).arg(standard));
        };
        if (!m_options->Offers(eBaseCaps::Profile)) {
            box->setChecked(true);
            say("Profile: %1", "The picture has no profile of its own, so the %1 profile is embedded.");
        } else if (box->isChecked()) {
            box->setText(translated("Profile"));
            box->setToolTip(translated("The picture's own profile is embedded."));
        } else {
            say("Profile: %1 in its place", "The %1 profile is embedded instead of the picture's own.");
        }
    };
    bindFeature(box, eBaseCaps::Profile, show);
    show();
}

void SaveOptionsPanel::bindFlag(QCheckBox* box, bool& field) {
    box->setChecked(field);
    connect(box, &QCheckBox::toggled, this, [&field](bool on) { field = on; });
}

void SaveOptionsPanel::bindNumber(QSpinBox* box, unsigned& field) {
    box->setValue(int(field));
    connect(box, &QSpinBox::valueChanged, this, [&field](int value) { field = unsigned(value); });
}

const char* SaveOptionsPanel::colorName(ColorSpace space) {
    switch (space) {
    case ColorSpace::Gray: return "Gray";
    case ColorSpace::CMYK: return "CMYK";
    case ColorSpace::Lab: return "CIE Lab";
    default: return "RGB";
    }
}

QString SaveOptionsPanel::colorDescription(const char* space, int bits, bool alpha) const {
    return QStringLiteral("%1 %2%3").arg(translated(space)).arg(bits).arg(alpha ? translated(" (Alpha)") : QString());
}

QString SaveOptionsPanel::translated(const char* text) const {
    return QCoreApplication::translate(objectName().toLatin1().constData(), text);
}

} // namespace Nirax::Document::FileFormat
