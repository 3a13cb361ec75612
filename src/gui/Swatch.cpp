#include "gui/Swatch.h"

#include "datastorage/color/DragAndDropColorExchange.h"
#include "datastorage/color/ProfileRegistry.h"
#include "gui/Outline.h"
#include "style/StyleManager.h"

#include <QColorDialog>
#include <QPainter>

namespace Nirax::GUI {

QSize swatchSize() {
    return {Style::scaled(40), Style::scaled(22)};
}

void paintSwatch(QWidget& widget, const DataStorage::ColorExchange& color) {
    const auto* profiles = DataStorage::ManagerCMM_Profile();
    const QColor shown = color.GetQColor(profiles->Get(profiles->ProfileName(&widget)));
    QPainter painter(&widget);
    painter.setOpacity(opacityOf(widget));
    if (shown.alpha() == 0) {
        const int inset = Style::scaled(4);
        const QRectF inner = widget.rect().adjusted(inset, inset, -inset, -inset);
        paintOutlined(painter, widget, widget.rect(), widget.palette().base());
        painter.setPen(QPen(QColor(229, 72, 77), 1.5 * Style::StyleManager::StyleScale(), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(inner.bottomLeft(), inner.topRight());
        return;
    }
    if (shown.alpha() < 255)
        paintOutlined(painter, widget, widget.rect(), chequerboard());
    paintOutlined(painter, widget, widget.rect(), shown);
}

std::optional<DataStorage::ColorExchange> draggedColor(const QMimeData* data) {
    if (const auto* own = DataStorage::cast_to_ColorExchange(data))
        return *own;
    if (const auto color = data->colorData().value<QColor>(); color.isValid())
        return color;
    return {};
}

void chooseColor(QWidget& swatch, QColor initial, std::function<void(const QColor&)> chosen) {
    initial.setAlpha(255);
    auto* dialog = new QColorDialog(initial, &swatch);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QColorDialog::colorSelected, &swatch, std::move(chosen));
    dialog->open();
}

} // namespace Nirax::GUI
