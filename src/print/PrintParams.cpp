#include "print/PrintParams.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Nirax {

namespace {

DSize PageSize(const tPrintParams& params) {
    const double d = 1.0 / EffectiveResolution(params.resolution);
    return {params.pageRect.width() * d, params.pageRect.height() * d};
}

DSize PaperSize(const tPrintParams& params) {
    const double d = 1.0 / EffectiveResolution(params.resolution);
    return {params.paperRect.width() * d, params.paperRect.height() * d};
}

ISize GridCells(const tPrintParams& params) {
    if (params.printKind == tPrintParams::pmPoster)
        return {1, 1};
    return {std::max(1, params.columns), std::max(1, params.rows)};
}

double FrameBand(const tPrintParams& params) {
    return params.frameOn ? params.frameWidth : 0.0;
}

/// The intersection, unless the rectangle is empty already.
DRect LimitTo(const DRect& rect, const DRect& limit) {
    return rect.isEmpty() ? rect : rect & limit;
}

} // namespace

DSize GetPosterPageSize(const tPrintParams& params, bool withGlue) {
    const DSize page = PageSize(params);
    if (page.width <= 0 || page.height <= 0)
        return {0, 0};
    if (!withGlue || !params.glueOn)
        return page;
    const double d = 1.0 / EffectiveResolution(params.resolution);
    const double rightMargin = (params.paperRect.right - params.pageRect.right) * d;
    const double bottomMargin = (params.paperRect.bottom - params.pageRect.bottom) * d;
    const double width = page.width - std::max(0.0, params.glueWidth - rightMargin);
    const double height = page.height - std::max(0.0, params.glueWidth - bottomMargin);
    if (width > 0 && height > 0)
        return {width, height};
    return page;
}

DSize CalculatePosterSize(const tPrintParams& params, bool wholeSheets) {
    DSize page = PageSize(params);
    if (page.width <= 0 || page.height <= 0)
        page = {0, 0};
    const int columns = std::clamp(params.posterColumns, 1, maxPosterSheets);
    const int rows = std::clamp(params.posterRows, 1, maxPosterSheets);
    if (wholeSheets && params.printKind == tPrintParams::pmPoster) {
        const DSize paper = PaperSize(params);
        return {columns * paper.width, rows * paper.height};
    }
    if (params.glueOn) {
        const DSize step = GetPosterPageSize(params, true);
        return {page.width + (columns - 1) * step.width, page.height + (rows - 1) * step.height};
    }
    return {columns * page.width, rows * page.height};
}

DSize GetTotalPrintGridSize(const tPrintParams& params, const DSize& image) {
    const ISize cells = GridCells(params);
    const double f = 2 * FrameBand(params);
    return {cells.width * (image.width + f) + (cells.width - 1) * params.spacing,
            cells.height * (image.height + f) + (cells.height - 1) * params.spacing};
}

double GetActualScale(const tPrintParams& params) {
    if (params.placement != tPrintParams::mmFit)
        return float(params.scale);
    const DSize available =
        params.printKind == tPrintParams::pmPoster ? CalculatePosterSize(params, false) : PageSize(params);
    const ISize cells = GridCells(params);
    const double fw = FrameBand(params);
    const double n = cells.width;
    const double m = cells.height;
    const double across = (available.width - (n - 1) * params.spacing - 2 * fw * n) / (n * params.imageSize.width);
    const double down = (available.height - (m - 1) * params.spacing - 2 * fw * m) / (m * params.imageSize.height);
    const double result = std::min(across, down);
    // An image of no size gives no ratio at all (NaN), which must not reach the printer either.
    if (!(result > 0))
        return 0.0;
    return float(result);
}

DPoint CalculateOffset(const tPrintParams& params, const DRect& area, const DSize& grid) {
    const double left = area.left;
    const double top = area.top;
    double right = area.right;
    double bottom = area.bottom;
    if (params.printKind == tPrintParams::pmPoster) {
        const DSize poster = CalculatePosterSize(params, false);
        right = left + poster.width;
        bottom = top + poster.height;
    }
    const double centreX = (right - left) * 0.5 + left - 0.5 * grid.width;
    const double centreY = (bottom - top) * 0.5 + top - 0.5 * grid.height;
    const double farX = right - grid.width;
    const double farY = bottom - grid.height;
    switch (params.placement) {
    case tPrintParams::mmUser: return params.userOffset;
    case tPrintParams::mmFit:
    case tPrintParams::mmCenter: return {centreX, centreY};
    case tPrintParams::mmTopLeft: return {left, top};
    case tPrintParams::mmTop: return {centreX, top};
    case tPrintParams::mmTopRight: return {farX, top};
    case tPrintParams::mmLeft: return {left, centreY};
    case tPrintParams::mmRight: return {farX, centreY};
    case tPrintParams::mmBottomLeft: return {left, farY};
    case tPrintParams::mmBottom: return {centreX, farY};
    case tPrintParams::mmBottomRight: return {farX, farY};
    }
    return {0, 0};
}

tPosterPageData GetPosterData(const tPrintParams& params, int column, int row, const DSize& fullPage, const DSize& step,
                              const DSize& image, const DPoint& gridOrigin, bool ownSheet) {
    const double d = 1.0 / EffectiveResolution(params.resolution);
    const double fw = FrameBand(params);
    const DSize paper = PaperSize(params);
    const DPoint shift = ownSheet ? DPoint{0, 0} : DPoint{paper.width * column, paper.height * row};
    const bool lastColumn = column == std::clamp(params.posterColumns, 1, maxPosterSheets) - 1;
    const bool lastRow = row == std::clamp(params.posterRows, 1, maxPosterSheets) - 1;

    tPosterPageData data;
    data.partRect = DRect(DPoint{params.pageRect.left * d + shift.x, params.pageRect.top * d + shift.y},
                          DSize{lastColumn ? fullPage.width : step.width, lastRow ? fullPage.height : step.height});
    data.imageRect = LimitTo(DRect(DPoint{gridOrigin.x + shift.x - (column * step.width - fw),
                                          gridOrigin.y + shift.y - (row * step.height - fw)},
                                   image),
                             data.partRect);
    data.framedRect =
        LimitTo(DRect(DPoint{gridOrigin.x + shift.x - column * step.width, gridOrigin.y + shift.y - row * step.height},
                      DSize{image.width + 2 * fw, image.height + 2 * fw}),
                data.partRect);
    DRect bound = params.defaultPageRect.as<double>();
    bound = DRect(bound.left * d, bound.top * d, bound.right * d, bound.bottom * d).translated(shift);
    if (bound.left == bound.right)
        bound.right += 0.00001;
    if (bound.top == bound.bottom)
        bound.bottom += 0.00001;
    if (!bound.isEmpty())
        bound &= data.framedRect.adjusted(0.5, 0.5);
    data.cutBound = bound;
    return data;
}

void GetCutLines(std::vector<DPoint>& lines, const DRect& rect, const DRect& bound, const DPoint& gap) {
    std::vector<DPoint>().swap(lines);
    const double roomLeft = rect.left - bound.left;
    const double roomTop = rect.top - bound.top;
    const double roomRight = bound.right - rect.right;
    const double roomBottom = bound.bottom - rect.bottom;
    const auto corner = [&](bool vertical, bool horizontal, double x, double y, double dy, double dx, double toY,
                            double toX) {
        if (!vertical || !horizontal)
            return;
        lines.push_back({x, y + dy});
        lines.push_back({x, toY});
        lines.push_back({x + dx, y});
        lines.push_back({toX, y});
    };
    corner(roomTop >= gap.y, roomLeft >= gap.x, rect.left, rect.top, -gap.y, -gap.x, bound.top, bound.left);
    corner(roomTop >= gap.y, roomRight >= gap.x, rect.right, rect.top, -gap.y, gap.x, bound.top, bound.right);
    corner(roomBottom >= gap.y, roomLeft >= gap.x, rect.left, rect.bottom, gap.y, -gap.x, bound.bottom, bound.left);
    corner(roomBottom >= gap.y, roomRight >= gap.x, rect.right, rect.bottom, gap.y, gap.x, bound.bottom, bound.right);
}

bool ConstructPageNumberImage(QImage& image, int pixelSize, const QString& text, const DRect& bound,
                              const DPoint& position) {
    if (pixelSize < 1)
        return false;
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    QSize size = QFontMetrics(font).size(0, text);
    if (!bound.isEmpty()) {
        const DRect label(position, DSize{double(size.width()), double(size.height())});
        if ((label & bound).isEmpty())
            return false;
    }
    for (int tried = pixelSize; size.height() > pixelSize && tried > 1; --tried) {
        font.setPixelSize(tried);
        size = QFontMetrics(font).size(0, text);
    }
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    image = QImage(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    painter.drawText(QPointF(0, QFontMetrics(font).ascent()), text);
    return true;
}

DRect GetPosterSourcePart(const tPrintParams& params, int column, int row, const DSize& fullPage, const DSize& step,
                          const DSize& image, const DPoint& gridOrigin) {
    const int resolution = EffectiveResolution(params.resolution);
    const double fw = FrameBand(params);
    const double x0 = gridOrigin.x + fw - double(params.pageRect.left) / resolution;
    const double y0 = gridOrigin.y + fw - double(params.pageRect.top) / resolution;
    DRect part(column * step.width - x0, row * step.height - y0, 0, 0);
    const bool lastColumn = column == std::clamp(params.posterColumns, 1, maxPosterSheets) - 1;
    const bool lastRow = row == std::clamp(params.posterRows, 1, maxPosterSheets) - 1;
    part.right = part.left + (lastColumn ? fullPage.width : step.width);
    part.bottom = part.top + (lastRow ? fullPage.height : step.height);
    return LimitTo(part, DRect(0, 0, image.width, image.height));
}

IRect GetPosterSourcePixels(const DRect& part, const DPoint& perInch, const ISize& image) {
    if (part.isEmpty())
        return {};
    IRect source(int(part.left * perInch.x), int(part.top * perInch.y), int(part.right * perInch.x) + 1,
                 int(part.bottom * perInch.y) + 1);
    if (!source.isEmpty())
        source &= IRect(image);
    return source;
}

tPageLabelPlace GetPageLabelPlace(const DRect& framed, const DRect& bound, double maxSize, double gap, double margin) {
    const double above = std::round(std::min(maxSize, framed.top - bound.top - 1));
    const double below = std::round(std::min(maxSize, bound.bottom - framed.bottom - 1));
    tPageLabelPlace place;
    place.size = int(std::max(above, below));
    place.corner = above > below ? DPoint{framed.left - margin, framed.top - place.size - gap}
                                 : DPoint{framed.left + margin, framed.bottom + margin};
    return place;
}

} // namespace Nirax
