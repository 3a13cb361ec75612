// The post-effects in the window: in the preview, in After, in the saved file, and after a restart.
#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "gui/NiraxParam.h"
#include "mainwindow/Decorator.h"
#include "mainwindow/PictureView.h"
#include "postfxui/PostArtUI.h"
#include "support/Sandbox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QColorSpace>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using DataStorage::PixelPlane;

class Decoration : public WindowFixture {
protected:
    Decoration() {
        open(writeFile(testPicture({320, 240}), "picture.png"));
        click("tabDecoration");
    }

    PostArtUI& panel() const { return *find<PostArtUI>("decoration"); }

    PostArtOption shownOption() const {
        PostArtOption option;
        panel().fromScreenTo(option);
        return option;
    }

    QImage decorated(PixelPlane plane) const {
        EXPECT_TRUE(
            PostArt(window->decorator().filter().art).MakeResult(shownOption(), plane.rect(), plane, plane, nullptr));
        return toImage(plane);
    }

    QImage after() const { return toImage(PixelPlane(picture().data().resultPyramid)); }
};

TEST_F(Decoration, ShowsInThePreviewInAfterAndInTheSavedFile) {
    const PixelPlane barePreview = lastPreview;
    ASSERT_EQ(lastPreviewRect, picture().loaded().plane.rect());
    click("frameIsApply");
    settle();
    EXPECT_TRUE(shownOption().frame.classic.texture.startsWith("zipframe://1-Classic/"));
    EXPECT_NE(toImage(lastPreview), toImage(barePreview));
    EXPECT_EQ(toImage(lastPreview), decorated(barePreview));

    click("btnRun");
    settle();
    const QImage classic = after();
    EXPECT_EQ(classic, decorated(picture().effectResult()));

    // A change on After shows at once, and one on Before when After is next looked at.
    QTest::keyClick(find<QComboBox>("comboFrame"), Qt::Key_End);
    EXPECT_EQ(window->view().side(), PictureView::Side::After);
    EXPECT_NE(after(), classic);
    click("tabBefore");
    enter("passeFrameWidth", 60);
    settle();
    click("tabAfter");
    EXPECT_EQ(after(), decorated(picture().effectResult()));

    click("tabBefore");
    click("passeRoundBtn");
    expectSaveDialogs(scratchPath("framed.png"));
    click("btnFileSave");
    settle();
    QImage saved(scratchPath("framed.png"));
    saved.setColorSpace({});
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32), decorated(picture().effectResult()));
}

TEST_F(Decoration, ComesBackAfterARestart) {
    PostArtOption option = shownOption();
    option.order = {3, 2, 1};
    option.sign.isApply = option.surf.isApply = option.frame.isApply = true;
    option.sign.text.body = "Signed";
    option.frame.style = PostFrameOption::Objects;
    option.frame.objects.texture = "zipframe://2-Pattern/5-Nature/Daisy.png";
    panel().toScreenFrom(option);
    restart();
    EXPECT_EQ(shownOption(), option);
}

TEST_F(Decoration, AResultWhoseTextureHasGoneIsNotSaved) {
    PostArtOption option = shownOption();
    const QString texture = writeFile(testPicture({64, 64}), "texture.png");
    option.frame.isApply = true;
    option.frame.classic.texture = "osfile://" + texture;
    panel().toScreenFrom(option);
    QFile::remove(texture);

    expectMessage("The decoration cannot be applied");
    click("btnFileSave");
    settle();
}

/// The widgets that a user reads or works, each once: the parts inside a control do not count on their own.
std::vector<const QWidget*> controlsOn(const QWidget* page) {
    const auto isControl = [](const QWidget* widget) {
        return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
               || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLabel*>(widget)
               || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLineEdit*>(widget)
               || qobject_cast<const QTabBar*>(widget)
               || (qobject_cast<const QAbstractScrollArea*>(widget) && !qobject_cast<const QScrollArea*>(widget));
    };
    const auto insideControl = [&](const QWidget* widget) {
        for (const QWidget* above = widget->parentWidget(); above != page; above = above->parentWidget())
            if (isControl(above))
                return true;
        return false;
    };
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : page->findChildren<QWidget*>())
        if (widget->isVisibleTo(page) && isControl(widget) && !insideControl(widget))
            controls.push_back(widget);
    return controls;
}

/// With VIRN_SCREENSHOTS naming a folder, keeps a picture of the window for a person to see.
void keepShot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("VIRN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name + ".png");
}

// A window too low for a tab lets the column scroll; no control is ever pressed below its own least height.
TEST_F(Decoration, EveryTabShowsItsControlsWholeAtEveryWindowSize) {
    window->showNormal();
    auto* tabs = find<QTabWidget>("tabPostArt");
    auto* column = find<QScrollArea>("settingsArea");
    const auto checkWhole = [&](const QWidget* page) {
        const std::vector<const QWidget*> controls = controlsOn(page);
        ASSERT_GT(controls.size(), 5u);
        std::vector<QRect> places;
        for (const QWidget* control : controls) {
            const std::string name = control->objectName().toStdString();
            const int least =
                control->minimumHeight() > 0 ? control->minimumHeight() : control->minimumSizeHint().height();
            EXPECT_GE(control->height(), least) << name;
            places.emplace_back(control->mapTo(page, QPoint()), control->size());
            const QRect inColumn(control->mapTo(column->widget(), QPoint()), control->size());
            EXPECT_TRUE(column->widget()->rect().contains(inColumn)) << name << " can be scrolled to";
        }
        for (std::size_t one = 0; one < controls.size(); ++one)
            for (std::size_t other = one + 1; other < controls.size(); ++other)
                EXPECT_FALSE(places[one].intersects(places[other]))
                    << controls[one]->objectName().toStdString() << " over "
                    << controls[other]->objectName().toStdString();
    };

    // The window as a user tried it, maximised on a screen of 1600 x 1000, and at its least size.
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    for (const QSize size : {QSize(1480, 950), QSize(1600, 981), smallest}) {
        window->resize(size);
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            QWidget* page = tabs->currentWidget();
            // The inner tabs of a page, such as the canvas's properties and adjustment, each in turn.
            auto* inner = page->findChild<QTabWidget*>();
            for (int innerIndex = 0; innerIndex < (inner ? inner->count() : 1); ++innerIndex) {
                if (inner)
                    inner->setCurrentIndex(innerIndex);
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QString where = QString("%1 x %2 %3 %4")
                                          .arg(window->width())
                                          .arg(window->height())
                                          .arg(tabs->tabText(index))
                                          .arg(innerIndex);
                SCOPED_TRACE(where.toStdString());
                keepShot(window.get(), where);
                column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
                keepShot(window.get(), where + " scrolled");
                column->verticalScrollBar()->setValue(0);
                checkWhole(page);
            }
        }
    }
}

TEST_F(Decoration, TheTextureBrightnessHintsNameTheValueThatLeavesTheTextureAsItIs) {
    // The rows count from -100 to 100 with 0 for the texture's own brightness, in every language.
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "ru", "jp"}) {
        NiraxApplication::running()->switchLanguage(language);
        QApplication::processEvents();
        for (const char* name : {"framePanelBright", "objectPanelBright"}) {
            SCOPED_TRACE(std::string(language) + " " + name);
            const auto* row = find<NiraxParam>(name);
            EXPECT_EQ(row->spinBox()->minimum(), -100);
            EXPECT_EQ(row->intValue(), 0);
            const QString hint = QTextDocumentFragment::fromHtml(row->statusTip()).toPlainText();
            EXPECT_TRUE(hint.contains(u'0')) << hint.toStdString();
            EXPECT_FALSE(hint.contains("100")) << hint.toStdString();
        }
    }
    NiraxApplication::running()->switchLanguage("en");
}

} // namespace
} // namespace Nirax::Test
