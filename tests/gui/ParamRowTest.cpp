#include "gui/NiraxParam.h"
#include "gui/NiraxSlider.h"
#include "gui/Param.h"
#include "gui/ParamDbl.h"
#include "gui/PowerParam.h"
#include "style/StyleManager.h"
#include "support/Waiting.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using Nirax::Test::comesOnScreen;
using Nirax::Test::eventually;
using Nirax::Test::patienceMs;

namespace {

using namespace Nirax;
using GUI::ParamRow;
using Values = QList<int>;

void show(QWidget& row) {
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
    row.resize(300, row.sizeHint().height());
    row.show();
    ASSERT_TRUE(comesOnScreen(&row));
}

QPoint along(const QWidget* slider, double share) {
    return {int(share * (slider->width() - 1)), slider->height() / 2};
}

void dragToEnd(const ParamRow& row) {
    QTest::mousePress(row.slider(), Qt::LeftButton, {}, along(row.slider(), 0.3));
    QTest::mouseMove(row.slider(), along(row.slider(), 1));
}

void release(const ParamRow& row) {
    QTest::mouseRelease(row.slider(), Qt::LeftButton, {}, along(row.slider(), 1));
}

void turnWheel(QWidget* widget) {
    QWheelEvent event({5, 5}, {5, 5}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

bool anyTimerRuns(const ParamRow& row) {
    const QList<QTimer*> timers = row.findChildren<QTimer*>();
    return std::ranges::any_of(timers, &QTimer::isActive);
}

// One of the three rows, from 0 to 200 and at 20, and the values that it has committed.
struct Front {
    std::unique_ptr<ParamRow> row;
    std::function<void(int)> set;
    Values commits;
};

template <class Row, class... Range>
std::unique_ptr<Front> makeFront(void (Row::*commit)(int), void (Row::*set)(int), Range... range) {
    auto front = std::make_unique<Front>();
    auto* row = new Row;
    front->row.reset(row);
    front->set = std::bind_front(set, row);
    QObject::connect(row, commit, [commits = &front->commits](int value) { *commits << value; });
    row->setRange(0, 200, range...);
    front->set(20);
    return front;
}

std::unique_ptr<Front> makeFront(int kind) {
    if (kind == 0)
        return makeFront<NiraxParam>(&NiraxParam::valueChanged, &NiraxParam::setIntValue);
    if (kind == 1)
        return makeFront(&PowerParam::valueChanged, &PowerParam::setValue, 50);
    return makeFront(&GUI::Param::finalizedValue, &GUI::Param::setValue);
}

struct Gesture {
    const char* name;
    void (*perform)(Front&);
    Values atOnce;
    Values afterPause;
};

const Gesture gestures[] = {
    {"set from code", [](Front& front) { front.set(999); }, {}, {}},
    {"drag and hold", [](Front& front) { dragToEnd(*front.row); }, {}, {}},
    {"drag and release", [](Front& front) { dragToEnd(*front.row), release(*front.row); }, {200}, {200}},
    {"wheel on the slider",
     [](Front& front) { turnWheel(front.row->slider()), turnWheel(front.row->slider()); },
     {},
     {26}},
    {"wheel on the box", [](Front& front) { turnWheel(front.row->spinBox()); }, {}, {21}},
    {"key on the slider", [](Front& front) { QTest::keyClick(front.row->slider(), Qt::Key_Left); }, {}, {19}},
    {"key on the box", [](Front& front) { QTest::keyClick(front.row->spinBox(), Qt::Key_PageUp); }, {}, {30}},
    {"key overtaken by code",
     [](Front& front) { QTest::keyClick(front.row->slider(), Qt::Key_Left), front.set(7); },
     {},
     {}},
    {"arrow",
     [](Front& front) {
         QSpinBox* box = front.row->spinBox();
         QTest::mouseClick(box, Qt::LeftButton, {}, {box->width() - 6, 5});
     },
     {21},
     {21}},
    {"typing and Return",
     [](Front& front) {
         front.row->spinBox()->selectAll();
         QTest::keyClicks(front.row->spinBox(), "135\r");
     },
     {135},
     {135}},
};

TEST(ParamRows, CommitOnceWhenTheUserHasFinished) {
    for (const Gesture& gesture : gestures) {
        for (int kind = 0; kind < 3; ++kind) {
            const auto front = makeFront(kind);
            SCOPED_TRACE(testing::Message() << front->row->metaObject()->className() << ": " << gesture.name);
            show(*front->row);
            gesture.perform(*front);
            EXPECT_EQ(front->commits, gesture.atOnce);
            EXPECT_TRUE(eventually([&] { return !anyTimerRuns(*front->row); }));
            EXPECT_EQ(front->commits, gesture.afterPause);
            if (front->row->slider()->isSliderDown())
                release(*front->row);
        }
    }
}

TEST(NiraxParam, CommitsThreeSignalsInOrderRoundedToTheStepAndNotTwice) {
    NiraxParam row;
    row.setRange(200, 1000, 0.2, 1.0);
    row.setSteps(50);
    show(row);
    QStringList heard;
    QObject::connect(&row, qOverload<double>(&NiraxParam::valueChanged),
                     [&](double v) { heard << QString::number(v); });
    QObject::connect(&row, qOverload<int>(&NiraxParam::valueChanged),
                     [&](int v) { heard << "#" + QString::number(v); });
    QObject::connect(&row, qOverload<const QString&>(&NiraxParam::valueChanged), [&](const QString& v) { heard << v; });

    for (const char* typed : {"630\r", "660\r"}) {
        row.spinBox()->selectAll();
        QTest::keyClicks(row.spinBox(), typed);
        EXPECT_EQ(row.slider()->value(), 650);
    }
    QSignalSpy moves(&row, &NiraxParam::sliderChanged);
    row.setDoubleValue(0.4);
    row.setIntValue(400);
    EXPECT_EQ(heard, QStringList({"0.65", "#650", "650"}));
    EXPECT_EQ(moves, QList<QVariantList>{{400}});
}

// A value is committed rounded to the step: a page of the slider shorter than a step would be rounded back.
TEST(NiraxParam, APageKeyOnTheSliderMovesAtLeastOneStep) {
    NiraxParam row;
    row.setRange(200, 1000, 0.2, 1.0);
    row.setSteps(50);
    row.setIntValue(600);
    show(row);
    QSignalSpy commits(&row, qOverload<int>(&NiraxParam::valueChanged));
    QTest::keyClick(row.slider(), Qt::Key_PageUp);
    EXPECT_TRUE(eventually([&] { return !commits.isEmpty(); }));
    EXPECT_EQ(row.intValue(), 650);
}

TEST(NiraxParam, RepeatTimeCommitsWhileTheSliderIsHeld) {
    for (const int repeatTime : {1, 30}) {
        NiraxParam row;
        row.setRepeatTime(repeatTime);
        show(row);
        QSignalSpy commits(&row, qOverload<int>(&NiraxParam::valueChanged));
        dragToEnd(row);
        EXPECT_EQ(commits.size(), repeatTime == 1 ? 2 : 0);
        EXPECT_TRUE(eventually([&] { return !commits.isEmpty() && commits.last() == QVariantList{100}; }));
        release(row);
        EXPECT_EQ(commits.size(), repeatTime == 1 ? 2 : 1);
    }
}

TEST(PowerParam, HasItsKneeInTheMiddleAndKeepsValuesBetweenSliderSteps) {
    PowerParam row;
    row.setRange(1, 1000, 100);
    row.setValue(100);
    EXPECT_EQ(2 * row.slider()->value(), row.slider()->minimum() + row.slider()->maximum());
    row.setValue(503);
    EXPECT_EQ(row.intValue(), 503);
}

TEST(Param, ReportsEveryChangeAndSettledValuesOnce) {
    GUI::Param row;
    row.setUsedDefferedValueChanged(true);
    show(row);
    QSignalSpy changes(&row, &GUI::Param::valueChanged);
    QSignalSpy settled(&row, &GUI::Param::defferedValueChanged);

    row.setValue(10);
    dragToEnd(row);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_TRUE(settled.isEmpty());
    EXPECT_TRUE(settled.wait(patienceMs));
    release(row);
    QTest::keyClick(row.spinBox(), Qt::Key_Down);
    EXPECT_EQ(settled, (QList<QVariantList>{{100}, {99}}));
}

TEST(ParamDbl, CountsInStepsOfItsLastDecimalAndReportsFinishedValues) {
    GUI::ParamDbl row;
    row.setPrecision(1);
    row.setRange(-200.0, 200.0);
    row.setValue(20);
    show(row);
    QList<double> reported;
    QObject::connect(&row, &GUI::ParamDbl::finalizedValue, [&reported](double value) { reported << value; });

    row.spinBox()->selectAll();
    QTest::keyClicks(row.spinBox(), "-12.55\r"); // the second decimal is refused as it is typed
    EXPECT_EQ(reported, QList<double>{-12.5});
    EXPECT_EQ(row.spinBox()->text(), "-12.5");
    QTest::keyClick(row.spinBox(), Qt::Key_Up);
    EXPECT_TRUE(eventually([&] { return !anyTimerRuns(row); }));
    EXPECT_EQ(reported, (QList<double>{-12.5, -12.4}));
    dragToEnd(row);
    release(row);
    EXPECT_EQ(reported.back(), 200.0);

    // From code: rounded to the precision, kept in the range, and not reported.
    const int before = int(reported.size());
    const struct {
        double set;
        double shown;
        const char* text;
    } cases[] = {{3.14159, 3.1, "3.1"}, {999, 200, "200.0"}, {-1e300, -200, "-200.0"}, {NAN, -200, "-200.0"}};
    for (const auto& c : cases) {
        row.setValue(c.set);
        EXPECT_DOUBLE_EQ(row.value(), c.shown) << c.set;
        EXPECT_EQ(row.spinBox()->text(), c.text) << c.set;
    }
    row.setValue(7.5);
    row.setPrecision(2);
    EXPECT_DOUBLE_EQ(row.value(), 7.5);
    EXPECT_EQ(row.spinBox()->text(), "7.50");
    EXPECT_EQ(row.maximum(), 20000);
    EXPECT_EQ(int(reported.size()), before);
}

} // namespace
