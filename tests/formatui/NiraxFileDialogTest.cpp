#include "formatui/dialog/NiraxFileDialog.h"
#include "Glyphs.h"
#include "ModalSteps.h"
#include "TestFiles.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/FileFormatManagerUI.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/DisplayNames.h"
#include "formatui/dialog/FileDialogState.h"
#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/LoadFileDialog.h"
#include "formatui/dialog/SaveFileDialog.h"
#include "platform/MountWatcher.h"
#include "support/English.h"
#include "support/Planes.h"
#include "support/ThreadTime.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

using namespace Nirax;
using namespace Nirax::Test;
using namespace Nirax::Document::FileFormat;

namespace {

QByteArray head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

QString filterOf(const FileFormatManager& formats, const char* extension) {
    for (const auto& format : formats.Formats())
        if (qstrcmp(format->Extension(), extension) == 0)
            return QString::fromUtf8(format->SupportedExtensions());
    return {};
}

/// The shown folder's rows have all arrived.
bool listed(const NiraxFileDialog& dialog, int rows) {
    NiraxFileSystemModel& model = *dialog.fileSystemModel();
    return model.rowCount(model.index(model.rootPath())) == rows;
}

class OwnFileDialog : public testing::Test {
protected:
    OwnFileDialog() {
        installEnglish();
        setUsesSystemFileDialog(false);
        QSettings(NiraxFileDialog::settingsOrganisation, QString()).remove(NiraxFileDialog::settingsKey);
    }

    QTemporaryDir folder;
    ModalSteps modal;
};

// ---- Saving -------------------------------------------------------------------------------------------------------

/// Picks a file type as the user does, in its box.
std::function<void(QDialog&)> chooseType(const QString& filter) {
    return [=](QDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        const int index = types->findText(filter);
        ASSERT_GE(index, 0) << filter.toStdString();
        types->setCurrentIndex(index);
        emit types->activated(index);
        emit types->textActivated(filter);
        // The user's next step comes after the change has been handled.
        QCoreApplication::sendPostedEvents();
    };
}

std::function<void(QDialog&)> typeAndAccept(const QString& name, QString* warning = nullptr) {
    return [=](QDialog& dialog) {
        if (warning) {
            auto* line = dialog.findChild<QLabel*>("labelAttention");
            *warning = line->isVisibleTo(&dialog) ? line->text() : QString();
        }
        // Typed, so the box has the focus as when the user types.
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        dialog.activateWindow();
        if (QTest::qWaitForWindowActive(&dialog, 1000))
            edit->setFocus();
        edit->setText(name);
        // Later, so that a question it asks is answered by the next step.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    };
}

TEST_F(OwnFileDialog, SavesTheBytesOfTheFormatTheNameSays) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane =
        seededPlane(DataStorage::standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {12, 9}, 5);
    const QByteArray png("\x89PNG", 4), jpeg("\xFF\xD8", 2), bmp("BM");
    struct Case {
        const char* filter; ///< Of the format chosen in the box first; none keeps the proposed one.
        const char* typed;
        const char* saved;
        QByteArray signature;
    };
    const Case cases[] = {
        {"png", "by-filter", "by-filter.png", png},
        {"jpg", "typed.png", "typed.png", png}, // the options follow the typed extension, not the box
        {"bmp", "typed.jpg", "typed.jpg", jpeg},
        {nullptr, "proposed", "proposed.jpg", jpeg},
        {"bmp", "plain", "plain.bmp", bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString warning;
        const auto choose = c.filter ? chooseType(filterOf(formats, c.filter)) : [](QDialog&) {};
        const auto type = typeAndAccept(c.typed, &warning);
        modal.steps.push_back([=](QDialog& dialog) {
            choose(dialog);
            type(dialog);
        });
        const SaveOptionsPtr options = dialogs.GetSaveOptions(nullptr, folder.filePath("start.jpg"), plane, {});
        ASSERT_TRUE(options);
        ASSERT_EQ(options->fileName.toStdString(), folder.filePath(c.saved).toStdString());
        ASSERT_TRUE(formats.Save(options));
        EXPECT_EQ(head(options->fileName, int(c.signature.size())), c.signature);
        // The picture has transparency: JPEG does not keep it, PNG does, and the dialog says so before the save.
        const QByteArray chosen = c.filter ? c.filter : "";
        if (chosen == "jpg") {
            EXPECT_TRUE(warning.startsWith("Attention! Lost data: Transparency")) << warning.toStdString();
        }
        if (chosen == "png") {
            EXPECT_EQ(warning.toStdString(), "");
        }
    }
    EXPECT_TRUE(modal.steps.empty());
}

TEST_F(OwnFileDialog, TheProposedNameTakesTheFormatsExtensionForItsLastOne) {
    FileFormatManager formats;
    const FileFormatBase* jpeg = formats.GetCodec("jpg", FileFormatManager::eAction::Save, 6, true);
    ASSERT_TRUE(jpeg);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {6, 4});
    const std::pair<const char*, const char*> names[] = {
        {"photo.tif", "photo.jpg"}, {"a.b.tif", "a.b.jpg"}, {"a..tif", "a..jpg"}, {"plain", "plain.jpg"}};
    for (const auto& [given, offered] : names) {
        const SaveFileDialog request(nullptr, &formats, jpeg, folder.path(), given, plane, {});
        EXPECT_EQ(GetFileDialog(nullptr)->lineEdit()->text().toStdString(), offered) << given;
    }
}

TEST_F(OwnFileDialog, ATypedExtensionSwitchesFormatOptionsAndLostDataAtOnce) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {6, 4});
    Document::shared_ptr<Document::MetaData> camera = Document::makeShared<Document::MetaData>();
    camera.rw()->SetValue("/EXIF", "FNumber", 2.8);
    struct Seen {
        std::string type, warning, panel, name;
    } jpeg, png, tiff;
    const auto look = [](NiraxFileDialog& files) {
        auto* line = files.findChild<QLabel*>("labelAttention");
        const QLayoutItem* row = files.gridLayout()->itemAtPosition(4, 0);
        return Seen{files.findChild<QComboBox*>("fileTypeCombo")->currentText().toStdString(),
                    line->isVisibleTo(&files) ? line->text().toStdString() : "",
                    row && row->widget() ? row->widget()->metaObject()->className() : "",
                    files.lineEdit()->text().toStdString()};
    };
    modal.steps = {[&](QDialog& dialog) {
        auto& files = *qobject_cast<NiraxFileDialog*>(&dialog);
        files.buttonOptions()->click();
        QCoreApplication::sendPostedEvents();
        jpeg = look(files);
        // Typed key by key: "result.p" and "result.pn" name no format, and change nothing.
        for (const QString typed : {"result.p", "result.pn", "result.png"})
            files.lineEdit()->setText(typed);
        png = look(files);
        // A second extension of a format keeps what is typed.
        files.lineEdit()->setText("result.tiff");
        tiff = look(files);
        files.lineEdit()->setText("result.png");
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    }};
    const SaveOptionsPtr options = dialogs.GetSaveOptions(nullptr, folder.filePath("start.jpg"), plane, camera);
    EXPECT_EQ(jpeg.type, filterOf(formats, "jpg").toStdString());
    EXPECT_EQ(jpeg.warning, "");
    EXPECT_EQ(jpeg.panel, "Nirax::Document::FileFormat::SaveOptionsJpeg");
    EXPECT_EQ(png.type, filterOf(formats, "png").toStdString());
    EXPECT_EQ(png.warning, "Attention! Lost data: EXIF/IPTC");
    EXPECT_EQ(png.panel, "Nirax::Document::FileFormat::SaveOptionsPNG");
    EXPECT_EQ(tiff.type, filterOf(formats, "tif").toStdString());
    EXPECT_EQ(tiff.warning, "");
    EXPECT_EQ(tiff.name, "result.tiff");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName, folder.filePath("result.png"));
    ASSERT_TRUE(formats.Save(options));
    EXPECT_EQ(head(options->fileName, 4), QByteArray("\x89PNG", 4));
}

TEST_F(OwnFileDialog, ACancelledSaveAndAnUnknownExtensionGiveTheirErrors) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 4});
    modal.steps = {[](QDialog& dialog) { dialog.reject(); }};
    EXPECT_FALSE(dialogs.GetSaveOptions(nullptr, folder.filePath("a.png"), plane, {}));
    EXPECT_EQ(dialogs.LastError(), "Canceled by user");

    // A camera's extension is a known format that cannot save: its name is not extended, and nothing is saved.
    modal.steps = {typeAndAccept("a.dng")};
    EXPECT_FALSE(dialogs.GetSaveOptions(nullptr, folder.filePath("a.png"), plane, {}));
    EXPECT_EQ(dialogs.LastError(), "Bad File Format");
}

TEST_F(OwnFileDialog, ReplacingAFileIsAskedFirst) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 4});
    writeFile(folder.filePath("old.png"), "keep");
    QString question;
    modal.steps = {typeAndAccept("old.png"),
                   [&](QDialog& box) {
                       auto* message = qobject_cast<QMessageBox*>(&box);
                       ASSERT_TRUE(message);
                       question = message->text();
                       message->button(QMessageBox::No)->click();
                   },
                   typeAndAccept("new.png")};
    const SaveOptionsPtr options = dialogs.GetSaveOptions(nullptr, folder.filePath("x.png"), plane, {});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName, folder.filePath("new.png"));
    EXPECT_TRUE(question.startsWith("old.png already exists.")) << question.toStdString();
    EXPECT_EQ(head(folder.filePath("old.png"), 4), "keep");
}

TEST_F(OwnFileDialog, TypingTheNameOfAFolderWhenSavingEntersIt) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    QDir(folder.path()).mkdir("sub");
    dialog->setAcceptMode(NiraxFileDialog::AcceptSave);
    dialog->setFileMode(NiraxFileDialog::AnyFile);
    dialog->setDirectory(folder.path());
    dialog->setDefaultSuffix("jpg");
    // The name alone, as typed, is looked up in the folder shown: it names the folder, so it gains no suffix.
    dialog->lineEdit()->setText("sub");
    EXPECT_EQ(dialog->typedFiles(), QStringList{folder.filePath("sub")});
    int chosen = 0;
    QObject::connect(dialog.get(), &NiraxFileDialog::filesSelected, [&] { ++chosen; });
    dialog->accept();
    EXPECT_EQ(chosen, 0); // nothing is saved as sub.jpg
    EXPECT_EQ(dialog->directory().absolutePath(), folder.filePath("sub"));
}

TEST_F(OwnFileDialog, WhenSavingTheTypedNameDecidesOverASelectedRow) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 4});
    writeFile(folder.filePath("old.png"), "keep");
    modal.steps = {[&](QDialog& dialog) {
        auto& files = *qobject_cast<NiraxFileDialog*>(&dialog);
        ASSERT_TRUE(eventually([&] { return listed(files, 1); }));
        // The row is chosen while the box has no focus, so typing after it leaves the row selected.
        files.lineEdit()->clearFocus();
        files.lineEdit()->setText("old.png");
        files.lineEdit()->setText("other.png");
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    }};
    const SaveOptionsPtr options = dialogs.GetSaveOptions(nullptr, folder.filePath("x.png"), plane, {});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fileName.toStdString(), folder.filePath("other.png").toStdString());
    EXPECT_EQ(head(folder.filePath("old.png"), 4), "keep");
}

// ---- Opening ------------------------------------------------------------------------------------------------------

TEST_F(OwnFileDialog, OpensTheChosenFileWithTheStartFolderShown) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    writeFile(folder.filePath("a.png"));
    writeFile(folder.filePath("b.jpg"));
    QString shownName, title;
    modal.steps = {[&](QDialog& dialog) {
        auto* own = qobject_cast<NiraxFileDialog*>(&dialog);
        ASSERT_TRUE(own);
        NiraxFileDialog& files = *own;
        shownName = files.lineEdit()->text();
        title = files.windowTitle();
        EXPECT_EQ(files.directory().absolutePath(), folder.path());
        EXPECT_TRUE(files.nameFilters().first().startsWith("Images ("));
        EXPECT_EQ(files.nameFilters().last(), "All files (*)");
        // Only the types that open are offered: a camera raw type that is refused by name is in no filter.
        const QString filters = files.nameFilters().join(";;");
        for (const char* refused : {"*.nef", "*.nrw", "*.orf", "*.arw", "*.pef"})
            EXPECT_FALSE(filters.contains(refused, Qt::CaseInsensitive)) << refused;
        for (const char* opened : {"*.jpg", "*.png", "*.crw", "*.dng"})
            EXPECT_TRUE(files.nameFilters().first().contains(opened)) << opened;
        typeAndAccept("b.jpg")(dialog);
    }};
    EXPECT_EQ(dialogs.GetOpenFileNames(nullptr, folder.filePath("a.png"), true).join(';').toStdString(),
              folder.filePath("b.jpg").toStdString());
    EXPECT_EQ(shownName.toStdString(), "a.png");
    EXPECT_EQ(title, "Select File to Open");

    // A missing name is refused with a message, and the dialog stays open for another.
    QString message;
    modal.steps = {typeAndAccept("gone.png"),
                   [&](QDialog& box) {
                       auto* shown = qobject_cast<QMessageBox*>(&box);
                       ASSERT_TRUE(shown);
                       message = shown->text();
                       box.accept();
                   },
                   [](QDialog& dialog) { dialog.reject(); }};
    EXPECT_TRUE(dialogs.GetOpenFileNames(nullptr, folder.path(), true).isEmpty());
    EXPECT_TRUE(message.startsWith("gone.png\nFile not found.")) << message.toStdString();
}

// Choosing a folder offers no file types: the box stays, empty; the dialog's next use, for files, offers its own
// again.
TEST_F(OwnFileDialog, AFolderIsChosenWithAnEmptyFormatBox) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    QDir(folder.path()).mkdir("photos");
    const auto typesOffered = [](QDialog& dialog) {
        const auto* box = dialog.findChild<QComboBox*>("fileTypeCombo");
        EXPECT_TRUE(box->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.findChild<QLabel*>("fileTypeLabel")->isVisibleTo(&dialog));
        return box->count();
    };
    int offered = -1;
    modal.steps = {[&](QDialog& dialog) {
        offered = typesOffered(dialog);
        typeAndAccept("photos")(dialog);
    }};
    EXPECT_EQ(GetExistingDirectory(nullptr, "Add a Source Folder", folder.path()), folder.filePath("photos"));
    EXPECT_EQ(offered, 0);

    modal.steps = {[&](QDialog& dialog) {
        offered = typesOffered(dialog);
        dialog.reject();
    }};
    dialogs.GetOpenFileNames(nullptr, folder.path(), true);
    EXPECT_GT(offered, 0);
}

TEST_F(OwnFileDialog, TheOptionsPanelOpensInsideAndClosesOnAnotherFormat) {
    FileFormatManager formats;
    const FileFormatManagerUI dialogs(formats);
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {4, 4});
    int closedHeight = 0, openHeight = 0, afterChange = 0;
    QString buttonText;
    modal.steps = {[&](QDialog& dialog) {
        auto& files = *qobject_cast<NiraxFileDialog*>(&dialog);
        closedHeight = files.height();
        files.buttonOptions()->click();
        QCoreApplication::sendPostedEvents();
        openHeight = files.height();
        EXPECT_TRUE(files.gridLayout()->itemAtPosition(4, 0)) << "the panel sits in its row";
        chooseType(filterOf(formats, "png"))(dialog);
        afterChange = files.height();
        buttonText = files.buttonOptions()->text();
        EXPECT_FALSE(files.gridLayout()->itemAtPosition(4, 0));
        dialog.reject();
    }};
    EXPECT_FALSE(dialogs.GetSaveOptions(nullptr, folder.filePath("a.jpg"), plane, {}));
    EXPECT_GT(openHeight, closedHeight);
    EXPECT_EQ(afterChange, closedHeight);
    EXPECT_EQ(buttonText, "Show Options");
}

TEST_F(OwnFileDialog, ANewFolderTakesTheFirstFreeName) {
    QDir root(folder.path());
    root.mkdir("New Folder");
    root.mkdir("New Folder2");
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 2); }));
    dialog->slotCreateDirectory();
    EXPECT_TRUE(QFileInfo(folder.filePath("New Folder3")).isDir());
    EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath("New Folder3")});
}

// ---- Deleting -----------------------------------------------------------------------------------------------------

TEST_F(OwnFileDialog, DeletingATreeAsksOnceAndLeavesWhatItsLinksPointTo) {
    QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("tree/sub") && root.mkpath("target"));
    writeFile(folder.filePath("tree/a.txt"));
    writeFile(folder.filePath("tree/sub/.hidden"));
    writeFile(folder.filePath("target/precious.txt"), "precious");
    ASSERT_TRUE(QFile::link(folder.filePath("target"), folder.filePath("tree/link")));

    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 2); }));
    NiraxFileSystemModel& model = *dialog->fileSystemModel();
    const auto selectTree = [&] {
        dialog->lineEdit()->clear();
        dialog->lineEdit()->setText("tree");
        return dialog->selectedFiles() == QStringList{folder.filePath("tree")};
    };

    QStringList questions;
    const auto answer = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            questions << box->text();
            box->button(button)->click();
        });
    };
    ASSERT_TRUE(selectTree());
    answer(QMessageBox::No);
    dialog->slotDeleteCurrent();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("tree/a.txt")));

    ASSERT_TRUE(selectTree());
    answer(QMessageBox::Yes);
    dialog->slotDeleteCurrent();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("tree")));
    EXPECT_EQ(head(folder.filePath("target/precious.txt"), 8), "precious");
    EXPECT_FALSE(model.index(folder.filePath("tree")).isValid());

    ASSERT_EQ(questions.size(), 2);
    // The file, the hidden file and the link.
    EXPECT_EQ(questions[0], "Delete \"tree\" for good?\n3 files will be removed. This cannot be undone.");
}

TEST_F(OwnFileDialog, DeletingInAReadOnlyDialogDoesNothing) {
    writeFile(folder.filePath("a.txt"));
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 1); }));
    dialog->setOption(NiraxFileDialog::ReadOnly);
    dialog->lineEdit()->setText("a.txt");
    dialog->slotDeleteCurrent(); // an unexpected question would be cancelled
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("a.txt")));
}

// ---- State and behaviour ------------------------------------------------------------------------------------------

TEST_F(OwnFileDialog, TheLayoutSurvivesARestart) {
    const QUrl place = QUrl::fromLocalFile(folder.path());
    {
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        dialog->setViewMode(NiraxFileDialog::Detail);
        dialog->header()->SetValue(150);
        dialog->setSidebarUrls(dialog->sidebarUrls() << place);
        dialog->setDirectory(folder.path());
        dialog->resize(900, 600);
        EXPECT_EQ(GetFileDialog(nullptr), dialog); // one dialog while it is held
    }
    NiraxFileDialog::setLastVisitedDirectory({});
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    EXPECT_EQ(dialog->viewMode(), NiraxFileDialog::Detail);
    EXPECT_EQ(dialog->ThumbnailSize(), 150);
    EXPECT_TRUE(dialog->sidebarUrls().contains(place));
    EXPECT_EQ(dialog->sidebarUrls().count(place), 1);
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
    EXPECT_EQ(dialog->size(), QSize(900, 600));

    // A view that is none of the three shows thumbnails.
    dialog->setViewMode(NiraxFileDialog::List);
    std::optional<FileDialogState> otherView = FileDialogState::decode(dialog->saveState());
    ASSERT_TRUE(otherView);
    otherView->viewMode = 47;
    EXPECT_TRUE(dialog->restoreState(otherView->encode()));
    EXPECT_EQ(dialog->viewMode(), NiraxFileDialog::Thumbnails);

    // A damaged record is ignored as a whole.
    QByteArray damaged = dialog->saveState();
    damaged.truncate(damaged.size() / 2);
    EXPECT_FALSE(dialog->restoreState(damaged));
}

// A part of the saved layout that is refused leaves the parts restored before it as they were, the size first.
TEST_F(OwnFileDialog, ARefusedPartOfTheLayoutKeepsWhatWasRestoredBeforeIt) {
    QSettings settings(NiraxFileDialog::settingsOrganisation, QString());
    QSize kept;
    int places = 0;
    std::optional<FileDialogState> saved;
    {
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        dialog->show();
        ASSERT_TRUE(comesOnScreen(dialog.get()));
        kept = QSize(600, 440).expandedTo(dialog->minimumSizeHint());
        dialog->resize(kept);
        auto* splitter = dialog->findChild<QSplitter*>("splitter");
        const QList<int> sizes = splitter->sizes();
        splitter->setSizes({sizes[0] + 40, sizes[1] - 40}); // wider than a fresh layout makes it
        places = splitter->sizes().value(0);
        dialog->hide();
        saved = FileDialogState::decode(dialog->saveState());
    }
    ASSERT_TRUE(saved);
    for (const char* refused : {"", "splitter", "header"}) {
        SCOPED_TRACE(refused);
        FileDialogState state = *saved;
        if (qstrcmp(refused, "splitter") == 0)
            state.splitter.clear();
        if (qstrcmp(refused, "header") == 0)
            state.header.clear();
        settings.setValue(NiraxFileDialog::settingsKey, state.encode());
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        dialog->show();
        ASSERT_TRUE(comesOnScreen(dialog.get()));
        EXPECT_EQ(dialog->size(), kept);
        if (qstrcmp(refused, "splitter") != 0) {
            EXPECT_EQ(dialog->findChild<QSplitter*>("splitter")->sizes().value(0), places);
        }
        dialog->hide();
    }
}

TEST_F(OwnFileDialog, FiltersAndTypedNames) {
    struct Patterns {
        const char* filter;
        QStringList patterns;
        const char* name;
    };
    const Patterns filters[] = {
        {"Portable Network Graphics (*.png)", {"*.png"}, "Portable Network Graphics"},
        {"All files (*)", {"*"}, "All files"},
        {"*.a *.b", {"*.a", "*.b"}, ""},
    };
    for (const auto& [filter, patterns, name] : filters) {
        EXPECT_EQ(NiraxFileDialog::filterPatterns(filter), patterns) << filter;
        EXPECT_EQ(NiraxFileDialog::stripFilters({filter}), QStringList{name}) << filter;
    }
    EXPECT_EQ(NiraxFileDialog::splitFilterList("a\nb"), (QStringList{"a", "b"}));
    EXPECT_EQ(NiraxFileDialog::splitFilterList("a;;b\nc"), (QStringList{"a", "b\nc"}));

    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    QDir(folder.path()).mkdir("sub");
    dialog->setDirectory(folder.path());
    dialog->setDefaultSuffix("jpg");
    const QString at = folder.path() + '/';
    const std::pair<const char*, QString> typed[] = {
        {"photo", at + "photo.jpg"},      {"my.photo", at + "my.photo"},
        {"a.b/photo", at + "a.b/photo"},  {"\"one\" \"two.png\"", at + "one.jpg"},
        {"/abs/photo", "/abs/photo.jpg"},
    };
    for (const auto& [text, first] : typed) {
        dialog->lineEdit()->setText(text);
        EXPECT_EQ(dialog->typedFiles().value(0), first) << text;
    }
    dialog->lineEdit()->setText("\"one\" \"two.png\"");
    EXPECT_EQ(dialog->typedFiles().value(1), at + "two.png");
    dialog->lineEdit()->setText(folder.filePath("sub"));
    EXPECT_EQ(dialog->typedFiles(), QStringList{folder.filePath("sub")}); // a folder gains no suffix

    // In save mode a new file type swaps the typed extension for its own.
    dialog->setAcceptMode(NiraxFileDialog::AcceptSave);
    dialog->setNameFilters({"JPEG (*.jpg *.jpeg)", "Tagged Image File Format (*.tif *.tiff)", "All files (*)"});
    dialog->lineEdit()->setText("shot.png");
    dialog->selectNameFilter("Tagged Image File Format (*.tif *.tiff)");
    EXPECT_EQ(dialog->lineEdit()->text(), "shot.tif");
    dialog->selectNameFilter("All files (*)");
    EXPECT_EQ(dialog->lineEdit()->text(), "shot.tif");
    // A wildcard is no extension: the name keeps its own rather than end in a literal "*".
    dialog->setNameFilters({"JPEG (*.jpg *.jpeg)", "All files (*.*)"});
    dialog->lineEdit()->setText("photo.jpg");
    dialog->selectNameFilter("All files (*.*)");
    EXPECT_EQ(dialog->lineEdit()->text().toStdString(), "photo.jpg");

    // A box of blanks names no file: not a hidden one made of the default suffix alone, and Save waits for a name.
    auto* save = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
    dialog->setDirectory(folder.filePath("sub"));
    dialog->lineEdit()->setText("photo");
    EXPECT_TRUE(save->isEnabled());
    dialog->lineEdit()->setText("   ");
    EXPECT_EQ(dialog->typedFiles().join(", ").toStdString(), "");
    EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath("sub")});
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(OwnFileDialog, HistoryGoesBackAndForgetsWhatWasAhead) {
    QDir root(folder.path());
    for (const char* name : {"A", "B", "C", "D"})
        root.mkdir(name);
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    for (const char* name : {"A", "B", "C"})
        dialog->setDirectory(folder.filePath(name));
    dialog->setDirectory(folder.filePath("C")); // the same folder again adds nothing
    dialog->slotNavigateBackward();
    dialog->slotNavigateBackward();
    EXPECT_EQ(dialog->directory().absolutePath(), folder.filePath("A"));
    dialog->setDirectory(folder.filePath("D"));
    dialog->slotNavigateForward();
    EXPECT_EQ(dialog->directory().absolutePath(), folder.filePath("D"));
    dialog->slotNavigateBackward();
    EXPECT_EQ(dialog->directory().absolutePath(), folder.filePath("A"));
    dialog->slotNavigateToParent();
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
}

TEST_F(OwnFileDialog, GoingUpFromAFolderWhoseParentIsGoneEntersTheNearestOneThere) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("a/b/c"));
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.filePath("a/b/c"));
    ASSERT_TRUE(QDir(folder.filePath("a/b")).removeRecursively());
    QSignalSpy entered(dialog.get(), &NiraxFileDialog::directoryEntered);
    dialog->slotNavigateToParent();
    EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.filePath("a").toStdString());
    EXPECT_EQ(entered, (QList<QVariantList>{{folder.filePath("a")}}));
    EXPECT_EQ(NiraxFileDialog::lastVisitedDirectory().toStdString(), folder.filePath("a").toStdString());
}

TEST_F(OwnFileDialog, TheFolderBoxNamesTheShownFolderAlsoAtTheRoot) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    const auto* box = dialog->findChild<QComboBox*>("lookInCombo");
    ASSERT_TRUE(box);
    for (const QString& shown : {folder.path(), QStringLiteral("/")}) {
        dialog->setDirectory(shown);
        QApplication::processEvents();
        // The path as the system writes it, from the root on.
        EXPECT_EQ(box->currentText().toStdString(), shown.toStdString());
    }
}

TEST_F(OwnFileDialog, ThePlacesAreTheFoldersThatExistUnderTheirUsualNames) {
    const QString pictures = QDir::home().filePath("Pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_FALSE(QFileInfo::exists(QDir::home().filePath("Documents")));
    const auto shown = [](const NiraxFileDialog& dialog) {
        QStringList rows;
        const auto* bar = dialog.findChild<FileSideBar*>("sidebar");
        for (int row = 0; row < bar->model()->rowCount(); ++row) {
            const QModelIndex place = bar->model()->index(row, 0);
            const bool usable = place.flags().testFlag(Qt::ItemIsEnabled) && !place.data(Qt::DecorationRole).isNull();
            rows << place.data().toString() + (usable ? "" : " (greyed)");
        }
        return rows.join(", ").toStdString();
    };
    QStringList volumes;
    for (const QString& volume : MountWatcher::mountedVolumes())
        volumes << QFileInfo(volume).fileName();
    const QString first = volumes.isEmpty() ? QString() : volumes.join(", ") + ", ";
    {
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        EXPECT_EQ(shown(*dialog), (first + "Home, Pictures").toStdString());
        // Kept with the layout, a place that has gone since is not listed again.
        dialog->setSidebarUrls(dialog->sidebarUrls() << QUrl::fromLocalFile(folder.filePath("gone")));
    }
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    EXPECT_EQ(shown(*dialog), (first + "Home, Pictures").toStdString());
    // The bar asks for the room of its first place, no frame added.
    const auto* bar = dialog->findChild<FileSideBar*>("sidebar");
    ASSERT_GT(bar->frameWidth(), 0);
    EXPECT_EQ(bar->sizeHint(), bar->sizeHintForIndex(bar->model()->index(0, 0)));

    // A usual folder made after the places were saved is listed on the next start, where a fresh dialog lists it,
    // and the user's own places stay as they were saved.
    dialog->setSidebarUrls(dialog->sidebarUrls() << QUrl::fromLocalFile(folder.path()));
    dialog.reset();
    const QString desktop = QDir::home().filePath("Desktop");
    ASSERT_TRUE(QDir().mkpath(desktop));
    dialog = GetFileDialog(nullptr);
    EXPECT_EQ(shown(*dialog), (first + "Home, Pictures, Desktop, " + QDir(folder.path()).dirName()).toStdString());
    dialog.reset();
    QDir(desktop).removeRecursively();
    QDir(pictures).removeRecursively();
}

// The top of the file system and a hidden folder are folders to the model, as to the places that it adds.
TEST_F(OwnFileDialog, TheSideBarTakesADragOfFoldersOnly) {
    QDir root(folder.path());
    ASSERT_TRUE(root.mkdir("shown") && root.mkdir(".hidden"));
    QFile(root.filePath("file")).open(QIODevice::WriteOnly);
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 2); })); // the hidden folder is not shown
    auto* places = qobject_cast<FileUrlModel*>(dialog->findChild<FileSideBar*>("sidebar")->model());
    ASSERT_TRUE(places);
    const auto local = [&](const char* name) { return QUrl::fromLocalFile(*name ? root.filePath(name) : "/"); };
    const std::pair<QList<QUrl>, bool> drags[] = {
        {{local("shown")}, true},
        {{local(".hidden")}, true},
        {{local("")}, true},
        {{local(""), local("shown")}, true},
        {{local("file")}, false},
        {{local("shown"), local("file")}, false},
        {{QUrl("https://example.org/shown")}, false},
        {{}, false},
    };
    for (const auto& [urls, taken] : drags) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(places->canDrop(&event), taken) << QUrl::toStringList(urls).join(' ').toStdString();
    }
}

TEST_F(OwnFileDialog, APlaceNamedInTwoWordsShowsWhole) {
    // As a language that names the home folder in two words does: in a fresh dialog, in one whose layout was kept from
    // a session in English, and beside the scroll bar of more places than fit.
    class LongHome : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char*, int) const override {
            return qstrcmp(source, "Home") == 0 ? QStringLiteral("Persönlicher Ordner") : QString();
        }
    } longHome;
    QList<QUrl> many;
    for (int i = 0; i < 30; ++i) {
        const QString place = folder.filePath(QStringLiteral("p%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(place));
        many << QUrl::fromLocalFile(place);
    }
    enum class Before { Nothing, English, EnglishWithManyPlaces };
    for (const Before before : {Before::Nothing, Before::English, Before::EnglishWithManyPlaces}) {
        SCOPED_TRACE(int(before));
        QSettings(QString::fromLatin1(NiraxFileDialog::settingsOrganisation), QString()).clear();
        if (before != Before::Nothing) {
            std::shared_ptr<NiraxFileDialog> english = GetFileDialog(nullptr);
            if (before == Before::EnglishWithManyPlaces)
                english->setSidebarUrls(english->sidebarUrls() + many);
            english->show();
            ASSERT_TRUE(comesOnScreen(english.get()));
            english->hide();
        }
        QCoreApplication::installTranslator(&longHome);
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        dialog->show();
        ASSERT_TRUE(comesOnScreen(dialog.get()));
        QCoreApplication::processEvents();
        const auto* bar = dialog->findChild<FileSideBar*>("sidebar");
        EXPECT_EQ(bar->verticalScrollBar()->isVisible(), before == Before::EnglishWithManyPlaces);
        bool found = false;
        for (int row = 0; row < bar->model()->rowCount(); ++row) {
            const QModelIndex place = bar->model()->index(row, 0);
            found = found || place.data().toString() == u"Persönlicher Ordner";
            EXPECT_LE(bar->sizeHintForIndex(place).width(), bar->viewport()->width())
                << place.data().toString().toStdString();
        }
        EXPECT_TRUE(found);
        dialog->hide();
        QCoreApplication::removeTranslator(&longHome);
    }
}

// Each showing, also after a restart, opens over the window wherever that window is now, whole on the screen, with
// the size that the user left.
TEST_F(OwnFileDialog, OpensOverTheWindowThatOpenedItAndWholeOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QSize kept;
    struct Case {
        QPoint windowOffset; ///< From the screen's centre.
        bool restarted;
    };
    for (const auto& [offset, restarted] : {Case{{0, 0}, false}, Case{{-area.width() / 8, -area.height() / 8}, false},
                                            Case{{area.width() / 8, area.height() / 8}, true}}) {
        SCOPED_TRACE(testing::Message() << offset.x() << ',' << offset.y() << (restarted ? " restarted" : ""));
        static std::unique_ptr<QWidget> window;
        static std::shared_ptr<NiraxFileDialog> dialog;
        if (restarted || !window) {
            dialog.reset();
            window = std::make_unique<QWidget>();
            dialog = GetFileDialog(window.get());
        }
        window->setGeometry(QRect(QPoint(), QSize(200, 150)).translated(area.center() + offset - QPoint(100, 75)));
        window->show();
        ASSERT_TRUE(comesOnScreen(window.get()));
        dialog->show();
        ASSERT_TRUE(comesOnScreen(dialog.get()));
        const QRect placed = dialog->frameGeometry();
        EXPECT_TRUE(area.contains(placed));
        EXPECT_LE((placed.center() - window->frameGeometry().center()).manhattanLength(), 2);
        if (offset.isNull()) {
            // The user leaves it half off the screen, at another size.
            kept = dialog->minimumSizeHint().expandedTo(dialog->minimumSize()) + QSize(10, 10);
            dialog->resize(kept);
            dialog->move(area.right() - 100, area.top() + 10);
            ASSERT_TRUE(eventually([&] { return dialog->pos().x() > area.center().x(); }));
        } else {
            EXPECT_EQ(dialog->size(), kept);
        }
        dialog->hide();
        if (restarted) {
            dialog.reset();
            window.reset();
        }
    }
}

TEST_F(OwnFileDialog, ANewVolumeJoinsTheVolumesAtTheTopAfterThePlacesInsideThem) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    const QString home = QDir::homePath();
    struct Case {
        QStringList places;
        QString mounted;
        QStringList after;
    };
    const Case cases[] = {
        {{"/media/vol1", "/media/vol1/sub", home},
         "/media/vol2",
         {"/media/vol1", "/media/vol1/sub", "/media/vol2", home}},
        {{"/mnt/backup", "/run/media/anna/CARD/photos", home, "/media/usb"},
         "/media/anna/DISK",
         {"/mnt/backup", "/run/media/anna/CARD/photos", "/media/anna/DISK", home, "/media/usb"}},
        {{home, "/media/vol1"}, "/mnt/backup", {"/mnt/backup", home, "/media/vol1"}},
        // Only a volume or a place inside one belongs to the run.
        {{"/run/media/anna", "/media/vol1"}, "/media/vol2", {"/media/vol2", "/run/media/anna", "/media/vol1"}},
        {{"/media/vol1"}, "/media/vol2", {"/media/vol1", "/media/vol2"}},
    };
    const auto urls = [](const QStringList& paths) {
        QList<QUrl> list;
        for (const QString& path : paths)
            list << QUrl::fromLocalFile(path);
        return list;
    };
    for (const Case& c : cases) {
        dialog->setSidebarUrls(urls(c.places));
        dialog->OnVolumeMounted(c.mounted);
        QStringList places;
        for (const QUrl& url : dialog->sidebarUrls())
            places << url.toLocalFile();
        EXPECT_EQ(places.join(", ").toStdString(), c.after.join(", ").toStdString()) << c.mounted.toStdString();
    }
}

// Here a place under /mnt or /media is often a folder that the user keeps, no drive: an unmount takes from the side
// bar only a volume that was seen mounted and is gone.
TEST_F(OwnFileDialog, AnUnmountKeepsThePlacesOfVolumeShapeThatWereNeverMounted) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    const QStringList paths = {"/mnt/virn-kept-folder", "/media/virn-kept-folder", "/media/virn/kept/inside",
                               QDir::homePath()};
    QList<QUrl> places;
    for (const QString& path : paths)
        places << QUrl::fromLocalFile(path);
    dialog->setSidebarUrls(places);
    dialog->OnVolumeUnmounted();
    QStringList kept;
    for (const QUrl& url : dialog->sidebarUrls())
        kept << url.toLocalFile();
    EXPECT_EQ(kept.join(", ").toStdString(), paths.join(", ").toStdString());
}

TEST_F(OwnFileDialog, TheLostDataLineNamesEachFeatureInOrder) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    auto* line = dialog->findChild<QLabel*>("labelAttention");
    dialog->OnAttention(0x1F0);
    EXPECT_EQ(line->text(), "Attention! Lost data: Layers, Color Space, Bit Depth, Nirax Info");
    EXPECT_TRUE(line->isVisibleTo(dialog.get()));
    dialog->OnAttention(0);
    EXPECT_FALSE(line->isVisibleTo(dialog.get()));
}

TEST_F(OwnFileDialog, WithoutASavedLayoutTheDetailColumnsFitTheirSampleTexts) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    QHeaderView* header = dialog->findChild<QTreeView*>("treeView")->header();
    const QFontMetrics metrics(dialog->font());
    const char* samples[] = {"wwwwwwwwwwwwwwwwwwwwwwwwww", "128.88 GB", "mp3Folder", "10/29/81 02:02PM",
                             "100000 x 100000 x 10000"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(header->sectionSize(column), metrics.horizontalAdvance(QLatin1String(samples[column]))) << column;
}

TEST_F(OwnFileDialog, TheSortMenuAndTheDetailHeaderFollowEachOther) {
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    QMenu* menu = dialog->findChild<QToolButton*>("toolButtonSort")->menu();
    ASSERT_NE(menu, nullptr);
    QHeaderView* header = dialog->findChild<QTreeView*>("treeView")->header();
    const auto item = [&](const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << text.toStdString();
        return menu->actions().front();
    };
    const QString second = dialog->findChild<QTreeView*>("treeView")->model()->headerData(1, Qt::Horizontal).toString();
    item(second)->trigger();
    item("Descending")->trigger();
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The header's own change checks the menu's rows.
    header->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_TRUE(item("Ascending")->isChecked());
    EXPECT_FALSE(item("Descending")->isChecked());
    EXPECT_FALSE(item(second)->isChecked());
}

TEST_F(OwnFileDialog, ThumbnailCellsFollowTheSizeHeader) {
    HeaderWidget header;
    const std::tuple<int, int, int, int> ranges[] = {
        // min, max, asked, got
        {96, 256, 300, 256},
        {96, 256, 10, 96},
        {0, 5000, 2000, 1000},
    };
    for (const auto& [min, max, asked, got] : ranges) {
        header.SetRange(min, max);
        header.SetValue(asked);
        EXPECT_EQ(header.GetValue(), got);
    }
    header.SetRange(96, 256);
    header.SetRange(300, 200); // refused
    EXPECT_EQ(header.GetMaximum(), 256);
    header.SetValue(255);
    header.OnPlus(true);
    header.OnPlus(true);
    EXPECT_EQ(header.GetValue(), 256);

    for (int i = 0; i < 7; ++i)
        writeFile(folder.filePath(QString("f%1.png").arg(i)));
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    dialog->setViewMode(NiraxFileDialog::Thumbnails);
    dialog->resize(800, 500);
    dialog->show();
    ASSERT_TRUE(comesOnScreen(dialog.get()));
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 7); }));
    auto* view = dialog->findChild<FileDialogThumbView*>("thumbView");
    view->SetThumbnailSize(96);
    EXPECT_EQ(view->gridSize(), QSize(116, 116)); // 20 pixels of room at the scale of 1
    NiraxFileSystemModel& model = *dialog->fileSystemModel();
    const QModelIndex root = model.index(model.rootPath());
    const int columns = view->contentsSize().width() / 116;
    ASSERT_GE(columns, 2);
    EXPECT_EQ(view->rectForIndex(model.index(1, 0, root)), QRect(116, 0, 116, 116));
    EXPECT_EQ(view->rectForIndex(model.index(columns, 0, root)), QRect(0, 116, 116, 116));
    dialog->hide();
}

// A cell shows its name centred under the icon, cut at the end as item views cut it, and its icon never selected.
TEST(FileDialogThumbView, CellsShowTheNameUnderTheIconCutAtTheEnd) {
    struct Options : FileDialogThumbView {
        using FileDialogThumbView::initViewItemOption;
    } view;
    QStyleOptionViewItem option;
    view.initViewItemOption(&option);
    EXPECT_EQ(option.displayAlignment, Qt::AlignCenter);
    EXPECT_EQ(option.decorationPosition, QStyleOptionViewItem::Top);
    EXPECT_FALSE(option.showDecorationSelected);
    EXPECT_EQ(option.textElideMode, Qt::ElideRight);
}

// ---- Large folders ------------------------------------------------------------------------------------------------

/// The longest pause of the event loop that a folder's listing may cause. The thread sanitizer makes every step some
/// ten times slower, and a busy machine pauses it further: there the bound only catches a loop held up for seconds.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr qint64 longestAllowedStallMs = 5000;
constexpr qint64 mostClosingWorkMs = 1000;
#else
constexpr qint64 longestAllowedStallMs = 500;
constexpr qint64 mostClosingWorkMs = 100;
#endif

TEST_F(OwnFileDialog, ATenThousandFileFolderListsWhileTheWindowStaysLive) {
    constexpr int count = 10'000;
    for (int i = 0; i < count; ++i)
        writeFile(folder.filePath(QString("img%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->resize(800, 500);
    dialog->show();
    ASSERT_TRUE(comesOnScreen(dialog.get()));

    // Between two ticks of a 5 ms timer, the window's thread did the dialog's work, or waited for something: the
    // longest such stretch is the stall. The time it stood ready while other programs ran is no part of it.
    const ThreadTime own;
    using std::chrono::duration_cast, std::chrono::milliseconds;
    QElapsedTimer clock;
    ThreadTime::Duration lastTick = own.now(), longestOwn{};
    qint64 longestWall = 0, firstRows = -1, lastWall = 0;
    int ticksWithPart = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const ThreadTime::Duration tick = own.now();
        longestOwn = std::max(longestOwn, tick - lastTick);
        lastTick = tick;
        longestWall = std::max(longestWall, clock.elapsed() - lastWall);
        lastWall = clock.elapsed();
        NiraxFileSystemModel& model = *dialog->fileSystemModel();
        const int rows = model.rowCount(model.index(model.rootPath()));
        if (firstRows < 0 && rows > 0)
            firstRows = clock.elapsed();
        if (rows > 0 && rows < count)
            ++ticksWithPart;
    });
    clock.start();
    lastTick = own.now();
    ticks.start(5);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, count); }));
    const qint64 whole = clock.elapsed();
    ticks.stop();
    // The first rows come before the whole folder, so the window lives while the rest is listed, and its event loop
    // never stalls for long on the way.
    const qint64 stall = duration_cast<milliseconds>(longestOwn).count();
    EXPECT_GT(ticksWithPart, 0) << "the whole folder came at once";
    EXPECT_LT(stall, longestAllowedStallMs) << "first rows " << firstRows << " ms, all " << whole << " ms";
    std::printf("10000 files: first rows after %lld ms, all after %lld ms, longest stall %lld ms of the window's own "
                "(%s), %lld ms of the clock, %d ticks with a part listed\n",
                static_cast<long long>(firstRows), static_cast<long long>(whole), static_cast<long long>(stall),
                own.countsBlocking() ? "running or blocked" : "running", static_cast<long long>(longestWall),
                ticksWithPart);
    dialog->hide();
}

TEST_F(OwnFileDialog, ClosingWhileAFolderAndItsThumbnailsLoadIsClean) {
    // Real pictures, so that the thumbnail worker is busy too.
    const PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {600, 400});
    FileFormatManager formats;
    const SaveOptionsPtr options = formats.GetNativeSaveOptions(folder.filePath("p0000.png"), plane, {});
    ASSERT_TRUE(options && formats.Save(options));
    for (int i = 1; i < 300; ++i)
        QFile::copy(folder.filePath("p0000.png"), folder.filePath(QString("p%1.png").arg(i, 4, 10, QLatin1Char('0'))));
    for (int i = 0; i < 3000; ++i)
        writeFile(folder.filePath(QString("x%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
        dialog->setViewMode(NiraxFileDialog::Thumbnails);
        dialog->show();
        ASSERT_TRUE(comesOnScreen(dialog.get()));
        dialog->setDirectory(folder.path());
        ASSERT_TRUE(eventually([&] {
            NiraxFileSystemModel& model = *dialog->fileSystemModel();
            return model.rowCount(model.index(model.rootPath())) > 0;
        }));
        QTest::qWait(round * 20);
        // Closing ends each worker after its current file: the work that it still does is a few files' worth,
        // never the rest of the folder. Measured as work, since waiting for a starved worker is the machine's.
        QElapsedTimer closing;
        closing.start();
        const std::chrono::nanoseconds before = processTime();
        dialog.reset();
        const auto work = std::chrono::duration_cast<std::chrono::milliseconds>(processTime() - before).count();
        EXPECT_LT(work, mostClosingWorkMs) << closing.elapsed() << " ms of the clock";
        std::printf("closing: %lld ms of work, %lld ms of the clock\n", static_cast<long long>(work),
                    static_cast<long long>(closing.elapsed()));
    }
}

// Closing ends the thumbnail worker, which lets events through: the name completion's list, open while a name was
// typed, must be gone before the files that it lists, or its next paint reads them after they went.
TEST_F(OwnFileDialog, ClosingWithTheNameCompletionShownLeavesNothingThatReadsTheFiles) {
    for (const char* name : {"a1.png", "a2.png", "b.png"})
        writeFile(folder.filePath(name));
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    dialog->show();
    ASSERT_TRUE(comesOnScreen(dialog.get()));
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(eventually([&] { return listed(*dialog, 3); }));
    QLineEdit* name = dialog->lineEdit();
    name->setFocus();
    QTest::keyClicks(name, "a");
    const QPointer<QWidget> completions = name->completer()->popup();
    ASSERT_TRUE(eventually([&] { return completions->isVisible(); }));

    bool listedAtTheEnd = true;
    QObject::connect(dialog->fileSystemModel(), &QObject::destroyed,
                     [&] { listedAtTheEnd = completions && completions->isVisible(); });
    dialog.reset();
    EXPECT_FALSE(listedAtTheEnd);
}

TEST_F(OwnFileDialog, NamesAreDrawnLetterByLetter) {
    const std::optional<TimesGlyph> glyph = interfaceTimesGlyph();
    if (!glyph)
        GTEST_SKIP() << "The interface font Inter is not installed, or draws no other sign for x.";
    const QString name = QStringLiteral("pidng-bayer-640x480.dng");
    std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(nullptr);
    for (const char* shown : {"listView", "treeView", "thumbView", "fileNameEdit", "lookInCombo", "sidebar"}) {
        SCOPED_TRACE(shown);
        const auto* widget = dialog->findChild<QWidget*>(shown);
        ASSERT_TRUE(widget);
        const QList<quint32> glyphs = glyphsOf(name, interfaceFontLike(widget->font()));
        EXPECT_FALSE(glyphs.contains(glyph->times));
        EXPECT_EQ(glyphs.count(glyph->x), 1);
    }
    // A window manager draws the title in a font of its own, and the name still shows its letter.
    const QString title = namesAsTheyAreForOthers(name + " - Virn");
    const QList<quint32> glyphs = glyphsOf(title, QFont("Inter"));
    EXPECT_FALSE(glyphs.contains(glyph->times));
    EXPECT_EQ(QString(title).remove(QChar(0x2060)), name + " - Virn");
}

TEST(DisplayNames, AreTheNamesOnDisk) {
    EXPECT_EQ(GetDisplayName(QString("/no/such/thing.png")), "thing.png");
    EXPECT_EQ(GetDisplayName(QString("/")), "/");
    EXPECT_EQ(GetDisplayPath("/a/b//c/"), "/a/b/c");
    EXPECT_EQ(GetDisplayPath("/"), "/");
    EXPECT_EQ(GetDisplayPath("rel"), QDir::current().absoluteFilePath("rel"));
    EXPECT_EQ(GetRelativePath("/a", "/a"), "");
    EXPECT_EQ(GetRelativePath("/a", "/a/b/c"), "b/c");
    EXPECT_EQ(GetRelativePath("/a", "/x/b"), "");
}

} // namespace
