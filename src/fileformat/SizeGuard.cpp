#include "fileformat/SizeGuard.h"

#include <QtNumeric>

namespace Nirax::Document::FileFormat {
namespace {

qint64 product(std::initializer_list<qint64> factors, ErrorText otherwise) {
    qint64 result = 1;
    for (const qint64 factor : factors)
        require(factor >= 0 && !qMulOverflow(result, factor, &result), otherwise);
    return result;
}

} // namespace

ISize checkedImageSize(qint64 width, qint64 height, ErrorText otherwise) {
    require(width > 0 && height > 0 && width <= maxImageSide && height <= maxImageSide, otherwise);
    require(width * height <= maxImagePixels, otherwise);
    return ISize(int(width), int(height));
}

std::size_t checkedBufferSize(std::initializer_list<qint64> factors, ErrorText otherwise) {
    const qint64 bytes = product(factors, otherwise);
    require(bytes <= maxBufferBytes, otherwise);
    return std::size_t(bytes);
}

void requireBackedByFile(std::initializer_list<qint64> decodedBytes, qint64 codedBytes, qint64 expansion,
                         ErrorText otherwise) {
    require(product(decodedBytes, otherwise) / expansion <= codedBytes, otherwise);
}

} // namespace Nirax::Document::FileFormat
