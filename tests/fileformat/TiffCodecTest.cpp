// The TIFF decoders on streams with known pixels.
#include "TiffFixture.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/codec/HuffmanTree.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/LogLuv.h"
#include "fileformat/tiff/codec/TiffLZWCodec.h"
#include "fileformat/tiff/codec/TiffStreamCodecs.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <random>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

using TiffCodecs = TiffTest;
using Bytes = std::vector<uchar>;
using Words = std::vector<quint16>;

QByteArray mirrored(QByteArray bytes) {
    for (char& byte : bytes) {
        QByteArray digits = digitsOf(uchar(byte), 8);
        std::ranges::reverse(digits);
        byte = bitString(digits)[0];
    }
    return bytes;
}

QByteArray lzw(std::initializer_list<int> codes, bool oldStyle = false) {
    QByteArray digits;
    for (const int code : codes) {
        QByteArray word = digitsOf(code, 9);
        if (oldStyle)
            std::ranges::reverse(word);
        digits += word;
    }
    return oldStyle ? mirrored(bitString(digits)) : bitString(digits);
}

TiffDirectory directoryOfWidth(quint32 width) {
    TiffDirectory directory;
    directory.width = width;
    return directory;
}

TEST(HuffmanTrees, AssignCanonicalCodesAndRefuseTooMany) {
    const auto walk = [](const HuffmanNode& root, const char* code) {
        return root.Decode([&] { return *code++ == '1'; });
    };
    const uchar counts[16] = {0, 1, 2, 0, 0, 0, 0, 0, 1}, tooMany[16] = {3}, symbols[] = {5, 6, 7, 8};
    const auto root = HuffmanNode::BuildTree(counts, symbols);
    for (const auto& [code, symbol] : {std::pair("00", 5), {"011", 7}, {"100000000", 8}, {"11", 0}})
        EXPECT_EQ(walk(*root, code), symbol) << code;
    EXPECT_FALSE(HuffmanNode::BuildTree(tooMany, symbols));
    EXPECT_EQ(walk(*HuffmanNode::BuildTree(Words{2, 0x8000, 2, 0xC000, 1, 0}), "11"), 1);
    // Pairs are placed in the order of their codes: of two codes that reach one node, the greater one's index stays.
    EXPECT_EQ(walk(*HuffmanNode::BuildTree(Words{1, 0x8001, 1, 0x8000}), "1"), 0);

    HuffmanTree tree;
    tree.BuildTree(counts, symbols);
    EXPECT_EQ(std::pair(tree.Node(0x7F).bits, tree.Node(0x7F).value), std::pair(uchar(3), uchar(7)));
    EXPECT_EQ(walk(*tree.Node(0x80).node, "0"), 8);
    // The table stops where a child is missing; the walk through it takes the bit that found it missing and gives 0,
    // also at the root.
    const auto entry = [](const HuffmanTreeData::Entry& e) { return std::tuple(e.node, e.bits, e.value); };
    EXPECT_EQ(std::pair(tree.Node(0xC0).bits, tree.Node(0xC0).value), std::pair(uchar(1), uchar(0)));
    EXPECT_EQ(entry(tree.Walk(0xC0)), std::tuple(nullptr, uchar(2), uchar(0)));
    const uchar single[16] = {1}, second[16] = {0, 1};
    const HuffmanTree copy = tree;
    tree.BuildTree(single, symbols);
    EXPECT_EQ(entry(tree.Walk(0x80)), std::tuple(nullptr, uchar(1), uchar(0)));
    EXPECT_EQ(entry(tree.Walk(0x7F)), entry(tree.Node(0x7F)));
    EXPECT_EQ(std::pair(tree.Node(0x7F).bits, tree.Node(0x7F).value), std::pair(uchar(1), uchar(5)));
    EXPECT_EQ(copy.Node(0x7F).bits, 3) << "a new tree leaves the table of a copy made before";

    const auto deeper = HuffmanNode::BuildTree(second, symbols);
    const HuffmanTree shared = tree;
    tree.BuildTable(deeper);
    for (const HuffmanTree* t : {&std::as_const(tree), &shared}) {
        const auto& [first, middle, last] = std::tuple(t->Node(0x3F), t->Node(0x40), t->Node(0xFF));
        EXPECT_EQ(entry(first), std::tuple(deeper->child[0]->child[0].get(), uchar(2), uchar(5)));
        EXPECT_EQ(entry(t->Node(0)), entry(first));
        EXPECT_EQ(entry(middle), std::tuple(deeper->child[0].get(), uchar(1), uchar(0)));
        EXPECT_EQ(entry(t->Node(0x7F)), entry(middle));
        EXPECT_EQ(entry(last), std::tuple(deeper.get(), uchar(0), uchar(0)));
        EXPECT_EQ(entry(t->Node(0x80)), entry(last));
        EXPECT_EQ(entry(t->Walk(0x40)), std::tuple(nullptr, uchar(2), uchar(0)));
        EXPECT_EQ(entry(t->Walk(0x80)), std::tuple(nullptr, uchar(1), uchar(0)));
    }
}

TEST(LzwEncoding, TheRatioScalesTheOutputDownFromEightMebibytes) {
    const std::tuple<qint64, qint64, qint64> cases[] = {
        {10000, 40000, 64},         {0x7FFFFF, 1000, 0x7FFFFF * 256 / 1000},
        {0x800001, 1000, 2796203},  {0x800000, 255, 0x7FFFFFFF},
        {0x1000000, 1 << 20, 4096},
    };
    for (const auto& [bytesIn, bitsOut, ratio] : cases)
        EXPECT_EQ(Document::FileFormat::Codecs::LzwEncoder::compressionRatio(bytesIn, bitsOut), ratio) << bytesIn;
}

// The reader's table grows with the last code before the end code too, and may widen the end code with it.
TEST(LzwEncoding, TheEndCodeHasTheWidthThatTheReaderHasReached) {
    std::mt19937 random(7);
    std::vector<uchar> bytes(2100);
    std::ranges::generate(bytes, [&] { return uchar(random()); });
    for (std::size_t length = 1; length <= bytes.size(); ++length) {
        Document::FileFormat::Codecs::LzwEncoder encoder;
        encoder.write({bytes.data(), length});
        encoder.finish();
        MemoryReadWrite io(bigEndian, QByteArray(reinterpret_cast<const char*>(encoder.output.data()),
                                                 qsizetype(encoder.output.size())));
        Document::FileFormat::Codecs::LzwDecoder decoder(io);
        std::vector<uchar> back(length + 1, 1);
        ASSERT_NO_THROW(decoder.read(back)) << length;
        EXPECT_EQ(back.back(), 0) << length;
        back.pop_back();
        ASSERT_EQ(back, std::vector(bytes.begin(), bytes.begin() + qsizetype(length))) << length;
    }
}

TEST_F(TiffCodecs, LzwInBothBitOrders) {
    const auto image = [](const QByteArray& strip) {
        return grayImage(4, 3, 8, strip).with({{Tag::Compression, {5}}});
    };
    for (const bool oldStyle : {false, true})
        EXPECT_EQ(decoded(image(lzw({256, 7, 258, 259, 256, 256, 1, 2, 258, 257}, oldStyle))),
                  (Bytes{7, 7, 7, 7, 7, 7, 1, 2, 1, 2, 0, 0}));
    for (const QByteArray& strip : {lzw({7, 7, 257}), lzw({256, 258, 257}), lzw({256, 7, 259, 257}), lzw({256, 7})})
        EXPECT_EQ(refusal(image(strip)), "Read error!") << strip.toHex().data();
    EXPECT_EQ(refusal(image(hex("80") + QByteArray(9000, 0)).with({{Tag::Length, {1400}}})), "Read error!")
        << "the table is never cleared";
}

// zlib gives no text of its own for a stream that asks for a preset dictionary. An empty reason would let the file
// pass for one of another format, which it is not.
TEST_F(TiffCodecs, ADeflatedStripThatNeedsADictionaryIsARefusalOfTheFile) {
    EXPECT_EQ(refusal(grayImage(4, 3, 8, hex("7820 00000001 0000")).with({{Tag::Compression, {8}}})), "Read error!");
}

TEST_F(TiffCodecs, SubsampledYCbCr) {
    const TiffTags ycbcr{{Tag::Photometric, {6}}, {Tag::Samples, {3}}, {Tag::Subsampling, {2, 2}}};
    const TiffImage plain = grayImage(3, 2, 8, hex("000A14FF 8080  4C004C00 55FF")).with(ycbcr);
    const TiffImage packed{plain.with({{Tag::Compression, {5}}}).tags,
                           {lzw({256, 0, 10, 20, 255, 128, 128, 76, 0, 76, 0, 85, 255, 257})}};
    for (const TiffImage& image : {plain, packed}) {
        EXPECT_EQ(decoded(image, Channel::Red), (Bytes{0, 10, 254, 20, 255, 254}));
        EXPECT_EQ(flat<uchar>(loaded, Channel::Green), (Bytes{0, 10, 0, 20, 255, 0}));
    }
    EXPECT_EQ(refusal(plain.with({{Tag::Length, {3}}})), "Read error!");
}

TEST_F(TiffCodecs, FaxCodings) {
    const auto fax = [](quint32 width, quint32 height, quint32 compression, const QByteArray& digits) {
        return grayImage(width, height, 1, bitString(digits)).with({{Tag::Compression, {compression}}});
    };
    const auto picture = [&](const TiffImage& image) {
        std::string text;
        for (const uchar sample : decoded(image))
            text += sample ? '#' : '.';
        return text;
    };
    const char* expected = "..###....."
                           "...###...."
                           ".......##."
                           "#.........";
    const QByteArray rows[] = {"0111 10 1100", "1000 10 1011", "1111 11 000111", "00110101 010 10100"};
    const QByteArray deltas[] = {"001 0111 10 1", "011 011 1", "0001 001 000111 11 1", "001 00110101 010 0001 1"};
    const QByteArray eol = "000000000001";
    QByteArray bytes, words, lines, mixed, block;
    for (int y = 0; y < 4; ++y) {
        const QByteArray row = QByteArray(rows[y]).replace(' ', "");
        bytes += row.leftJustified((row.size() + 7) / 8 * 8, '0');
        words += y < 3 ? row.leftJustified(16, '0') : row;
        lines += "000" + eol + row;
        mixed += eol + (y == 1 ? '1' + row : '0' + deltas[y]);
        block += deltas[y];
    }
    const TiffImage t6 = fax(10, 4, 4, block);
    const TiffImage reversed{t6.with({{Tag::FillOrder, {2}}}).tags, {mirrored(t6.chunks[0])}};
    for (const TiffImage& image : {fax(10, 4, 2, bytes), fax(10, 4, 32771, words), fax(10, 4, 3, lines), t6, reversed,
                                   fax(10, 4, 3, mixed).with({{Tag::T4Options, {1}}}),
                                   t6.with({{Tag::TileWidth, {10}}, {Tag::TileLength, {4}}})})
        EXPECT_EQ(picture(image), expected) << image.tags.at(Tag::Compression)[0];

    EXPECT_EQ(picture(fax(1990, 1, 2, "00000001000 0111 000011001001 011")),
              std::string(1794, '.') + std::string(196, '#'));
    EXPECT_EQ(picture(fax(32, 2, 4,
                          "001 00110101 010" + QByteArray("001 000111 010").repeated(15) + "1" + QByteArray(33, '1'))),
              QByteArray("#.").repeated(32).data());
    EXPECT_EQ(refusal(fax(10, 5, 4, block + eol + eol)), "Read error!");
    EXPECT_EQ(refusal(fax(10, 5, 3, lines)), "Read error!");
    EXPECT_EQ(refusal(fax(10, 1, 2, QByteArray("00110101 0000110111").repeated(500))), "Read error!");
}

TEST_F(TiffCodecs, ThunderScan) {
    const TiffImage image = grayImage(5, 2, 4, hex("C7 3F  01 66 9C 7A AA")).with({{Tag::Compression, {32809}}});
    Bytes expected{7, 7, 7, 7, 7, 0, 1, 4, 3, 0};
    for (uchar& sample : expected)
        sample *= 17;
    EXPECT_EQ(decoded(image), expected);
}

TEST_F(TiffCodecs, SgiLog) {
    const TiffImage logL = grayImage(5, 1, 16, hex("803F 0340BF00  05FF8000FF00"))
                               .with({{Tag::Compression, {34676}}, {Tag::Photometric, {32844}}});
    EXPECT_EQ(decoded<quint16>(logL), (Words{65490, 55145, 65535, 0, 0}));

    const auto color = [&](quint32 compression, const char* stream) {
        EXPECT_TRUE(
            load(grayImage(1, 1, 16, hex(stream))
                     .with({{Tag::Compression, {compression}}, {Tag::Photometric, {32845}}, {Tag::Samples, {3}}})));
        return std::array{samples(Channel::Red).at(0), samples(Channel::Green).at(0), samples(Channel::Blue).at(0)};
    };
    for (const auto& neutral : {color(34676, "013E 0100 0156 01C2"), color(34677, "A03FFF")})
        for (const int sample : neutral)
            EXPECT_NEAR(sample, 128, 1);
    const auto [r, g, b] = color(34677, "400040"); // The low cells are blue.
    EXPECT_TRUE(b > r && b > g);
}

// TIFF packs each row by itself, so that a reader may unpack a tile a row at a time: no run crosses a row's end.
TEST(TiffPackBits, ATileHandedOverWholeIsPackedRowByRow) {
    MemoryReadWrite io(littleEndian);
    TiffDirectory directory = directoryOfWidth(4);
    directory.bitsPerSample = 8;
    Codecs::TiffPackBitsCodec packBits(directory, &io);
    const uchar tile[] = "aaaaaaaa";
    EXPECT_EQ(packBits.EncodeRow(tile, 8), 4);
    EXPECT_EQ(io.Bytes(), hex("FD61 FD61"));

    ASSERT_TRUE(io.Seek(0));
    uchar back[8] = {};
    EXPECT_EQ(packBits.DecodeRow(back, 8), 8);
    EXPECT_EQ(QByteArrayView(back, 8), "aaaaaaaa");
}

TEST(TiffDeflate, TheDeviceStandsAfterTheCodedBytes) {
    const QByteArray stream = qCompress("abcdefgh").mid(4), tail(100, 'x');
    MemoryReadWrite io(littleEndian, stream + tail);
    const TiffDirectory directory = directoryOfWidth(4);
    Codecs::TiffZipCodec zip(directory, &io);
    uchar row[4] = {};
    EXPECT_EQ(zip.DecodeRow(row, 4), 4);
    EXPECT_EQ(zip.DecodeRow(row, 4), 4);
    EXPECT_EQ(QByteArrayView(row, 4), "efgh");
    EXPECT_EQ(zip.DecodeRow(row, 4), 0);
    EXPECT_EQ(io.Position(), stream.size());

    // A strip left before its end gives back what was read ahead as well.
    ASSERT_TRUE(io.Seek(0));
    zip.Reset();
    EXPECT_EQ(zip.DecodeRow(row, 4), 4);
    EXPECT_EQ(zip.FlushData(), 0);
    EXPECT_LE(io.Position(), stream.size());
}

// zlib answers a write of no bytes after others, which can make no progress, with Z_BUF_ERROR: a failure.
TEST(TiffDeflate, ARowOfNoBytesAfterOthersIsAnError) {
    MemoryReadWrite io(littleEndian);
    const TiffDirectory directory = directoryOfWidth(3);
    Codecs::TiffZipCodec zip(directory, &io);
    const uchar rows[] = "abc";
    EXPECT_NO_THROW(zip.EncodeRow(rows, 3));
    EXPECT_THROW(zip.EncodeRow(rows, 0), FileFormatError);
}

// Values worked from the published cell table and the encoding's formulas: luminance level 540, cells in the middle of
// rows, at the first cell of a row, where the binary search meets a row's first index, and past the last cell.
TEST(LogLuv, CellsOfTheTwentyFourBitEncoding) {
    struct Case {
        quint32 pixel;
        std::array<quint16, 3> rgb;
    };
    constexpr Case cases[] = {
        {0x871DF3, {29142, 10822, 32322}}, {0x873006, {29074, 13769, 17607}},
        {0x87305B, {0, 26914, 21425}},     {0x8730B0, {29004, 13889, 17075}},
        {0x873C66, {16621, 20743, 6588}},  {0x870BCF, {30742, 0, 55353}},
        {0x873FA1, {19117, 19117, 19117}}, {0x003006, {0, 0, 0}},
    };
    for (const auto& [pixel, rgb] : cases) {
        const auto [r, g, b] = Codecs::DecodePixel24(pixel);
        EXPECT_EQ((std::array{r, g, b}), rgb) << std::hex << pixel;
    }
}

TiffImage jpegImage(const QByteArray& stream, const PixelPlane& like) {
    const auto count = quint32(like.channelSet(ChannelFilter::Color).count());
    return grayImage(like.width(), like.height(), 8, stream)
        .with({{Tag::Compression, {7}}, {Tag::Samples, {count}}, {Tag::Photometric, {count == 1 ? 1u : 6u}}});
}

TEST_F(TiffCodecs, WholeJpegStreamsDecodeAsJpegFilesDo) {
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::RGB}) {
        const QByteArray stream = saved("jpg", noise(space, false));
        ASSERT_TRUE(load(stream));
        const PixelPlane expected = loaded;
        ASSERT_TRUE(load(jpegImage(stream, expected))) << error();
        // Noise leaves the range of YCbCr, where the JPEG library clips before it converts.
        EXPECT_EQ(difference(loaded, expected, 4.0 / 255), "");
    }
}

// A strip that the JPEG library cannot read is a damaged file, said in the program's words rather than the library's.
TEST_F(TiffCodecs, JpegStripsThatTheLibraryRefusesAreDamaged) {
    const PixelPlane picture = noise(ColorSpace::RGB, false);
    const QByteArray stream = saved("jpg", picture);
    const qsizetype scan = stream.indexOf(hex("FFDA"));
    ASSERT_GT(scan, 0);
    for (const QByteArray& strip : {hex("FFD9") + stream.sliced(2), stream.first(scan + 4), hex("FFD8FFC0FFFF")}) {
        SCOPED_TRACE(strip.first(8).toHex().toStdString());
        const TiffImage image = jpegImage(strip, picture).with({{Tag::StripByteCounts, {quint32(strip.size())}}});
        EXPECT_EQ(refusal(image), errorText(ErrorText::DamagedFile).toStdString());
    }
}

/// Saturated stripes of three pixels, so that each chroma sample of a subsampled stream spans two of them.
PixelPlane stripes(ISize size) {
    static constexpr std::array<std::array<uchar, 3>, 4> colours{
        {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 0}}};
    PixelPlane plane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, size);
    for (const int i : {0, 1, 2})
        plane.addChannel(Channel(int(Channel::Red) + i),
                         channelOf<uchar>(size, [i](int x, int y) { return colours[(x / 3 + y / 5) % 4][i]; }));
    return plane;
}

/// The greatest difference of the colour samples.
int worstOf(const PixelPlane& a, const PixelPlane& b) {
    int worst = a.size() == b.size() ? 0 : 256;
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const auto left = flat<uchar>(a, channel), right = flat<uchar>(b, channel);
        for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i)
            worst = std::max(worst, std::abs(left[i] - right[i]));
    }
    return worst;
}

// Without YCbCrSubSampling the tag's default is two by two, but the frame of the stream gives the sampling that counts.
TEST_F(TiffCodecs, JpegChromaIsUpsampledAsTheStreamSays) {
    const PixelPlane picture = stripes({45, 26});
    MemoryDevice saving(saved<FileSaveOptionsTiff>("tif", picture, [](auto& options) { options.SetCompression(7); }));
    TiffFileStruct file(&saving.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    const TiffDirectory& image = file.Directory();
    ASSERT_EQ(image.chunkOffsets.size(), 1u);
    const QByteArray stream =
        image.jpegTables.chopped(2) + saving.buffer.data().mid(image.chunkOffsets[0] + 2, image.chunkByteCounts[0] - 2);
    ASSERT_TRUE(load(stream)) << error();
    const PixelPlane expected = loaded;
    ASSERT_GT(worstOf(expected, picture), 20) << "the stripes lose colour where they meet";

    const TiffImage tiff = jpegImage(stream, picture)
                               .with({{Tag::ReferenceBlackWhite, {0, 255, 128, 255, 128, 255}},
                                      {Tag::StripByteCounts, {quint32(stream.size())}}});
    ASSERT_TRUE(load(tiff)) << error();
    EXPECT_EQ(worstOf(loaded, expected), 0);

    const QString reader = QStandardPaths::findExecutable("tiff2rgba");
    if (reader.isEmpty())
        GTEST_SKIP() << "tiff2rgba (libtiff-tools) is not installed.";
    const PixelPlane ours = loaded;
    QFile stored(scratchPath("stripes.tif"));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly) && stored.write(tiffFile({tiff})) > 0);
    stored.close();
    ASSERT_EQ(QProcess::execute(reader, {"-c", "none", stored.fileName(), scratchPath("rgba.tif")}), 0);
    ASSERT_TRUE(manager.LoadPlane(scratchPath("rgba.tif"), loaded, metaData)) << error();
    EXPECT_EQ(worstOf(loaded, ours), 0);
}

/// Steps of 8, so that a DC value is a sample value. The DC codes 00, 01 and 10 are the sizes 0, 4 and 11, and the one
/// AC code 0 ends a block.
const QByteArray quantisation(64, 8);
const QByteArray dcTable = hex("0003") + QByteArray(14, 0) + hex("00040B");
const QByteArray acTable = hex("01") + QByteArray(15, 0) + hex("00");

QByteArray jpegStream(const char* frame, const QByteArray& data, const QByteArray& dc = dcTable) {
    return hex("FFD8 FFDB004300") + quantisation + hex("FFC4001600") + dc + hex("FFC4001410") + acTable + hex(frame)
           + hex("FFDA0008 01 0100 003F00") + data + hex("FFD9");
}

TEST_F(TiffCodecs, JpegRestartsTwelveBitsAndTheOldStyle) {
    const QByteArray ten = bitString("01 1010 0 1"), tenAndTwenty = bitString("01 1010 0  01 1010 0") + hex("FF00");
    const auto image = [](quint32 bits, const QByteArray& stream) {
        return grayImage(9, 1, bits, stream).with({{Tag::Compression, {7}}});
    };
    const auto ends = [&](const auto& row) { return row.empty() ? Words() : Words{row.front(), row.back()}; };
    EXPECT_EQ(
        ends(decoded(image(8, jpegStream("FFDD00040001 FFC0000B 08 0001 0009 01 011100", ten + hex("FFD0") + ten)))),
        (Words{138, 138}));
    EXPECT_EQ(ends(decoded<quint16>(
                  image(12, jpegStream("FFC1000B 0C 0001 0009 01 011100", bitString("10 11111111111 0  01 0000 0"))))),
              (Words{65535, 4080 * 65535u / 4095}));

    const TiffTags oldStyle{
        {Tag::Compression, {6}}, {Tag::JpegQTables, {8}}, {Tag::JpegDcTables, {72}}, {Tag::JpegAcTables, {91}}};
    ASSERT_TRUE(load(image(8, tenAndTwenty).with(oldStyle), quantisation + dcTable + acTable)) << error();
    EXPECT_EQ(ends(flat<uchar>(loaded, Channel::Gray)), (Words{138, 148}));

    const char* sound = "FFC0000B 08 0001 0009 01 011100";
    for (const char* frame :
         {"FFC2000B 08 0001 0009 01 011100", "FFC0000B 10 0001 0009 01 011100", "FFC0000B 08 0001 0900 01 011100",
          "FFC0000B 08 0001 0009 05 011100", "FFC0000B 08 0001 0009 01 010100", "FFC00001 08 0001 0009 01 011100",
          "FFC00008 08 0001 0009 01"})
        EXPECT_EQ(refusal(image(8, jpegStream(frame, tenAndTwenty))), "Damaged file!") << frame;
    EXPECT_EQ(refusal(image(8, jpegStream(sound, tenAndTwenty, dcTable.chopped(1) + char(17)))), "Damaged file!");
    // A stream that ends before its picture would go on into what follows it, where zeros are sound blocks.
    EXPECT_EQ(refusal(image(8, jpegStream(sound, {}) + QByteArray(9, 0))), "Read error!");
}

// A code that the table lacks gives 0 after the bits before the missing child. Where that is the first bit, the 8 bits
// of the lookup go and the code goes on from the root.
TEST_F(TiffCodecs, JpegCodesThatTheTablesLack) {
    const std::pair<const char*, Words> cases[] = {
        {"11 0  01 1010 0", {128, 128}},              // DC 1|1: AC 1 0011010 0 ends the block; then DC 00.
        {"00 1 01 1010 0  0  01 1111 0", {128, 143}}, // AC 1 0110100 0 ends the block; then DC 01 1111.
    };
    for (const auto& [bits, ends] : cases) {
        const auto row = decoded(grayImage(16, 1, 8, jpegStream("FFC0000B 08 0001 0010 01 011100", bitString(bits)))
                                     .with({{Tag::Compression, {7}}}));
        EXPECT_EQ(row.empty() ? Words() : (Words{row.front(), row.back()}), ends) << bits;
    }
}

// A table that the stream does not define, or one without codes, fails the rows, so the file cannot be read.
TEST_F(TiffCodecs, JpegTablesThatTheStreamLacks) {
    const char* sound = "FFC0000B 08 0001 0009 01 011100";
    const QByteArray data = bitString("01 1010 0  01 1010 0") + hex("FF00");
    const auto scan = [&](const char* selectors) {
        return jpegStream(sound, data).replace(hex("FFDA0008 01 0100"), hex("FFDA0008 01") + hex(selectors));
    };
    const QByteArray overfull = hex("03") + QByteArray(15, 0) + hex("00040B");
    for (const QByteArray& stream : {jpegStream("FFC0000B 08 0001 0009 01 011103", data), scan("0120"), scan("0102"),
                                     jpegStream(sound, data, overfull)}) {
        EXPECT_EQ(refusal(grayImage(9, 1, 8, stream).with({{Tag::Compression, {7}}})), "Read error!")
            << stream.toHex().toStdString();
    }
    EXPECT_EQ(refusal(grayImage(9, 1, 8, scan("0100")).with({{Tag::Compression, {7}}})), "loaded");
    // With two bytes more, a table of no codes (too many short ones, or none at all beside a sound table 1) would give
    // the blocks of this stream as a flat 128, a sound picture.
    const QByteArray longer = data + hex("0000");
    const QByteArray none =
        jpegStream(sound, longer)
            .replace(hex("FFC4001600") + dcTable, hex("FFC4002700") + QByteArray(16, 0) + hex("01") + dcTable);
    for (const QByteArray& stream : {jpegStream(sound, longer, overfull), none}) {
        EXPECT_EQ(refusal(grayImage(9, 1, 8, stream).with({{Tag::Compression, {7}}})), "Read error!")
            << stream.toHex().toStdString();
    }
    // A DHT of its counts alone defines a table of no codes, and the header goes on to the frame and the scan.
    const QByteArray empty =
        jpegStream(sound, data).replace(hex("FFC0"), hex("FFC40013 03") + QByteArray(16, 0) + hex("FFC0"));
    EXPECT_EQ(decoded(grayImage(9, 1, 8, empty).with({{Tag::Compression, {7}}})),
              Bytes({138, 138, 138, 138, 138, 138, 138, 138, 148}));
}

// A strip's DHT segment too short for its counts damages the file: a header that stopped there would leave the frame
// and the scan after it to be decoded as pixels.
TEST_F(TiffCodecs, AStripDhtTooShortForItsCountsIsDamage) {
    const QByteArray stream =
        jpegStream("FFC0000B 08 0001 0009 01 011100", bitString("01 1010 0  01 1010 0") + hex("FF00"))
            .replace(hex("FFC0"), hex("FFC4000C 00") + QByteArray(9, 1) + hex("FFC0"));
    EXPECT_EQ(refusal(grayImage(9, 1, 8, stream).with({{Tag::Compression, {7}}})), "Damaged file!");
}

// The shared tables end at a DHT segment too short for its counts: those before it serve the strips, and none after
// it is read.
TEST_F(TiffCodecs, AShortDhtEndsTheSharedTablesAndKeepsThoseBeforeIt) {
    const PixelPlane picture = noise(ColorSpace::Gray, false, ChannelType::UInt8, {40, 24});
    const QByteArray file =
        saved<FileSaveOptionsTiff>("tif", picture, [](auto& options) { options.SetCompression(7); });
    ASSERT_TRUE(load(file)) << error();
    const PixelPlane expected = loaded;
    MemoryDevice device(file);
    TiffFileStruct parsed(&device.buffer);
    ASSERT_TRUE(parsed.ReadMetaData({}));
    const QByteArray tables = parsed.Directory().jpegTables;
    const qsizetype at = file.indexOf(tables), last = tables.lastIndexOf(hex("FFC4"));
    ASSERT_TRUE(at > 0 && last > 0);
    ASSERT_EQ(tables[last + 4], '\x11') << "the last table codes chroma, which a grey picture does not use";

    // In place of that table: a DHT too short to hold a code (10 data bytes, or its counts alone), and then one that
    // would replace the grey AC codes by a set whose every code ends a block, were it read.
    for (const int shortBytes : {10, 17}) {
        SCOPED_TRACE(shortBytes);
        const auto rest = int(tables.size() - last - (4 + shortBytes) - 2);
        const int symbols = rest - 4 - 17;
        QByteArray counts(16, 0);
        counts[7] = char(symbols);
        const QByteArray replaced = hex("FFC400") + char(2 + shortBytes) + QByteArray(1, 0)
                                    + QByteArray(shortBytes - 1, char(shortBytes == 17 ? 0 : 1)) + hex("FFC4")
                                    + char((rest - 2) >> 8) + char((rest - 2) & 0xFF) + hex("10") + counts
                                    + QByteArray(symbols, 0) + hex("FFD9");
        ASSERT_EQ(replaced.size(), tables.size() - last);
        QByteArray cut = file;
        cut.replace(at + last, replaced.size(), replaced);
        ASSERT_TRUE(load(cut)) << error();
        EXPECT_EQ(difference(loaded, expected), "");
    }
}

TEST_F(TiffCodecs, JpegGivesTheBeginningOfARowAndGoesOnWithTheNext) {
    // Two rows of 9: the left block is 138, the right one 148.
    const QByteArray stream =
        jpegStream("FFC0000B 08 0002 0009 01 011100", bitString("01 1010 0  01 1010 0") + hex("FF00"));
    MemoryDevice device(tiffFile({grayImage(9, 2, 8, stream).with({{Tag::Compression, {7}}})}));
    TiffFileStruct file(&device.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    file.SetCodec();
    Bytes half(4), row(9);
    ASSERT_TRUE(file.ReadScanline(half.data(), 4));
    EXPECT_EQ(half, Bytes(4, 138));
    ASSERT_TRUE(file.ReadScanline(row.data(), 9));
    EXPECT_EQ(row.back(), 148);
    EXPECT_EQ(row[4], 138);
}

TEST_F(TiffCodecs, OldStyleJpegWithAWholeStreamDecodesAsTheStreamDoes) {
    const PixelPlane picture = noise(ColorSpace::RGB, false, ChannelType::UInt8, {40, 24});
    const QByteArray stream = saved("jpg", picture);
    ASSERT_TRUE(load(stream));
    const PixelPlane expected = loaded;
    // The strip points at the stream's coded data, which has no tables of its own.
    const auto codedData = quint32(8 + stream.lastIndexOf("\xFF\xDA") + 14);
    TiffImage image = grayImage(40, 24, 8, {})
                          .with({{Tag::Compression, {6}},
                                 {Tag::Photometric, {6}},
                                 {Tag::Samples, {3}},
                                 {Tag::Subsampling, {1, 1}},
                                 {Tag::JpegStream, {8}},
                                 {Tag::JpegStreamLength, {quint32(stream.size())}},
                                 {Tag::StripOffsets, {codedData}}});
    image.chunks.clear();
    ASSERT_TRUE(load(tiffFile({image}, false, stream))) << error();
    EXPECT_EQ(difference(loaded, expected), "");
    QImage preview;
    ASSERT_TRUE(load(tiffFile({image}, false, stream), &preview));
    EXPECT_EQ(preview.size(), QSize(40, 24));
    MemoryDevice device(tiffFile({image}, false, stream));
    TiffFileStruct file(&device.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    PixelPlane third;
    file.ReadScaledImage(third, 3, nullptr);
    EXPECT_EQ(third.size(), ISize(14, 8));
    EXPECT_EQ(sampleAt<uchar>(third, Channel::Red, 2, 1), sampleAt<uchar>(expected, Channel::Red, 6, 3));
}

TEST_F(TiffCodecs, OldStyleJpegTakesTheRangeOfItsCodes) {
    // Grey of 16 on the left and of 235 on the right: black and white in the codes that the file gives.
    const PixelPlane picture(channelOf<uchar>({16, 8}, [](int x, int) { return x < 8 ? 16 : 235; }), Channel::Gray);
    PixelPlane colours(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {16, 8});
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        colours.addChannel(channel, *picture.channelReadOnly(Channel::Gray));
    const QByteArray stream = saved<FileSaveOptionsJpeg>("jpg", colours, [](auto& options) { options.quality = 100; });
    TiffImage image = grayImage(16, 8, 8, {})
                          .with({{Tag::Compression, {6}},
                                 {Tag::Photometric, {6}},
                                 {Tag::Samples, {3}},
                                 {Tag::JpegStream, {8}},
                                 {Tag::JpegStreamLength, {quint32(stream.size())}},
                                 {Tag::StripOffsets, {8}}});
    image.chunks.clear();
    const auto reds = [&] {
        return std::pair(int(sampleAt<uchar>(loaded, Channel::Red, 2, 2)),
                         int(sampleAt<uchar>(loaded, Channel::Red, 13, 5)));
    };
    ASSERT_TRUE(load(tiffFile({image}, false, stream))) << error();
    EXPECT_NEAR(reds().first, 16, 1);
    // ReferenceBlackWhite is a list of rationals; the builder writes longs, which read the same.
    ASSERT_TRUE(load(tiffFile({image.with({{532, {16, 235, 128, 240, 128, 240}}})}, false, stream))) << error();
    EXPECT_NEAR(reds().first, 0, 1);
    EXPECT_NEAR(reds().second, 255, 1);
    EXPECT_NEAR(sampleAt<uchar>(loaded, Channel::Blue, 13, 5), 255, 1);

    // The same without a whole stream: one block of each component, Y of 143 and no chroma, and tables by offset.
    const TiffImage strip =
        grayImage(8, 8, 8, bitString("01 1111 0  00 0  00 0").leftJustified(2, '\xFF') + hex("FFD9"))
            .with({{Tag::Compression, {6}},
                   {Tag::Photometric, {6}},
                   {Tag::Samples, {3}},
                   {Tag::Subsampling, {1, 1}},
                   {Tag::JpegQTables, {8, 8, 8}},
                   {Tag::JpegDcTables, {72, 72, 72}},
                   {Tag::JpegAcTables, {91, 91, 91}}});
    const QByteArray tables = quantisation + dcTable + acTable;
    ASSERT_TRUE(load(tiffFile({strip}, false, tables))) << error();
    EXPECT_EQ(flat<uchar>(loaded, Channel::Green), Bytes(64, 143));
    ASSERT_TRUE(load(tiffFile({strip.with({{532, {16, 235, 128, 240, 128, 240}}})}, false, tables))) << error();
    EXPECT_EQ(flat<uchar>(loaded, Channel::Green), Bytes(64, 148)) << "(143 - 16) * 255 / 219";
}

TEST_F(TiffCodecs, DamagedFilesNeverCrash) {
    std::vector<QByteArray> files;
    for (const quint16 compression : {1, 5, 7, 8, 32773})
        files.push_back(saved<FileSaveOptionsTiff>("tif", noise(ColorSpace::RGB, false, ChannelType::UInt8, {19, 18}),
                                                   [&](auto& options) { options.SetCompression(compression); }));
    std::mt19937 random(1);
    QByteArray junk(600, 0);
    std::ranges::generate(junk, [&] { return char(random() | random()); });
    for (const auto& [compression, bits] : {std::pair(2u, 1u), {3u, 1u}, {4u, 1u}, {32809u, 4u}, {34676u, 16u}})
        files.push_back(tiffFile({grayImage(40, 5, bits, junk)
                                      .with({{Tag::Compression, {compression}},
                                             {Tag::T4Options, {1}},
                                             {Tag::Photometric, {bits == 16 ? 32844u : 0u}}})}));

    const QtMessageHandler logger = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (const QByteArray& sound : files) {
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = sound;
            for (int hit = 0; hit < 4; ++hit)
                bytes[random() % (hit == 0 ? 300 : bytes.size())] = char(random() >> random() % 32);
            EXPECT_TRUE(load(bytes) || error() != "Unknown exception");
        }
    }
    qInstallMessageHandler(logger);
}

} // namespace
