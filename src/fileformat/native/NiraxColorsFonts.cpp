// The colour and font records of the layered document file.
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::ColorExchange;

// Font weights are stored on the old 0 to 99 scale.
constexpr std::pair<int, int> weightScale[] = {{0, 100},  {12, 200}, {25, 300}, {50, 400}, {57, 500},
                                               {63, 600}, {75, 700}, {81, 800}, {87, 900}};

int storedWeight(int weight) {
    const auto nearest = std::min_element(std::begin(weightScale), std::end(weightScale), [&](auto a, auto b) {
        return std::abs(a.second - weight) < std::abs(b.second - weight);
    });
    return nearest->first;
}

int fontWeight(int stored) {
    const auto nearest = std::min_element(std::begin(weightScale), std::end(weightScale), [&](auto a, auto b) {
        return std::abs(a.first - stored) < std::abs(b.first - stored);
    });
    return nearest->second;
}

} // namespace

qint64 NiraxFileStruct::WriteFont(const QFont& font) {
    uchar style = 0;
    if (font.style() != QFont::StyleNormal)
        style |= 1;
    if (font.underline())
        style |= 2;
    if (font.strikeOut())
        style |= 4;
    if (font.styleStrategy() & QFont::PreferAntialias)
        style |= 8;
    return WriteText(font.family()) + WriteFloat(float(font.pointSizeF()))
           + WriteLong(quint32(storedWeight(font.weight()))) + PutChar(uchar(font.capitalization())) + PutChar(style);
}

qint64 NiraxFileStruct::WriteColor(const ColorExchange& original) {
    ColorExchange color = original;
    if (color.colorSpace != ColorSpace::None && color.profile) {
        const auto& registry = DataStorage::ManagerCMM_Profile();
        if (color.profile != registry->Get(registry->ProfileName(color.colorSpace))) {
            ColorExchange lab;
            lab.colorSpace = ColorSpace::Lab;
            original.ConvertTo(lab);
            lab.profile = {};
            color = lab;
        }
    }
    const int space = int(color.colorSpace);
    // A colour that no reader could take back fails the save instead of making a file that does not load.
    require((space >= 1 && space <= 4)
                || (space == 0 && color.channel >= Channel::Alpha && color.channel <= Channel::Extra),
            ErrorText::UnsupportedColorSpace);
    const qint64 start = Position();
    PutChar(0);
    PutChar(uchar(space));
    if (space >= 1 && space <= 4) {
        const int components = space == 1 ? 1 : space == 3 ? 4 : 3;
        for (int i = 0; i < components; ++i)
            WriteFloat(color.components[std::size_t(i)]);
        if (color.components[std::size_t(components)] != 1.0f)
            WriteFloat(color.components[std::size_t(components)]);
    } else {
        PutChar(uchar(int(color.channel)));
        WriteFloat(color.components[0]);
    }
    const qint64 end = Position();
    require(Seek(start), ErrorText::WriteError);
    PutChar(uchar(end - start));
    require(Seek(end), ErrorText::WriteError);
    return end - start;
}

void BlockFileStruct::ReadColor(ColorExchange& color) {
    const qint64 start = Position();
    const int length = GetChar();
    require(start + length <= Size(), QT_TRANSLATE_NOOP("FileFormat", "Read beyond of file!"));
    const int space = GetChar();
    requireSound(space <= 4);
    ColorExchange read;
    read.profile = {};
    if (space == 0) {
        const int channel = GetChar();
        requireSound(channel >= int(Channel::Alpha) && channel <= int(Channel::Extra));
        read.colorSpace = ColorSpace::None;
        read.channel = Channel(channel);
        read.components = {ReadFloat(), 0, 0, 0, 0};
    } else {
        read.colorSpace = ColorSpace(space);
        read.channel = Channel::None;
        const int components = space == 1 ? 1 : space == 3 ? 4 : 3;
        read.components = {0, 0, 0, 0, 0};
        for (int i = 0; i < components; ++i)
            read.components[std::size_t(i)] = ReadFloat();
        read.components[std::size_t(components)] = Position() - start < length ? ReadFloat() : 1.0f;
    }
    color = read;
}

QFont BlockFileStruct::ReadFont() {
    const QString family = ReadText();
    const float points = ReadFloat();
    const int weight = int(ReadLong());
    const int capitalization = GetChar();
    const int style = GetChar();
    QFont font(family, -1, fontWeight(weight), (style & 1) != 0);
    if (std::isfinite(points) && points > 0 && points < 10000)
        font.setPointSizeF(points);
    // A family that is not installed gives way to the application's font, not to whatever face the matcher picks.
    if (!QFontDatabase::hasFamily(family))
        font = QGuiApplication::font();
    if (capitalization <= int(QFont::Capitalize))
        font.setCapitalization(QFont::Capitalization(capitalization));
    font.setUnderline(style & 2);
    font.setStrikeOut(style & 4);
    if (style & 8)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
    return font;
}

} // namespace Nirax::Document::FileFormat
