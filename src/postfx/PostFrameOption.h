// The settings of the frame: a switch, the chosen style, and one record for each style, all kept at once. A plain
// value. Keys, defaults and ranges stand in frame/FrameFields.h.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

/// A moulding that is cut from a picture strip.
struct s_FrameClassic {
    bool operator==(const s_FrameClassic&) const = default;

    QString texture;
    int brightness;
    int width;
    bool flipVertical;
    bool scaleImage; ///< The image shrinks into the frame instead of lying under it.
    bool mirror;     ///< Every second repeat of the strip is mirrored.
    bool averageBrightness;
};

/// Copies of one picture along the border.
struct s_FrameObjects {
    bool operator==(const s_FrameObjects&) const = default;

    QString texture;
    int brightness;
    int width;
    bool flipVertical;
    bool flipHorizontal;
    bool tumble;        ///< The object's top faces outward on every side.
    bool tumbleCorners; ///< And diagonally outward in the corners.
};

/// Straight strokes, scattered along the edges.
struct s_FrameStrokes {
    bool operator==(const s_FrameStrokes&) const = default;

    QColor color;
    bool transparent; ///< The strokes erase the image instead of painting the colour.
    int width;
    int strokeWidth;
    int strokeCount;
    int strokeLength;
    int seed;
    int opacity;
};

/// A vignette.
struct s_FrameVintage {
    bool operator==(const s_FrameVintage&) const = default;

    int amount; ///< Below 0 the edges darken, above 0 they lighten.
    int midpoint;
    int roundness;
    int feather;
    int shiftX; ///< Hundredths of the half width, to the right.
    int shiftY; ///< Hundredths of the half height, upward.
};

/// A mat board with a slanted cut.
struct s_FramePartout {
    /// The values of `shearSlope`: a bevel that shows, or one under the mat, which then casts a shadow.
    enum Slope { Outside = 0, Inside = 1 };

    bool operator==(const s_FramePartout&) const = default;

    /// The sun seen from above: a point of the unit disc, with y downward.
    QPointF getSunPoint() const;
    void setSunPoint(const QPointF& point);

    QColor frameColor;
    int frameWidth;
    int shearSlope;
    int shearWidth;
    int shadowPlay;
    QColor shearColor; ///< When transparent, the bevel has the mat's colour.
    bool cornerRounded;
    bool cornerFully; ///< The mat juts into the corners.
    int cornerSize;
    int sunAzimuth; ///< Degrees.
    int sunAltitude;
    bool scaleImage;
};

struct PostFrameOption {
    /// The values of `style`.
    enum Style { NoStyle = 0, Classic = 1, Objects = 2, Strokes = 3, Vintage = 4, Partout = 5 };

    PostFrameOption() { setDefaults(); }

    /// The two textures stay as they are.
    void setDefaults();
    void clear();
    /// With every number inside its range.
    PostFrameOption clamped() const;
    /// Whether the image shrinks into the frame.
    bool scalesImage() const;

    /// Whether both render the same picture. An option of no known style renders none, and equals not even itself.
    bool operator==(const PostFrameOption& other) const;

    bool isApply{};
    int style{};
    s_FrameClassic classic{};
    s_FrameObjects objects{};
    s_FrameStrokes strokes{};
    s_FrameVintage vintage{};
    s_FramePartout partout{};
};
