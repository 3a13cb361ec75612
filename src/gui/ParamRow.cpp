#include "gui/ParamRow.h"

#include "gui/NiraxSlider.h"
#include "gui/SignalBlocker.h"
#include "style/Measures.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace Nirax::GUI {
namespace {

// Wide enough for "-100" and "100%", so that the boxes of a panel line up.
constexpr int spinBoxWidth = 60;

} // namespace

ParamRow::ParamRow(QWidget* parent) : ParamRow(parent, new QSpinBox) {}

ParamRow::ParamRow(QWidget* parent, QSpinBox* spinBox)
    : QFrame(parent), m_caption(new QLabel(this)), m_spinBox(spinBox), m_slider(new NiraxSlider(this)) {
    m_spinBox->setParent(this);
    m_caption->setBuddy(m_spinBox);
    m_caption->setIndent(0);
    m_spinBox->setObjectName("ParamBox");
    m_spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_spinBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_spinBox->setMinimumHeight(Style::Measure::fieldHeight); // A style sheet further up would make it lower.
    m_spinBox->installEventFilter(this);
    m_slider->setObjectName("ParamSlider");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    showRange(0, 100);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setSpacing(0);
    grid->addWidget(m_caption, 0, 0);
    grid->addItem(new QSpacerItem(6, 0, QSizePolicy::Fixed), 0, 1);
    grid->addItem(new QSpacerItem(spinBoxWidth, 0, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_spinBox, 0, 2);
    grid->addWidget(m_slider, 1, 0, 1, 3);
    grid->setColumnStretch(0, 1);

    m_pause.setSingleShot(true);
    m_pause.setInterval(NiraxSlider::pauseMS);
    m_pause.callOnTimeout(this, &ParamRow::finish);
    connect(m_slider, &QSlider::valueChanged, this, &ParamRow::sliderMoved);
    connect(m_slider, &QSlider::sliderPressed, &m_pause, &QTimer::stop);
    connect(m_slider, &NiraxSlider::calculateNowSignal, this, &ParamRow::finish);
    connect(m_spinBox, &QSpinBox::valueChanged, this, &ParamRow::spinBoxChanged);
    connect(m_spinBox, &QSpinBox::editingFinished, this, [this] {
        // The focus merely passing through the box is no editing.
        if (m_pause.isActive() || m_spinBox->hasFocus())
            finish();
    });
}

// A window that closes takes the focus from the spin box, which must not reach a row that is half destroyed.
ParamRow::~ParamRow() {
    m_spinBox->disconnect(this);
}

QString ParamRow::text() const {
    return m_caption->text();
}

void ParamRow::setText(const QString& caption) {
    m_caption->setText(caption);
    m_slider->setAccessibleName(caption);
}

void ParamRow::setSuffix(const QString& suffix) {
    m_spinBox->setSuffix(suffix);
}

int ParamRow::intValue() const {
    return m_spinBox->value();
}

int ParamRow::minimum() const {
    return m_spinBox->minimum();
}

int ParamRow::maximum() const {
    return m_spinBox->maximum();
}

void ParamRow::showRange(int minimum, int maximum) {
    const SignalBlocker quietBox(m_spinBox);
    const SignalBlocker quietSlider(m_slider);
    m_spinBox->setRange(minimum, maximum);
    m_slider->setRange(toPosition(minimum), toPosition(maximum));
    m_slider->setValue(toPosition(intValue()));
}

bool ParamRow::showValue(int value) {
    value = std::clamp(value, minimum(), maximum());
    if (value == intValue())
        return false;
    const SignalBlocker quietBox(m_spinBox);
    const SignalBlocker quietSlider(m_slider);
    m_spinBox->setValue(value);
    m_slider->setValue(toPosition(value));
    cancelPauses();
    return true;
}

bool ParamRow::eventFilter(QObject* watched, QEvent* event) {
    // The text field takes its own clicks, so one that reaches the spin box was on an arrow.
    if (watched == m_spinBox && event->type() == QEvent::MouseButtonRelease && m_pause.isActive())
        finish();
    return QFrame::eventFilter(watched, event);
}

void ParamRow::sliderMoved(int position) {
    {
        const SignalBlocker quiet(m_spinBox);
        m_spinBox->setValue(toValue(position));
    }
    m_pause.stop();
    edited(Source::Slider);
}

void ParamRow::spinBoxChanged(int value) {
    {
        const SignalBlocker quiet(m_slider);
        m_slider->setValue(toPosition(value));
    }
    m_slider->cancelPause();
    m_pause.start();
    edited(Source::SpinBox);
}

void ParamRow::cancelPauses() {
    m_pause.stop();
    m_slider->cancelPause();
}

void ParamRow::finish() {
    cancelPauses();
    finished();
}

CommittingRow::CommittingRow(QWidget* parent) : ParamRow(parent) {
    m_delay.setSingleShot(true);
    m_delay.callOnTimeout(this, &CommittingRow::commit);
}

void CommittingRow::resetRange(int minimum, int maximum) {
    showRange(minimum, maximum);
    m_committed = intValue();
}

bool CommittingRow::resetValue(int value) {
    if (!showValue(value))
        return false;
    m_committed = intValue();
    return true;
}

void CommittingRow::edited(Source) {
    if (m_repeatTime == 1)
        commit();
    else if (m_repeatTime > 1)
        m_delay.start(m_repeatTime);
}

void CommittingRow::finished() {
    if (intValue() != m_committed)
        showValue(snapped(intValue()));
    commit();
}

void CommittingRow::commit() {
    m_delay.stop();
    if (intValue() == m_committed)
        return;
    const int value = std::clamp(snapped(intValue()), minimum(), maximum());
    if (std::exchange(m_committed, value) != value)
        report(value);
}

} // namespace Nirax::GUI
