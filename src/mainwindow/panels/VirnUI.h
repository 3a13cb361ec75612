// The settings panel of the effect: one control for each field of a VirnOption. It only reports what the user commits;
// its owner renders. GUI thread, but for fromPresetTo().
#pragma once

#include "effect/VirnOption.h"

#include <QFrame>

#include <memory>

class colorButton;
class NiraxParam;
class QCheckBox;
class Ui_VirnUIClass;

class VirnUI : public QFrame {
    Q_OBJECT

public:
    explicit VirnUI(QWidget* parent = nullptr);
    ~VirnUI() override;

    void fromScreenTo(VirnOption& option) const;
    void fromScreenTo(Nirax::BasePreset& preset) const;

    /// Neither emits valueChanged(), nor any signal of a control: the window copies the values to its mirrors.
    void toScreenFrom(const VirnOption& option);
    void toScreenFrom(const Nirax::BasePreset& preset);

    /// Absent keys give the defaults, and numbers are brought into their ranges.
    static void fromPresetTo(const Nirax::BasePreset& preset, VirnOption& option);

    // The controls that the window mirrors or takes over.
    colorButton* colorSwatch;
    QCheckBox* stageOneInvert;
    NiraxParam* stageOneAmount;
    NiraxParam* stageOneSigma;
    NiraxParam* stageOneRadius;
    NiraxParam* stageOneLevel;

public slots:
    void Retranslate();
    void optionValueChanged();
    void colorizeValueChanged(bool on);

signals:
    /// The user has committed a change.
    void valueChanged();

private:
    void setUpColorize();
    void enableColorize(bool on);

    std::unique_ptr<Ui_VirnUIClass> m_form;
    bool updating = false;
};
