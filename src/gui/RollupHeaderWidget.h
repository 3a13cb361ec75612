// The strip behind a panel's title. GUI thread only.
#pragma once

#include <QWidget>

namespace Nirax::GUI {

class RollupHeaderWidget : public QWidget {
    Q_OBJECT

public:
    explicit RollupHeaderWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Nirax::GUI
