// Every adjustment panel, made in English and then switched to each language: no English left, no raw key, no
// cut-off text and no accelerator used twice, at 100 % and at 200 %.
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/Presets.h"
#include "document/adjustments/ToneAdjustments.h"
#include "support/English.h"
#include "support/TextInspection.h"

#include "PanelFixture.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace Test;

class AdjustmentPanelLanguages : public testing::TestWithParam<const char*> {};

TEST_P(AdjustmentPanelLanguages, EveryPanelIsTranslatedAndFits) {
    Nirax::Test::installEnglish();
    // The presets that other tests saved carry the names that their users gave them, which stay as they are.
    const auto forget = [](auto store) {
        QStringList names;
        for (const auto& [name, preset] : store->presets())
            names.append(name);
        for (const QString& name : names)
            store->Remove(name);
    };
    forget(LevelsPresets::Acquire());
    forget(CurvesPresets::Acquire());
    const std::unique_ptr<Nirax::Test::TextRules> rules = Nirax::Test::textRules(GetParam());
    ASSERT_TRUE(rules) << "There are no catalogue sources for " << GetParam();
    QString failure;
    const auto translators = Nirax::Test::languageCatalogues(GetParam(), failure);
    ASSERT_FALSE(translators.empty()) << failure.toStdString();

    const std::pair<const char*, std::function<Adjustment*()>> kinds[] = {
        {"levels", [] { return new Adjustment_Levels; }},
        {"curves", [] { return new Adjustment_Curves; }},
        {"threshold", [] { return new Adjustment_Threshold; }},
        {"brightness", [] { return new Adjustment_BrightnessContrast; }},
        {"posterize", [] { return new Adjustment_Posterize; }},
        {"hue", [] { return new Adjustment_HueSaturation; }},
    };
    Nirax::Test::TextInspection inspection(*rules);
    for (const auto& [name, make] : kinds) {
        WorkSpace workspace;
        install(workspace, documentWith(make()));
        const auto panel = openPanel<AdjustmentPanel>(workspace);
        panel->show();
        for (const auto& translator : translators)
            QCoreApplication::installTranslator(translator.get());
        QApplication::processEvents(); // the panels take the new texts
        for (const int scale : {1, 2}) {
            Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), scale);
            panel->resize(panel->sizeHint());
            inspection.inspect(panel.get(), QStringLiteral("%1 at %2").arg(name).arg(scale * 100));
        }
        for (const auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        panel->accept(false);
    }
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
    EXPECT_TRUE(inspection.faults().isEmpty()) << inspection.faults().size() << " faults:\n"
                                               << inspection.faults().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, AdjustmentPanelLanguages,
                         testing::Values(Nirax::Test::pseudoLanguage, "de", "fr", "es", "it", "pt", "jp", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace Nirax::Document
