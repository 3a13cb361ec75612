// Picks colours and points from the image in an image window. The source of the pixels is not owned. GUI thread only.
#pragma once

#include "datastorage/color/ColorExchange.h"
#include "dataview/AbstractTool.h"

#include <QCursor>

#include <array>
#include <variant>

namespace Nirax::DataStorage {
class DataPyramid;
class PixelPlane;
class PyramidLevel;
class PyramidScaledPP;
} // namespace Nirax::DataStorage

namespace Nirax::DataView {

class EyeDropperTool : public QObject, public AbstractTool {
    Q_OBJECT

public:
    enum ePointType { PointNormal, PointAdd, PointSubtract };

    using Source = std::variant<const DataStorage::PixelPlane*, const DataStorage::DataPyramid*,
                                const DataStorage::PyramidLevel*, const DataStorage::PyramidScaledPP*>;

    /// With `pointTypes` the tool also reports clicked points, whose type the modifier keys choose.
    explicit EyeDropperTool(Source source = {}, bool pointTypes = false);
    /// The copy is not attached to a window.
    EyeDropperTool(const EyeDropperTool& other);

    void SetDataSource(Source source) { m_source = source; }
    void SetPointType(ePointType type);
    void SetDefaultPointType(ePointType type);
    static ePointType PointTypeForKeyMod(Qt::KeyboardModifiers modifiers, ePointType fallback);

    /// The opaque colour around an image point; false outside the image and where it is transparent.
    bool MarkColor(const IPoint& point, DataStorage::ColorExchange& color) const;
    /// The mean of the pixels, weighted by their alpha.
    DataStorage::ColorExchange getDataColor(const IRect& rect) const;

    void OnConnectImageWindow(ImageWindow* window) override;
    int SupportedViewports() const override { return BothPanes; }
    void UpdateCursor(eCursorUpdateMode mode) override;
    void OnEnterEvent(const IPoint& pos) override;
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const TabletInfo* tablet) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;

signals:
    void colorSelected(Nirax::DataStorage::ColorExchange color, Nirax::IPoint p);
    void pointSelected(Nirax::IPoint p, int mode);
    void mousePress(Nirax::DataStorage::ColorExchange color, Nirax::IPoint p);
    void mouseRelease();
    void pointTypeChanged(int type);

private:
    IRect ImageRect() const;
    void FollowModifiers(Qt::KeyboardModifiers modifiers);

    Source m_source;
    bool m_pointTypes;
    bool m_pressing = false;
    ePointType m_pointType = PointNormal;
    ePointType m_defaultPointType = PointNormal;
    std::array<QCursor, 3> m_cursors; ///< By point type.
};

} // namespace Nirax::DataView
