#include "fileformat/tags/WritableTags.h"

#include "fileformat/tags/TagNames.h"

#include <span>

namespace Nirax::Document::FileFormat {
namespace {

using enum FieldType;

// Their names are those of the main table.
// clang-format off
constexpr TAG IFDtags[] = {
    {254, Long, 1}, {256, Long, 1}, {257, Long, 1}, {258, Short, 0}, {259, Short, 1}, {262, Short, 1}, {263, Short, 1},
    {264, Short, 1}, {265, Short, 1}, {266, Short, 1}, {269, Ascii, 0}, {270, Ascii, 0}, {271, Ascii, 0},
    {272, Ascii, 0}, {273, Long, 0}, {274, Short, 1}, {277, Short, 1}, {278, Long, 1}, {279, Long, 0}, {280, Short, 0},
    {281, Short, 0}, {282, Rational, 0}, {283, Rational, 0}, {284, Short, 1}, {285, Ascii, 0}, {286, Rational, 0},
    {287, Rational, 0}, {290, Short, 1}, {296, Short, 1}, {305, Ascii, 0}, {306, DateTime, 20}, {315, Ascii, 0},
    {316, Ascii, 0}, {318, Rational, 2}, {319, Rational, 6}, {321, Short, 2}, {322, Long, 1}, {323, Long, 1},
    {324, Long, 0}, {325, Long, 0}, {332, Short, 1}, {333, Ascii, 0}, {334, Short, 1}, {336, Short, 0}, {337, Ascii, 0},
    {338, Short, 0}, {339, Short, 0}, {347, Undefined, 0}, {530, Short, 2}, {531, Short, 1}, {532, Rational, 6}, {33723, Undefined, 0},
    {33432, Ascii, 0}, {34665, Long, 1}, {34675, Undefined, 0}, {34853, Long, 1}, {700, Byte, 0},
};

constexpr TAG EXIFtags[] = {
    {33434, Rational, 1}, {33437, Rational, 1}, {34850, Short, 1}, {34852, Ascii, 0}, {34855, Short, 0},
    {34856, Undefined, 0}, {36864, Undefined, 4}, {36867, DateTime, 20}, {36868, DateTime, 20}, {37121, Undefined, 4}, {37377, SRational, 1},
    {37378, Rational, 1}, {37379, SRational, 1}, {37380, SRational, 1}, {37381, Rational, 1}, {37382, Rational, 1},
    {37383, Short, 1}, {37384, Short, 1}, {37385, Short, 1}, {37386, Rational, 1}, {37396, Short, 0},
    {37510, Undefined, 0}, {37520, Ascii, 0}, {37521, Ascii, 0}, {37522, Ascii, 0}, {40960, Undefined, 4},
    {40961, Short, 1}, {40962, Long, 1}, {40963, Long, 1}, {40964, Ascii, 13}, {40965, Ifd, 1}, {41483, Rational, 1},
    {41484, Undefined, 0}, {41486, Rational, 1}, {41487, Rational, 1}, {41488, Short, 1}, {41492, Short, 2},
    {41493, Rational, 1}, {41986, Short, 1}, {41987, Short, 1}, {41988, Rational, 1}, {41989, Short, 1},
    {41990, Short, 1}, {41991, Short, 1}, {41992, Short, 1}, {41993, Short, 1}, {41994, Short, 1},
    {41995, Undefined, 0}, {41996, Short, 1}, {42016, Ascii, 33},
    // What cameras add beside those: sensitivities, how the picture was sensed, and the lens.
    {34864, Short, 1}, {34865, Long, 1}, {34866, Long, 1}, {34867, Long, 1}, {34868, Long, 1}, {34869, Long, 1},
    {37387, Rational, 1}, {37393, Long, 1}, {40091, Byte, 0}, {40092, Byte, 0}, {40093, Byte, 0}, {40094, Byte, 0},
    {40095, Byte, 0}, {41495, Short, 1}, {41728, Undefined, 1}, {41729, Undefined, 1}, {41730, Undefined, 0},
    {41985, Short, 1}, {42032, Ascii, 0}, {42033, Ascii, 0}, {42034, Rational, 4}, {42035, Ascii, 0},
    {42036, Ascii, 0}, {42037, Ascii, 0}, {42240, Rational, 1},
};

constexpr TAG InteroperabilityIFDtags[] = {
    {1, Ascii, 0}, {2, Undefined, 4}, {4096, Ascii, 0}, {4097, Long, 1}, {4098, Long, 1},
};

// Their names are those of the GPS table.
constexpr TAG GPStags[] = {
    {0, Byte, 4}, {1, Ascii, 2}, {2, Rational, 3}, {3, Ascii, 2}, {4, Rational, 3}, {5, Byte, 1}, {6, Rational, 1},
    {7, Rational, 3}, {8, Ascii, 0}, {9, Ascii, 2}, {10, Ascii, 2}, {11, Rational, 1}, {12, Ascii, 2},
    {13, Rational, 1}, {14, Ascii, 2}, {15, Rational, 1}, {16, Ascii, 2}, {17, Rational, 1}, {18, Ascii, 0},
    {19, Ascii, 2}, {20, Rational, 3}, {21, Ascii, 2}, {22, Rational, 3}, {23, Ascii, 2}, {24, Rational, 1},
    {25, Ascii, 2}, {26, Rational, 1}, {27, Undefined, 0}, {28, Undefined, 0}, {29, Ascii, 11}, {30, Short, 1},
    {31, Rational, 1},
};
// clang-format on

std::span<const TAG> rowsOf(TagTable table) {
    switch (table) {
    case TagTable::Ifd: return IFDtags;
    case TagTable::Exif: return EXIFtags;
    case TagTable::Interoperability: return InteroperabilityIFDtags;
    case TagTable::Gps: return GPStags;
    }
    return {};
}

} // namespace

const TAG* findWritableTag(TagTable table, const QByteArray& name) {
    const TagNameTable names = table == TagTable::Gps ? gpsTagNames() : mainTagNames();
    for (const TAG& tag : rowsOf(table))
        if (name == findTagName(names, tag.id)->name)
            return &tag;
    return nullptr;
}

const TAG* findWritableTag(const QByteArray& name) {
    for (const TagTable table : {TagTable::Ifd, TagTable::Exif, TagTable::Interoperability})
        if (const TAG* tag = findWritableTag(table, name))
            return tag;
    return nullptr;
}

} // namespace Nirax::Document::FileFormat
