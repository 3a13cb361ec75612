// The small pieces of the window's forms that take their look from the theme, and so follow a change of it. GUI thread.
#pragma once

#include <QLabel>
#include <QToolButton>

namespace Nirax {

/// The title of a part of the side panel. While checkable, it shows whether that part is unfolded.
class SectionHeader : public QToolButton {
    Q_OBJECT

public:
    explicit SectionHeader(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A hairline between two parts of the window; its size limits say which way it runs.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One line of plain text in the secondary colour, shortened where it does not fit.
class QuietLabel : public QLabel {
    Q_OBJECT

public:
    explicit QuietLabel(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A line of large type.
class Headline : public QLabel {
    Q_OBJECT

public:
    explicit Headline(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void enlarge();
};

/// The program's icon, as large as the widget.
class AppIconLabel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Nirax
