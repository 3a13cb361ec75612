#include "postfxui/library/NiraxZipItem.h"

#include "app/NiraxApplication.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/FileFormatManagerUI.h"
#include "postfx/library/PictureUrl.h"
#include "postfx/library/ZipModelTree.h"
#include "postfxui/library/LibraryCaption.h"
#include "postfxui/library/ListDelegate.h"
#include "style/Shapes.h"
#include "style/StyleManager.h"
#include "ui_NiraxZipItem.h"

#include <QFile>
#include <QScrollBar>
#include <QTimer>

using namespace Nirax;

namespace {

constexpr char customCaption[] = QT_TRANSLATE_NOOP("ZipLibrary", "<Custom>...");
constexpr char archiveCaption[] = QT_TRANSLATE_NOOP("ZipLibrary", "Archive");
// The sections and folders of the texture library that the build makes. Their names are shown translated, without the
// number that orders them; the list only lets the catalogues know them.
[[maybe_unused]] constexpr const char* libraryFolderNames[] = {
    QT_TRANSLATE_NOOP("ZipLibrary", "1-Classic"),        QT_TRANSLATE_NOOP("ZipLibrary", "2-Pattern"),
    QT_TRANSLATE_NOOP("ZipLibrary", "3-Surface"),        QT_TRANSLATE_NOOP("ZipLibrary", "1-Antique"),
    QT_TRANSLATE_NOOP("ZipLibrary", "1-Christmas & NY"), QT_TRANSLATE_NOOP("ZipLibrary", "2-Happy Birthday"),
    QT_TRANSLATE_NOOP("ZipLibrary", "2-Wooden"),         QT_TRANSLATE_NOOP("ZipLibrary", "3-Halloween"),
    QT_TRANSLATE_NOOP("ZipLibrary", "3-Plastic"),        QT_TRANSLATE_NOOP("ZipLibrary", "4-Fabric"),
    QT_TRANSLATE_NOOP("ZipLibrary", "4-St.Valentine"),   QT_TRANSLATE_NOOP("ZipLibrary", "5-Carpet"),
    QT_TRANSLATE_NOOP("ZipLibrary", "5-Nature"),         QT_TRANSLATE_NOOP("ZipLibrary", "6-Brick"),
    QT_TRANSLATE_NOOP("ZipLibrary", "6-Miscellaneous"),  QT_TRANSLATE_NOOP("ZipLibrary", "7-Animals"),
    QT_TRANSLATE_NOOP("ZipLibrary", "7-Nature"),         QT_TRANSLATE_NOOP("ZipLibrary", "8-Holidays"),
    QT_TRANSLATE_NOOP("ZipLibrary", "9-Post Stamps"),    QT_TRANSLATE_NOOP("ZipLibrary", "Miscellaneous"),
};
constexpr char logoPath[] = ":/images/nirax-logo.png";
constexpr int cellSide = 80;
constexpr int indentPerDepth = 4;

constexpr char isCustomKey[] = "isCustom";
constexpr char diskFileKey[] = "diskFile";
constexpr char zipFileKey[] = "zipFile";

QString storedName(const QModelIndex& index) {
    return index.data(ZipData::NameRole).toString();
}

bool isEntry(const QModelIndex& index, ZipData::EntryType type) {
    return index.data(ZipData::TypeRole).toInt() == type;
}

} // namespace

NiraxZipItem::NiraxZipItem(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui_NiraxZipItemClass>()), m_sections{{customCaption, {}}} {
    m_form->setupUi(this);
    fillCombo();
    if (QImage logo(logoPath); !logo.isNull()) {
        logo.setText(urlTextKey, PictureUrl::ofFile(logoPath));
        showOwnPicture(logo, logoPath, logo);
    }
    showPage(true);

    m_form->listArchive->setItemDelegate(new ZipViewer::cListDelegate(m_form->listArchive));
    Style::setNiraxShape(m_form->listArchive->verticalScrollBar(), Style::niraxShapeScrollMidi);
    OnStyleChanged();

    connect(m_form->comboLib, &QComboBox::currentIndexChanged, this, &NiraxZipItem::OnComboLibIndexChanged);
    connect(m_form->listArchive, &QListView::clicked, this, &NiraxZipItem::OnListArchiveActivated);
    connect(m_form->btnIcoItem, &QToolButton::clicked, this, [this] { OnFrameBtnClicked(); });
    NiraxApplication::followLanguage(this, &NiraxZipItem::Retranslate);
}

NiraxZipItem::~NiraxZipItem() {
    m_form->comboLib->disconnect(this);
    m_form->listArchive->setModel(nullptr);
}

bool NiraxZipItem::openArchive(const QString& fileName, const char* section) {
    auto tree = std::make_unique<ZipModelTree>();
    if (!tree->open(fileName))
        return false;
    m_tree = tree.get();
    m_ownTree = std::move(tree);
    return openArchive(static_cast<ZipModelTree*>(nullptr), section);
}

bool NiraxZipItem::openArchive(ZipModelTree* tree, const char* section) {
    if (tree && tree != m_tree) {
        m_tree = tree;
        m_ownTree.reset();
    }
    if (!m_tree)
        return false;
    const bool named = section && *section;
    const QModelIndex root = named ? m_tree->indexByName(QString::fromLatin1(section)) : QModelIndex();
    if ((named && !root.isValid()) || m_tree->rowCount(root) == 0)
        return false;

    m_sections.clear();
    listFolders(root, 0);
    // The section itself is no item when it has folders: descending into the first of them leads to item 0.
    const int rootItem = m_sections.isEmpty() ? 0 : -1;
    if (m_sections.isEmpty())
        m_sections.append({QString::fromLatin1(section ? section : archiveCaption), {}});
    m_sections.append(Section{customCaption, {}});
    fillCombo();

    m_form->listArchive->setModel(m_tree);
    m_lastSectionIndex = showFolder(root, rootItem);
    selectItem(isCustom() ? customItem() : m_lastSectionIndex);
    return true;
}

// Only the folders in front of a folder's first picture count.
void NiraxZipItem::listFolders(const QModelIndex& parent, int depth) {
    for (int row = 0; isEntry(m_tree->index(row, 0, parent), ZipData::FolderEntry); ++row) {
        const QModelIndex folder = m_tree->index(row, 0, parent);
        m_sections.append({folder.data().toString(), storedName(folder), depth});
        listFolders(folder, depth + 1);
    }
}

void NiraxZipItem::fillCombo() {
    const QSignalBlocker blocker(m_form->comboLib);
    m_form->comboLib->clear();
    m_form->comboLib->addItems(QStringList(m_sections.size()));
    Retranslate();
}

void NiraxZipItem::Retranslate() {
    m_form->retranslateUi(this);
    for (int item = 0; item < m_sections.size(); ++item) {
        const Section& section = m_sections[item];
        const QString caption = libraryCaption(section.name);
        m_form->comboLib->setItemText(item, QString(section.depth * indentPerDepth, ' ') + caption);
    }
}

bool NiraxZipItem::hasFolders() const {
    return customItem() > 1;
}

void NiraxZipItem::selectItem(int item) {
    const QSignalBlocker blocker(m_form->comboLib);
    m_form->comboLib->setCurrentIndex(item);
}

// Shows the first folder with pictures at or below the one given, and returns its item.
int NiraxZipItem::showFolder(QModelIndex folder, int item) {
    for (; isEntry(m_tree->index(0, 0, folder), ZipData::FolderEntry); ++item)
        folder = m_tree->index(0, 0, folder);
    m_form->listArchive->setRootIndex(folder);
    m_form->listArchive->setCurrentIndex(folder.isValid() ? m_tree->index(0, 0, folder) : QModelIndex());
    return item;
}

bool NiraxZipItem::isCustom() const {
    return m_form->swFrame->currentWidget() == m_form->pageCustom;
}

void NiraxZipItem::showPage(bool custom) {
    m_form->swFrame->setCurrentWidget(custom ? m_form->pageCustom : m_form->pageArchive);
}

void NiraxZipItem::OnComboLibIndexChanged(int index) {
    if (index < 0)
        return;
    const bool custom = index >= customItem();
    showPage(custom);
    if (custom && m_ownPicture.isNull()) {
        if (!OnFrameBtnClicked()) {
            showPage(false);
            selectItem(m_lastSectionIndex);
        }
        return;
    }
    if (!custom) {
        m_lastSectionIndex =
            hasFolders() && m_tree ? showFolder(m_tree->indexByName(m_sections[index].key), index) : index;
        selectItem(m_lastSectionIndex);
    }
    emit imageChanged();
}

void NiraxZipItem::OnListArchiveActivated(const QModelIndex& index) {
    if (index.isValid() && !isCustom())
        emit imageChanged();
}

bool NiraxZipItem::OnFrameBtnClicked(const QString& fileName) {
    const Document::FileFormat::FileFormatManager formats;
    DataStorage::PixelPlane plane;
    Document::shared_ptr<Document::MetaData> noMetaData;
    QImage thumbnail;
    if (!(fileName.isEmpty() ? Document::FileFormat::FileFormatManagerUI(formats).LoadPlaneWithDialog(
              this, m_ownPath, plane, noMetaData, &thumbnail)
                             : formats.LoadPlane(fileName, plane, noMetaData, &thumbnail)))
        return false;

    const QString& path = formats.LastLoadedFileName();
    const QImage picture = imageWithUrl(plane, PictureUrl::ofFile(path));
    if (picture.isNull())
        return false;
    showOwnPicture(picture, path, thumbnail.isNull() ? picture : thumbnail);
    if (isCustom())
        emit imageChanged();
    return true;
}

void NiraxZipItem::showOwnPicture(const QImage& picture, const QString& path, const QImage& thumbnail) {
    m_ownPicture = picture;
    m_ownPath = path;
    m_form->btnIcoItem->setIcon(QPixmap::fromImage(thumbnail));
    m_form->btnIcoItem->setText(path);
}

const QImage& NiraxZipItem::getImage() const {
    if (isCustom())
        return m_ownPicture;
    if (const QModelIndex current = m_form->listArchive->currentIndex(); current.isValid()) {
        const QString wanted = PictureUrl::ofLibraryItem(storedName(current));
        if (m_libraryPicture.text(urlTextKey) != wanted)
            LoadImageByUrl(m_tree, wanted, m_libraryPicture);
    }
    return m_libraryPicture;
}

QString NiraxZipItem::url() const {
    return getImage().text(urlTextKey);
}

void NiraxZipItem::setImage(const QString& url) {
    const std::optional<PictureUrl> parts = PictureUrl::split(url);
    if (!parts)
        return;
    if (parts->isFile())
        setImages(true, parts->name, {});
    else
        setImages(parts->name.isEmpty() || !m_tree || m_tree->rowCount() == 0, {}, parts->name);
}

void NiraxZipItem::setImages(bool custom, const QString& diskFile, const QString& zipFile) {
    showPage(custom);
    if (!diskFile.isEmpty() && diskFile != m_ownPath && QFile::exists(diskFile))
        OnFrameBtnClicked(diskFile);
    if (custom)
        selectItem(customItem());
    if (m_tree && m_form->listArchive->model() == m_tree)
        showLibraryItem(m_tree->indexByName(zipFile), !custom);
}

// A name that is no picture of the folders listed leaves the list and the combo as they are.
void NiraxZipItem::showLibraryItem(const QModelIndex& picture, bool selectFolder) {
    if (!isEntry(picture, ZipData::FileEntry))
        return;
    int item = 0;
    if (hasFolders()) {
        const QModelIndex folder = picture.parent();
        const auto section = std::ranges::find(std::as_const(m_sections), storedName(folder), &Section::key);
        if (!folder.isValid() || section == m_sections.cend())
            return;
        item = m_lastSectionIndex = int(section - m_sections.cbegin());
        m_form->listArchive->setRootIndex(folder);
    }
    if (selectFolder)
        selectItem(item);
    m_form->listArchive->setCurrentIndex(picture);
    m_form->listArchive->scrollTo(picture);
}

void NiraxZipItem::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    bool custom = settings.value(keyIn(group, isCustomKey), true).toBool();
    const QString diskFile = settings.value(keyIn(group, diskFileKey)).toString();
    QString zipFile = settings.value(keyIn(group, zipFileKey)).toString();
    if (m_tree && customItem() > 0) {
        custom = custom && !diskFile.isEmpty();
        if (zipFile.isEmpty())
            zipFile = storedName(m_tree->index(0, 0, m_form->listArchive->rootIndex()));
    }
    setImages(custom || !m_tree, diskFile, zipFile);
}

void NiraxZipItem::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    settings.setValue(keyIn(group, isCustomKey), isCustom());
    if (!m_ownPath.isEmpty())
        settings.setValue(keyIn(group, diskFileKey), m_ownPath);
    if (const QModelIndex current = m_form->listArchive->currentIndex(); current.isValid())
        settings.setValue(keyIn(group, zipFileKey), storedName(current));
}

void NiraxZipItem::OnStyleChanged() {
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    m_form->listArchive->setPalette(palette);

    const QSize cell(Style::scaled(cellSide), Style::scaled(cellSide));
    m_form->listArchive->setIconSize(cell);
    m_form->listArchive->setGridSize(cell);
}

// The texts follow the application's language signal. The base handler only repaints the chooser and relayouts it,
// which its controls, getting the same events, ask for themselves.
void NiraxZipItem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        OnStyleChanged();
}

// Only now is the list's width known.
void NiraxZipItem::showEvent(QShowEvent*) {
    if (!std::exchange(m_shownOnce, true))
        QTimer::singleShot(0, m_form->listArchive, &QListView::doItemsLayout);
}
