#include "formatui/dialog/FileDialogState.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>

#include <QDataStream>
#include <QIODevice>

using namespace Nirax::Document::FileFormat;

namespace {

FileDialogState sample() {
    FileDialogState state;
    state.splitter = "split";
    state.places = {QUrl::fromLocalFile("/home/me/Pictures"), QUrl(), QUrl::fromLocalFile("/srv/photos")};
    state.history = {"/a", "/b"};
    state.lastFolder = "/home/me";
    state.header = "head";
    state.viewMode = 1;
    state.geometry = "geo";
    state.thumbnailSize = 160;
    return state;
}

} // namespace

TEST(FileDialogState, SurvivesARoundTripInTheStoredLayout) {
    const QByteArray bytes = sample().encode();
    // Big-endian magic and version lead the record.
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("000000be00000003"));
    const auto back = FileDialogState::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->splitter, "split");
    EXPECT_EQ(back->places,
              (QList<QUrl>{QUrl::fromLocalFile("/home/me/Pictures"), QUrl::fromLocalFile("/srv/photos")}));
    EXPECT_EQ(back->history, (QStringList{"/a", "/b"}));
    EXPECT_EQ(back->lastFolder, "/home/me");
    EXPECT_EQ(back->header, "head");
    EXPECT_EQ(back->viewMode, 1);
    EXPECT_EQ(back->geometry, "geo");
    EXPECT_EQ(back->thumbnailSize, 160);
}

TEST(FileDialogState, RefusesForeignShortAndLyingRecords) {
    const QByteArray good = sample().encode();
    QByteArray otherVersion = good;
    otherVersion[7] = 2;
    QByteArray hugeCount;
    {
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << qint32(190) << qint32(3) << QByteArray("s") << quint32(0xFFFFFFF0);
    }
    // The toolkit's records of the splitter and the header, each with a list that claims a thousand million items,
    // and a header whose one stored section stands for as many.
    FileDialogState lyingSplitter = sample(), lyingHeader = sample(), repeatedSection = sample();
    lyingSplitter.splitter = QByteArray::fromHex("000000ff00000001 40000000 00000076");
    const QByteArray headerStart = QByteArray::fromHex("000000ff00000000 00000001 00000000 00000000 01");
    lyingHeader.header = headerStart + QByteArray::fromHex("00000000 40000000 00000000");
    FileDialogState wideHandle = sample();
    wideHandle.splitter = QByteArray::fromHex("000000ff00000001 00000002 00000076 0000016a 01 7fffffff 01 00000001 00");
    FileDialogState noOrder = sample();
    noOrder.header = QByteArray::fromHex("000000ff00000000 00000001 ffffffff 00000000 01");
    // No indices, hidden sections or hidden sizes; length, count, five flags, six ints; one section of size 84.
    repeatedSection.header = headerStart
                             + QByteArray::fromHex("00000000 00000000 00000000 00000000 000002c3 00000005 0101000000"
                                                   "00000000 00000000 00000064 ffffffff 00000081 00000000"
                                                   "00000001 00000054 40000000 00000000");
    // The same header with its one section standing for one, while the header says it has five.
    FileDialogState fewerSections = repeatedSection;
    fewerSections.header.replace(fewerSections.header.size() - 8, 4, QByteArray::fromHex("00000001"));
    // A header that the toolkit refuses as written and reads again in its newer stream, where a bit array's size takes
    // eight bytes: there the bytes after the sections are a section that stands for a thousand million.
    FileDialogState readAgain = sample();
    readAgain.header = headerStart
                       + QByteArray::fromHex("00000000 00000000 00000000 00000000 00000000 00000000 0000000000"
                                             "00000000 00000000 00000000 00000000 00000000 00000000 00000000"
                                             "00000001 00000054 40000000 00000000");
    // A header that ends in its flags, after lists of one and two section numbers and 707 hidden-section bits: the
    // toolkit acts on what it read before it finds the end, and writes past its sections.
    FileDialogState endsEarly = sample();
    endsEarly.header =
        headerStart
        + QByteArray::fromHex(
            "0000000100000000000000020000000000000000000002c3000000050101000000000000000000000000000064ffffff"
            "ff000000810000000000003a00000000ff00626400000000000000000000000000000000000000000000000000000000"
            "00000000000000000000000000000000000000000000000000000000000000000000");
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"other magic", QByteArray::fromHex("000000bf00000003") + good.mid(8)},
        {"other version", otherVersion},
        {"cut in the places", good.left(30)},
        {"cut at the end", good.chopped(2)},
        {"a count the bytes do not hold", hugeCount},
        {"a splitter list the bytes do not hold", lyingSplitter.encode()},
        {"a header list the bytes do not hold", lyingHeader.encode()},
        {"a header section repeated beyond the view", repeatedSection.encode()},
        {"a header of fewer sections than it says", fewerSections.encode()},
        {"a header read again into a section repeated beyond the view", readAgain.encode()},
        {"a header that ends after marking sections", endsEarly.encode()},
        {"a header sorted in no order", noOrder.encode()},
        {"a splitter handle wider than any screen", wideHandle.encode()},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(FileDialogState::decode(bytes)) << what;
}

TEST(FileDialogState, KeepsMovedAndHiddenColumnsAndRefusesSectionsThatAreNotThere) {
    QStandardItemModel columns(1, 5);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&columns);
    header.moveSection(1, 3);
    header.hideSection(2);
    FileDialogState state = sample();
    state.header = header.saveState();
    const QByteArray written = state.header;
    ASSERT_TRUE(FileDialogState::decode(state.encode()));

    // After the start: two lists of five section numbers, then a bit for each section. The toolkit would write past
    // its sections for a number or a bit beyond them.
    constexpr int visual = 21 + 4, logical = visual + 5 * 4 + 4, bitCount = 21 + 2 * (4 + 5 * 4);
    ASSERT_EQ(written.mid(bitCount, 4), QByteArray::fromHex("00000005"));
    const std::pair<const char*, std::pair<int, const char*>> damages[] = {
        {"a section number beyond the sections", {visual, "000003e7"}},
        {"a negative section number", {logical, "ffffffff"}},
        {"more bits than sections", {bitCount, "00000008"}},
    };
    for (const auto& [what, damage] : damages) {
        state.header = written;
        state.header.replace(damage.first, 4, QByteArray::fromHex(damage.second));
        EXPECT_FALSE(FileDialogState::decode(state.encode())) << what;
    }
}
