#include "formatui/dialog/FileDialogThumbView.h"

#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"
#include "ui_HeaderWidget.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace Nirax::Document::FileFormat {

// ---- HeaderWidget -------------------------------------------------------------------------------------------------

HeaderWidget::HeaderWidget(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Ui::HeaderWidgetClass>()) {
    m_form->setupUi(this);
    Update();
    Style::setStyleIcon(m_form->buttonPlus, "skin/palette-button-plus", Style::niraxShapeNone);
    Style::setStyleIcon(m_form->buttonMinus, "skin/palette-button-minus", Style::niraxShapeNone);
    connect(m_form->buttonPlus, &QToolButton::clicked, this, &HeaderWidget::OnPlus);
    connect(m_form->buttonMinus, &QToolButton::clicked, this, &HeaderWidget::OnMinus);
    connect(m_form->slider, &QSlider::valueChanged, this, &HeaderWidget::OnSliderChanged, Qt::QueuedConnection);
    connect(m_form->slider, &QSlider::valueChanged, this, &HeaderWidget::valueChanged, Qt::QueuedConnection);
}

HeaderWidget::~HeaderWidget() = default;

void HeaderWidget::Update() {
    m_form->slider->setValue(m_value);
    m_form->label->setText(QString::number(m_value));
}

void HeaderWidget::SetRange(int min, int max) {
    if (max < min)
        return;
    m_form->slider->setRange(std::max(min, 0), std::min(max, 1000));
    m_value = std::clamp(m_value, GetMinimum(), GetMaximum());
    Update();
}

void HeaderWidget::SetValue(int value) {
    m_value = std::clamp(value, GetMinimum(), GetMaximum());
    Update();
}

void HeaderWidget::SetInterval(int step) {
    m_form->slider->setSingleStep(std::min(step, GetMaximum() - GetMinimum()));
}

void HeaderWidget::OnPlus(bool) {
    m_value = std::min(m_value + m_form->slider->singleStep(), GetMaximum());
    Update();
}

void HeaderWidget::OnMinus(bool) {
    m_value = std::max(m_value - m_form->slider->singleStep(), GetMinimum());
    Update();
}

void HeaderWidget::OnSliderChanged(int value) {
    m_value = std::clamp(value, GetMinimum(), GetMaximum());
    m_form->label->setText(QString::number(m_value));
}

int HeaderWidget::GetValue() const {
    return m_form->slider->value();
}

int HeaderWidget::GetMinimum() const {
    return m_form->slider->minimum();
}

int HeaderWidget::GetMaximum() const {
    return m_form->slider->maximum();
}

// ---- FileDialogThumbView ------------------------------------------------------------------------------------------

FileDialogThumbView::FileDialogThumbView(QWidget* parent) : QAbstractItemView(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int FileDialogThumbView::cellMargin() const {
    return int(Style::StyleManager::StyleScale() * 20);
}

void FileDialogThumbView::init(NiraxFileDialog* dialog) {
    m_dialog = dialog;
    initFileView(*this);
    SetThumbnailSize(HeaderWidget::initialValue);
    connect(dialog->header(), &HeaderWidget::valueChanged, this, &FileDialogThumbView::SetThumbnailSize);
    verticalScrollBar()->adjustSize();
}

void FileDialogThumbView::SetThumbnailSize(int size) {
    const int cell = size + cellMargin();
    m_gridSize = QSize(cell, cell);
    setIconSize(QSize(size, size));
    updateGeometries();
    viewport()->update();
}

QModelIndex FileDialogThumbView::rootOfRows() const {
    return rootIndex();
}

QRect FileDialogThumbView::rectForIndex(const QModelIndex& index) const {
    if (!isIndexValid(index) || index.parent() != rootOfRows() || !m_gridSize.isValid())
        return {};
    const int width = m_contentsSize.width() > 0 ? m_contentsSize.width() : viewport()->width();
    const int columns = std::max(1, width / m_gridSize.width());
    const int row = index.row();
    return QRect(QPoint(m_gridSize.width() * (row % columns), m_gridSize.height() * (row / columns)), m_gridSize);
}

QRect FileDialogThumbView::mapToViewport(const QRect& rect) const {
    return rect.isValid() ? rect.translated(-offset()) : rect;
}

QRect FileDialogThumbView::visualRect(const QModelIndex& index) const {
    return mapToViewport(rectForIndex(index));
}

int FileDialogThumbView::verticalOffset() const {
    return verticalScrollBar()->value();
}

QModelIndexList FileDialogThumbView::intersectingSet(const QRect& rect) const {
    QModelIndexList found;
    if (!model() || !m_gridSize.isValid())
        return found;
    const QModelIndex root = rootOfRows();
    const int rows = model()->rowCount(root);
    // The cells lie in row order, line by line: only the lines the rectangle touches are walked.
    const int width = m_contentsSize.width() > 0 ? m_contentsSize.width() : viewport()->width();
    const int columns = std::max(1, width / m_gridSize.width());
    const int firstLine = std::max(0, rect.top() / m_gridSize.height());
    const int lastLine = std::max(0, rect.bottom() / m_gridSize.height());
    for (int row = firstLine * columns; row < rows && row < (lastLine + 1) * columns; ++row) {
        const QModelIndex index = model()->index(row, 0, root);
        if (rectForIndex(index).intersects(rect))
            found << index;
    }
    return found;
}

QModelIndex FileDialogThumbView::lastAt(const QPoint& contentsPoint) const {
    const QModelIndexList set = intersectingSet(QRect(contentsPoint, QSize(1, 1)));
    return set.isEmpty() ? QModelIndex() : set.last();
}

QModelIndex FileDialogThumbView::indexAt(const QPoint& point) const {
    const QModelIndex index = lastAt(point + offset());
    return index.isValid() && visualRect(index).contains(point) ? index : QModelIndex();
}

bool FileDialogThumbView::isIndexValid(const QModelIndex& index) const {
    return index.isValid() && index.model() == model();
}

bool FileDialogThumbView::isIndexEnabled(const QModelIndex& index) const {
    return index.isValid() && model()->flags(index).testFlag(Qt::ItemIsEnabled);
}

bool FileDialogThumbView::isIndexDragEnabled(const QModelIndex& index) const {
    return index.isValid() && model()->flags(index).testFlag(Qt::ItemIsDragEnabled);
}

void FileDialogThumbView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void FileDialogThumbView::updateGeometries() {
    if (!model() || !m_gridSize.isValid())
        return;
    const int viewHeight = viewport()->height();
    const int scrollWidth = verticalScrollBar()->sizeHint().width();
    const int rows = model()->rowCount(rootOfRows());
    int width = viewport()->width() + (verticalScrollBar()->isVisible() ? scrollWidth : 0);
    int height = 0;
    if (rows > 0) {
        const auto heightAt = [&](int w) {
            const int columns = std::max(1, w / m_gridSize.width());
            return m_gridSize.height() * ((rows + columns - 1) / columns);
        };
        height = heightAt(width);
        if (height > viewHeight) {
            width -= scrollWidth;
            height = heightAt(width);
        }
    }
    setContentsSize(width, height);
    if (rows > 0 && !rect().isEmpty()) {
        verticalScrollBar()->setSingleStep(20);
        verticalScrollBar()->setPageStep(viewHeight);
        verticalScrollBar()->setRange(0, std::max(0, height - viewHeight));
    } else {
        verticalScrollBar()->setRange(0, 0);
    }
    QAbstractItemView::updateGeometries();
}

void FileDialogThumbView::keyPressEvent(QKeyEvent* event) {
    if (!m_dialog || !m_dialog->itemViewKeyboardEvent(event))
        QAbstractItemView::keyPressEvent(event);
    event->accept();
}

void FileDialogThumbView::initViewItemOption(QStyleOptionViewItem* option) const {
    QAbstractItemView::initViewItemOption(option);
    option->displayAlignment = Qt::AlignCenter;
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignCenter;
    option->showDecorationSelected = false;
}

void FileDialogThumbView::paintEvent(QPaintEvent* event) {
    const QModelIndexList set = intersectingSet(event->rect().translated(offset()));
    QStringList paths;
    for (auto it = set.rbegin(); it != set.rend(); ++it)
        paths << QDir::fromNativeSeparators(it->data(NiraxFileSystemModel::FilePathRole).toString());
    emit SendFileList(paths);

    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool focusMark = (hasFocus() || viewport()->hasFocus()) && currentIndex().isValid();
    for (const QModelIndex& index : set) {
        QStyleOptionViewItem item = option;
        item.rect = visualRect(index);
        if (selectionModel() && selectionModel()->isSelected(index))
            item.state |= QStyle::State_Selected;
        if (focusMark && index == currentIndex())
            item.state |= QStyle::State_HasFocus;
        if (!isIndexEnabled(index))
            item.state &= ~QStyle::State_Enabled;
        itemDelegateForIndex(index)->paint(&painter, item, index);
    }
}

void FileDialogThumbView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    const QRect area(0, 0, std::max(m_contentsSize.width(), viewport()->width()),
                     std::max(m_contentsSize.height(), viewport()->height()));
    if (!rect.intersects(area))
        return;
    const QRect contents = rect.normalized().translated(offset());
    QItemSelection chosen;
    if (rect.width() == 1 && rect.height() == 1) {
        const QModelIndex index = lastAt(contents.topLeft());
        if (isIndexEnabled(index))
            chosen.select(index, index);
    } else if (state() == DragSelectingState) {
        chosen = selection(contents);
    } else {
        const QModelIndex tl = lastAt(rect.topLeft() + offset());
        const QModelIndex br = lastAt(rect.bottomRight() + offset());
        if (isIndexEnabled(tl) && isIndexEnabled(br)) {
            QRect top = rectForIndex(tl), bottom = rectForIndex(br);
            if (bottom.center().y() < top.center().y())
                std::swap(top, bottom);
            const bool rtl = isRightToLeft();
            if (top.top() != bottom.top()) {
                if (rtl) {
                    top.setLeft(0);
                    bottom.setRight(m_contentsSize.width());
                } else {
                    top.setRight(m_contentsSize.width());
                    bottom.setLeft(0);
                }
            } else if (top.left() > bottom.right()) {
                if (rtl)
                    bottom.setLeft(top.right());
                else
                    bottom.setRight(top.left());
            } else {
                if (rtl)
                    top.setLeft(bottom.right());
                else
                    top.setRight(bottom.left());
            }
            chosen = selection(top);
            if (top.bottom() < bottom.top()) {
                QRect middle;
                middle.setTop(m_gridSize.isValid() && !m_gridSize.isEmpty() ? top.top() + m_gridSize.height()
                                                                            : top.bottom() + 1);
                middle.setBottom(bottom.top() - 1);
                middle.setLeft(std::min(top.left(), bottom.left()));
                middle.setRight(std::max(top.right(), bottom.right()));
                chosen.merge(selection(middle), QItemSelectionModel::Select);
            }
            chosen.merge(selection(bottom), QItemSelectionModel::Select);
        }
    }
    selectionModel()->select(chosen, command);
}

QItemSelection FileDialogThumbView::selection(const QRect& rect) const {
    QItemSelection chosen;
    QModelIndex first, last;
    for (const QModelIndex& index : intersectingSet(rect)) {
        if (!first.isValid()) {
            first = last = index;
        } else if (index.row() == first.row() - 1) {
            first = index;
        } else if (index.row() == last.row() + 1) {
            last = index;
        } else {
            chosen.select(first, last);
            first = last = index;
        }
    }
    if (first.isValid())
        chosen.select(first, last);
    return chosen;
}

QRegion FileDialogThumbView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.topLeft().parent() != rootOfRows())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QRect cell = visualRect(model()->index(row, 0, rootOfRows()));
            if (cell.intersects(shown))
                region += cell;
        }
    }
    return region;
}

QPixmap FileDialogThumbView::renderToPixmap(const QModelIndexList& indexes) const {
    const QIcon icon = indexes.last().data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(m_gridSize, QIcon::Normal, QIcon::Off);
}

void FileDialogThumbView::startDrag(Qt::DropActions supportedActions) {
    QModelIndexList indexes = selectedIndexes();
    for (qsizetype i = indexes.size() - 1; i >= 0; --i)
        if (!isIndexDragEnabled(indexes[i]))
            indexes.removeAt(i);
    if (indexes.isEmpty())
        return;
    QMimeData* data = model()->mimeData(indexes);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    const QPixmap pixmap = renderToPixmap(indexes);
    drag->setPixmap(pixmap);
    drag->setMimeData(data);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    const Qt::DropAction action =
        supportedActions.testFlag(Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove
            ? Qt::CopyAction
            : Qt::IgnoreAction;
    drag->exec(supportedActions, action);
}

} // namespace Nirax::Document::FileFormat
