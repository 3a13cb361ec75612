// Where the children of an image window go. ImageWindowLayoutSplit.cpp has the changes of the split.
#include "dataview/window/ImageWindowLayout.h"

#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "dataview/Axes.h"
#include "dataview/MultiViewport.h"
#include "dataview/aids/Assistant.h"
#include "dataview/window/NativeWindowWidget.h"
#include "gpu/FastViewport.h"
#include "gui/NiraxStyledPushBTab.h"
#include "settings/AppVars.h"
#include "style/Shapes.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace Nirax::DataView {

namespace {

constexpr QSize leastViewSize(131, 131);
/// The window's background shows as a frame of this width.
constexpr int frameWidth = AppVars::usingNiraxStyle ? 1 : 0;
constexpr int leastProgressHeight = 24;

/// The square in which the two scroll bars meet.
class ScrollBarsJoint : public QWidget {
public:
    explicit ScrollBarsJoint(QWidget* parent) : QWidget(parent) { setObjectName("ScrollBarsJoint"); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Midlight));
        painter.setBrush(palette().window());
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.drawLine(0, 0, width() - 2, height() - 2);
    }
};

QScrollBar* createScrollBar(Qt::Orientation axis, const char* name, QWidget* window) {
    auto* bar = new QScrollBar(axis, window);
    bar->setObjectName(name);
    const QSizePolicy lying(QSizePolicy::Ignored, QSizePolicy::Fixed, QSizePolicy::Slider);
    bar->setSizePolicy(axis == Qt::Horizontal ? lying : lying.transposed());
    Style::setNiraxShape(bar, Style::niraxShapeScrollOver);
    return bar;
}

} // namespace

ImageWindowLayout::ImageWindowLayout(QWidget* window, MultiViewport& view) : QLayout(window), m_view(view) {
    setContentsMargins({});
    for (QAbstractButton*& tab : m_tabs) {
        tab = new NiraxStyledPushBTab(window);
        tab->hide();
    }
    SetSplitTabbedIndex(SplitIndexMaster);

    m_verticalBar = createScrollBar(Qt::Vertical, "VertScroll", window);
    m_horizontalBar = createScrollBar(Qt::Horizontal, "HorzScroll", window);
    m_infoBar = new QHBoxLayout;
    m_infoBar->setObjectName("InfoBarLayout");
    m_infoBar->setSpacing(0);
    m_infoBar->setContentsMargins({});
    addChildLayout(m_infoBar);
    m_infoBar->addWidget(m_horizontalBar);
    if (AppVars::usingNiraxStyle)
        m_joint = new ScrollBarsJoint(window);

    m_splitter = new QFrame(window);
    m_splitter->setObjectName("SplitterLine");
    m_splitter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_splitter->hide();
}

QSize ImageWindowLayout::TotalSize(QSize (QWidget::*sizeOf)() const, const QSize& infoBar) const {
    QSize size = leastViewSize + QSize((m_verticalBar->*sizeOf)().width(), infoBar.height());
    if (m_view.SplitMode() == SplitTabbed) {
        const QSize tab = (Tab(SplitIndexSlave)->*sizeOf)();
        size += QSize(2 * tab.width(), tab.height() + 1);
    }
    if (m_addon)
        size.rheight() += std::max(0, (m_addon.data()->*sizeOf)().height());
    if (m_assistant && m_assistant->IsRulersEnabled())
        size += QSize(Assistant::RulerSize(), Assistant::RulerSize());
    return size;
}

QSize ImageWindowLayout::minimumSize() const {
    return TotalSize(&QWidget::minimumSize, m_infoBar->minimumSize());
}

QSize ImageWindowLayout::sizeHint() const {
    return TotalSize(&QWidget::sizeHint, m_infoBar->sizeHint());
}

// The toolkit reaches only layouts that are items, and the info bar caches the sizes of its widgets.
void ImageWindowLayout::invalidate() {
    if (m_infoBar)
        m_infoBar->invalidate();
    QLayout::invalidate();
}

void ImageWindowLayout::RefreshGeometry() {
    if (geometry().isValid())
        setGeometry(geometry());
    else
        activate();
}

void ImageWindowLayout::setGeometry(const QRect& rect) {
    if (!rect.isValid())
        return;
    QLayout::setGeometry(rect);
    IRect area = fromQt(rect);
    if (m_view.SplitMode() == SplitTabbed)
        PlaceTabs(area);
    if (m_addon) {
        const int height = std::max(0, m_addon->sizeHint().height());
        area.bottom -= height;
        m_addon->setGeometry(area.left, area.bottom, area.width(), height);
    }
    area = area.adjusted(-frameWidth, -frameWidth);
    PlaceScrollBars(area);
    m_assistant->SetRulersGeometry(area);
    m_viewArea = area.adjusted(0, 0, -frameWidth, -frameWidth);

    if (ShowsTwoPanes(m_view.SplitMode()))
        return PlaceTwoPanes();
    if (m_view.SplitMode() == SplitTabbed)
        m_view.Viewport(OtherPane(m_view.ActiveIndex()))->setGeometry(toQt(m_viewArea));
    m_view.ActiveViewport()->setGeometry(toQt(m_viewArea));
    m_progressAnchor = m_view.ActiveViewport();
}

void ImageWindowLayout::PlaceTabs(IRect& area) {
    const eSplitIndex first = m_view.FirstIndex();
    const int height = Tab(first)->sizeHint().height();
    const int half = area.width() / 2;
    Tab(first)->setGeometry(area.left, area.top, half, height);
    Tab(OtherPane(first))->setGeometry(area.left + half, area.top, area.width() - half, height);
    area.top += height;
}

void ImageWindowLayout::PlaceScrollBars(IRect& area) {
    const int width = m_verticalBar->sizeHint().width();
    const int height = m_horizontalBar->sizeHint().height();
    area = area.adjusted(0, 0, -width, -height);
    m_verticalBar->setGeometry(area.right, area.top, width, area.height());
    m_infoBar->setGeometry({area.left, area.bottom, area.width(), height});
    if (m_joint)
        m_joint->setGeometry(area.right, area.bottom, width, height);
}

Qt::Orientation ImageWindowLayout::SplitAxis() const {
    return m_view.IsStacked() ? Qt::Vertical : Qt::Horizontal;
}

void ImageWindowLayout::PlaceTwoPanes() {
    const Qt::Orientation axis = SplitAxis();
    const bool isDivided = m_view.SplitMode() == SplitDivided;
    const IRect area = oriented(axis, m_viewArea);
    const ISize unit{area.width() - splitterWidth, area.height()};
    const double masterShare = isDivided ? m_view.DivideFactor() : 0.5;
    const int firstLength = roundTo((m_view.SplitSwapped() ? masterShare : 1 - masterShare) * unit.width);
    const int line = area.left + firstLength;
    const auto band = [&](int from, int to) { return oriented(axis, IRect(from, area.top, to, area.bottom)); };

    const eSplitIndex first = m_view.FirstIndex();
    m_progressAnchor = m_view.Viewport(first);
    const auto place = [&](eSplitIndex index) {
        const IRect rect = index == first ? band(area.left, line) : band(line + splitterWidth, area.right);
        if (isDivided)
            m_view.RefreshFutureUnitPivot(index, rect.size(), m_view.vmrect(index, rect.size(), oriented(axis, unit)));
        m_view.Viewport(index)->setGeometry(toQt(rect));
    };
    // A pane shrinks before its neighbour grows.
    const bool firstGrows = firstLength > oriented(axis, fromQt(m_view.Viewport(first)->size())).width;
    place(firstGrows ? OtherPane(first) : first);
    m_splitter->setGeometry(toQt(band(line, line + splitterWidth)));
    place(firstGrows ? first : OtherPane(first));
}

void ImageWindowLayout::OnPaint(QPaintEvent* event) {
    QWidget* window = parentWidget();
    QPainter(window).fillRect(event->rect(), window->palette().color(QPalette::Light));
}

void ImageWindowLayout::SetAddonWidget(QWidget* widget) {
    if (m_addon)
        m_addon->hide();
    m_addon = widget;
    if (widget) {
        if (widget->parentWidget() != parentWidget())
            widget->setParent(parentWidget());
        widget->show();
    }
    invalidate();
}

void ImageWindowLayout::SetProgressWidget(QWidget* widget) {
    if (!m_progressHost)
        m_progressHost = new NativeWindowWidget(parentWidget());
    m_progressHost->hide();
    m_progressHost->dropStuff();
    if (m_progress)
        m_progress->hide();
    m_progress = nullptr;
    if (!widget)
        return;

    widget->hide();
    widget->setAutoFillBackground(true);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const QWidget* owner = widget->layout() ? widget->layout()->parentWidget() : nullptr; owner && owner != widget)
        return qCritical("ProgressWidget has parent layout\n");
    m_progress = widget;
    m_progressHost->setStuff(widget);
}

void ImageWindowLayout::ShowProgressWidget() {
    if (!m_progress)
        return;
    RefreshProgressPosition();
    m_progressHost->show();
    m_progress->show();
}

bool ImageWindowLayout::RefreshProgressPosition() {
    const QWidget* hostParent = m_progressHost ? m_progressHost->parentWidget() : nullptr;
    if (!hostParent || !m_progressAnchor)
        return false;
    // Placed in the window's own coordinates, or in those of another parent by where the anchor lies in it.
    const QPoint offset =
        hostParent != parentWidget() ? hostParent->mapFromGlobal(m_progressAnchor->mapToGlobal(QPoint())) : QPoint();
    const int height = std::max(leastProgressHeight, m_progressHost->sizeHint().height());
    const QRect rect(m_viewArea.left + offset.x(), m_viewArea.top + offset.y(), m_viewArea.width(), height);
    if (rect == m_progressHost->geometry())
        return false;
    m_progressHost->setGeometry(rect);
    return true;
}

} // namespace Nirax::DataView
