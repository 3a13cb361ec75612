// A grid of named thumbnails that fill its width. Each item gives its name as text and a QImage as decoration; one
// without an image shows a blank tile. GUI thread.
#pragma once

#include <QListWidget>

namespace Nirax {

class PresetGallery : public QListWidget {
    Q_OBJECT

public:
    explicit PresetGallery(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize cellSize() const;
};

} // namespace Nirax
