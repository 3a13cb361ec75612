#include "style/StyleManager.h"

#include "base/Rounding.h"
#include "settings/AppSettings.h"
#include "settings/Locations.h"
#include "style/NiraxStyle.h"
#include "style/Scaling.h"
#include "style/ThemePackage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

namespace Nirax::Style {
namespace {

constexpr std::array offeredScales = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr double fontPoints = 9;

QString themePath(const QString& name) {
    if (name == defaultStyleName || name == darkStyleName)
        return ":/themes/" + name;
    return QDir(StyleManager::userThemesFolder()).filePath(QFileInfo(name).fileName());
}

void reportBrokenTheme(const QString& name, const QString& reason) {
    const QString text = StyleManager::tr("The theme \"%1\" cannot be used.").arg(name);
    qCritical("%s %s", qUtf8Printable(text), qUtf8Printable(reason));

    // Shown without waiting: at start-up no event loop runs yet.
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), text + "\n\n" + reason);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// The toolkit already follows the desktop's own scaling. This is for fine screens where none is set up.
double screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int side = screen ? std::min(screen->size().width(), screen->size().height()) : 0;
    return side >= 2000 ? 2.0 : side >= 1400 ? 1.25 : 1.0;
}

double usableScale(double scale) {
    return scale > autoScale ? std::clamp(scale, offeredScales.front(), offeredScales.back()) : screenScale();
}

double storedScale() {
    return applicationSettings().value(scaleKey, autoScale).toDouble();
}

QFont fontFor(const NiraxStyle* style) {
    static const QFont systemFont = QApplication::font();
    QFont font = systemFont;
    if (style) {
        font.setFamilies({"Inter", systemFont.family()});
        font.setPointSizeF(fontPoints * style->scale());
    }
    return font;
}

void select(QComboBox* combo, const QVariant& data) {
    combo->setCurrentIndex(std::max(combo->findData(data), 0));
}

} // namespace

QStyle* StyleManager::createStyle(const QString& name) {
    QStyle* style = nullptr;
    QString error;
    if (name == oldStyleName) {
        style = QStyleFactory::create("Fusion");
    } else if (auto skin = Skin::load(themePath(name), error)) {
        style = new NiraxStyle(std::move(*skin));
    } else {
        reportBrokenTheme(name, error);
        return createStyle(name == defaultStyleName ? oldStyleName : defaultStyleName);
    }
    style->setObjectName(name);
    return style;
}

void StyleManager::applyStyle(QStyle* style) {
    applyStyle(style, storedScale());
}

void StyleManager::applyStyle(QStyle* style, double scale) {
    auto* own = qobject_cast<NiraxStyle*>(style);
    if (own)
        own->setScale(usableScale(scale));

    // Font and palette come first, so that whoever hears of the new style finds them in place.
    const QFont font = fontFor(own);
    QApplication::setFont(font);
    QApplication::setPalette(own ? own->standardPalette() : QPalette());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    QApplication::setStyle(style);
    QToolTip::setFont(font);
    QToolTip::setPalette(QApplication::palette());

    // The toolkit passes over widgets that have a style sheet or a style of their own.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->testAttribute(Qt::WA_WState_Polished))
            rescale(widget, StyleScale());
    }
}

QString StyleManager::storedStyleName() {
    return applicationSettings().value(styleKey, defaultStyleName).toString();
}

double StyleManager::StyleScale() {
    const NiraxStyle* style = NiraxStyle::current();
    return style ? style->scale() : 1.0;
}

QString StyleManager::realName(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return name;
    if (const NiraxStyle* style = NiraxStyle::current()) {
        const QString themed = style->skin().path() + "/icons/" + name;
        if (QFile::exists(themed))
            return themed;
    }
    return ":/icons/" + name;
}

QString StyleManager::userThemesFolder() {
    return QDir(Locations::userAppDataFolder()).filePath("Styles");
}

int scaled(int length) {
    return roundTo(length * StyleManager::StyleScale());
}

void FillThemeCombo(QComboBox* combo) {
    combo->clear();
    combo->addItem(StyleManager::tr("Light"), QString(defaultStyleName));
    combo->addItem(StyleManager::tr("Dark"), QString(darkStyleName));
    combo->addItem(StyleManager::tr("Classic"), QString(oldStyleName));

    const QDir folder(StyleManager::userThemesFolder());
    for (const QFileInfo& entry : folder.entryInfoList({"*.zip"}, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (combo->findData(entry.fileName()) < 0 && isThemePackage(entry.filePath()))
            combo->addItem(entry.isDir() ? entry.fileName() : entry.completeBaseName(), entry.fileName());
    }
    select(combo, applicationSettings().value(styleKey, QApplication::style()->objectName()).toString());
}

void FillUIScaleCombo(QComboBox* combo) {
    combo->clear();
    combo->addItem(StyleManager::tr("Auto"), autoScale);
    for (const double scale : offeredScales)
        combo->addItem(QString("%1%").arg(scale * 100), scale);
    select(combo, storedScale());
}

} // namespace Nirax::Style
