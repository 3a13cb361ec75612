#include "base/Progress.h"
#include "gui/ContextUiEvent.h"
#include "gui/EvalProgressBar.h"
#include "gui/NiraxImage.h"
#include "gui/NiraxLight.h"
#include "gui/NiraxShift.h"
#include "support/Waiting.h"

#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using Nirax::Test::eventually;

namespace {

using namespace Nirax;
using Document::EvalProgressBar;
using Emissions = QList<QVariantList>;

TEST(NiraxLight, StaysInTheDiscIsLitFromItsPointAndReportsOnRelease) {
    GUI::NiraxLight light;
    light.resize(100, 100);
    QSignalSpy commits(&light, &GUI::NiraxLight::valueChanged);
    light.setValue({3, -4});
    light.setValue({qQNaN(), 0});
    EXPECT_EQ(light.value(), QPointF(0.6, -0.8));
    const QImage picture = light.grab().toImage();
    EXPECT_GT(qGray(picture.pixel(70, 25)), qGray(picture.pixel(30, 75)) + 100);

    QTest::mousePress(&light, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(light.value(), QPointF(0, 0));
    EXPECT_TRUE(commits.isEmpty());
    QTest::mouseRelease(&light, Qt::LeftButton, {}, {1, 50});
    EXPECT_EQ(commits, Emissions{{QPointF(-1, 0)}});
}

TEST(NiraxShift, ReportsMovesAndCommitsOnRelease) {
    GUI::NiraxShift shift;
    shift.resize(100, 100);
    QSignalSpy moves(&shift, &GUI::NiraxShift::shiftChanged);
    QSignalSpy commits(&shift, &GUI::NiraxShift::valueChanged);
    shift.setValue({2, -0.5});
    shift.setValue({1, -0.5});
    QTest::mouseClick(&shift, Qt::LeftButton, {}, {1, 99});
    QTest::keyClick(&shift, Qt::Key_Up);
    EXPECT_EQ(moves, (Emissions{{QPointF(1, -0.5)}, {QPointF(-1, 1)}, {QPointF(-1, 0.95)}}));
    EXPECT_EQ(commits, (Emissions{{QPointF(-1, 1)}, {QPointF(-1, 0.95)}}));
}

TEST(NiraxImage, TakesAChosenPictureAndKeepsItWhenAnotherFails) {
    GUI::NiraxImage picker;
    EXPECT_FALSE(QImage(picker.address().section("://", 1)).isNull());
    QSignalSpy changes(&picker, &GUI::NiraxImage::imageChanged);
    picker.setChooser([](QWidget*) { return "/red.png"; });
    picker.setLoader([](const QString& address) {
        QImage red(address == "osfile:///red.png" ? QSize(900, 900) : QSize(), QImage::Format_RGB32);
        red.fill(Qt::red);
        return red;
    });
    picker.resize(96, 96);
    QTest::mouseDClick(&picker, Qt::LeftButton);
    EXPECT_FALSE(picker.myClicked("osfile:///missing.png"));
    EXPECT_EQ(picker.address(), "osfile:///red.png");
    EXPECT_EQ(picker.grab().toImage().pixelColor(48, 48), Qt::red);
    EXPECT_EQ(changes.size(), 1);
}

TEST(ContextUiEvent, AnswersOnceForEachWayOfLeaving) {
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, bool> ways[] = {
        {Qt::Key_Escape, {}, false},
        {Qt::Key_Period, Qt::ControlModifier, false},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Period, {}, true}, // Not an answer: the hiding gives it.
    };
    GUI::ContextUiEvent filter;
    for (const auto& [key, modifiers, accepted] : ways) {
        QSignalSpy answers(&filter, &GUI::ContextUiEvent::accept);
        QWidget popup;
        filter.setClosed(false);
        popup.installEventFilter(&filter);
        popup.show();
        QTest::keyClick(&popup, key, modifiers);
        popup.hide();
        EXPECT_EQ(answers, Emissions{{accepted}}) << key;
    }
}

TEST(EvalProgressBar, FollowsItsRecordWhileVisible) {
    DataStorage::ProgressData progress;
    EvalProgressBar bar(&progress);
    const auto* shown = bar.findChild<QProgressBar*>();
    progress.setEstimate(4);
    progress.incStep();
    bar.show();
    EXPECT_EQ(shown->value(), 250);
    progress.incStep();
    EXPECT_TRUE(eventually([&] { return shown->value() == 500; }));
    bar.hide();
    progress.incStep();
    bar.show();
    EXPECT_EQ(shown->value(), 750);

    EXPECT_EQ(EvalProgressBar(nullptr).findChild<QProgressBar*>()->maximum(), 0);
}

TEST(EvalProgressBar, ButtonsFollowTheRoleAndExtrasComeAndGo) {
    EvalProgressBar bar(nullptr);
    bar.show();
    auto* cancel = bar.findChild<QPushButton*>("buttonCancel");
    auto* commit = bar.findChild<QPushButton*>("buttonCommit");
    QSignalSpy canceled(&bar, &EvalProgressBar::Canceled);
    QSignalSpy committed(&bar, &EvalProgressBar::Commited);
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(commit->isHidden());

    bar.setButtonRole(EvalProgressBar::StopButton);
    EXPECT_EQ(cancel->text(), "Stop");
    QTest::mouseClick(cancel, Qt::LeftButton);
    bar.buttonClick();
    bar.setButtonRole(EvalProgressBar::NoButton);
    bar.buttonClick();
    EXPECT_TRUE(cancel->isHidden());
    bar.showCommitBtn(true);
    QTest::mouseClick(commit, Qt::LeftButton);
    EXPECT_EQ(canceled.size(), 2);
    EXPECT_EQ(committed.size(), 1);

    QWidget* first = bar.insertExtraButton("first", "First", {});
    EXPECT_EQ(bar.layout()->indexOf(bar.insertToolButton("second", {})), 1);
    EXPECT_EQ(bar.layout()->indexOf(first), 2);
    EXPECT_TRUE(bar.removeExtraButton("first"));
    EXPECT_TRUE(first->isHidden());
    // Until it is deleted, the button keeps its name.
    EXPECT_EQ(bar.findChild<QWidget*>("first"), first);
    EXPECT_TRUE(bar.removeExtraButton("first"));
    // The form's own widgets and an empty name remove nothing: the form would be left with a deleted button.
    for (const char* name : {"progressBar", "buttonCommit", "buttonCancel", ""})
        EXPECT_FALSE(bar.removeExtraButton(name)) << name;
    const QPointer<QPushButton> kept(cancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kept);
    bar.setButtonRole(EvalProgressBar::StopButton);
    EXPECT_EQ(cancel->text(), "Stop");
}

} // namespace
