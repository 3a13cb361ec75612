// Explains the control under the pointer, and otherwise what to do next. Its height is the same for every hint: a long
// one scrolls inside. GUI thread.
#pragma once

#include <QTextBrowser>
#include <QTimer>

namespace Nirax {

class HintsPanel : public QTextBrowser {
    Q_OBJECT

public:
    explicit HintsPanel(QWidget* parent = nullptr);

    /// Rich text. After an empty one the last hint lingers, so that the pointer can come here to scroll it.
    void showHint(const QString& hint);

    /// What shows while there is no hint.
    void setAdvice(const QString& advice);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;

private:
    void dropHint();
    void refresh();

    QString m_hint;
    QString m_advice;
    QTimer m_linger;
};

} // namespace Nirax
