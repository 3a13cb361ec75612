// The thumbnail view of the own file dialog: the shown folder's entries as a grid of square cells, each icon above its
// name, and the header whose slider sets the icon size. The view tells the thumbnail provider which files it paints,
// so those are loaded first; painting itself never loads. GUI thread.
#pragma once

#include <QAbstractItemView>
#include <QWidget>

#include <memory>

namespace Ui {
class HeaderWidgetClass;
}

namespace Nirax::Document::FileFormat {

class NiraxFileDialog;

class HeaderWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int initialValue = 96;

    explicit HeaderWidget(QWidget* parent = nullptr);
    ~HeaderWidget() override;

    /// Nothing when max is below min; the range is cut to 0 to 1000.
    void SetRange(int min, int max);
    void SetInterval(int step);
    int GetValue() const;
    int GetMinimum() const;
    int GetMaximum() const;

signals:
    void valueChanged(int value);

public slots:
    void SetValue(int value);
    void OnSliderChanged(int value);
    void OnPlus(bool);
    void OnMinus(bool);

private:
    void Update();

    int m_value = initialValue;
    std::unique_ptr<Ui::HeaderWidgetClass> m_form;
};

class FileDialogThumbView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit FileDialogThumbView(QWidget* parent = nullptr);

    void init(NiraxFileDialog* dialog);

    void setGridSize(const QSize& size) { m_gridSize = size; }
    QSize gridSize() const { return m_gridSize; }
    void setContentsSize(int width, int height) { m_contentsSize = QSize(width, height); }
    QSize contentsSize() const { return m_contentsSize; }

    /// The cell in contents coordinates; invalid for an index that is not a row of the shown folder.
    QRect rectForIndex(const QModelIndex& index) const;
    QRect mapToViewport(const QRect& rect) const;
    QPoint offset() const { return {horizontalOffset(), verticalOffset()}; }
    /// In row order.
    QModelIndexList intersectingSet(const QRect& rect) const;

    QRect visualRect(const QModelIndex& index) const override;
    /// The view never scrolls by itself.
    void scrollTo(const QModelIndex&, ScrollHint = EnsureVisible) override {}
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void SendFileList(const QStringList& paths);

public slots:
    void SetThumbnailSize(int size);
    void updateGeometries() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Arrow and page keys do not move the current item.
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QModelIndex rootOfRows() const;
    /// The extra room of a cell around its icon, which grows with the interface scale.
    int cellMargin() const;
    QModelIndex lastAt(const QPoint& contentsPoint) const;
    QItemSelection selection(const QRect& rect) const;
    QPixmap renderToPixmap(const QModelIndexList& indexes) const;
    /// A valid index of the view's own model.
    bool isIndexValid(const QModelIndex& index) const;
    bool isIndexEnabled(const QModelIndex& index) const;
    bool isIndexDragEnabled(const QModelIndex& index) const;

    QSize m_gridSize{-1, -1};
    QSize m_contentsSize{-1, -1};
    NiraxFileDialog* m_dialog = nullptr;
};

} // namespace Nirax::Document::FileFormat
