// Shows a picture and lets the user choose another by a double click. Its owner hands it the means to choose and to
// read files. GUI thread only.
#pragma once

#include <QFrame>
#include <QImage>

#include <functional>

namespace Nirax::GUI {

class NiraxImage : public QFrame {
    Q_OBJECT

public:
    /// The picture at an address; null when it cannot be read.
    using Loader = std::function<QImage(const QString& address)>;
    /// Asks the user for a file; empty when cancelled.
    using Chooser = std::function<QString(QWidget* parent)>;

    /// Starts with the built-in logo.
    explicit NiraxImage(QWidget* parent = nullptr);

    void setLoader(Loader loader) { m_loader = std::move(loader); }
    /// Replaces the plain file dialog.
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    /// "osfile://" and the path of the picture shown.
    const QString& address() const { return m_address; }

    QSize sizeHint() const override;

public slots:
    /// Loads the picture at an address and makes it current. False, with nothing changed, when it cannot be read.
    bool myClicked(const QString& address);

signals:
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose();

    Loader m_loader;
    Chooser m_chooser;
    QString m_address;
    QImage m_thumbnail;
};

} // namespace Nirax::GUI
