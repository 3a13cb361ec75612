#include "app/NiraxApplication.h"
#include "gui/NiraxComboBox.h"
#include "gui/NiraxImage.h"
#include "platform/SystemLocations.h"
#include "postfx/PostSignOption.h"
#include "postfxui/PostArtUI.h"
#include "postfxui/canvas/PostSurfUI.h"
#include "postfxui/frame/PostFrameUI.h"
#include "postfxui/signature/PostSignUI.h"
#include "support/LanguageSwitch.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using Test::SwitchedText;
using Test::switchLanguage;

/// The address of a red picture of 40 x 20.
QString redMark() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = Nirax::Test::scratchPath("mark.png");
    picture.save(path);
    return "osfile://" + path;
}

TEST(CanvasTab, KeepsAPresetAndAnyChangeSwitchesItOn) {
    BasePreset preset, back;
    preset.entries = {{"kFap"_key, false}, {"kFzp"_key, true}, {"kFfn"_key, "3-Surface/Slate.png"},
                      {"kFsc"_key, 275},   {"kFgn"_key, 2},    {"kFpx"_key, 29},
                      {"kFpy"_key, -57},   {"kFba"_key, 140},  {"kFdf"_key, 3},
                      {"kFds"_key, 44}};
    PostSurfUI tab;
    ASSERT_TRUE(tab.openArchive(Locations::bundleResourcesFolder() + "VirnTextureLibrary.zip", "3-Surface"));
    const QSignalSpy changed(&tab, &PostSurfUI::valueChanged);
    tab.toScreenFrom(preset);
    tab.fromScreenTo(back);
    EXPECT_EQ(back.entries, preset.entries);
    EXPECT_EQ(changed.count(), 0);

    tab.findChild<QRadioButton*>("faceTSimple")->click();
    tab.fromScreenTo(back);
    EXPECT_TRUE(back.get("kFap"_key, false));
    EXPECT_GT(changed.count(), 0);
}

// Also the text that a picture signature keeps for later, with its style, and a corner that it stands in.
TEST(SignatureTab, KeepsAPresetWithAFontThatIsNotInstalled) {
    for (const bool picture : {false, true}) {
        BasePreset preset, back;
        preset.entries = {{"kSap"_key, true},
                          {"kSOp"_key, 70},
                          {"kSFa"_key, "No Such Font"},
                          {"kSBo"_key, true},
                          {"kSIt"_key, false},
                          {"kSUl"_key, true},
                          {"kSpS"_key, 333},
                          {"kSSr"_key, 120},
                          {"kSAS"_key, picture ? 20 : 40},
                          {"kSAT"_key, picture ? 2 : 1},
                          {"kSTC"_key, "RGB(1/2/3)"},
                          {"kSGC"_key, "RGB(4/5/6)"},
                          {"kSTB"_key, "Zoë 2031"},
                          {"kSiG"_key, true},
                          {"kSGS"_key, 9},
                          {"kSUI"_key, picture},
                          {"kSIs"_key, 250},
                          {"kSIg"_key, true},
                          {"kSIF"_key, redMark()}};
        PostSignUI tab;
        const QSignalSpy changed(&tab, &PostSignUI::valueChanged);
        tab.toScreenFrom(preset);
        tab.fromScreenTo(back);
        EXPECT_EQ(back.entries, preset.entries) << picture;
        EXPECT_EQ(changed.count(), 0);
    }
}

// A slider moved by the keys or the wheel is never released, so it renders once it rests.
TEST(SignatureTab, TakesTheApplicationsLanguageAtOnceAndOnce) {
    struct Counting : PostSignUI {
        void Retranslate() override { ++times, PostSignUI::Retranslate(); }
        int times = 0;
    } tab;
    const auto* outline = tab.findChild<QLabel*>("signGlowText");
    ASSERT_TRUE(outline);
    NiraxApplication::running()->switchLanguage("de");
    EXPECT_EQ(outline->text(), "Kontur");
    // The toolkit's event reaches the application first, which passes it on to its windows.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.times, 1);
    NiraxApplication::running()->switchLanguage("en");
    EXPECT_EQ(outline->text(), "Outline");
}

// The post-effect panel, its frame and canvas tabs and their texture choosers follow the application's language signal
// at once, and the toolkit's events after it set no text again.
TEST(PostEffectPanel, ItsTabsAndChoosersTakeTheApplicationsLanguageAtOnceAndOnce) {
    PostArtUI panel;
    panel.show();
    struct Case {
        QObject* holder;
        const char* property;
        const char* german;
        const char* english;
    };
    std::vector<Case> cases = {
        {&panel, "windowTitle", "Dekoration", "Decoration"},
        {panel.findChild<QCheckBox*>("frameIsApply"), "text", "Rahmen", "Frame"},
        {panel.findChild<QCheckBox*>("faceIsApply"), "text", "Leinwand verwenden", "Use Canvas"}};
    for (QLabel* library : panel.findChildren<QLabel*>("labelLib"))
        cases.push_back({library, "text", "Bibliothek", "Library"});
    ASSERT_EQ(cases.size(), 6u) << "The canvas chooser and the frame's two";
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        ASSERT_TRUE(each.holder) << index;
        SCOPED_TRACE(std::to_string(index) + " " + each.english);
        const SwitchedText german = switchLanguage("de", each.holder, each.property);
        EXPECT_EQ(german.text.toStdString(), each.german);
        EXPECT_TRUE(german.setOnce);
        EXPECT_EQ(switchLanguage("en", each.holder, each.property).text.toStdString(), each.english);
    }
}

TEST(SignatureTab, AGlowSetByTheKeysRendersOnceTheSliderRests) {
    PostSignUI tab;
    tab.show();
    const QSignalSpy changed(&tab, &PostSignUI::valueChanged);
    auto* slider = tab.findChild<QSlider*>("signGlowSize");
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(tab.findChild<QSpinBox*>("signGlowBox")->value(), slider->value());
    EXPECT_TRUE(Nirax::Test::eventually([&] { return changed.count() == 1; }));
}

// A page of the glow is the toolkit's own, as long as the whole range: Page Up and Page Down go to its ends. Nor does
// the form choose how the family box, the picture and the placement share the room: their toolkit's policies do.
TEST(SignatureTab, TheGlowPagesToItsEndsAndTheLayoutKeepsTheToolkitsPolicies) {
    PostSignUI tab;
    tab.show();
    auto* slider = tab.findChild<QSlider*>("signGlowSize");
    auto* box = tab.findChild<QSpinBox*>("signGlowBox");
    for (const auto& [key, end] : {std::pair{Qt::Key_PageUp, 10}, {Qt::Key_PageDown, 0}}) {
        QTest::keyClick(slider, key);
        EXPECT_EQ(slider->value(), end) << key;
        EXPECT_EQ(box->value(), end) << key;
    }

    const NiraxComboBox combo;
    const QGroupBox group;
    const GUI::NiraxImage picture;
    const QFrame frame;
    const std::pair<const char*, const QWidget*> controls[] = {
        {"signFontFamily", &combo}, {"signBoxImage", &group}, {"signImage", &picture}, {"signLocalBox", &frame}};
    for (const auto& [name, fresh] : controls) {
        const QSizePolicy policy = tab.findChild<QWidget*>(name)->sizePolicy();
        EXPECT_EQ(policy.horizontalPolicy(), fresh->sizePolicy().horizontalPolicy()) << name;
        EXPECT_EQ(policy.verticalPolicy(), fresh->sizePolicy().verticalPolicy()) << name;
    }
}

TEST(SignatureTab, ButtonsAndGroupsLeadThroughThePositions) {
    PostSignUI tab;
    tab.show();
    const auto shown = [&] {
        PostSignOption option;
        tab.fromScreenTo(option);
        return option;
    };
    const auto walk = [&](std::initializer_list<std::pair<int, int>> buttonsAndCodes) {
        for (const auto& [button, code] : buttonsAndCodes) {
            QTest::mouseClick(tab.findChild<QToolButton*>(QString("btnMove_%1").arg(button)), Qt::LeftButton);
            EXPECT_EQ(shown().side + shown().align, code) << "button " << button;
        }
    };
    walk({{2, 12}, {4, 31}, {7, 32}, {6, 41}, {3, 42}, {3, 43}, {1, 31}, {8, 21}, {8, 23}, {5, 53}, {5, 53}, {9, 22}});

    const QSignalSpy changed(&tab, &PostSignUI::valueChanged);
    auto* imageGroup = tab.findChild<QGroupBox*>("signBoxImage");
    QTest::keyClick(imageGroup, Qt::Key_Space);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(tab.findChild<QGroupBox*>("signBoxText")->isChecked());
    EXPECT_FALSE(tab.findChild<QToolButton*>("btnMove_8")->isChecked());
    walk({{4, 33}, {1, 11}, {1, 11}, {6, 43}});

    QTest::keyClick(imageGroup, Qt::Key_Space);
    EXPECT_FALSE(shown().isApply);
    walk({{7, 21}});
    EXPECT_TRUE(shown().isApply && shown().isImage);
}

// The outline is on while its swatch holds a colour: an outline that is off shows no colour, or the next read would
// switch it on. And the mode that a shown signature had is the one that comes back after it was switched off.
TEST(SignatureTab, AShownSignatureKeepsItsOutlineOffAndComesBackInItsOwnMode) {
    PostSignUI tab;
    tab.show();
    PostSignOption option, shown;
    option.isApply = true;
    option.text.isOutline = false;
    option.text.outlineColor = Qt::white;
    tab.toScreenFrom(option);
    tab.fromScreenTo(shown);
    EXPECT_FALSE(shown.text.isOutline);

    option.isImage = true;
    tab.toScreenFrom(option);
    QTest::keyClick(tab.findChild<QGroupBox*>("signBoxImage"), Qt::Key_Space);
    tab.fromScreenTo(shown);
    ASSERT_FALSE(shown.isApply);
    QTest::mouseClick(tab.findChild<QToolButton*>("btnMove_7"), Qt::LeftButton);
    tab.fromScreenTo(shown);
    EXPECT_TRUE(shown.isApply && shown.isImage);
}

TEST(SignatureTab, ShowsTheGlowAsTheOptionHasItAndThePictureScaleBesideThePicture) {
    PostSignUI tab;
    tab.show();
    const struct {
        bool on, picture, outline;
        QColor color;
        bool enabled;
    } cases[] = {{true, false, true, Qt::red, true},
                 {true, false, true, Qt::transparent, true},
                 {true, false, false, Qt::red, false},
                 {true, true, true, Qt::red, false},
                 {false, false, true, Qt::red, false}};
    for (const auto& [on, picture, outline, color, enabled] : cases) {
        PostSignOption option;
        option.isApply = on;
        option.isImage = picture;
        option.text.isOutline = outline;
        option.text.outlineColor = color;
        tab.toScreenFrom(option);
        // Its own switch, apart from that of the group around it.
        EXPECT_EQ(!tab.findChild<QWidget*>("signGlowFrame")->testAttribute(Qt::WA_ForceDisabled), enabled)
            << on << picture << outline << color.alpha();
    }

    const QRect image = tab.findChild<QWidget*>("signImage")->geometry();
    const QRect scale = tab.findChild<QWidget*>("signImgScale")->geometry();
    EXPECT_LT(scale.top(), image.bottom());
    EXPECT_GE(scale.left(), image.right());
}

TEST(Tabs, OfferTheirHandlersAsSlotsAndTheirChoosersAreLow) {
    PostSignUI sign;
    PostSurfUI canvas;
    PostFrameUI frame;
    PostArtUI panel;
    const std::pair<const QObject*, std::vector<const char*>> cases[] = {
        {&panel, {"Retranslate()", "my_tabMoved()", "my_valueChanged()"}},
        {&sign,
         {"my_signApplyChanged()", "my_signFontChanged()", "my_signCommonChanged()", "my_signFontFamily_activated(int)",
          "my_btnMove_1_clicked(bool)", "my_btnMove_9_clicked(bool)"}},
        {&canvas, {"Retranslate()", "my_applyChanged()", "my_valueChanged()"}},
        {&frame,
         {"Retranslate()", "my_applyChanged()", "my_frameChanged()", "my_valueChanged()", "my_shiftChanged(QPointF)",
          "my_frameResetClicked()", "my_objectResetClicked()", "my_strokeResetClicked()", "my_vintageResetClicked()",
          "my_passeResetClicked()"}},
    };
    for (const auto& [panel, names] : cases)
        for (const char* slot : names)
            EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;

    for (const QWidget* chooser : {canvas.findChild<QWidget*>("faceTexture"), frame.findChild<QWidget*>("frameTexture"),
                                   frame.findChild<QWidget*>("objectTexture")})
        EXPECT_EQ(chooser->minimumHeight(), 100) << chooser->objectName().toStdString();
    EXPECT_EQ(frame.findChild<QLayout*>("horizontalFrameLayout")->spacing(), 0);
    EXPECT_TRUE(canvas.findChild<QVBoxLayout*>("_78"));
    // The form's least height of 50 under each tab, which never asks for less than its controls need.
    for (const char* tab : {"signPanel", "surfPanel", "framePanel"})
        EXPECT_GE(panel.findChild<QWidget*>(tab)->minimumSizeHint().height(), 50) << tab;
    const QWidget* outline = sign.findChild<QWidget*>("signGlowFrame");
    EXPECT_GE(outline->minimumSizeHint().height(),
              std::max(20, outline->findChild<QSpinBox*>()->minimumSizeHint().height()));
}

} // namespace
