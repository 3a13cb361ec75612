// Joins the post-effect panel to the open picture: it owns the filter and its host, which opens the texture library,
// keeps the result pyramid decorated as the panel says, and decorates previews. The panel only edits the option. The
// window owns it; GUI thread.
#pragma once

#include "mainwindow/picture/Preview.h"
#include "postfx/PostArtFilter.h"

#include <memory>

class PostArtUI;

namespace Nirax {

class OpenPicture;

class Decorator : public QObject {
    Q_OBJECT

public:
    /// Restores the panel's settings, which may switch an effect on: show the preset afterwards.
    Decorator(PostArtUI& panel, OpenPicture& picture);

    /// Stores the panel's settings.
    ~Decorator() override;

    /// Draws what the panel shows now.
    PreviewRequest::Step previewStep() const;

    /// Carries changes of the result plane to the screen, with the host that holds the texture library.
    PostArtFilter& filter() { return m_filter; }
    const PostArtFilter& filter() const { return m_filter; }

    /// Empty while no library is open.
    QString archiveName() const;

    /// Renders what the panel shows over a region of the result, with the wait cursor. False when that failed, and the
    /// result is out of date. A call from inside a rendering only adds its region to that one.
    bool recalcResult(const IRegion& region);

    /// Decorates the result anew if the panel has changed since. False when the result remains out of date.
    bool updateResult();

    /// The same before the result leaves the program; a failure is shown to the user.
    bool completeResult();

private:
    void openLibrary();

    PostArtFilter m_filter;
    PostArtUI& m_panel;
    OpenPicture& m_picture;
    /// The filter's host renders on the GUI thread, perhaps while a preview is under way.
    std::shared_ptr<PostArt> m_previewHost;
    bool m_outOfDate = false; ///< Whatever option the filter has rendered last.
};

} // namespace Nirax
