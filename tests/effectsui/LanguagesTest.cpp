// The panel of every layer effect and the blending panel, made in English and then switched to each language: no
// English left, no raw key, no cut-off text and no accelerator used twice, at 100 % and at 200 %.
#include "document/Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/LayerEffects.h"
#include "document/WorkSpace.h"
#include "effectsui/EffectPanels.h"
#include "style/StyleManager.h"
#include "support/English.h"
#include "support/TextInspection.h"

#include <QtTest>
#include <QtWidgets>
#include <gtest/gtest.h>

#include <memory>

namespace Nirax::Document {
namespace {

class EffectPanelLanguages : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        Nirax::Test::installEnglish();
        InstallEffectPanels();
    }

    /// A workspace whose only layer holds one effect of each type that has a panel.
    void SetUp() override {
        workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({64, 64})), "languages", true);
        workspace.BeginTransaction("Add", {}, BusyCommand);
        for (const EffectPanelType& row : EffectPanelTypes())
            ASSERT_GE(workspace.AddLayerEffect(1, CreateLayerEffect(int(row.type)), -1), 0);
        workspace.Commit();
    }

    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> openPanels() {
        std::vector<std::pair<QString, std::unique_ptr<QWidget>>> panels;
        const Layer* layer = workspace.Document()->GetLayer(1).get();
        contexts.resize(layer->GetEffects().size());
        for (std::size_t index = 0; index < layer->GetEffects().size(); ++index) {
            const LayerEffect& effect = *layer->GetEffects()[index];
            contexts[index] = {layer, int(index)};
            std::unique_ptr<QWidget> panel(effect.MakePropertyUI(&contexts[index]));
            if (!panel)
                continue;
            QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace));
            panels.emplace_back(LayerEffect::TypeText(int(effect.GetLayerEffectType())), std::move(panel));
        }
        std::unique_ptr<QWidget> blending(LayerCombiner().MakePropertyUI(layer));
        QMetaObject::invokeMethod(blending.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace));
        panels.emplace_back("blending", std::move(blending));
        return panels;
    }

    WorkSpace workspace;
    std::vector<LayerEffect::DataPointers> contexts;
};

TEST_P(EffectPanelLanguages, EveryPanelIsTranslatedAndFits) {
    const std::unique_ptr<Nirax::Test::TextRules> rules = Nirax::Test::textRules(GetParam());
    ASSERT_TRUE(rules) << "There are no catalogue sources for " << GetParam();
    QString failure;
    const auto translators = Nirax::Test::languageCatalogues(GetParam(), failure);
    ASSERT_FALSE(translators.empty()) << failure.toStdString();

    auto panels = openPanels();
    ASSERT_GT(panels.size(), 8U);
    for (auto& [name, panel] : panels)
        panel->show();
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    QApplication::processEvents(); // the panels take the new texts
    Nirax::Test::TextInspection inspection(*rules);
    for (const int scale : {1, 2}) {
        Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), scale);
        for (auto& [name, panel] : panels) {
            panel->resize(panel->sizeHint());
            inspection.inspect(panel.get(), QStringLiteral("%1 at %2").arg(name).arg(scale * 100));
        }
    }
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    for (auto& [name, panel] : panels)
        QMetaObject::invokeMethod(panel.get(), "accept", Q_ARG(bool, false));
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
    EXPECT_TRUE(inspection.faults().isEmpty()) << inspection.faults().size() << " faults:\n"
                                               << inspection.faults().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, EffectPanelLanguages,
                         testing::Values(Nirax::Test::pseudoLanguage, "de", "fr", "es", "it", "pt", "jp", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace Nirax::Document
