// The blending panel of a layer: blend mode, opacity, the colour channels the layer writes to, and the two blend-if
// ranges. Like the effect panels it edits live inside one transaction, "Blend Property", opened by start and closed by
// accept, which commits only a real change. Writable copies of the layer, its combiner and its filter are taken on
// the first change of each. GUI thread only.
#pragma once

#include "document/LayerCombinerFilter.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class CombinerUIClass;
}

namespace Nirax::Document {

class Layer;
class LayerCombiner;
class WorkSpace;

class CombinerUI : public QWidget {
    Q_OBJECT

public:
    CombinerUI(const Layer* layer, QWidget* parent);
    ~CombinerUI() override;

    /// One group's levels in its two labels: a single number where two levels meet.
    static void OutputCombinerFilterValues(QLabel* minLabel, QLabel* maxLabel,
                                           const LayerCombinerFilter::sParam& levels);

public slots:
    void start(Nirax::Document::WorkSpace* workspace);
    void accept(bool ok);
    void OnBlendModeChanged(int index);
    void OnOpacityChanged(int value);
    void OnChannelsChanged();
    void OnCombinerFilterChanged();

protected:
    /// Sets every text again in a new interface language; the numbers of the levels stay.
    void changeEvent(QEvent* event) override;

private:
    bool editing() const;
    bool isGroup() const;
    /// The mode shown for a layer without combiner: Pass Through for a group, else Normal.
    int defaultMode() const;
    void AllocLayerRW();
    void AllocCombinerRW();
    void AllocCombinerFilterRW();
    void invalidate(const DataStorage::ChannelSet& channels, unsigned changes);

    std::unique_ptr<Ui::CombinerUIClass> m_form;
    WorkSpace* m_workspace = nullptr;
    const Layer* m_opening;
    const Layer* m_current;
    Layer* m_writable = nullptr;
    const LayerCombiner* m_currentCombiner;
    LayerCombiner* m_writableCombiner = nullptr;
    const LayerCombinerFilter* m_currentFilter;
    LayerCombinerFilter* m_writableFilter = nullptr;
};

} // namespace Nirax::Document
