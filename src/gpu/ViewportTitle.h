// A short text over the image, with a dark halo that keeps it legible on any picture. Owned by its viewport, to which
// it connects its decoration when it first has something to show. GUI thread only.
#pragma once

#include "gpu/Decoration.h"

namespace Nirax::GPU {

class ViewportTitle {
public:
    explicit ViewportTitle(FastViewport& viewport);

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    const DataView::TitleScheme& Scheme() const { return m_scheme; }
    void SetScheme(const DataView::TitleScheme& scheme);

    Decoration* TitleDecoration() { return &m_decoration; }
    void AlignTitleDecoration();

private:
    void UpdateTitleDecoration();

    FastViewport& m_viewport;
    QString m_text;
    DataView::TitleScheme m_scheme;
    Decoration m_decoration;
};

} // namespace Nirax::GPU
