#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringDecoder>

#include <memory>

namespace {

constexpr QLatin1String textTypePrefix("text/");

QString bestTextSubtype(const QStringList& formats) {
    if (formats.contains("text/plain"))
        return "plain";
    for (const QString& format : formats) {
        if (format.startsWith(textTypePrefix))
            return format.sliced(textTypePrefix.size());
    }
    return {};
}

QString decodeText(const QByteArray& bytes, bool html) {
    const auto encoding = html ? QStringConverter::encodingForHtml(bytes) : QStringConverter::encodingForData(bytes);
    return QStringDecoder(encoding.value_or(QStringConverter::Utf8)).decode(bytes);
}

} // namespace

TMacPasteboard::TMacPasteboard(QObject* parent) : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { emitChanged(Clipboard); });
}

const QMimeData* TMacPasteboard::mimeData(Mode mode) const {
    if (!supportsMode(mode))
        return nullptr;
    const QMimeData* data = mode == Clipboard ? QGuiApplication::clipboard()->mimeData() : m_findBuffer.data();
    return data ? data : &m_nothing;
}

void TMacPasteboard::setMimeData(QMimeData* data, Mode mode) {
    if (mode == Clipboard) {
        QGuiApplication::clipboard()->setMimeData(data);
    } else if (mode == FindBuffer) {
        if (data != m_findBuffer)
            delete m_findBuffer;
        m_findBuffer = data;
        if (data)
            data->setParent(this);
        emitChanged(mode);
    }
}

void TMacPasteboard::clear(Mode mode) {
    setMimeData(nullptr, mode);
}

QString TMacPasteboard::text(Mode mode) const {
    return supportsMode(mode) ? mimeData(mode)->text() : QString();
}

QString TMacPasteboard::text(QString& subtype, Mode mode) const {
    const QMimeData* data = mimeData(mode);
    if (!data)
        return {};
    const QStringList formats = data->formats();
    if (subtype.isEmpty())
        subtype = bestTextSubtype(formats);
    const QString format = textTypePrefix + subtype;
    return formats.contains(format) ? decodeText(data->data(format), subtype == "html") : QString();
}

void TMacPasteboard::setText(const QString& text, Mode mode) {
    if (!supportsMode(mode))
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    setMimeData(data.release(), mode);
}

QImage TMacPasteboard::image(Mode mode) const {
    return supportsMode(mode) ? mimeData(mode)->imageData().value<QImage>() : QImage();
}

QPixmap TMacPasteboard::pixmap(Mode mode) const {
    return QPixmap::fromImage(image(mode));
}

void TMacPasteboard::setImage(const QImage& image, Mode mode) {
    if (!supportsMode(mode))
        return;
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    setMimeData(data.release(), mode);
}

void TMacPasteboard::setPixmap(const QPixmap& pixmap, Mode mode) {
    setImage(pixmap.toImage(), mode);
}

void TMacPasteboard::emitChanged(Mode mode) {
    switch (mode) {
    case Clipboard: emit dataChanged(); break;
    case Selection: emit selectionChanged(); break;
    case FindBuffer: emit findBufferChanged(); break;
    }
    emit changed(mode);
}

TMacPasteboard* NiraxClipboard() {
    static QPointer<TMacPasteboard> clipboard;
    if (!clipboard)
        clipboard = new TMacPasteboard(QCoreApplication::instance());
    return clipboard;
}
