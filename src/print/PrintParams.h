// What and how to print, as one plain record, and the page geometry derived from it. The panel, the placement tool
// and the print job all take their geometry from these functions, so that what is shown and what is printed agree.
#pragma once

#include "base/Geometry.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace Nirax {

/// Page rectangles are in printer dots (right and bottom exclusive); every other length is in inches.
struct tPrintParams {
    enum printMode : std::int32_t { pmCopies = 0, pmPoster = 1 };
    /// The nine positions follow a three-by-three grid read row by row.
    enum moveMode : std::int32_t {
        mmUser = 0,
        mmFit,
        mmTopLeft,
        mmTop,
        mmTopRight,
        mmLeft,
        mmCenter,
        mmRight,
        mmBottomLeft,
        mmBottom,
        mmBottomRight,
    };

    printMode printKind = pmCopies;
    moveMode placement = mmCenter;
    IRect pageRect{0, 0, 2100, 2700};
    IRect paperRect{0, 0, 2100, 2700};
    /// The page rectangle with the printer's own smallest margins.
    IRect defaultPageRect{0, 0, 2100, 2700};
    std::int32_t resolution = 100;
    std::int32_t paperSize = 0;
    std::int32_t orientation = 0;
    double scale = 1.0;
    DPoint userOffset{0, 0};
    bool frameOn = false;
    QColor frameColor = Qt::black;
    double frameWidth = 0.1968503937007874;
    QColor backgroundColor = Qt::white;
    std::int32_t copies = 1;
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    double spacing = 0;
    /// The image at scale 1: its pixels divided by its own dots per inch.
    DSize imageSize{0, 0};
    bool glueOn = false;
    double glueWidth = 0.7874015748031497;
    std::int32_t posterPages = 1;
    std::int32_t posterColumns = 1;
    std::int32_t posterRows = 1;
    bool cutLines = false;
    bool pageNumbers = false;
};

/// One poster sheet, in inches.
struct tPosterPageData {
    /// The part of the page area that carries this sheet's own share of the poster.
    DRect partRect;
    /// The image without and with its frame, limited to partRect.
    DRect imageRect;
    DRect framedRect;
    /// How far cut lines may reach.
    DRect cutBound;
};

/// The largest poster grid on each axis. A tiny resolution or a vast scale would otherwise ask for millions of sheets.
inline constexpr int maxPosterSheets = 100;
/// Taken where a printer or a file reports no resolution.
inline constexpr int fallbackResolution = 72;

/// The grid's top-left corner on the area, placed by `placement`.
DPoint CalculateOffset(const tPrintParams& params, const DRect& area, const DSize& grid);
DSize CalculatePosterSize(const tPrintParams& params, bool wholeSheets);
/// One sheet's page area, or with glue the step from one sheet to the next.
DSize GetPosterPageSize(const tPrintParams& params, bool withGlue);
/// The scale in force, at single precision.
double GetActualScale(const tPrintParams& params);
/// The whole grid for a printed image of that size (without frame).
DSize GetTotalPrintGridSize(const tPrintParams& params, const DSize& image);
/// With `ownSheet` the rectangles are in the sheet's own coordinates; otherwise the whole sheets lie side by side.
tPosterPageData GetPosterData(const tPrintParams& params, int column, int row, const DSize& fullPage, const DSize& step,
                              const DSize& image, const DPoint& gridOrigin, bool ownSheet);
/// Two short lines continuing the edges of `rect` outwards at each corner, from `gap` away up to `bound`.
void GetCutLines(std::vector<DPoint>& lines, const DRect& rect, const DRect& bound, const DPoint& gap);
/// Renders a page label no taller than `pixelSize` where possible; false when nothing was made.
bool ConstructPageNumberImage(QImage& image, int pixelSize, const QString& text, const DRect& bound,
                              const DPoint& position);

/// The share of the printed image that poster sheet (column, row) carries, in printed inches from the image's top-left
/// corner, limited to the image. The job reads these pixels, and the preview shows them.
DRect GetPosterSourcePart(const tPrintParams& params, int column, int row, const DSize& fullPage, const DSize& step,
                          const DSize& image, const DPoint& gridOrigin);

/// That share in pixels of the full-size image, `perInch` pixels to a printed inch on each axis: whole pixels that
/// cover it, within the image.
IRect GetPosterSourcePixels(const DRect& part, const DPoint& perInch, const ISize& image);

/// Where a sheet's page label goes: above the framed image when there is more room above than below it, else below.
struct tPageLabelPlace {
    int size = 0; ///< The label's height; nothing is drawn below 1.
    DPoint corner;
};
/// `framed` and `bound` as on the sheet, `maxSize` the tallest label, `gap` the cut lines' gap, `margin` the label's
/// distance from the framed image's left edge, all in one unit.
tPageLabelPlace GetPageLabelPlace(const DRect& framed, const DRect& bound, double maxSize, double gap, double margin);

/// The resolution to compute with: the fallback for none.
inline int EffectiveResolution(int resolution) {
    return resolution > 0 ? resolution : fallbackResolution;
}

} // namespace Nirax
