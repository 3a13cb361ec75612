#include "mainwindow/WindowLayout.h"

#include "mainwindow/Preferences.h"
#include "mainwindow/panels/WheelGuard.h"
#include "style/Icons.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"
#include "ui_PluginUI.h"

#include <QScreen>

namespace Nirax {
namespace {

constexpr char geometryKey[] = "MainWindow/Geometry";
constexpr QSize firstSize(1440, 920);

/// On a lower screen the navigator starts folded, to leave room for the settings.
constexpr int heightForAllPanels = 800;

} // namespace

WindowLayout::WindowLayout(QMainWindow* window, Ui_PluginUIClass& form)
    : m_window(window), m_form(form), m_switches{{"MainWindow/Navigator", form.navigatorHeader},
                                                 {"MainWindow/Presets", form.presetsHeader},
                                                 {"MainWindow/Express", form.chkExpress},
                                                 {"MainWindow/Decoration", form.tabDecoration},
                                                 {"Topbar/Folded", form.btnFold}} {
    dressButtons();
    guardAgainstWheel(form.settingsPage);
    restoreGeometry();
    for (const auto& [key, button] : m_switches) {
        button->setChecked(applicationSettings().value(key, button->isChecked()).toBool());
        connect(button, &QAbstractButton::toggled, this, &WindowLayout::showPanels);
    }
    applyPreferences();
}

WindowLayout::~WindowLayout() {
    QSettings settings = applicationSettings();
    settings.setValue(geometryKey, m_window->saveGeometry());
    for (const auto& [key, button] : m_switches)
        settings.setValue(key, button->isChecked());
}

/// The form names each button's icon and shape in two properties.
void WindowLayout::dressButtons() {
    for (QAbstractButton* button : m_form.centralWidget->findChildren<QAbstractButton*>()) {
        if (const QString icon = button->property(Style::iconProperty).toString(); button->icon().isNull())
            button->setIcon(icon.isEmpty() ? QIcon() : Style::iconByPrefix(icon));
    }
}

/// A window that would not fit the screen is maximized: at the first start, and after a move to a smaller screen,
/// which the toolkit does not shrink the window for.
void WindowLayout::restoreGeometry() {
    const bool restored = m_window->restoreGeometry(applicationSettings().value(geometryKey).toByteArray());
    const QSize wanted = restored ? m_window->size() : firstSize * Style::StyleManager::StyleScale();
    const QSize available = m_window->screen()->availableSize();
    m_window->resize(wanted.boundedTo(available));
    if (m_window->size() != wanted)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    if (!restored)
        m_form.navigatorHeader->setChecked(available.height() >= Style::scaled(heightForAllPanels));
}

void WindowLayout::applyPreferences() {
    placeHints();
    showPanels();
}

void WindowLayout::placeHints() {
    using enum Preferences::HintsMode;
    const auto mode = Preferences::hintsMode.value();
    (mode == UnderImage ? m_form.viewLayout : m_form.sideLayout)->addWidget(m_form.hintsArea);
    m_form.hintsArea->setVisible(mode != Hidden);
}

void WindowLayout::showPanels() {
    const bool foldable = !Preferences::lockTopBar.value();
    const bool folded = foldable && m_form.btnFold->isChecked();
    m_form.btnFold->setVisible(foldable);
    m_form.btnFold->setIcon(Style::iconByPrefix(folded ? "chevron-down" : "chevron-up"));
    m_form.topBar->setVisible(!folded);

    m_form.navigator->setVisible(m_form.navigatorHeader->isChecked());
    m_form.presetsArea->setVisible(m_form.presetsHeader->isChecked());
    const bool express = m_form.chkExpress->isChecked();
    if (express)
        m_form.tabSettings->setChecked(true);
    const bool decorating = !express && m_form.tabDecoration->isChecked();
    m_form.tabDecoration->setVisible(!express);
    m_form.decoration->setVisible(decorating);
    m_form.settings->setVisible(!express && !decorating);
    m_form.express->setVisible(express);

    // The few controls of the Express view leave half of the room to the presets. The settings area stands in its
    // frame with the pinned tabs.
    for (QWidget* area : std::initializer_list<QWidget*>{m_form.presetsArea, m_form.settingsArea->parentWidget()})
        m_form.lookLayout->setStretchFactor(area, express ? 1 : 0);
}

} // namespace Nirax
