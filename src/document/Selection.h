// One stored selection of a document: an 8-bit mask raster at an offset on the canvas, with an id, a name, a locked
// flag, cached bounds of its non-zero samples and thumbnails. Held through copy-on-write handles; const operations
// refresh the bounds and thumbnail caches, so they are not safe from two threads.
#pragma once

#include "document/BoundsCache.h"
#include "document/DocXForm.h"
#include "document/Layer.h"
#include "document/ThumbnailList.h"
#include "metadata/Scriptable.h"

namespace Nirax::Document {

class Selection : public Scriptable {
    Q_OBJECT

public:
    enum Flag : unsigned { Locked = 1, FullScan = 2, Dirty = 4 };
    static constexpr BoundsCache::Bits bits{FullScan, Dirty};

    /// How IntersectClipping answered.
    enum class eClip : int { Inside = 0, Nothing = 1, Clipped = 2 };

    Selection();
    Selection(const Selection& other);
    ~Selection() override;
    Selection* Clone() const override;
    void swap(Selection& other);

    virtual sDocXForm GetXForm(bool withOffset) const;
    virtual void Transform(const Selection* source, const sDocXForm& transform, const ISize& canvas,
                           XFormStrategies strategy, ProgressData* progress);

    unsigned Id() const { return m_id; }
    const QString& Name() const { return m_name; }
    unsigned Flags() const { return m_flags; }
    bool IsLocked() const { return (m_flags & Locked) != 0; }
    const IPoint& Offset() const { return m_offset; }
    const ChannelPtr& Raster() const { return m_raster; }

    void SetId(unsigned id) { m_id = id; }
    void SetName(const QString& name) { m_name = name; }
    void SetLocked(bool locked);
    void SetOffset(const IPoint& offset);
    void SetDirtyOpacityBounds() const { m_flags |= Dirty; }
    /// Marks the bounds dirty; the caller makes the channel exclusive before writing.
    ChannelPtr& rwRaster();
    /// An empty channel leaves the selection without a raster.
    void SetRaster(const ChannelPtr& raster);
    void SetOpacityBounds(const IRect& bounds, bool valid) const;

    const IRect& OpacityBounds() const;
    void DoOpacityBounds(const IRect* changed) const;
    /// Clips a canvas rectangle to the selection's non-zero area.
    eClip IntersectClipping(IRect& rect, bool = false) const;

    QString GetThumbnailTag() const { return m_thumbnails.tag(); }
    bool GetThumbnail(QImage& out, int size) const { return m_thumbnails.get(out, size); }
    void UpdateThumbnail(const QImage& image, const QString& tag) const;

    void Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy);
    void InitValidation(const DocumentData* document) const;

private:
    unsigned m_id = 0;
    QString m_name;
    mutable unsigned m_flags = FullScan;
    IPoint m_offset;
    mutable BoundsCache m_bounds;
    ChannelPtr m_raster;
    mutable ThumbnailList m_thumbnails;
};

} // namespace Nirax::Document
