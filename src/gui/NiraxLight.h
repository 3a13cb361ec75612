// Picks the direction of a light, as a point in the unit disc, on a sphere lit from there. GUI thread only.
#pragma once

#include "gui/PointPicker.h"

namespace Nirax::GUI {

class NiraxLight : public PointPicker {
    Q_OBJECT

public:
    explicit NiraxLight(QWidget* parent = nullptr);

private:
    QPointF bounded(const QPointF& point) const override;
    void paintField(QPainter& painter, const QRectF& field) override;
};

} // namespace Nirax::GUI
