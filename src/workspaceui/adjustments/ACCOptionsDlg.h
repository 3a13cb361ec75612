// The options of auto levels, edited with a live preview: every change is announced at once, and the caller reads the
// options and the "Save as defaults" flag once the dialog is closed.
#pragma once

#include "document/adjustments/Presets.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Nirax::Document {

class ACCOptionsDlg : public QDialog {
    Q_OBJECT

public:
    ACCOptionsDlg(const AutoLevelsParam& params, QWidget* parent, bool showAlgorithms);

    const AutoLevelsParam& Params() const { return m_params; }
    bool SaveAsDefaults() const { return m_saveAsDefaults; }
    void ShowParams();

public slots:
    void OnRestoreDefaults();
    void OnParamChanged_Private();
    /// An algorithm button was switched: the one switched on takes effect, the one switched off is ignored.
    void OnRbAlgParamChanged(bool on);
    /// The "Save as defaults" flag follows its check box.
    void OnSaveAsDefaults();

signals:
    void parametersChanged();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();

    AutoLevelsParam m_params;
    bool m_showAlgorithms;
    bool m_saveAsDefaults = false;
    QGroupBox* m_algorithms;
    QRadioButton* m_monochromatic;
    QRadioButton* m_perChannel;
    QGroupBox* m_clipping;
    QDoubleSpinBox* m_shadows;
    QDoubleSpinBox* m_highlights;
    QCheckBox* m_saveDefaults;
    QPushButton* m_restore;
    QLabel* m_shadowsLabel;
    QLabel* m_highlightsLabel;
};

} // namespace Nirax::Document
