// The base of the post-effect panel and of its tabs: a form that follows the application's language signal, and reports
// the user's changes but not the program's. GUI thread only.
#pragma once

#include "settings/BasePreset.h"
#include "settings/ISettings.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace Nirax {

class PostPanel : public QWidget {
    Q_OBJECT

public:
    ~PostPanel() override;

    /// Turns the least height that the owner's form gave the tab into a floor under what its controls need. The
    /// toolkit takes an explicit least height in place of the layout's own, so a column short of room would press the
    /// controls of a tall tab into each other; the column scrolls instead.
    void keepLeastHeightUnderControls();

    QSize minimumSizeHint() const override;

public slots:
    /// Sets the texts again; connected to the application's language signal.
    virtual void Retranslate() = 0;

signals:
    /// The user has changed something.
    void valueChanged();

protected:
    explicit PostPanel(QWidget* parent);

    void changeEvent(QEvent* event) override;

    /// For as long as the result lives, it is the program that sets the controls.
    [[nodiscard]] QScopedValueRollback<bool> beginUpdate() { return QScopedValueRollback(m_updating, true); }
    bool isUpdating() const { return m_updating; }

    /// Emits valueChanged(), but not during an update.
    void reportChange();

private:
    bool m_updating = false;
    int m_leastHeight = 0;
};

} // namespace Nirax
