// The property panel of an artistic layer: its background (on or off, opacity, two colours and the transition
// between them), edited inside one workspace transaction that each change renders at once; accepting commits the
// transaction, anything else rolls it back. A property host calls its slots by name. GUI thread only.
#pragma once

#include "datastorage/color/ColorExchange.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/ArtisticLayer.h"

#include <QWidget>

#include <memory>

class Ui_ArtisticLayerUIClass;

namespace Nirax::Document {

class WorkSpace;

class ArtisticLayerUI : public QWidget {
    Q_OBJECT

public:
    ArtisticLayerUI(const ArtisticLayer* layer, QWidget* parent = nullptr);
    ~ArtisticLayerUI() override;

public slots:
    void start(Nirax::Document::WorkSpace* workspace);
    void accept(bool accepted);
    void retranslate();
    /// Writes the controls into the layer and renders it; only the five controls' signals count.
    void parameterChanged();

private:
    struct Background {
        int flags = 0;
        float textureScale = 1, textureRelief = 0, opacity = 1;
        DataStorage::ColorExchange color1, color2;
        float transition = 0.5f;

        explicit Background(const ArtisticLayer::sDataHolder& holder);
        bool operator==(const Background& other) const;
    };

    std::unique_ptr<Ui_ArtisticLayerUIClass> m_ui;
    unsigned m_layerId;
    DataStorage::PixelPlane m_work;
    WorkSpace* m_workspace = nullptr;
    ArtisticLayer::sDataHolder* m_holder = nullptr;
    bool m_changed = false;
    Background m_initial;
};

/// Installs the maker that ArtisticLayer::MakePropertyUI asks: a new ArtisticLayerUI for the layer. Idempotent.
void InstallArtisticLayerPanel();

} // namespace Nirax::Document
