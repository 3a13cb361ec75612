#include "workspaceui/adjustments/ACCOptionsDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Nirax::Document {

ACCOptionsDlg::ACCOptionsDlg(const AutoLevelsParam& params, QWidget* parent, bool showAlgorithms)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint),
      m_params(params), m_showAlgorithms(showAlgorithms) {
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_algorithms = new QGroupBox(this);
    m_algorithms->setObjectName(QStringLiteral("gbAlgorithms"));
    auto* algorithms = new QVBoxLayout(m_algorithms);
    algorithms->setObjectName(QStringLiteral("verticalLayout_2"));
    m_monochromatic = new QRadioButton(m_algorithms);
    m_monochromatic->setObjectName(QStringLiteral("rbMonochromatic"));
    m_perChannel = new QRadioButton(m_algorithms);
    m_perChannel->setObjectName(QStringLiteral("rbPerChannel"));
    algorithms->addWidget(m_monochromatic);
    algorithms->addWidget(m_perChannel);
    column->addWidget(m_algorithms);
    m_clipping = new QGroupBox(this);
    m_clipping->setObjectName(QStringLiteral("groupBox_2"));
    auto* clipping = new QVBoxLayout(m_clipping);
    clipping->setObjectName(QStringLiteral("verticalLayout_3"));
    // A row of the clipping box: its label, a spring and its spin box.
    const auto clipRow = [this, clipping](const char* layoutName, QLabel*& label, const char* labelName,
                                          QDoubleSpinBox*& box, const char* boxName) {
        auto* row = new QHBoxLayout;
        row->setObjectName(QLatin1String(layoutName));
        label = new QLabel(m_clipping);
        label->setObjectName(QLatin1String(labelName));
        box = new QDoubleSpinBox(m_clipping);
        box->setObjectName(QLatin1String(boxName));
        box->setRange(0, 9.99);
        box->setSingleStep(0.01);
        box->setSuffix(QStringLiteral("%"));
        row->addWidget(label);
        row->addStretch();
        row->addWidget(box);
        clipping->addLayout(row);
    };
    clipRow("horizontalLayout", m_shadowsLabel, "label_4", m_shadows, "dsbShadows");
    clipRow("horizontalLayout_2", m_highlightsLabel, "label_5", m_highlights, "dsbHighlights");
    column->addWidget(m_clipping);
    auto* defaults = new QHBoxLayout;
    defaults->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_saveDefaults = new QCheckBox(this);
    m_saveDefaults->setObjectName(QStringLiteral("cbSaveAsDefaults"));
    m_restore = new QPushButton(this);
    m_restore->setObjectName(QStringLiteral("btnRestoreDefaults"));
    defaults->addWidget(m_saveDefaults);
    defaults->addStretch();
    defaults->addWidget(m_restore);
    column->addLayout(defaults);
    grid->addLayout(column, 0, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dlgButtons"));
    grid->addWidget(buttons, 1, 0);
    retranslate();
    ShowParams();
    m_algorithms->setEnabled(showAlgorithms);
    m_algorithms->setVisible(showAlgorithms);
    connect(m_monochromatic, &QRadioButton::toggled, this, &ACCOptionsDlg::OnRbAlgParamChanged);
    connect(m_perChannel, &QRadioButton::toggled, this, &ACCOptionsDlg::OnRbAlgParamChanged);
    connect(m_shadows, &QDoubleSpinBox::valueChanged, this, &ACCOptionsDlg::OnParamChanged_Private);
    connect(m_highlights, &QDoubleSpinBox::valueChanged, this, &ACCOptionsDlg::OnParamChanged_Private);
    connect(m_saveDefaults, &QCheckBox::toggled, this, &ACCOptionsDlg::OnSaveAsDefaults);
    connect(m_restore, &QPushButton::clicked, this, &ACCOptionsDlg::OnRestoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(sizeHint());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ACCOptionsDlg::retranslate() {
    setWindowTitle(QCoreApplication::translate("ACCOptionsDlg", "Auto Color Correction Options"));
    m_algorithms->setTitle(QCoreApplication::translate("ACCOptionsDlg", "Algorithms"));
    m_monochromatic->setText(QCoreApplication::translate("ACCOptionsDlg", "Enhance Monochromatic Contrast"));
    m_perChannel->setText(QCoreApplication::translate("ACCOptionsDlg", "Enhance Per Channel Contrast"));
    m_clipping->setTitle(QCoreApplication::translate("ACCOptionsDlg", "Target Colors && Clipping"));
    m_shadowsLabel->setText(QCoreApplication::translate("ACCOptionsDlg", "Shadows clip"));
    m_highlightsLabel->setText(QCoreApplication::translate("ACCOptionsDlg", "Highlights clip"));
    m_saveDefaults->setText(QCoreApplication::translate("ACCOptionsDlg", "Save as defaults"));
    m_restore->setText(QCoreApplication::translate("ACCOptionsDlg", "Restore Defaults"));
}

void ACCOptionsDlg::ShowParams() {
    const AutoLevelsParam shown = m_params;
    const bool save = m_saveAsDefaults;
    (shown.algorithm == 1 ? m_monochromatic : m_perChannel)->setChecked(true);
    m_shadows->setValue(shown.shadowsClip);
    m_highlights->setValue(shown.highlightsClip);
    m_saveDefaults->setChecked(save);
}

void ACCOptionsDlg::OnParamChanged_Private() {
    m_params.algorithm = !m_showAlgorithms || m_perChannel->isChecked() ? 2 : 1;
    m_params.shadowsClip = float(m_shadows->value());
    m_params.highlightsClip = float(m_highlights->value());
    emit parametersChanged();
}

void ACCOptionsDlg::OnRbAlgParamChanged(bool on) {
    if (on)
        OnParamChanged_Private();
}

void ACCOptionsDlg::OnSaveAsDefaults() {
    m_saveAsDefaults = m_saveDefaults->isChecked();
}

void ACCOptionsDlg::OnRestoreDefaults() {
    m_params = AutoLevelsParam();
    m_saveAsDefaults = false;
    ShowParams();
}

void ACCOptionsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &ACCOptionsDlg::OnParamChanged_Private);
}

void ACCOptionsDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Nirax::Document
