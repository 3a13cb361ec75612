// Lays out every control in each theme and scale. With VIRN_SHEETS naming a folder, the sheets are saved there.
#include "gui/ColorButton.h"
#include "gui/EvalProgressBar.h"
#include "gui/NiraxComboBox.h"
#include "gui/NiraxImage.h"
#include "gui/NiraxLight.h"
#include "gui/NiraxParam.h"
#include "gui/NiraxShift.h"
#include "gui/NiraxSlider.h"
#include "gui/NiraxStyledPushBTab.h"
#include "gui/Param.h"
#include "gui/PowerParam.h"
#include "gui/RollupHeaderWidget.h"
#include "style/Icons.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"

#include <QTest>
#include <QtWidgets>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using Style::StyleManager;

template <class Widget, class... Arguments>
Widget* add(QLayout* layout, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    layout->addWidget(widget);
    return widget;
}

template <class Layout>
Layout* nest(QBoxLayout* outer) {
    auto* inner = new Layout;
    outer->addLayout(inner);
    return inner;
}

NiraxParam* addRow(QLayout* layout, const char* caption, int minimum, int maximum, int value) {
    auto* row = add<NiraxParam>(layout);
    row->setText(caption);
    row->setRange(minimum, maximum);
    row->setIntValue(value);
    return row;
}

void addIcons(QBoxLayout* sheet) {
    auto* grid = nest<QGridLayout>(sheet);
    grid->setSpacing(2);
    QStringList names;
    for (QDirIterator files(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << QDir(":/icons").relativeFilePath(files.next()).chopped(4);
    names.sort();
    for (int index = 0; index < names.size(); ++index) {
        auto* button = new QToolButton;
        Style::setStyleIcon(button, qPrintable(names[index]), Style::niraxShapeToolType);
        button->setCheckable(true);
        button->setChecked(names[index] == "hand");
        button->setEnabled(names[index] != "redo");
        button->setIconSize(button->iconSize().boundedTo({24, 24}));
        grid->addWidget(button, index / 24, index % 24);
    }
}

void addRows(QBoxLayout* column) {
    auto* tabs = add<QTabWidget>(column);
    tabs->setTabShape(QTabWidget::Triangular);
    Style::setNiraxShape(tabs, Style::niraxShapeBorderOver);
    tabs->addTab(new QWidget, "Effect");
    tabs->addTab(new QWidget, "Adjustment");
    auto* page = new QVBoxLayout(tabs->widget(0));
    page->setSpacing(2);
    page->setContentsMargins(2, 4, 2, 0);
    addRow(page, "Detail", 0, 100, 62);
    addRow(page, "Brightness", -100, 100, -100);
    addRow(page, "Disabled", 0, 100, 40)->setEnabled(false);

    auto* group = add<QGroupBox>(page, "Boost");
    group->setFlat(true);
    group->setStyleSheet("QGroupBox { font-weight: bold; }\nQGroupBox * { font-weight: normal; }");
    auto* inner = new QVBoxLayout(group);
    inner->setSpacing(2);
    inner->setContentsMargins(0, 2, 0, 0);
    addRow(inner, "Extra Glow Intensity", -180, 180, 70);
    auto* size = add<PowerParam>(inner);
    size->setText("Scale");
    size->setRange(10, 400, 100);
    size->setSuffix("%");
    size->setValue(100);
    auto* hue = add<GUI::Param>(inner);
    hue->setText("Warmth");
    hue->set2Colors(QColor(60, 130, 255), QColor(255, 170, 40));
    hue->setValue(30);
    add<QCheckBox>(inner, "Extra Inversion")->setChecked(true);
    page->addStretch();
}

void addInputs(QBoxLayout* column) {
    auto* buttons = nest<QHBoxLayout>(column);
    add<QPushButton>(buttons, Style::iconByPrefix("run"), "Run")->setDefault(true);
    add<QPushButton>(buttons, "Cancel");
    add<QPushButton>(buttons, "Default")->setEnabled(false);
    auto* choices = nest<QHBoxLayout>(column);
    add<QCheckBox>(choices, "Colorize");
    add<QRadioButton>(choices, "Fit")->setChecked(true);
    add<QRadioButton>(choices, "100%");
    auto* fields = nest<QHBoxLayout>(column);
    Style::FillThemeCombo(add<NiraxComboBox>(fields));
    auto* editable = add<NiraxComboBox>(fields);
    Style::FillUIScaleCombo(editable);
    editable->setEditable(true);
    add<QDoubleSpinBox>(fields)->setValue(12.5);
    add<QLineEdit>(column)->setPlaceholderText("Preset name");

    auto* group = add<QGroupBox>(column, "Pickers");
    group->setCheckable(true);
    auto* pickers = new QHBoxLayout(group);
    auto* light = add<GUI::NiraxLight>(pickers);
    light->setMinimumSize(90, 90);
    light->setValue({-0.45, -0.5});
    add<GUI::NiraxShift>(pickers)->setValue({0.5, -0.3});
    add<GUI::NiraxImage>(pickers);

    auto* swatches = nest<QHBoxLayout>(column);
    for (const QColor& color : {QColor(255, 140, 40), QColor(40, 200, 160, 128), QColor(0, 0, 0, 0)})
        add<colorButton>(swatches)->SetButtonColor(color);
    auto* zoom = add<NiraxSlider>(swatches);
    zoom->setTickPosition(QSlider::TicksAbove);
    zoom->setValue(50);
    add<QProgressBar>(column)->setValue(40);
    add<Document::EvalProgressBar>(column, nullptr)->show();
    column->addStretch();
}

void addViews(QBoxLayout* column) {
    auto* tabs = nest<QHBoxLayout>(column);
    add<NiraxStyledPushBTab>(tabs)->setText("Before");
    auto* after = add<NiraxStyledPushBTab>(tabs);
    after->setText("After");
    after->setChecked(true);
    tabs->addStretch();
    auto* title = new QHBoxLayout(add<GUI::RollupHeaderWidget>(column));
    title->setContentsMargins(10, 0, 10, 0);
    add<QLabel>(title, "Presets");

    auto* tree = add<QTreeWidget>(column);
    tree->setHeaderLabels({"Name", "Size"});
    tree->setFixedHeight(120);
    tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < 9; ++row)
        new QTreeWidgetItem(new QTreeWidgetItem(tree, {"Soft glow", "12 kB"}), {"Variant"});
    tree->setCurrentItem(tree->topLevelItem(1));

    auto* menu = add<QMenu>(column);
    menu->setWindowFlags(Qt::Widget);
    menu->addAction(Style::iconByPrefix("open"), "&Open...")->setShortcut(QKeySequence::Open);
    menu->setActiveAction(menu->addAction(Style::iconByPrefix("save"), "&Save..."));
    menu->addMenu("Recent Files");
    menu->addSeparator();
    QAction* hints = menu->addAction("Show Hints");
    hints->setCheckable(true);
    hints->setChecked(true);
    menu->addAction(Style::iconByPrefix("undo"), "Undo")->setEnabled(false);
    menu->show();
    column->addStretch();
}

void expectNothingClipped(const QWidget& sheet) {
    for (const QWidget* widget : sheet.findChildren<QWidget*>()) {
        if (!widget->isVisible()
            || !(qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget)
                 || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QCheckBox*>(widget)))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const QString text = widget->property("text").toString();
        EXPECT_EQ(widget->font().pointSizeF(), QApplication::font().pointSizeF()) << qPrintable(text);
        EXPECT_EQ(widget->palette().window(), QApplication::palette(widget).window()) << qPrintable(text);
        EXPECT_GE(widget->height(), metrics.height()) << qPrintable(text);
        EXPECT_GE(widget->width(), metrics.horizontalAdvance(text)) << qPrintable(text);
    }
}

TEST(Sheet, FollowsEveryThemeAndScaleWithoutClippingText) {
    StyleManager::applyStyle(StyleManager::createStyle(Style::defaultStyleName), 1);
    QWidget sheet;
    auto* layout = new QVBoxLayout(&sheet);
    addIcons(layout);
    auto* columns = nest<QHBoxLayout>(layout);
    columns->setSpacing(20);
    for (const auto fill : {addRows, addInputs, addViews})
        fill(nest<QVBoxLayout>(columns));
    sheet.show();

    std::map<int, QSize> sizes;
    for (const char* name : {Style::oldStyleName, Style::defaultStyleName, Style::darkStyleName}) {
        for (const int scale : {2, 1}) {
            SCOPED_TRACE(testing::Message() << name << " at " << scale);
            StyleManager::applyStyle(StyleManager::createStyle(name), scale);
            QTest::qWait(0);
            sheet.resize(sheet.sizeHint());
            const QPixmap picture = sheet.grab();
            expectNothingClipped(sheet);
            if (name != Style::oldStyleName) {
                EXPECT_EQ(sizes.try_emplace(scale, sheet.size()).first->second, sheet.size());
            }
            if (const QString folder = qEnvironmentVariable("VIRN_SHEETS"); !folder.isEmpty())
                picture.save(QString("%1/%2-%3.png").arg(folder, name).arg(scale * 100));
        }
    }
    EXPECT_NEAR(sizes[2].height(), 2 * sizes[1].height(), 0.05 * sizes[2].height());
}

} // namespace
