#include "style/Shapes.h"

#include "style/Icons.h"
#include "style/Scaling.h"
#include "style/StyleManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QStyle>

namespace Nirax::Style {
namespace {

// A drawing fills any size that it is asked for, so its own size is the one that it lists.
QSize ownSize(const QIcon& icon) {
    QSize size = icon.actualSize({512, 512});
    if (const QList<QSize> listed = icon.availableSizes(); listed.size() == 1)
        size = size.boundedTo(listed.front());
    return size;
}

} // namespace

void setNiraxShape(QWidget* widget, const char* shape) {
    widget->setProperty(shapeProperty, QString::fromLatin1(shape));
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
        button->setIconSize(ownSize(button->icon()));
    if (widget->testAttribute(Qt::WA_WState_Polished))
        rescale(widget, StyleManager::StyleScale());
    widget->updateGeometry();
    widget->update();
}

bool hasShape(const QWidget* widget, const char* shape) {
    return widget && widget->property(shapeProperty).toString() == QLatin1String(shape);
}

void setStyleIcon(QAbstractButton* button, const char* iconPrefix, const char* shape) {
    button->setProperty(iconProperty, QString::fromLatin1(iconPrefix));
    button->setIcon(iconByPrefix(QString::fromLatin1(iconPrefix)));
    setNiraxShape(button, shape);
}

void setOnePixelStyle(QFrame* line) {
    setUnscaled(line);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    if (line->frameShape() == QFrame::VLine)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
}

void setEditable(QComboBox* combo, bool editable, bool refresh) {
    combo->setEditable(editable);
    if (refresh) {
        combo->style()->unpolish(combo);
        combo->style()->polish(combo);
        combo->update();
    }
}

} // namespace Nirax::Style
