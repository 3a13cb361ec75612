// The base of the parameter objects of adjustment layers: a colour operation that the compositor applies to the image
// composed beneath the layer, area by area. Adjustments are copy-on-write document objects: an editor changes a
// private copy, the compositing thread reads shared ones and calls Apply.
#pragma once

#include "base/Progress.h"
#include "cmm/Profile.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/ChannelsDirty.h"
#include "document/BufferMgr.h"
#include "document/PropertyPanels.h"

#include <QString>

#include <span>

namespace Nirax::Document {

class AdjustLayer;

class Adjustment : public Scriptable {
    Q_OBJECT

public:
    /// The kinds; the ids are menu data and are stored in documents. Colour balance has an id and no class.
    enum class eType : int {
        Levels = 0,
        Curves = 1,
        BrightnessContrast = 2,
        HueSaturation = 3,
        ColorBalance = 4,
        Invert = 5,
        Threshold = 6,
        Posterize = 7,
    };

    /// The makers of the adjustments' property panels, which the widget rows install.
    using Panels = PropertyPanels<Adjustment, AdjustLayer>;

    Adjustment() = default;
    Adjustment(const Adjustment& other);

    /// The panel of the adjustment layer that `context` points to and that holds this adjustment, without parent;
    /// null without a maker or a context.
    QWidget* MakePropertyUI(const void* context) const override;

    Adjustment* Clone() const override = 0;
    virtual eType Type() const = 0;
    /// Whether `other`, an edited copy of this adjustment, has the same parameters. The base has none: true.
    virtual bool IsEqualParameters(const Adjustment* other) const;
    /// Rewrites the channels, sample type and profile of the data beneath the layer to what the adjustment wants to be
    /// given. Unchanged (the default) means it works in place.
    virtual void MakeOriginDataFormat(DataStorage::ChannelSet& channels, DataStorage::ChannelType& type,
                                      DataStorage::ProfilePtr& profile) const;
    /// Writes into `destination` the adjusted samples of the channels and areas of `dirty`, read from `source`; the
    /// two may be one plane. `level` is the pyramid level (scale 1/2^level); `progress` may be null.
    virtual void Apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                       const DataStorage::ChannelsDirty& dirty, int level, DataStorage::ProgressData* progress,
                       BufferMgr& buffers) const = 0;

    /// The translation of the class's "AdjustmentName" in the context "Adjustments".
    QString Name() const;
    /// The class's "AdjustmentIcon", or a null string.
    QString IconName() const;

    void swap(Adjustment&) {}

    struct MenuRow {
        eType type;
        const char* text; // untranslated, in the context "Adjustments"
        bool hasDialog;   // the menu text ends in "..."
    };
    /// Eight rows indexed by type id, colour balance included.
    static std::span<const MenuRow> MenuRows();
    /// The menu text of a type id: translated, with "..." for a kind with a dialog; null outside 0..7.
    static QString MenuText(int type);

    /// A new adjustment of the kind with default parameters, for the layer commands; null for a kind without a
    /// class (colour balance) or outside the type ids.
    static Adjustment* Create(int type);
};

} // namespace Nirax::Document
