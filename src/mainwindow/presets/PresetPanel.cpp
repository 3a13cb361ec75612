#include "mainwindow/presets/PresetPanel.h"

#include "mainwindow/dialogs/Messages.h"
#include "mainwindow/presets/PresetFile.h"
#include "platform/SystemLocations.h"
#include "settings/AppSettings.h"
#include "style/Shapes.h"
#include "ui_PresetPanel.h"

#include <QFileDialog>
#include <QInputDialog>

namespace Nirax {
namespace {

constexpr char chosenKey[] = "Presets/Chosen";
constexpr char editedKey[] = "Presets/Edited";
constexpr char folderKey[] = "Presets/Folder";
constexpr QSize commandIconSize(20, 20);

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    Messages::tell(parent, icon, PresetPanel::tr("Presets"), text);
}

/// Empty when cancelled.
QString askForFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
    const QString folder = applicationSettings().value(folderKey, Locations::currentUserAppDataFolder()).toString();
    QFileDialog dialog(parent, title, folder, PresetPanel::tr("Presets (*.%1)").arg(PresetFile::extension));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(PresetFile::extension);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = dialog.selectedFiles().value(0);
    applicationSettings().setValue(folderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace

PresetPanel::PresetPanel(std::function<BasePreset()> currentSettings, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui_PresetPanelClass>()), m_currentSettings(std::move(currentSettings)),
      m_chosen(applicationSettings().value(chosenKey, m_store.presets().first().name).toString()),
      m_edited(applicationSettings().value(editedKey).toBool()) {
    m_form->setupUi(this);
    const std::tuple<QToolButton*, const char*, void (PresetPanel::*)()> commands[] = {
        {m_form->btnSave, "plus", &PresetPanel::askToSave},
        {m_form->btnDelete, "delete", &PresetPanel::askToDelete},
        {m_form->btnReset, "reset", &PresetPanel::askToReset},
        {m_form->btnImport, "import", &PresetPanel::askToImport},
        {m_form->btnExport, "export", &PresetPanel::askToExport},
    };
    for (const auto& [button, icon, command] : commands) {
        Style::setStyleIcon(button, icon, Style::niraxShapeNone);
        button->setIconSize(commandIconSize);
        connect(button, &QToolButton::clicked, this, command);
    }
    connect(m_form->gallery, &QListWidget::itemSelectionChanged, this, &PresetPanel::chooseSelected);
    connect(&m_store, &PresetStore::changed, this, &PresetPanel::fillGallery);
    connect(&m_thumbnails, &PresetThumbnails::thumbnailMade, this, &PresetPanel::showThumbnails);
    fillGallery();
}

PresetPanel::~PresetPanel() {
    m_form->gallery->disconnect(this);
    applicationSettings().setValue(chosenKey, m_chosen);
    applicationSettings().setValue(editedKey, m_edited);
}

void PresetPanel::setPicture(const DataStorage::PixelPlane& picture) {
    m_thumbnails.setPicture(picture);
    showThumbnails();
}

void PresetPanel::markEdited() {
    setChoice(m_chosen, true);
}

void PresetPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        for (int row = 0; row < m_form->gallery->count(); ++row)
            m_form->gallery->item(row)->setText(shownName(m_store.presets().at(row).name));
        showChoice();
    }
    QWidget::changeEvent(event);
}

void PresetPanel::fillGallery() {
    const QSignalBlocker quiet(m_form->gallery);
    m_form->gallery->clear();
    for (const BasePreset& preset : m_store.presets())
        m_form->gallery->addItem(shownName(preset.name));
    m_thumbnails.setPresets(m_store.presets());
    showThumbnails();
    showChoice();
}

void PresetPanel::showThumbnails() {
    for (int row = 0; const BasePreset& preset : m_store.presets()) {
        QListWidgetItem* item = m_form->gallery->item(row++);
        const QImage thumbnail = m_thumbnails.thumbnail(preset.id);
        if (item->data(Qt::DecorationRole).value<QImage>().cacheKey() != thumbnail.cacheKey())
            item->setData(Qt::DecorationRole, thumbnail);
    }
}

void PresetPanel::setChoice(const QString& name, bool edited) {
    m_chosen = name;
    m_edited = edited;
    showChoice();
}

/// An edited preset is not selected, so that a click on it brings its values back.
void PresetPanel::showChoice() {
    const int index = m_store.indexOf(m_chosen);
    const QSignalBlocker quiet(m_form->gallery);
    if (index < 0 || m_edited)
        m_form->gallery->clearSelection();
    else
        m_form->gallery->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);

    const QString shown = shownName(m_chosen);
    m_form->choiceLabel->setText(index < 0 ? QString() : m_edited ? tr("%1 (edited)").arg(shown) : shown);
    m_form->btnDelete->setEnabled(m_store.isOwn(index));
    for (QToolButton* button : {m_form->btnReset, m_form->btnExport})
        button->setEnabled(!m_store.ownPresets().isEmpty());
}

void PresetPanel::chooseSelected() {
    const QListWidgetItem* item = m_form->gallery->selectedItems().value(0);
    if (!item)
        return showChoice();
    const BasePreset preset = m_store.presets().at(m_form->gallery->row(item));
    setChoice(preset.name, false);
    emit presetChosen(preset);
}

void PresetPanel::askToSave() {
    // A number that is half typed counts once its field has lost the focus.
    m_form->btnSave->setFocus();
    BasePreset preset = m_currentSettings();
    preset.name = m_store.isOwn(m_store.indexOf(m_chosen)) ? m_chosen : m_store.unusedName(tr("My Preset"));
    while (true) {
        bool accepted = false;
        preset.name = QInputDialog::getText(this, tr("Save Preset"), tr("Save the current settings as:"),
                                            QLineEdit::Normal, preset.name, &accepted)
                          .simplified();
        if (!accepted)
            return;
        if (const QString objection = m_store.objectionTo(preset); !objection.isEmpty())
            tell(this, QMessageBox::Warning, objection);
        else if (m_store.indexOf(preset.name) < 0
                 || confirm(tr("The preset \"%1\" exists already. Replace it?").arg(preset.name), tr("Replace")))
            break;
    }
    m_store.save(preset);
    setChoice(preset.name, false);
}

void PresetPanel::askToDelete() {
    if (!confirm(tr("Delete the preset \"%1\"?").arg(m_chosen), tr("Delete")))
        return;
    m_store.remove(m_store.indexOf(std::exchange(m_chosen, {})));
}

void PresetPanel::askToReset() {
    if (!confirm(tr("Delete all your own presets, and keep only the built-in ones?"), tr("Delete All")))
        return;
    if (m_store.isOwn(m_store.indexOf(m_chosen)))
        m_chosen.clear();
    m_store.reset();
}

void PresetPanel::askToImport() {
    if (const QString path = askForFile(this, tr("Import Presets"), QFileDialog::AcceptOpen); !path.isEmpty())
        importFrom(path);
}

void PresetPanel::askToExport() {
    if (const QString path = askForFile(this, tr("Export Presets"), QFileDialog::AcceptSave); !path.isEmpty())
        exportTo(path);
}

void PresetPanel::importFrom(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QString error;
    const auto presets = PresetFile::read(path, error);
    if (!presets)
        tell(this, QMessageBox::Critical, tr("\"%1\" cannot be imported.\n%2").arg(name, error));
    else if (m_store.merge(*presets) == 0)
        tell(this, QMessageBox::Information, tr("You have all the presets of \"%1\" already.").arg(name));
    else
        m_form->gallery->scrollToBottom();
}

void PresetPanel::exportTo(const QString& path) {
    if (QString error; !PresetFile::write(path, m_store.ownPresets(), error))
        tell(this, QMessageBox::Critical, tr("The presets cannot be exported to \"%1\".\n%2").arg(path, error));
}

bool PresetPanel::confirm(const QString& question, const QString& verb) {
    return Messages::ask(this, tr("Presets"), question, {{QMessageBox::Yes, verb}, {QMessageBox::Cancel}},
                         QMessageBox::Cancel)
           == QMessageBox::Yes;
}

} // namespace Nirax
