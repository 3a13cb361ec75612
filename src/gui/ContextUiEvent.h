// An event filter that tells how the user left a popup. It answers once, until its closed flag is cleared; hiding
// the popup is the receiver's business. GUI thread only.
#pragma once

#include <QObject>

namespace Nirax::GUI {

class ContextUiEvent : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isClosed() const { return m_closed; }
    void setClosed(bool closed) { m_closed = closed; }

signals:
    /// False for Escape and Control+period; true for Return, Enter and any other way of leaving.
    void accept(bool accepted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close(bool accepted);

    bool m_closed = false;
};

} // namespace Nirax::GUI
