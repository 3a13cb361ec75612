#include "mainwindow/panels/ExpressPanel.h"

#include "gui/NiraxParam.h"
#include "mainwindow/panels/VirnUI.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Nirax {

ExpressPanel::ExpressPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 4);
    column->setSpacing(2);
}

void ExpressPanel::mirror(const VirnUI& settings) {
    for (NiraxParam* original :
         {settings.stageOneAmount, settings.stageOneSigma, settings.stageOneRadius, settings.stageOneLevel})
        addCopyOf(original);

    m_invert = {settings.stageOneInvert, new QCheckBox(this)};
    m_invert.copy->setChecked(m_invert.original->isChecked());
    connect(m_invert.original, &QCheckBox::toggled, m_invert.copy, &QCheckBox::setChecked);
    connect(m_invert.copy, &QCheckBox::toggled, m_invert.original, &QCheckBox::setChecked);
    layout()->addWidget(m_invert.copy);
    copyTexts();
}

void ExpressPanel::addCopyOf(NiraxParam* original) {
    auto* copy = new NiraxParam(this);
    copy->setRange(original->minimum(), original->maximum());
    copy->setIntValue(original->intValue());
    connect(original, &NiraxParam::sliderChanged, copy, &NiraxParam::setIntValue);
    connect(copy, qOverload<int>(&NiraxParam::valueChanged), original, [original](int value) {
        original->setIntValue(value);
        emit original->valueChanged(value);
    });
    layout()->addWidget(copy);
    m_numbers.push_back({original, copy});
}

void ExpressPanel::copyValues() {
    for (const auto& [original, copy] : m_numbers) {
        const QSignalBlocker blocker(copy);
        copy->setIntValue(original->intValue());
    }
    const QSignalBlocker blocker(m_invert.copy);
    m_invert.copy->setChecked(m_invert.original->isChecked());
}

void ExpressPanel::copyTexts() {
    const auto copyText = [](const auto& pair) {
        pair.copy->setText(pair.original->text());
        pair.copy->setStatusTip(pair.original->statusTip());
    };
    std::ranges::for_each(m_numbers, copyText);
    copyText(m_invert);
}

} // namespace Nirax
