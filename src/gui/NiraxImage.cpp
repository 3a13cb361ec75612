#include "gui/NiraxImage.h"

#include "gui/Outline.h"
#include "style/StyleManager.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Nirax::GUI {
namespace {

constexpr QLatin1String fileScheme("osfile://");
constexpr QLatin1String logoPath(":/images/nirax-logo.png");
constexpr QSize thumbnailLimit(640, 640);

QImage fitted(const QImage& image, const QSize& limit) {
    if (image.width() <= limit.width() && image.height() <= limit.height())
        return image;
    return image.scaled(image.size().scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

NiraxImage::NiraxImage(QWidget* parent) : QFrame(parent), m_address(fileScheme + logoPath), m_thumbnail(logoPath) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize NiraxImage::sizeHint() const {
    return {Style::scaled(96), Style::scaled(96)};
}

bool NiraxImage::myClicked(const QString& address) {
    const QImage image = address == fileScheme + logoPath ? QImage(logoPath) : m_loader ? m_loader(address) : QImage();
    if (image.isNull())
        return false;
    m_address = address;
    m_thumbnail = fitted(image, thumbnailLimit);
    update();
    emit imageChanged();
    return true;
}

void NiraxImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacityOf(*this));
    paintOutlined(painter, *this, rect(), chequerboard());

    const int margin = Style::scaled(6);
    const QRect room = rect().adjusted(margin, margin, -margin, -margin);
    const QImage image = fitted(m_thumbnail, room.size() * devicePixelRatio());
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, image.size() / devicePixelRatio(), room),
                      image);
}

void NiraxImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        choose();
}

void NiraxImage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        choose();
    else
        QFrame::keyPressEvent(event);
}

void NiraxImage::choose() {
    const QString path = m_chooser ? m_chooser(this) : QFileDialog::getOpenFileName(this, tr("Load Image"));
    if (!path.isEmpty() && !myClicked(fileScheme + path)) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             tr("The image \"%1\" cannot be read.").arg(QFileInfo(path).fileName()));
    }
}

} // namespace Nirax::GUI
