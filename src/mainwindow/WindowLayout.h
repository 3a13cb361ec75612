// Where the window and its panels are, and which of them show: as the user left them, and as the options say. The
// window owns it; GUI thread.
#pragma once

#include <QObject>

class QAbstractButton;
class QMainWindow;
class Ui_PluginUIClass;

namespace Nirax {

class WindowLayout : public QObject {
public:
    /// Dresses the form and restores the stored state.
    WindowLayout(QMainWindow* window, Ui_PluginUIClass& form);

    /// Stores the state.
    ~WindowLayout() override;

    /// After the options have changed.
    void applyPreferences();

private:
    void dressButtons();
    void restoreGeometry();
    void placeHints();
    void showPanels();

    QMainWindow* m_window;
    Ui_PluginUIClass& m_form;
    std::vector<std::pair<const char*, QAbstractButton*>> m_switches; ///< With the keys that they are stored under.
};

} // namespace Nirax
