// Picks an offset from -1 to 1 on both axes. GUI thread only.
#pragma once

#include "gui/PointPicker.h"

namespace Nirax::GUI {

class NiraxShift : public PointPicker {
    Q_OBJECT

public:
    explicit NiraxShift(QWidget* parent = nullptr);

signals:
    /// Every move of the point, by the user or by setValue().
    void shiftChanged(QPointF point);

private:
    QPointF bounded(const QPointF& point) const override;
    void moved() override { emit shiftChanged(value()); }
    void paintField(QPainter& painter, const QRectF& field) override;
};

} // namespace Nirax::GUI
