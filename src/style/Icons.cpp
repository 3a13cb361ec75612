#include "style/Icons.h"

#include "style/NiraxStyle.h"
#include "style/StyleManager.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace Nirax::Style {
namespace {

// What stands in a drawing for the theme's colours.
constexpr QByteArrayView inkMark = "currentColor";
constexpr QByteArrayView accentMark = "#0066ff";

QByteArray findDrawing(const QString& name) {
    if (const NiraxStyle* style = NiraxStyle::current()) {
        if (QByteArray themed = style->skin().drawing(name); !themed.isEmpty())
            return themed;
    }
    QFile file(":/icons/" + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Tint {
    QColor ink;
    QColor accent;
};

Tint tintFor(QIcon::Mode mode, QIcon::State state) {
    const QPalette palette = QApplication::palette();
    const QColor accent = palette.color(QPalette::Active, QPalette::Link);
    const auto plain = [](const QColor& color) { return Tint{color, color}; };
    if (mode == QIcon::Disabled)
        return plain(palette.color(QPalette::Disabled, QPalette::WindowText));
    if (mode == QIcon::Selected)
        return plain(palette.color(QPalette::Active, QPalette::HighlightedText));
    if (state == QIcon::On)
        return plain(accent);
    return {mode == QIcon::Active ? palette.color(QPalette::Active, QPalette::WindowText) : Skin::getColor(Skin::Icon),
            accent};
}

QPixmap render(const QByteArray& drawing, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(drawing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

class ThemedIconEngine : public QIconEngine {
public:
    explicit ThemedIconEngine(QString prefix) : m_prefix(std::move(prefix)) {}

    QIconEngine* clone() const override { return new ThemedIconEngine(m_prefix); }
    QString iconName() override { return m_prefix; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State state) override {
        return {QSvgRenderer(drawing(state)).defaultSize()};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty())
            return {};
        const Tint tint = tintFor(mode, state);
        QByteArray svg = drawing(state);
        svg.replace(accentMark, tint.accent.name().toLatin1()).replace(inkMark, tint.ink.name().toLatin1());

        const QString key = QString("nirax-icon-%1-%2x%3").arg(qHash(svg)).arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = render(svg, size);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    QByteArray drawing(QIcon::State state) const {
        const QByteArray checked = state == QIcon::On ? findDrawing(m_prefix + "-on") : QByteArray();
        return checked.isEmpty() ? findDrawing(m_prefix) : checked;
    }

    QString m_prefix;
};

QIcon iconFromPictures(const QString& prefix) {
    struct Picture {
        const char* suffix;
        QIcon::Mode mode;
        QIcon::State state;
    };
    constexpr Picture pictures[] = {
        {"-normal.png", QIcon::Normal, QIcon::Off},
        {"-pressed.png", QIcon::Normal, QIcon::On},
        {"-hot.png", QIcon::Active, QIcon::Off},
        {"-disabled.png", QIcon::Disabled, QIcon::Off},
        {"-pressed-disabled.png", QIcon::Disabled, QIcon::On},
    };
    QIcon icon;
    for (const Picture& picture : pictures) {
        if (const QString path = StyleManager::realName(prefix + picture.suffix); QFile::exists(path))
            icon.addFile(path, {}, picture.mode, picture.state);
    }
    return icon;
}

} // namespace

QIcon iconByPrefix(const QString& prefix) {
    return findDrawing(prefix).isEmpty() ? iconFromPictures(prefix) : QIcon(new ThemedIconEngine(prefix));
}

} // namespace Nirax::Style
