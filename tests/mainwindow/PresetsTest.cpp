#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "mainwindow/panels/VirnUI.h"
#include "mainwindow/presets/PresetFile.h"
#include "mainwindow/presets/PresetGallery.h"
#include "mainwindow/presets/PresetPanel.h"
#include "settings/AppSettings.h"
#include "style/StyleManager.h"
#include "support/Sandbox.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

TEST(PresetGallery, ANameTakesTwoLinesAndATipWhereItIsCut) {
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance("Leuchten");
    const auto cut = [&](const QString& text) { return metrics.elidedText(text, Qt::ElideRight, width); };
    const struct {
        QString name;
        QStringList lines;
        bool whole;
    } cases[] = {
        {"Neon", {"Neon"}, true},
        {"Sanftes Leuchten", {"Sanftes", "Leuchten"}, true},
        {"Sanftes  Leuchten ", {"Sanftes", "Leuchten"}, true},
        {"Sanftes Leuchten Leuchten", {"Sanftes", cut("Leuchten Leuchten")}, false},
        // A word wider than the cell, of a script that breaks lines only between words, is shortened, never cut
        // inside into two lines: it gets the tip.
        {"Leuchtenleuchten", {cut("Leuchtenleuchten")}, false},
        {"Leuchtenleuchten Neon", {cut("Leuchtenleuchten"), "Neon"}, false},
        {"Leuchtenleuchtenleuchten", {cut("Leuchtenleuchtenleuchten")}, false},
        {"Leuchtenx", {cut("Leuchtenx")}, false},
    };
    for (const auto& [name, lines, whole] : cases) {
        EXPECT_EQ(PresetGallery::nameLines(name, metrics, width), lines) << name.toStdString();
        EXPECT_EQ(PresetGallery::showsWhole(name, metrics, width), whole) << name.toStdString();
    }
    // Kana break where a line may end: a prolonged sound mark never begins one.
    const QString kana = QStringLiteral("シルバーワイヤー");
    EXPECT_EQ(PresetGallery::nameLines(kana, metrics, metrics.horizontalAdvance(kana.chopped(1))),
              (QStringList{kana.left(6), kana.mid(6)}));

    // A name shown whole has no tip, a cut one has.
    PresetGallery gallery;
    gallery.resize(300, 300);
    const QString longName = "Leuchtenleuchtenleuchtenleuchtenleuchten";
    for (const QString& name :
         QStringList{"Sanftes Leuchten", "Северное сияние", "Alambre de plata", "Aurore boréale"}) {
        gallery.clear();
        gallery.addItem(name);
        gallery.addItem(longName);
        gallery.show();
        ASSERT_TRUE(comesOnScreen(&gallery));
        const int cell = gallery.gridSize().width() - 8;
        EXPECT_EQ(PresetGallery::nameLines(name, gallery.fontMetrics(), cell).join(' '), name);
        const auto tipAt = [&](int row) {
            QToolTip::hideText();
            EXPECT_TRUE(eventually([] { return !QToolTip::isVisible(); }));
            const QRect rect = gallery.visualItemRect(gallery.item(row));
            QHelpEvent help(QEvent::ToolTip, rect.center(), gallery.viewport()->mapToGlobal(rect.center()));
            QApplication::sendEvent(gallery.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(tipAt(0), QString());
        EXPECT_EQ(tipAt(1), longName);
    }
}

BasePreset presetOf(const QString& name, int amount) {
    BasePreset preset(name, 0);
    preset.set("kAOA"_key, amount);
    return preset;
}

QStringList namesOf(const QList<BasePreset>& presets) {
    QStringList names;
    for (const BasePreset& preset : presets)
        names.append(preset.name);
    return names;
}

QString writeText(const QByteArray& text) {
    QFile file(scratchPath("text.virn"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    return file.fileName();
}

TEST(PresetFile, KeepsAnyKeyAndText) {
    BasePreset preset(QStringLiteral("Glühen <&\">"), 0);
    preset.entries = {{"kAOd"_key, 7}, {"kPTx"_key, " two\nlines; a=b <i> "}, {"1234"_key, ""}, {5, true}};
    QString error;
    ASSERT_TRUE(PresetFile::write(scratchPath("list.virn"), {preset, presetOf("B", 1)}, error));
    const auto read = PresetFile::read(scratchPath("list.virn"), error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(namesOf(*read), QStringList({preset.name, "B"}));
    EXPECT_EQ(read->first().entries, preset.entries);
    EXPECT_FALSE(PresetFile::write(scratchPath("absent/list.virn"), {preset}, error));
}

TEST(PresetFile, RefusesABrokenFileWhole) {
    const QByteArray good = "<presets><preset name='Good'/>";
    const QByteArray texts[] = {
        "",
        "<other><preset name='A'/></other>",
        "<presets/>",
        good,
        good + "</presets><more/>",
        good + "<preset/></presets>",
        good + "<preset name='a{;}b'/></presets>",
        good + "<preset name='A'><value key='toolong'>1</value></preset></presets>",
        good + "<preset name='A'><value key='kAOA'>{=}</value></preset></presets>",
        good + QByteArray("<preset name='A'/>").repeated(500) + "</presets>",
        "<!DOCTYPE presets [<!ENTITY a 'b'>]>" + good + "</presets>",
    };
    for (const QByteArray& text : texts) {
        QString error;
        EXPECT_FALSE(PresetFile::read(writeText(text), error)) << text.constData();
        EXPECT_FALSE(error.isEmpty()) << text.constData();
    }

    // UTF-7 and UTF-16 can spell half of a surrogate pair, which the presets could then never be exported with.
    char16_t inUtf16[] = u"\xfeff<presets><preset name='A'><value key='kAOA'>\xdb9e</value></preset></presets>";
    const QByteArray halves[] = {
        R"(<?xml version="1.0" encoding="UTF7"?><presets><preset name=";"><value key="jACv">+25/</value></preset>)"
        "</presets>",
        R"(<?xml version="1.0" encoding="UTF-7"?><presets><preset name="+2J4-"/></presets>)",
        QByteArray(reinterpret_cast<const char*>(inUtf16), sizeof inUtf16 - sizeof(char16_t)),
        [] {
            QFile found(sourcePath("fuzz/samples/presets/lone-surrogate.virn"));
            return found.open(QIODevice::ReadOnly) ? found.readAll() : QByteArray();
        }(),
    };
    for (const QByteArray& text : halves) {
        QString error;
        EXPECT_FALSE(PresetFile::read(writeText(text), error)) << text.toHex().constData();
        EXPECT_TRUE(error.contains("broken character")) << error.toStdString();
    }
}

TEST(PresetStore, KeepsOwnPresetsAndProtectsTheBuiltInOnes) {
    applicationSettings().clear();
    PresetStore store;
    const QStringList builtIn = namesOf(store.presets());
    for (const char* name : {"", "neon", "a{;}b", "a{=}b"})
        EXPECT_FALSE(store.save(presetOf(name, 1))) << name;
    store.remove(0);

    EXPECT_TRUE(store.save(presetOf("Mine, too", 1)) && store.save(presetOf("mine, too", 2)));
    const QList<BasePreset> imported{store.presets()[1], presetOf("Neon", 3), presetOf("Mine, too", 4)};
    EXPECT_EQ(store.merge(imported), 2);
    EXPECT_EQ(store.merge(imported), 0);

    const PresetStore later;
    EXPECT_EQ(namesOf(later.presets()), builtIn + QStringList({"mine, too", "Neon 2", "Mine, too 2"}));
    EXPECT_EQ(later.ownPresets().first().get("kAOA"_key, 0), 2);
    store.reset();
    EXPECT_EQ(namesOf(PresetStore().presets()), builtIn);
}

TEST(PresetStore, BuiltInValuesAreKnownAndInRange) {
    const PresetStore store;
    for (const BasePreset& preset : store.presets()) {
        VirnOption option;
        BasePreset rewritten;
        VirnUI::fromPresetTo(preset, option);
        virnOptionFields.writePreset(option, rewritten);
        for (const auto& entry : preset.entries)
            EXPECT_TRUE(rewritten.entries.contains(entry)) << preset.name.toStdString() << unpackCode(entry.key);
    }
}

class Presets : public WindowFixture {
protected:
    PresetPanel& panel() const { return *window->findChild<PresetPanel*>(); }
    QListWidget& gallery() const { return *find<QListWidget>("gallery"); }
    int amount() const { return window->currentSettings().get("kAOA"_key, -1); }

    QString selected() const {
        const QListWidgetItem* item = gallery().selectedItems().value(0);
        return item ? item->text() : QString();
    }

    void choose(const QString& name) const {
        const QListWidgetItem* item = gallery().item(panel().store().indexOf(name));
        gallery().scrollToItem(item);
        QTest::mouseClick(gallery().viewport(), Qt::LeftButton, {}, gallery().visualItemRect(item).center());
    }

    void expectName(const QString& name) {
        expectDialog([=](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue(name);
            dialog.accept();
        });
    }

    QList<QImage> finishedThumbnails() const {
        QList<QImage> images;
        EXPECT_TRUE(eventually([&] {
            images.clear();
            for (int row = 0; row < gallery().count(); ++row)
                images.append(gallery().item(row)->data(Qt::DecorationRole).value<QImage>());
            return !images.contains(QImage());
        }));
        return images;
    }
};

TEST_F(Presets, AreChosenSavedExportedDeletedAndImported) {
    choose("Neon");
    const int neonAmount = amount();
    EXPECT_NE(neonAmount, VirnOption().amount1);
    enter("fractAmount_1", 33);
    EXPECT_EQ(selected(), "");

    expectName("a{;}b");
    expectMessage("cannot contain");
    expectName("Mine");
    click("btnSave", &panel());
    restart();
    EXPECT_EQ(selected(), "Mine");
    enter("fractAmount_1", 44);
    choose("Mine");
    EXPECT_EQ(amount(), 33);

    expectFileDialog(scratchPath("mine"));
    click("btnExport", &panel());
    expectMessage("Delete the preset \"Mine\"", QMessageBox::Yes);
    click("btnDelete", &panel());
    expectFileDialog(writeText("<presets><preset name='Good'/><preset"));
    expectMessage("cannot be imported");
    click("btnImport", &panel());
    EXPECT_TRUE(panel().store().ownPresets().isEmpty());
    EXPECT_EQ(amount(), 33);

    choose("Neon");
    EXPECT_EQ(amount(), neonAmount);
    expectFileDialog(scratchPath("mine.virn"));
    click("btnImport", &panel());
    choose("Mine");
    EXPECT_EQ(amount(), 33);
}

// In the panel as the window lays it out, each built-in name of each language shows whole, or shortened with an
// ellipsis and the whole name as its tip: never cut inside a word onto two lines.
TEST_F(Presets, EveryBuiltInNameShowsWholeOrShortenedWithItsTipInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "ru", "jp"}) {
        NiraxApplication::running()->switchLanguage(language);
        QApplication::processEvents();
        QListWidget& list = gallery();
        for (int row = 0; row < list.count(); ++row) {
            const QString name = list.item(row)->text();
            const QRect cell = list.visualItemRect(list.item(row));
            const int width = cell.width() - 2 * Style::scaled(4);
            if (PresetGallery::showsWhole(name, list.fontMetrics(), width))
                continue;
            SCOPED_TRACE(testing::Message() << language << ": " << name.toStdString() << " in " << width << " pixels");
            EXPECT_TRUE(PresetGallery::nameLines(name, list.fontMetrics(), width).join(' ').contains(u'\u2026'));
            QToolTip::hideText();
            list.scrollToItem(list.item(row));
            const QRect shown = list.visualItemRect(list.item(row));
            QHelpEvent help(QEvent::ToolTip, shown.center(), list.viewport()->mapToGlobal(shown.center()));
            QApplication::sendEvent(list.viewport(), &help);
            EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text() == name);
        }
    }
    QToolTip::hideText();
    NiraxApplication::running()->switchLanguage("en");
}

TEST_F(Presets, ThumbnailsDifferAndFollowThePicture) {
    open(writeFile(testPicture({900, 600}), "wide.png"));
    open(writeFile(testPicture({200, 400}), "tall.png"));
    const QList<QImage> thumbnails = finishedThumbnails();
    for (const QImage& thumbnail : thumbnails) {
        EXPECT_EQ(thumbnail.height(), 2 * thumbnail.width());
        EXPECT_EQ(thumbnails.count(thumbnail), 1);
    }

    expectName("Mine");
    click("btnSave", &panel());
    EXPECT_EQ(finishedThumbnails().last(), thumbnails.first());
    choose("Neon");
    expectName("Mine");
    expectMessage("Replace it?", QMessageBox::Yes);
    click("btnSave", &panel());
    EXPECT_EQ(finishedThumbnails().last(), thumbnails[panel().store().indexOf("Neon")]);
}

TEST_F(Presets, KeepAFrameFromTheLibraryAndShowItInTheirThumbnail) {
    open(writeFile(testPicture({200, 150}), "picture.png"));
    auto* frameSwitch = find<QAbstractButton>("frameIsApply");
    frameSwitch->click();
    expectName("Framed");
    click("btnSave", &panel());
    EXPECT_NE(finishedThumbnails().last(), finishedThumbnails().first());

    choose("Neon");
    EXPECT_FALSE(frameSwitch->isChecked());
    choose("Framed");
    EXPECT_TRUE(frameSwitch->isChecked());
}

} // namespace
} // namespace Nirax::Test
