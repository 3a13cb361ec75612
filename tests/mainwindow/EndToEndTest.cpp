// The main road, with real events: open, preview, run, compare, save, and the ways to leave it.
#include "../formatui/Glyphs.h"
#include "WindowFixture.h"

#include "dataview/ImageWindow.h"
#include "effect/VirnFilter.h"
#include "gpu/FastViewport.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/actions/TVirnActionSet.h"
#include "support/Sandbox.h"

#include <QColorSpace>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using DataStorage::PixelPlane;
using Activity = Workbench::Activity;
using Side = PictureView::Side;

QImage rendered(PixelPlane plane, const VirnOption& option) {
    EXPECT_TRUE(VirnFilter::FilterCore(nullptr, option, plane.rect(), plane, plane, nullptr));
    return toImage(plane);
}

/// The largest difference of any sample.
int distance(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32), second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (qsizetype i = 0; i < first.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(first.constBits()[i] - second.constBits()[i]));
    return largest;
}

class EndToEnd : public WindowFixture {
protected:
    void openTestPicture(QSize size = {320, 240}) { open(writeFile(testPicture(size), "picture.png")); }

    void run() {
        click("btnRun");
        settle();
    }

    QImage save(const QString& name) {
        expectSaveDialogs(scratchPath(name));
        click("btnFileSave");
        settle();
        return QImage(scratchPath(name));
    }

    DataView::ImageWindow& imageWindow() const { return *window->findChild<DataView::ImageWindow*>(); }

    /// Whether the screen comes to show that colour at a pixel of the picture.
    bool screenShows(IPoint pixel, QRgb color) const {
        return eventually([&] {
            const IPoint inPane = imageWindow().Image2Viewport(pixel);
            const QPoint at = imageWindow().MasterViewport()->mapToGlobal(QPoint(inPane.x, inPane.y));
            return window->screen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) == color;
        });
    }
};

TEST_F(EndToEnd, OpenPreviewRunCompareAndSave) {
    Preferences::openAtFullScale.store(true);
    EXPECT_TRUE(find("btnWelcomeOpen")->isVisible());
    EXPECT_FALSE(find("btnRun")->isEnabled());
    const QImage original = testPicture({320, 240});
    const IPoint spot{200, 100};

    expectFileDialog(writeFile(original, "rings.png"));
    click("btnFileLoad");
    settle();
    EXPECT_TRUE(window->windowTitle().contains("rings.png"));
    const QImage firstPreview = toImage(lastPreview);
    EXPECT_TRUE(screenShows(spot, firstPreview.pixel(spot.x, spot.y)));

    enter("fractAmount_1", 70);
    settle();
    VirnOption option;
    option.amount1 = 70;
    const QImage expected = rendered(picture().loaded().plane, option);
    ASSERT_NE(expected.pixel(spot.x, spot.y), firstPreview.pixel(spot.x, spot.y));
    EXPECT_TRUE(screenShows(spot, expected.pixel(spot.x, spot.y)));

    run();
    EXPECT_TRUE(find<QPushButton>("tabAfter")->isChecked());
    EXPECT_EQ(imageWindow().MasterViewport()->BaseImage(), &picture().data().resultPyramid);
    EXPECT_TRUE(screenShows(spot, expected.pixel(spot.x, spot.y)));

    const QImage saved = save("result.png");
    EXPECT_EQ(distance(saved, expected), 0);
    EXPECT_FALSE(saved.hasAlphaChannel());
    EXPECT_TRUE(window->close());
}

TEST_F(EndToEnd, TheTabsKeepZoomAndPosition) {
    openTestPicture({1000, 800});
    imageWindow().SetImagePivotZoom({300, 500}, 4);
    const DRect view = imageWindow().ImageViewRect();
    click("tabAfter"); // Without a result it runs the effect.
    settle();
    EXPECT_EQ(window->view().side(), Side::After);
    EXPECT_EQ(imageWindow().ImageViewRect(), view);
    click("tabBefore");
    EXPECT_EQ(imageWindow().MasterViewport()->BaseImage(), &picture().data().source);
    EXPECT_EQ(imageWindow().ImageViewRect(), view);
}

TEST_F(EndToEnd, ThePreviewFollowsItsRectangleAndTheNewestRequest) {
    Preferences::previewRectSize.store(200);
    Preferences::openAtFullScale.store(true);
    openTestPicture({500, 300});
    EXPECT_EQ(lastPreviewRect, IRect(150, 50, 350, 250));

    QWidget* pane = imageWindow().MasterViewport();
    const IPoint centre = imageWindow().Image2Viewport(IPoint{250, 150});
    QTest::mousePress(pane, Qt::LeftButton, {}, {centre.x, centre.y});
    QTest::mouseRelease(pane, Qt::LeftButton, {}, {centre.x - 200, centre.y + 20});
    settle();
    EXPECT_EQ(lastPreviewRect, IRect(0, 70, 200, 270));

    QSignalSpy previews(&workbench().preview(), &Preview::finished);
    PreviewRequest request{{}, {-50, -20, 100, 100}};
    for (request.option.level1 = 0; request.option.level1 <= 20; ++request.option.level1)
        workbench().preview().request(request);
    request.afterEffect = [](const IRect&, const ISize&, PixelPlane& plane, DataStorage::ProgressData*) {
        plane.dropChannel(DataStorage::Channel::Alpha);
        return true;
    };
    workbench().preview().request(request);
    settle();
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(lastPreviewRect, IRect(0, 0, 100, 100));
    EXPECT_EQ(lastPreview.channelCount(), 3);
}

TEST_F(EndToEnd, SavingRendersFirstAndRestoresTheFullSize) {
    Preferences::maxMegaPixels.store(1);
    openTestPicture({1600, 1000});
    EXPECT_EQ(picture().data().source.size(), (ISize{1295, 810}));
    run();
    enter("fractBrightness", -100);
    EXPECT_EQ(window->view().side(), Side::Before);

    const QImage saved = save("large.png");
    VirnOption option;
    option.brightness = -100;
    const auto small = [](const QImage& image) { return image.scaled(16, 10, {}, Qt::SmoothTransformation); };
    EXPECT_EQ(saved.size(), QSize(1600, 1000));
    EXPECT_LE(distance(small(saved), small(rendered(picture().loaded().plane, option))), 3);
}

TEST_F(EndToEnd, TheCameraDataSurvives) {
    SKIP_WITHOUT_SAMPLES();
    open(samplePath("jpeg/cameras/DSCN0010.jpg"));
    const QVariant taken = picture().loaded().metaData->GetValue("/EXIF", "DateTimeOriginal");
    ASSERT_TRUE(taken.isValid());
    EXPECT_EQ(save("camera.jpg").size(), QSize(640, 480));
    open(scratchPath("camera.jpg"));
    EXPECT_EQ(picture().loaded().path, scratchPath("camera.jpg"));
    EXPECT_EQ(picture().loaded().metaData->GetValue("/EXIF", "DateTimeOriginal"), taken);
}

TEST_F(EndToEnd, EveryKindOfPictureComesOutRight) {
    const QImage plain = testPicture({100, 80});
    const auto tagged = [](QImage image, const QColorSpace& space) {
        image.setColorSpace(space);
        return image;
    };
    QImage wide = tagged(plain, QColorSpace::DisplayP3);
    QPainter(&wide).fillRect(wide.rect(), QColor(128, 128, 128, 140)); // At the edge of the gamut, engines differ.
    QImage transparent = plain.convertToFormat(QImage::Format_ARGB32);
    transparent.setAlphaChannel(plain.convertToFormat(QImage::Format_Grayscale8));
    const QImage grey = plain.convertToFormat(QImage::Format_Grayscale8);
    // A grey file without a profile is taken to be in the default one.
    const QImage greyAsMeant = tagged(grey.convertToFormat(QImage::Format_RGB32),
                                      {QColorSpace::Primaries::SRgb, QColorSpace::TransferFunction::Gamma, 2.0f});
    const QImage indexed = plain.convertToFormat(QImage::Format_Indexed8);

    const struct {
        const char* name;
        QImage stored;
        QImage meant;
        int tolerance;
    } cases[] = {
        {"deep.png", plain.convertToFormat(QImage::Format_RGBX64), plain, 0},
        {"grey.png", grey, greyAsMeant.convertedToColorSpace(QColorSpace::SRgb), 2},
        {"indexed.png", indexed, indexed, 0},
        {"wide.png", wide, wide.convertedToColorSpace(QColorSpace::SRgb), 3},
        {"transparent.png", transparent, transparent, 0},
    };
    for (const auto& [name, stored, meant, tolerance] : cases) {
        SCOPED_TRACE(name);
        open(writeFile(stored, name));
        EXPECT_LE(distance(toImage(picture().loaded().plane), meant), tolerance);
        const QImage saved = save("out.png");
        EXPECT_EQ(distance(saved, rendered(picture().loaded().plane, {})), 0);
        EXPECT_EQ(saved.hasAlphaChannel(), stored.hasAlphaChannel());
        EXPECT_NE(saved.colorSpace().primaries(), QColorSpace::Primaries::DciP3D65);
    }
}

TEST_F(EndToEnd, FileNamesShowTheirOwnLetters) {
    const std::optional<TimesGlyph> glyph = interfaceTimesGlyph();
    if (!glyph)
        GTEST_SKIP() << "The interface font Inter is not installed, or draws no other sign for x.";
    open(writeFile(testPicture({64, 48}), "shot-640x480.png"));
    QMenu* recent = window->recentFilesMenu();
    ASSERT_FALSE(recent->actions().isEmpty());
    const QAction* entry = recent->actions().first();
    ASSERT_EQ(entry->text(), "shot-640x480.png");
    // The font that the menu draws the entry in.
    const QList<quint32> listed = glyphsOf(entry->text(), interfaceFontLike(entry->font().resolve(recent->font())));
    EXPECT_FALSE(listed.contains(glyph->times));
    EXPECT_EQ(listed.count(glyph->x), 1);
    // The window manager draws the title in a font of its own, which may be the same.
    EXPECT_FALSE(glyphsOf(window->windowTitle(), QFont("Inter")).contains(glyph->times));
}

TEST_F(EndToEnd, FailuresAreReportedAndChangeNothing) {
    openTestPicture();
    QFile text(scratchPath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write(QByteArray(200, 'x')) && text.flush());
    expectMessage("Not a picture");
    open(text.fileName());
    EXPECT_EQ(picture().loaded().path, scratchPath("picture.png"));
    EXPECT_EQ(window->recentFilesMenu()->actions().size(), 1);

    // The folder goes while the options are shown.
    ASSERT_TRUE(QDir().mkpath(scratchPath("gone")));
    expectFileDialog(scratchPath("gone/result.png"));
    expectDialog([](QDialog& options) {
        QDir().rmdir(scratchPath("gone"));
        options.accept();
    });
    expectMessage("Save Error");
    click("btnFileSave");
    settle();
    EXPECT_TRUE(picture().hasUnsavedResult());

    // A type that is refused by its name is refused at once, before the question about the result.
    QFile raw(scratchPath("photo.nef"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly) && raw.write(QByteArray("II*\0\x08\0\0\0", 8)) && raw.flush());
    expectMessage("Nikon raw files (NEF) cannot be opened");
    open(raw.fileName());
    EXPECT_EQ(picture().loaded().path, scratchPath("picture.png"));
    EXPECT_TRUE(picture().hasUnsavedResult());

    expectMessage("not been saved", QMessageBox::Discard);
    openTestPicture({9, 40});
    expectMessage("too small");
    run();
    EXPECT_EQ(window->view().side(), Side::Before);
}

TEST_F(EndToEnd, APictureWithAPartMissingOpensAndSaysSo) {
    const QString path = writeFile(testPicture({320, 240}), "cut.jpg");
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() / 2));
    expectMessage("part of the picture is missing");
    open(path);
    EXPECT_EQ(picture().loaded().path, path);
    EXPECT_EQ(picture().loaded().plane.size(), ISize(320, 240));
}

TEST_F(EndToEnd, AnUnsavedResultIsNotLostUnasked) {
    openTestPicture();
    run();
    const QString other = writeFile(testPicture({64, 64}), "other.png");
    expectMessage("picture.png", QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    expectMessage("picture.png", QMessageBox::Cancel);
    open(other);
    EXPECT_TRUE(picture().hasResult());

    expectMessage("picture.png", QMessageBox::Save);
    expectSaveDialogs(scratchPath("kept.png"));
    open(other);
    EXPECT_EQ(QImage(scratchPath("kept.png")).size(), QSize(320, 240));
    EXPECT_EQ(picture().loaded().path, other);
    EXPECT_TRUE(window->close());
}

TEST_F(EndToEnd, AStoppedRunLeavesNoResultAndCanBeRepeated) {
    openTestPicture({1000, 800});
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(workbench().activity(), Activity::Rendering);
    EXPECT_FALSE(find("btnFileLoad")->isEnabled());
    QTest::mouseClick(find("buttonCancel"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(picture().hasResult());
    EXPECT_EQ(window->view().side(), Side::Before);

    run();
    EXPECT_EQ(distance(toImage(picture().effectResult()), rendered(picture().loaded().plane, {})), 0);
}

TEST_F(EndToEnd, ClosingDuringARunAsksAndStopsIt) {
    openTestPicture({1000, 800});
    auto holdingTheRun = picture().data().source.lock();
    click("btnRun");
    expectMessage("Interrupt image processing?", QMessageBox::No);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(workbench().activity(), Activity::Rendering);

    expectDialog([&](QDialog& question) {
        dynamic_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
        holdingTheRun.unlock();
    });
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(workbench().isIdle());
}

TEST_F(EndToEnd, ClosingDuringALoadCancelsIt) {
    window->loadImage(writeFile(testPicture({1000, 800}), "picture.png"));
    ASSERT_EQ(workbench().activity(), Activity::Loading);
    EXPECT_TRUE(window->close());
    settle();
    EXPECT_TRUE(picture().isEmpty());
}

TEST_F(EndToEnd, ClosingDuringASaveWaitsForIt) {
    openTestPicture();
    run();
    expectSaveDialogs(scratchPath("last.png"));
    click("btnFileSave");
    ASSERT_EQ(workbench().activity(), Activity::Saving);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(eventually([this] { return !window->isVisible(); }));
    EXPECT_EQ(QImage(scratchPath("last.png")).size(), QSize(320, 240));
}

TEST_F(EndToEnd, AFileThatArrivesDuringADialogIsOpenedAfterIt) {
    const QString path = writeFile(testPicture({64, 64}), "picture.png");
    expectDialog([&](QDialog& about) {
        window->loadImage(path);
        EXPECT_TRUE(workbench().isIdle());
        about.reject();
    });
    click("btnInfo");
    EXPECT_TRUE(eventually([&] { return picture().loaded().path == path; }));
    settle();
}

TEST_F(EndToEnd, AFileDroppedDuringALoadIsOpenedAfterIt) {
    const QString second = writeFile(testPicture({64, 64}), "second.png");
    window->loadImage(writeFile(testPicture({320, 240}), "first.png"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(second)});
    QDragEnterEvent entering({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &entering);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(eventually([&] { return picture().loaded().path == second; }));
    settle();

    window->recentFilesMenu()->actions().at(1)->trigger();
    settle();
    EXPECT_EQ(picture().loaded().path, scratchPath("first.png"));
}

} // namespace
} // namespace Nirax::Test
