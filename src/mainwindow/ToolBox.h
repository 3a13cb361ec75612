// Ties the buttons of the tool strip to the tools of the image window, and shows the options of the current tool. It
// owns neither buttons nor tools, and must go before the tools do. GUI thread.
#pragma once

#include <QButtonGroup>

#include <vector>

namespace Nirax::DataView {
class AbstractTool;
class ImageWindow;
} // namespace Nirax::DataView

namespace Nirax {

class ToolBox : public QObject {
    Q_OBJECT

public:
    /// `optionsArea` has a layout, and shows only while the current tool has options, in place of `displaced`.
    ToolBox(DataView::ImageWindow* window, QWidget* optionsArea, QWidget* displaced);
    ~ToolBox() override;

    void add(QAbstractButton* button, DataView::AbstractTool* tool, QWidget* options = nullptr);

    DataView::AbstractTool* current() const { return m_current; }
    void select(DataView::AbstractTool* tool);

signals:
    /// By a click on its button, not by select().
    void chosen(Nirax::DataView::AbstractTool* tool);

private:
    struct Entry {
        QAbstractButton* button;
        DataView::AbstractTool* tool;
        QWidget* options;
    };

    DataView::ImageWindow* m_window;
    QWidget* m_optionsArea;
    QWidget* m_displaced;
    QButtonGroup m_buttons;
    std::vector<Entry> m_entries;
    DataView::AbstractTool* m_current = nullptr;
};

} // namespace Nirax
