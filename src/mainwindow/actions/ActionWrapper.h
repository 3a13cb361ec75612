// An action that can take over a tool button, and that remembers its state across a busy period. GUI thread.
#pragma once

#include <QAction>

#include <optional>

class QToolButton;

namespace Nirax {

class ActionWrapper : public QAction {
    Q_OBJECT

public:
    ActionWrapper(const QString& text, QObject* parent);

    /// The text that buttons show for a menu text: without accelerator, written after the word or marked in it, and
    /// without the dots that promise a dialog.
    static QString buttonText(const QString& text);

    /// What is set with these outlasts the next restore(). QAction's own setters change the state only until then.
    void setVisible(bool visible);
    void setEnabled(bool enabled);

    void saveState();
    void restore();
    /// The same, under the names that the plug-in's action set uses.
    void SaveState() { saveState(); }
    void Restore() { restore(); }

    /// Saves the state, and enables or disables the action until restore().
    void suspend(bool enabled = false);

    /// Becomes the button's default action, with the button's icon, tool tip and status tip.
    void becomeDefaultFor(QToolButton* button);

    template <class Receiver, class Slot>
    void connect(QToolButton* button, Receiver* receiver, Slot slot) {
        becomeDefaultFor(button);
        QObject::connect(this, &QAction::triggered, receiver, slot);
    }

private:
    std::optional<bool> m_savedVisible;
    std::optional<bool> m_savedEnabled;
};

} // namespace Nirax

using TActionWrapper = Nirax::ActionWrapper;
