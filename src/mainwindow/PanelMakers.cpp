#include "mainwindow/PanelMakers.h"

#include "effectsui/EffectPanels.h"
#include "workspaceui/ArtisticLayerUI.h"
#include "workspaceui/adjustments/AdjustmentPanel.h"

namespace Nirax {

void InstallPropertyPanels() {
    Document::InstallEffectPanels();
    Document::InstallAdjustmentPanels();
    Document::InstallArtisticLayerPanel();
}

} // namespace Nirax
