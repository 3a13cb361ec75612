// A grid of named thumbnails that fill its width. Each item gives its name as text and a QImage as decoration; one
// without an image shows a blank tile. A name takes up to two lines, and a tip shows one that is cut. GUI thread.
#pragma once

#include <QFontMetrics>
#include <QListWidget>

namespace Nirax {

class PresetGallery : public QListWidget {
    Q_OBJECT

public:
    explicit PresetGallery(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The lines that a name takes in a cell of `width` pixels: one, or two split between words (or inside a word
    /// longer than the cell), the last one cut with an ellipsis where it is still too long.
    static QStringList nameLines(const QString& name, const QFontMetrics& metrics, int width);
    /// Whether those lines hold every character of the name.
    static bool showsWhole(const QString& name, const QFontMetrics& metrics, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize cellSize() const;
};

} // namespace Nirax
