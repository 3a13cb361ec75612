// A document of a picture and an adjustment layer above it, installed in a workspace, for the panels' tests.
#pragma once

#include "document/AdjustLayer.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"
#include "style/StyleManager.h"
#include "support/Planes.h"
#include "workspaceui/adjustments/AdjustmentPanel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Nirax::Document::Test {

/// The picture (layer 1) is 64 x 48, 8-bit; with a shade it is opaque, sample (x, y) of every colour channel at
/// shade(x, y), else transparent black.
inline DocumentData::ptr_t documentWith(Adjustment* adjustment,
                                        DataStorage::ColorSpace space = DataStorage::ColorSpace::RGB,
                                        const std::function<int(int, int)>& shade = {}) {
    using namespace DataStorage;
    const ChannelSet channels = ChannelSet::standardChannels(space, true);
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({64, 48});
    document.rw()->SetChannelSet(channels);
    auto* raster = new RasterLayer;
    raster->SetId(1);
    auto* plane = new PixelPlane(channels, ChannelType::UInt8, {64, 48});
    if (shade) {
        std::vector<unsigned char> samples;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                samples.push_back((unsigned char)(shade(x, y)));
        for (Channel channel : channels.filter(ChannelFilter::Color))
            setData(*plane->channelWriteOnly(channel), IRect(ISize{64, 48}), samples.data(), 64);
        const std::vector<unsigned char> opaque(samples.size(), 255);
        setData(*plane->channelWriteOnly(Channel::Alpha), IRect(ISize{64, 48}), opaque.data(), 64);
    }
    raster->SetPlane(PlanePtr(plane));
    raster->SetBlendChannels(channels);
    Layer::ptr_t layer(raster);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    auto* adjust = new AdjustLayer;
    adjust->SetId(2);
    adjust->SetBlendChannels(channels);
    adjust->SetAdjustment(shared_ptr<Adjustment>(adjustment));
    Layer::ptr_t handle(adjust);
    document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
    return document;
}

inline void install(WorkSpace& workspace, const DocumentData::ptr_t& document) {
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    workspace.SetDocuments(snapshots, "panel", true);
}

inline int undoPosition(const WorkSpace& workspace) {
    int group = 0, position = -1;
    workspace.History().GetUndoPosition(group, position);
    return position;
}

inline const AdjustLayer* adjustLayerOf(const WorkSpace& workspace) {
    return qobject_cast<const AdjustLayer*>(workspace.Document()->Root()->GetChild(2).get());
}

/// The panel of the workspace's adjustment layer, made as a host makes it: through the layer, with the makers
/// installed.
inline std::unique_ptr<AdjustmentPanel> makePanel(const WorkSpace& workspace) {
    InstallAdjustmentPanels();
    QWidget* panel = adjustLayerOf(workspace)->MakePropertyUI(nullptr);
    auto* adjustment = qobject_cast<AdjustmentPanel*>(panel);
    if (!adjustment)
        delete panel;
    return std::unique_ptr<AdjustmentPanel>(adjustment);
}

/// The panel of the workspace's adjustment layer, started on the workspace.
template <class Panel>
std::unique_ptr<Panel> openPanel(WorkSpace& workspace) {
    auto panel = std::unique_ptr<Panel>(static_cast<Panel*>(makePanel(workspace).release()));
    panel->start(&workspace);
    return panel;
}

/// Puts the shown `panel` through both themes at both scales: every label's text fits and, with `buttons`, every button
/// shows an icon or a text. With VIRN_SHEETS set, each picture is saved there as <name>-<theme>-<percent>.png.
/// `settle` is how long events run after resizing, not at all when negative.
inline void expectFitsInThemes(QWidget& panel, const QString& name, int settle, bool buttons) {
    for (const char* theme : {Style::defaultStyleName, Style::darkStyleName}) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << qPrintable(name) << ", " << theme << " at " << scale);
            Style::StyleManager::applyStyle(Style::StyleManager::createStyle(theme), scale);
            QTest::qWait(0);
            panel.resize(panel.sizeHint());
            if (settle >= 0)
                QTest::qWait(settle);
            const QPixmap picture = panel.grab();
            for (const QLabel* label : panel.findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << qPrintable(label->text());
            }
            if (buttons) {
                for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
                    EXPECT_TRUE(!button->icon().isNull() || !button->text().isEmpty())
                        << qPrintable(button->objectName());
            }
            if (const QString folder = qEnvironmentVariable("VIRN_SHEETS"); !folder.isEmpty())
                picture.save(QString("%1/%2-%3-%4.png").arg(folder, name, theme).arg(scale * 100));
        }
    }
}

} // namespace Nirax::Document::Test
