// Keeps a pyramid showing the source plane with its post-effects. The decorated image exists nowhere else, so that
// pyramid is what gets saved. It belongs to the window's decorator, and reads the option from whatever edits it; GUI
// thread only.
#pragma once

#include "postfx/BasePostFilter.h"
#include "postfx/PostArt.h"

#include <functional>

class PostArtFilter : public Nirax::GUI::PostFilter::BasePostFilter {
public:
    void DisconnectData() override;

    /// Renders `currentOption` wherever a change of the source in this area can show. False, with the target as it was,
    /// when an effect fails, when source and target differ in size or format, and inside another rendering.
    bool MakeData(Nirax::IRect rect) override { return MakeData(Nirax::IRegion(rect)); }
    bool MakeData(const Nirax::IRegion& region) override;

    /// Renders the option that `readOption` gives, read anew for each pass, over a region of the target. False when
    /// that failed, and the target is out of date. A call from inside a rendering only adds its region to that one.
    bool recalcResult(const Nirax::IRegion& region, const std::function<void(PostArtOption&)>& readOption);

    Nirax::PostArt art;
    PostArtOption lastOption; ///< Of the last rendering that reached the target.
    PostArtOption currentOption;

private:
    Nirax::IRegion affectedBy(const Nirax::IRegion& changed) const;
    bool render(const Nirax::IRect& rect);

    Nirax::DataStorage::PixelPlane m_result;
    bool m_rendering = false;
    bool m_recalculating = false;
    Nirax::IRegion m_pending;
};
