// Printing from the window: the print panel takes the place of the side panel below the navigator, the image window
// shows the page, and leaving gives tool, guides, rulers and zoom back as they were. The window owns it; the panel is
// made at the first Print and kept. Escape in the window leaves as the panel's Close does. GUI thread only.
#pragma once

#include "base/Geometry.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QWidget;

namespace Nirax::DataStorage {
class DataPyramid;
}

namespace Nirax::DataView {
class ImageWindow;
class Navigator;
} // namespace Nirax::DataView

namespace Nirax {

class PrintFilterCommon;

class PrintMode : public QObject {
    Q_OBJECT

public:
    /// The panel goes into `layout` after the navigator; the `hidden` widgets make way for it.
    PrintMode(DataView::ImageWindow* window, DataView::Navigator* navigator, QBoxLayout* layout,
              std::vector<QWidget*> hidden);
    ~PrintMode() override;

    bool isActive() const { return m_active; }
    /// Prints `picture` of `dotsPerInch`, which must stay alive until leave(); a PDF file is named after the photo.
    void enter(const DataStorage::DataPyramid& picture, const DPoint& dotsPerInch, const QString& photoPath = {});
    void leave();
    /// Null before the first Print.
    PrintFilterCommon* panel() const { return m_filter.get(); }

signals:
    /// Before the page takes the image window.
    void entering();
    void entered();
    void left();
    /// Every page has gone into this PDF file.
    void printedToFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataView::ImageWindow* m_window;
    DataView::Navigator* m_navigator;
    QBoxLayout* m_layout;
    std::vector<QWidget*> m_hidden;
    std::vector<bool> m_wasVisible;
    std::unique_ptr<PrintFilterCommon> m_filter;
    QWidget* m_widget = nullptr;
    bool m_active = false;
    bool m_rulersWereOn = false;
};

} // namespace Nirax
