#include "tools/brushes/BrushPopup.h"

#include "app/NiraxApplication.h"
#include "gui/ContextUiEvent.h"
#include "gui/NiraxParam.h"
#include "gui/PowerParam.h"
#include "style/StyleManager.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QWindow>

namespace Nirax {
namespace {

/// The left half of the size slider covers the sizes up to this one.
constexpr int sizeKnee = 100;

template <class Control>
auto textsOf(Control* control) {
    return [control](const QString& caption, const QString& hint) {
        control->setText(caption);
        control->setStatusTip(hint);
    };
}

} // namespace

QString BrushText::translated() const {
    return QCoreApplication::translate("Brushes", source, disambiguation);
}

BrushPopup::BrushPopup(const std::vector<BrushSetting>& settings, const std::function<void()>& setDefaults,
                       QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setMinimumWidth(Style::scaled(200));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The click that dismisses the popup must not paint as well.
    setAttribute(Qt::WA_NoMouseReplay);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    for (const BrushSetting& setting : settings) {
        Row& row = m_rows.emplace_back(setting, setting.value());
        switch (setting.control) {
        case BrushSetting::Control::Size: addSize(row, *layout); break;
        case BrushSetting::Control::Slider: addSlider(row, *layout); break;
        case BrushSetting::Control::Switch: addSwitch(row, *layout); break;
        case BrushSetting::Control::Choice: addChoice(row, *layout); break;
        }
    }
    if (setDefaults) {
        m_defaultButton = new QPushButton(this);
        layout->addWidget(m_defaultButton, 0, Qt::AlignRight);
        connect(m_defaultButton, &QPushButton::clicked, this, [this, setDefaults] {
            setDefaults();
            showValues();
        });
    }
    Retranslate();
    showValues();

    auto* filter = new GUI::ContextUiEvent(this);
    installEventFilter(filter);
    connect(filter, &GUI::ContextUiEvent::accept, this, &BrushPopup::AcceptContextUI);
}

void BrushPopup::addSize(Row& row, QBoxLayout& layout) {
    auto* param = new PowerParam(this);
    param->setRange(row.setting.minimum, row.setting.maximum, sizeKnee);
    param->setRepeatTime(row.setting.repeatTime);
    connect(param, &PowerParam::valueChanged, this, setterOf(row));
    row.shownValue = [param] { return param->intValue(); };
    row.showValue = [param](int value) { param->setValue(value); };
    row.showTexts = textsOf(param);
    layout.addWidget(param);
}

void BrushPopup::addSlider(Row& row, QBoxLayout& layout) {
    auto* param = new NiraxParam(this);
    param->setRange(row.setting.minimum, row.setting.maximum);
    param->setRepeatTime(row.setting.repeatTime);
    connect(param, qOverload<int>(&NiraxParam::valueChanged), this, setterOf(row));
    row.shownValue = [param] { return param->intValue(); };
    row.showValue = [param](int value) { param->setIntValue(value); };
    row.showTexts = textsOf(param);
    layout.addWidget(param);
}

void BrushPopup::addSwitch(Row& row, QBoxLayout& layout) {
    auto* box = new QCheckBox(this);
    connect(box, &QCheckBox::clicked, this, setterOf(row));
    row.shownValue = [box] { return int(box->isChecked()); };
    row.showValue = [box](int value) { box->setChecked(value != 0); };
    row.showTexts = textsOf(box);
    layout.addWidget(box);
}

void BrushPopup::addChoice(Row& row, QBoxLayout& layout) {
    auto* label = new QLabel(this);
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* list = new QComboBox(this);
    for (int index = 0; index < int(row.setting.choices.size()); ++index)
        list->addItem(QString(), index);
    connect(list, &QComboBox::currentIndexChanged, this, setterOf(row));
    row.shownValue = [list] { return list->currentIndex(); };
    row.showValue = [list](int value) { list->setCurrentIndex(value); };
    row.showTexts = [label, list, choices = row.setting.choices](const QString& caption, const QString& hint) {
        textsOf(label)(caption + u':', hint);
        list->setStatusTip(hint);
        for (int index = 0; index < list->count(); ++index)
            list->setItemText(index, choices[index].translated());
    };

    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    line->addWidget(label);
    line->addWidget(list);
    layout.addLayout(line);
}

/// A control still reports when it loses the focus or its delay ends, which must not undo a cancel.
std::function<void(int)> BrushPopup::setterOf(const Row& row) {
    return [this, setValue = row.setting.setValue](int value) {
        if (!m_closed)
            setValue(value);
    };
}

void BrushPopup::showValues() {
    for (const Row& row : m_rows)
        row.showValue(row.setting.value());
}

void BrushPopup::showAtPointer() {
    ensurePolished();
    const QSize size = sizeHint().expandedTo(minimumSize());
    const QPoint corner = QCursor::pos() - QPoint(2, 2);
    const QScreen* under = QGuiApplication::screenAt(corner);
    const QRect room = (under ? under : screen())->availableGeometry();
    setGeometry({QPoint(std::min(corner.x(), room.right() - size.width() - 1),
                        std::min(corner.y(), room.bottom() - size.height() - 1)),
                 size});
    show();
    activateWindow();
}

void BrushPopup::AcceptContextUI(bool accepted) {
    if (std::exchange(m_closed, true))
        return;
    for (const Row& row : m_rows)
        row.setting.setValue(accepted ? row.shownValue() : row.savedValue);
    // Unless the application was left for another one, which took the display's focus with it.
    const bool giveBack = QGuiApplication::applicationState() == Qt::ApplicationActive;
    hide();
    if (giveBack)
        giveFocusBack();
    // Leaving a control takes its hint back, and so must going away under the pointer.
    if (QWidget* parent = parentWidget()) {
        QStatusTipEvent noHint({});
        QCoreApplication::sendEvent(parent, &noHint);
    }
    deleteLater();
}

/// The display's input focus went to the popup with its activation, and on closing it falls to no window at all. The
/// toolkit, finding no window of ours with the focus a moment later, takes the application for left and closes every
/// popup then open, such as the brush's next one on a slow display. So the window that it came from takes the focus,
/// asked of the display even where the toolkit still counts that window as active.
void BrushPopup::giveFocusBack() {
    if (QWidget* parent = parentWidget())
        if (QWindow* window = parent->window()->windowHandle())
            window->requestActivate();
}

void BrushPopup::Retranslate() {
    for (const Row& row : m_rows)
        row.showTexts(row.setting.caption.translated(), row.setting.hint.translated());
    if (m_defaultButton)
        m_defaultButton->setText(QCoreApplication::translate("OptionsUIClass", "Default"));
}

bool BrushPopup::event(QEvent* event) {
    // The toolkit passes a hint on only as far as the nearest window.
    if (event->type() == QEvent::StatusTip)
        return QCoreApplication::sendEvent(parentWidget(), event);
    if (NiraxApplication::takesLanguageEvent(event))
        Retranslate();
    return QWidget::event(event);
}

} // namespace Nirax
