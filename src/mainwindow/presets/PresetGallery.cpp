#include "mainwindow/presets/PresetGallery.h"

#include "base/Rounding.h"
#include "style/Icons.h"
#include "style/Shapes.h"
#include "style/Skin.h"
#include "style/StyleManager.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace Nirax {
using Style::scaled;
using Style::Skin;

namespace {

constexpr int columns = 3;
constexpr double tileAspect = 1.5;
constexpr double disabledOpacity = 0.45;

// Lengths at 100 %.
constexpr int tileMargin = 4;
constexpr int cornerRadius = 4;
constexpr int ringWidth = 2;
constexpr int blankIconSide = 20;

/// A name of two words, as most are in some language, takes two lines.
constexpr int nameLineCount = 2;

class TileDelegate : public QStyledItemDelegate {
public:
    explicit TileDelegate(PresetGallery* gallery) : QStyledItemDelegate(gallery), m_gallery(gallery) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_gallery->gridSize(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int margin = scaled(tileMargin);
        const int textHeight = option.fontMetrics.height();
        const QRect inner = option.rect.marginsRemoved(QMargins(margin, margin, margin, 0));
        const QRect tile = inner.adjusted(0, 0, 0, -nameLineCount * textHeight - margin);
        const bool selected = option.state.testFlag(QStyle::State_Selected);

        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setOpacity(m_gallery->isEnabled() ? 1 : disabledOpacity);
        paintTile(*painter, tile, index.data(Qt::DecorationRole).value<QImage>());
        if (selected)
            paintRing(*painter, tile, option.palette.color(QPalette::Link));
        else if (option.state.testFlag(QStyle::State_MouseOver))
            paintRing(*painter, tile, Skin::getColor(Skin::ScrollHandle));

        painter->setPen(selected ? option.palette.color(QPalette::Text) : Skin::getColor(Skin::SecondaryText));
        const QRect names(inner.left(), tile.bottom() + 1 + margin, inner.width(), nameLineCount * textHeight);
        painter->drawText(
            names, Qt::AlignHCenter | Qt::AlignTop,
            PresetGallery::nameLines(index.data().toString(), option.fontMetrics, inner.width()).join('\n'));
        painter->restore();
    }

    /// The whole name as a tip, where its lines cannot show it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString name = index.data().toString();
        const int width = option.rect.width() - 2 * scaled(tileMargin);
        if (PresetGallery::showsWhole(name, option.fontMetrics, width)) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(event->globalPos(), name, view, option.rect);
        return true;
    }

private:
    /// The whole picture shows, since a frame or a signature lies at its edge.
    static void paintTile(QPainter& painter, const QRect& tile, const QImage& image) {
        QPainterPath shape;
        shape.addRoundedRect(tile, scaled(cornerRadius), scaled(cornerRadius));
        painter.fillPath(shape, Skin::getColor(Skin::Workspace));
        const auto centred = [&](const QSize& size) {
            return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, tile);
        };
        if (image.isNull()) {
            const QRect place = centred({scaled(blankIconSide), scaled(blankIconSide)});
            return Style::iconByPrefix("picture").paint(&painter, place, Qt::AlignCenter, QIcon::Disabled);
        }

        // As a brush, since a clip would leave the corners jagged.
        const QRect place = centred(image.size().scaled(tile.size(), Qt::KeepAspectRatio));
        const double density = painter.device()->devicePixelRatio();
        QBrush picture(image.scaled(place.size() * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.setTransform(QTransform::fromTranslate(place.x(), place.y()).scale(1 / density, 1 / density));
        QPainterPath bounds;
        bounds.addRect(place);
        painter.fillPath(shape.intersected(bounds), picture);
    }

    static void paintRing(QPainter& painter, const QRect& tile, const QColor& color) {
        const double width = scaled(ringWidth);
        const double radius = scaled(cornerRadius) + width;
        painter.setPen(QPen(color, width));
        painter.drawRoundedRect(QRectF(tile).adjusted(-width, -width, width, width), radius, radius);
    }

    const PresetGallery* m_gallery;
};

} // namespace

PresetGallery::PresetGallery(QWidget* parent) : QListWidget(parent) {
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setSelectionRectVisible(false);
    setFrameShape(NoFrame);
    setVerticalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TileDelegate(this));
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    Style::setNiraxShape(verticalScrollBar(), Style::niraxShapeScrollMidi);
}

QSize PresetGallery::cellSize() const {
    // The view wraps a row that would fill it to the last pixel.
    const int width = std::max((viewport()->width() - 1) / columns, scaled(blankIconSide));
    const int margin = scaled(tileMargin);
    return {width, roundTo((width - 2 * margin) / tileAspect) + 2 * margin + nameLineCount * fontMetrics().height()};
}

namespace {

/// Where a word too long for one line is broken: at the last place that the script allows a line to end (between
/// two kana, say, but not before a prolonged sound mark). Zero where no such place fits: a word of a script that
/// breaks only between words, such as "Predeterminado", is never cut inside.
qsizetype fittingPrefix(const QString& word, const QFontMetrics& metrics, int width) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Line, word);
    qsizetype fitting = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end > 0 && end < word.size(); end = boundaries.toNextBoundary()) {
        if (metrics.horizontalAdvance(word.left(end)) > width)
            break;
        fitting = end;
    }
    return fitting;
}

} // namespace

QStringList PresetGallery::nameLines(const QString& name, const QFontMetrics& metrics, int width) {
    const QString text = name.simplified();
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    // The first line takes as many whole words as fit, the second the rest, cut where it is still too long. A first
    // word wider than the cell is broken where its script lets a line end, as in a language written without spaces;
    // where it allows no such place, the word is shortened on its line, and the tip shows it whole.
    const QStringList words = text.split(' ');
    QString first = words.first();
    qsizetype taken = 1;
    while (taken < words.size() && metrics.horizontalAdvance(first + ' ' + words[taken]) <= width)
        first += ' ' + words[taken++];
    QString rest = words.mid(taken).join(' ');
    if (metrics.horizontalAdvance(first) > width) {
        if (const qsizetype cut = fittingPrefix(first, metrics, width)) {
            rest = first.mid(cut) + (rest.isEmpty() ? QString() : ' ' + rest);
            first.truncate(cut);
        } else {
            first = metrics.elidedText(first, Qt::ElideRight, width);
        }
    }
    if (rest.isEmpty())
        return {metrics.elidedText(first, Qt::ElideRight, width)};
    return {first, metrics.elidedText(rest, Qt::ElideRight, width)};
}

bool PresetGallery::showsWhole(const QString& name, const QFontMetrics& metrics, int width) {
    QString shown = nameLines(name, metrics, width).join(QString());
    QString whole = name.simplified();
    return shown.remove(' ') == whole.remove(' ');
}

QSize PresetGallery::sizeHint() const {
    return {0, 2 * cellSize().height()};
}

QSize PresetGallery::minimumSizeHint() const {
    return {0, cellSize().height()};
}

void PresetGallery::resizeEvent(QResizeEvent* event) {
    setGridSize(cellSize());
    updateGeometry();
    QListWidget::resizeEvent(event);
}

void PresetGallery::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        setGridSize(cellSize());
    QListWidget::changeEvent(event);
}

} // namespace Nirax
