// How one layer is combined with what lies beneath it: a blend mode and an opacity. Every layer may own one and every
// layer effect holds one for its result. A combiner is a copy-on-write document object: readers share it, an editor
// changes a private copy. Apply keeps no state and may run on any thread.
#pragma once

#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/PropertyPanels.h"
#include "metadata/Scriptable.h"

#include <QString>

#include <span>

namespace Nirax::Document {

class Layer;

class LayerCombiner : public Scriptable {
    Q_OBJECT

public:
    /// The ids are stored in documents and are fixed. An id that is not listed is kept and blends as Normal.
    enum class eMode : int {
        PassThrough = 1,
        Normal = 2,
        Dissolve = 3,
        Darken = 10,
        Multiply = 11,
        ColorBurn = 12,
        Lighten = 20,
        Screen = 21,
        ColorDodge = 22,
        LinearDodge = 23,
        Overlay = 30,
        SoftLight = 31,
        HardLight = 32,
        Difference = 40,
        Exclusion = 41,
        Subtract = 42,
        Divide = 43,
    };

    struct ModeInfo {
        eMode mode;
        const char* text; // untranslated, in the context "Combiners"
    };

    /// The listed modes in their fixed order.
    static std::span<const ModeInfo> Modes();
    /// The translated name of a mode; a null string for an unlisted id.
    static QString ModeText(eMode mode);

    /// The maker of the blending panel of a layer, which the widget rows install.
    using Panels = PropertyPanels<LayerCombiner, Layer>;

    LayerCombiner();
    LayerCombiner(const LayerCombiner& other);

    /// The blending panel of the layer that `context` points to, without parent; null without a maker.
    QWidget* MakePropertyUI(const void* context) const override;

    LayerCombiner* Clone() const override;
    void swap(LayerCombiner& other);
    /// Equal modes and opacities.
    bool IsEqualParameters(const LayerCombiner* other) const;

    float OpacityCoeff() const { return m_opacity; }
    /// Limited to 0..1.
    void SetOpacityCoeff(float opacity);
    eMode Mode() const { return m_mode; }
    void SetMode(eMode mode);

    /// Composites `source`, whose origin lies at `offset` in `destination`, over `region` for `channels`. `coverage` is
    /// the source's alpha (already masked and, for Dissolve, dissolved); it lies at `offset` when `coverageAtOffset`,
    /// else at the destination's origin. Colours are combined before Alpha, so they see the old alpha. Pass Through
    /// does nothing; so does a call that no kernel serves (mixed or unsupported sample types), a destination without
    /// Alpha or a null coverage. A channel that either plane lacks is skipped.
    virtual void Apply(DataStorage::PixelPlane& destination, const IRegion& region,
                       const DataStorage::PixelPlane& source, const IPoint& offset,
                       const DataStorage::ChannelSet& channels, const DataStorage::DataChannel* coverage,
                       bool coverageAtOffset) const;

protected:
    /// Apply with another opacity.
    void blend(DataStorage::PixelPlane& destination, const IRegion& region, const DataStorage::PixelPlane& source,
               const IPoint& offset, const DataStorage::ChannelSet& channels, const DataStorage::DataChannel* coverage,
               bool coverageAtOffset, float opacity) const;

public:
    struct ModeRow; // the kernels of one mode

private:
    float m_opacity = 1.0f;
    eMode m_mode = eMode::Normal;
    const ModeRow* m_blend; // null for Pass Through
};

} // namespace Nirax::Document
