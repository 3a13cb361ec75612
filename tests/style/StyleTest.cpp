#include "settings/AppSettings.h"
#include "style/Icons.h"
#include "style/Shapes.h"
#include "style/Skin.h"
#include "style/StyleManager.h"

#include <QtWidgets>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

using namespace Nirax::Style;
using Files = std::map<QString, QByteArray>;

const QByteArray standard = R"(<palette><color name="Window" value="#405060"/></palette>)";
const QByteArray extended = R"(<palette><color name="SepartingLines" value="#112233"/><future/></palette>)";
const QByteArray redSquare = R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="red"/></svg>)";

void apply(const QString& name, double scale = 1) {
    StyleManager::applyStyle(StyleManager::createStyle(name), scale);
}

void installFolder(const QString& name, const Files& files) {
    for (const auto& [path, bytes] : files) {
        QFile file(StyleManager::userThemesFolder() + "/" + name + "/" + path);
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

void installZip(const QString& name, const Files& files) {
    QDir().mkpath(StyleManager::userThemesFolder());
    zipFile zip = zipOpen64(qPrintable(StyleManager::userThemesFolder() + "/" + name), APPEND_STATUS_CREATE);
    for (const auto& [path, bytes] : files) {
        zipOpenNewFileInZip(zip, qPrintable("Enclosing/" + path), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            6);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// The ratio of relative luminances by which accessibility guidelines judge legibility.
double contrast(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF()) + 0.05;
    };
    return std::max(luminance(one) / luminance(other), luminance(other) / luminance(one));
}

TEST(Themes, BuiltInOnesAreNeutralAndReadable) {
    for (const char* name : {defaultStyleName, darkStyleName}) {
        SCOPED_TRACE(name);
        apply(name);
        const QPalette palette = QApplication::palette();
        const QColor hintTitle(themedHint("#18115A"));
        for (const QColor& ground : {palette.window().color(), palette.base().color(), palette.button().color()}) {
            EXPECT_EQ(ground.saturation(), 0);
            for (const QColor& ink : {palette.text().color(), palette.link().color(), hintTitle})
                EXPECT_GE(contrast(ink, ground), 4.5) << qPrintable(ink.name() + " on " + ground.name());
        }
        EXPECT_GE(contrast(Skin::getColor(Skin::SecondaryText), palette.window().color()), 4.5);
        EXPECT_GE(contrast(palette.highlightedText().color(), palette.highlight().color()), 4.5);
    }
}

TEST(Themes, FoldersAndZipsOfTheUserAreListedAndApplied) {
    const Files files = {{"Standard.palette", standard}, {"Extended.palette", extended}, {"icons/open.svg", redSquare}};
    installFolder("Slate", files);
    installZip("Packed.zip", files);
    installFolder("Half", {{"Standard.palette", standard}});
    const QIcon icon = iconByPrefix("open");

    for (const char* name : {"Slate", "Packed.zip"}) {
        Nirax::applicationSettings().setValue("Style", name);
        QComboBox combo;
        FillThemeCombo(&combo);
        EXPECT_EQ(combo.currentData(), name);
        EXPECT_EQ(combo.findData("Half"), -1);

        apply(StyleManager::storedStyleName());
        EXPECT_EQ(QApplication::palette().window().color(), QColor("#405060"));
        EXPECT_EQ(Skin::getColor(Skin::SepartingLines, Qt::green), QColor("#112233"));
        EXPECT_EQ(Skin::getColor(Skin::ViewportTitle, Qt::green), Qt::green);
        EXPECT_EQ(icon.pixmap(8).toImage().pixelColor(4, 4), Qt::red);

        apply(oldStyleName, 2);
        EXPECT_NE(QApplication::palette().window().color(), QColor("#405060"));
        EXPECT_EQ(Skin::getColor(Skin::SepartingLines, Qt::green), Qt::green);
        EXPECT_EQ(StyleManager::StyleScale(), 1);
    }
}

TEST(Themes, ABrokenOneIsReportedAndGivesTheDefault) {
    const QByteArray palettes[] = {
        "",
        "<palette>",
        "<other/>",
        "<palette/>",
        R"(<palette><color name="Window" value="greyish"/></palette>)",
        standard + QByteArray(1 << 20, ' '),
    };
    for (const QByteArray& broken : palettes) {
        SCOPED_TRACE(broken.left(60).toStdString());
        installZip("Broken.zip", {{"Standard.palette", broken}, {"Extended.palette", extended}});
        apply("Broken.zip");
        EXPECT_EQ(QApplication::style()->objectName(), defaultStyleName);
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto report =
            std::ranges::find_if(windows, [](QWidget* window) { return window->inherits("QMessageBox"); });
        ASSERT_NE(report, windows.end());
        EXPECT_TRUE((*report)->property("text").toString().contains("Standard.palette"));
        delete *report;
    }
}

TEST(Scale, ReachesTheLengthsOfFormsAndComesBackExactly) {
    Nirax::applicationSettings().setValue("UIScale", "1.5");
    StyleManager::applyStyle(StyleManager::createStyle(defaultStyleName));
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    layout->setSpacing(3);
    auto* button = new QToolButton;
    button->setFixedSize(41, 33);
    setStyleIcon(button, "open", niraxShapeNone);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    setOnePixelStyle(line);
    layout->addWidget(button);
    layout->addWidget(line);
    panel.show();
    EXPECT_EQ(button->size(), QSize(62, 50));

    for (const auto& [name, asked, scale] : {std::tuple(darkStyleName, 2.0, 2.0),
                                             {defaultStyleName, 1.25, 1.25},
                                             {oldStyleName, 2.0, 1.0},
                                             {defaultStyleName, 1e9, 3.0}}) {
        apply(name, asked);
        EXPECT_EQ(button->size(), QSize(41, 33) * scale);
        EXPECT_EQ(button->iconSize(), QSize(24, 24) * scale);
        EXPECT_EQ(layout->spacing(), qRound(3 * scale));
        EXPECT_EQ(line->height(), 1);
    }
}

TEST(Icons, EveryDrawingShowsAndStandsOutInBothThemes) {
    for (const char* theme : {defaultStyleName, darkStyleName}) {
        apply(theme);
        const QColor ground = QApplication::palette().window().color();
        QDirIterator files(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(files.hasNext());
        while (files.hasNext()) {
            const QString prefix = QDir(":/icons").relativeFilePath(files.next()).chopped(4);
            const QImage image = iconByPrefix(prefix).pixmap(96).toImage();
            ASSERT_EQ(image.size(), QSize(96, 96)) << qPrintable(prefix);
            int legible = 0;
            for (int index = 0; index < 96 * 96; ++index) {
                const QColor color = image.pixelColor(index % 96, index / 96);
                legible += color.alpha() == 255 && contrast(color, ground) > 2;
            }
            EXPECT_GT(legible, 100) << theme << " " << qPrintable(prefix);
        }
    }
    EXPECT_TRUE(iconByPrefix("no such icon").isNull());
}

} // namespace
