#include "platform/Pasteboard.h"
#include "support/Programs.h"
#include "support/Waiting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

/// A picture that counts how often it is made.
struct PromisedPicture : QMimeData {
    QStringList formats() const override { return {"application/x-qt-image"}; }
    QVariant retrieveData(const QString&, QMetaType) const override {
        ++made;
        QImage picture(5, 3, QImage::Format_RGB32);
        picture.fill(0xFF123456);
        return picture;
    }

    mutable int made = 0;
};

} // namespace

TEST(Pasteboard, APictureIsMadeOnlyWhenAnotherProcessPastesIt) {
    auto* picture = new PromisedPicture;
    const QSignalSpy changes(NiraxClipboard(), &TMacPasteboard::dataChanged);
    NiraxClipboard()->setMimeData(picture);
    EXPECT_EQ(NiraxClipboard()->mimeData(), picture);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(picture->made, 0);

    Nirax::Test::RunningProgram other;
    ASSERT_TRUE(other.start(QCoreApplication::applicationDirPath() + "/paste_picture", {}));
    ASSERT_TRUE(Nirax::Test::eventually([&] { return !other.running(); }));
    EXPECT_EQ(other.output().toStdString(), "5x3 ff123456") << other.errors().constData();
    EXPECT_GT(picture->made, 0);
}

TEST(Pasteboard, TheFindBufferKeepsAndDecodesItsOwnText) {
    TMacPasteboard board;
    EXPECT_TRUE(QMetaObject::invokeMethod(&board, "ownerDestroyed")) << "A slot that a connection by name can reach";
    board.setText("clipboard");
    const QPointer data = new QMimeData;
    data->setData("text/html", "<meta charset=\"ISO-8859-1\">\xe9");
    board.setMimeData(data, TMacPasteboard::FindBuffer);

    QString subtype;
    EXPECT_TRUE(board.text(subtype, TMacPasteboard::FindBuffer).endsWith(u'é'));
    EXPECT_EQ(subtype, "html");
    EXPECT_EQ(board.text(), "clipboard");
    EXPECT_EQ(board.mimeData(TMacPasteboard::Selection), nullptr);

    board.clear(TMacPasteboard::FindBuffer);
    EXPECT_TRUE(data.isNull());
    EXPECT_TRUE(board.mimeData(TMacPasteboard::FindBuffer)->formats().isEmpty());
}
