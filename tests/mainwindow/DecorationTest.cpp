// The post-effects in the window: in the preview, in After, in the saved file, and after a restart.
#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "gui/NiraxParam.h"
#include "mainwindow/Decorator.h"
#include "mainwindow/PictureView.h"
#include "postfxui/PostArtUI.h"
#include "support/Sandbox.h"

#include <QColorSpace>
#include <QComboBox>
#include <QSpinBox>
#include <QTextDocumentFragment>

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
