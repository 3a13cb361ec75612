// Holds a borrowed widget above the panes of an image window, whose layout places it. GUI thread only.
#pragma once

#include <QPointer>
#include <QWidget>

namespace Nirax::DataView {

class NativeWindowWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize leastSize{200, 24};

    explicit NativeWindowWidget(QWidget* parent);
    ~NativeWindowWidget() override;

    /// A widget held before goes back to its parent.
    void setStuff(QWidget* widget);
    void dropStuff();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fixup_geometry();

    QPointer<QWidget> m_stuff;
    QPointer<QWidget> m_stuffParent;
};

} // namespace Nirax::DataView
