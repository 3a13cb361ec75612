// Who is attached to an image window: the current tool, a local tool that stands in for it, the filter and the
// navigator. The window owns it. GUI thread only.
#pragma once

#include "dataview/AbstractFilter.h"
#include "dataview/MoveTool.h"

#include <QObject>

namespace Nirax::DataView {

class MultiViewport;

/// The wall clock in milliseconds, as tools get it with every event.
unsigned long EventTime();

/// Hides from the current tool what happened to buttons or modifiers while a local tool had the input, until the real
/// state has come back to what the tool last saw.
template <class Flags>
class InputMask {
public:
    using Flag = typename Flags::enum_type;

    Flags operator()(Flags real) const { return (real | m_forcedOn) & ~m_forcedOff; }
    Flags ForcedOn() const { return m_forcedOn; }

    void Freeze(Flags held) { m_forcedOn = held; }
    void Thaw(Flags held) {
        m_forcedOff = held & ~m_forcedOn;
        m_forcedOn &= ~held;
    }
    /// Whether the tool already believes what this press or release would tell it.
    bool Swallows(Flag flag, bool pressed) {
        Flags& forced = pressed ? m_forcedOn : m_forcedOff;
        return std::exchange(forced, forced & ~Flags(flag)).testAnyFlag(flag);
    }

private:
    Flags m_forcedOn;
    Flags m_forcedOff;
};

class ToolHost {
public:
    ToolHost(ImageWindow& window, MultiViewport& view) : m_window(window), m_view(view) {}
    /// The tools and the filter are not told, but they no longer refer to the window.
    ~ToolHost();

    AbstractTool* Tool() const { return m_tool; }
    void SetTool(AbstractTool* tool);
    AbstractFilter* Filter() const { return m_filter; }
    void SetFilter(AbstractFilter* filter);
    /// For one that is being destroyed.
    void Forget(ViewClient* client);

    Navigator* GetNavigator() const { return m_navigator; }
    void SetNavigator(Navigator* navigator);
    /// For one that is being destroyed.
    void ForgetNavigator();
    void ConnectNavigator();
    void DisconnectNavigator();

    AbstractTool* LocalTool() const { return m_local; }
    bool IsHandLocal() const { return m_local == &m_hand; }
    void StartLocalTool(AbstractTool* tool);
    void StartHand() { StartLocalTool(&m_hand); }
    /// Has the hand carry on the drag during which it was started.
    void HandOverDrag();
    void EndLocalTool(bool forced);
    bool IsCursorVisible(const AbstractTool* tool) const;

    /// The tool that input is meant for.
    AbstractTool* Receiver() const { return m_local ? m_local : m_tool; }
    /// False for null.
    bool Serves(const ViewClient* client) const;
    /// The receiver, if it serves the active pane.
    AbstractTool* ServingReceiver() const { return Serves(Receiver()) ? Receiver() : nullptr; }
    /// The state as the receiver is to see it.
    Qt::MouseButtons Seen(Qt::MouseButtons real) const { return m_local ? real : m_buttons(real); }
    Qt::KeyboardModifiers Seen(Qt::KeyboardModifiers real) const { return m_local ? real : m_modifiers(real); }
    bool Swallows(Qt::MouseButton button, bool pressed) { return !m_local && m_buttons.Swallows(button, pressed); }
    bool Swallows(Qt::KeyboardModifier key, bool pressed) { return !m_local && m_modifiers.Swallows(key, pressed); }

    // The mouse enters or leaves a pane, or is pressed in one that it may not have entered.
    void Enter(eSplitIndex pane);
    void Leave();
    void EnterByPress(eSplitIndex pane, const IPoint& pos);

    /// Calls `notify` with the local tool, the current tool and the filter, where they serve one of the panes.
    template <class Notify>
    void ForEachClient(int panes, Notify notify) {
        const auto offer = [&](ViewClient* client) {
            if (client && (client->SupportedViewports() & panes))
                notify(*client);
        };
        offer(m_local);
        offer(m_tool);
        offer(m_filter);
    }

private:
    void Attach(ViewClient* client);
    static void Detach(ViewClient* client);
    void ResumeTool();
    void ShowToolCursor();

    ImageWindow& m_window;
    MultiViewport& m_view;
    AbstractTool* m_tool = nullptr;
    AbstractFilter* m_filter = nullptr;
    Navigator* m_navigator = nullptr;

    MoveTool m_hand;
    AbstractTool* m_local = nullptr;
    bool m_toolCursorHidden = false;
    IPoint m_localStart;
    InputMask<Qt::MouseButtons> m_buttons;
    InputMask<Qt::KeyboardModifiers> m_modifiers;
    eSplitIndex m_entered = SplitIndexNone; ///< The pane that the current tool last heard of entering.
    int m_enterBalance = 0;                 ///< Enters minus leaves while the local tool is active.
};

} // namespace Nirax::DataView
