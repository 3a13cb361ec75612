#include "formatui/dialog/SaveFileDialog.h"

#include "app/NiraxApplication.h"
#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "formatui/dialog/SaveOptionsDialog.h"
#include "formatui/options/SaveOptionsPanels.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>

namespace Nirax::Document::FileFormat {
namespace {

using eAction = FileFormatManager::eAction;

QString filterOf(const FileFormatBase& format) {
    return QCoreApplication::translate("FileFormat", format.SupportedExtensions());
}

QString withExtension(const QString& path, const FileFormatBase& format) {
    return path + (path.endsWith('.') ? "" : ".") + format.Extension();
}

QString translated(const char* text) {
    return QCoreApplication::translate("FileFormat", text);
}

bool rewriteDialogEnabled() {
    return !NiraxApplication::running() || applicationSettings().value("FileFormat/enableRewriteDialog", true).toBool();
}

} // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                               const QString& folder, const QString& name, const PixelPlane& plane,
                               const shared_ptr<MetaData>& metaData)
    : m_parent(parent), m_manager(manager), m_format(format), m_plane(plane), m_metaData(metaData),
      m_useSystemDialog(usesSystemFileDialog()) {
    if (!m_useSystemDialog)
        m_dialog = GetFileDialog(parent);
    Init(folder, name, imageSize());
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                               const QString& folder, const QString& name, const snapshots_t& snapshots,
                               const PixelPlane& plane)
    : m_parent(parent), m_manager(manager), m_format(format), m_snapshots(&snapshots), m_plane(plane),
      m_useSystemDialog(usesSystemFileDialog()) {
    if (!m_useSystemDialog)
        m_dialog = GetFileDialog(parent);
    Init(folder, name, imageSize());
}

SaveFileDialog::~SaveFileDialog() {
    if (!m_dialog)
        return;
    HideOptionPanel();
    // Letting go of the dialog may end it, which delivers events: none of them may reach this half-gone wrapper.
    disconnect(m_dialog.get(), nullptr, this, nullptr);
    disconnect(m_dialog->buttonOptions(), nullptr, this, nullptr);
    disconnect(m_dialog->lineEdit(), nullptr, this, nullptr);
    QCoreApplication::removePostedEvents(this);
    m_dialog.reset();
}

unsigned SaveFileDialog::imageSize() const {
    return saveSizeOf(m_plane);
}

SaveOptionsPtr SaveFileDialog::makeOptions(const FileFormatBase& format) const {
    return m_snapshots ? format.MakeSaveOptions(*m_snapshots, m_plane, false)
                       : format.MakeSaveOptions(m_plane, m_metaData, false);
}

void SaveFileDialog::Init(const QString& folder, const QString& name, unsigned size) {
    m_confirmOverwrite = rewriteDialogEnabled();
    m_filters.clear();
    for (const auto& format : m_manager->Formats())
        if (format->CanSave(size))
            m_filters.append(filterOf(*format));
    QString proposed;
    if (!name.isEmpty()) {
        // Only the last extension goes: a name that ends in a dot before it keeps that dot.
        proposed = QFileInfo(name).completeBaseName() + '.' + QString::fromUtf8(m_format->Extension());
        m_selectedPath = QDir(folder).absoluteFilePath(proposed);
    }
    if (!m_dialog)
        return;
    NiraxFileDialog& dialog = *m_dialog;
    dialog.setAcceptMode(NiraxFileDialog::AcceptSave);
    dialog.setFileMode(NiraxFileDialog::AnyFile);
    dialog.buttonOptions()->show();
    dialog.setConfirmOverwrite(m_confirmOverwrite);
    dialog.setNameFilters(m_filters);
    dialog.selectNameFilter(filterOf(*m_format));
    dialog.setDirectory(folder);
    dialog.selectFile(proposed);
    OnCodecChanged();
    connect(&dialog, &NiraxFileDialog::filterSelected, this, &SaveFileDialog::OnFilterSelected, Qt::QueuedConnection);
    connect(&dialog, &QDialog::finished, this, &SaveFileDialog::OnFinished);
    connect(dialog.lineEdit(), &QLineEdit::textChanged, this, &SaveFileDialog::OnNameTyped);
    connect(dialog.buttonOptions(), &QAbstractButton::clicked, this, &SaveFileDialog::OnButtonOptionsToggled,
            Qt::QueuedConnection);
}

void SaveFileDialog::OnCodecChanged() {
    HideOptionPanel();
    m_panel.reset();
    m_dialog->setDefaultSuffix(QString::fromUtf8(m_format->Extension()));
    m_saveOptions = makeOptions(*m_format);
    m_dialog->OnAttention(m_saveOptions ? int(m_saveOptions->OptionsToLostFeatures().toInt()) : 0);
}

void SaveFileDialog::OnFilterSelected(const QString& filter) {
    for (const auto& format : m_manager->Formats())
        if (filterOf(*format) == filter) {
            if (format.get() != m_format) {
                m_format = format.get();
                OnCodecChanged();
            }
            return;
        }
}

const FileFormatBase* SaveFileDialog::formatOfName(const QString& name) const {
    const QString suffix = QFileInfo(name.trimmed()).suffix();
    if (suffix.isEmpty())
        return nullptr;
    const QString pattern = "*." + suffix;
    for (const auto& format : m_manager->Formats())
        if (format->CanSave(imageSize())
            && NiraxFileDialog::filterPatterns(filterOf(*format)).contains(pattern, Qt::CaseInsensitive))
            return format.get();
    return nullptr;
}

void SaveFileDialog::OnNameTyped(const QString& name) {
    const FileFormatBase* format = formatOfName(name);
    if (!format || format == m_format)
        return;
    // A file type chosen in its box gives the name its extension first: that is a change of format as any other.
    const bool typed = filterOf(*format) != m_dialog->selectedNameFilter();
    const bool panelShown = m_optionsShown;
    m_format = format;
    if (typed)
        m_dialog->showNameFilter(filterOf(*format));
    OnCodecChanged();
    // Typing goes on in the open panel: it shows the options of the file to be written.
    if (typed && panelShown)
        ShowOptionsPanel();
}

void SaveFileDialog::OnButtonOptionsToggled(bool) {
    if (m_optionsShown)
        HideOptionPanel();
    else
        ShowOptionsPanel();
}

void SaveFileDialog::ShowOptionsPanel() {
    if (m_optionsShown || !m_dialog)
        return;
    m_optionsShown = true;
    auto* button = qobject_cast<QToolButton*>(m_dialog->buttonOptions());
    button->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Hide Options")));
    button->setArrowType(Qt::UpArrow);
    if (!m_saveOptions)
        return;
    if (!m_panel)
        m_panel.reset(CreateSaveOptionsPanel(m_saveOptions));
    if (!m_panel)
        return;
    NiraxFileDialog& dialog = *m_dialog;
    m_panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    const int width = dialog.width(), height = dialog.height();
    const int frameHeight = dialog.frameGeometry().height();
    QGridLayout* grid = dialog.gridLayout();
    grid->addWidget(m_panel.get(), 4, 0, 1, grid->columnCount(), Qt::AlignLeft);
    grid->setRowStretch(4, 1);
    m_panel->adjustSize();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QScreen* screen = m_panel->screen() ? m_panel->screen() : dialog.screen();
    const int available = screen ? screen->availableGeometry().height() : height + m_panel->height();
    dialog.resize(width,
                  std::min(height + m_panel->height() + grid->verticalSpacing(), height + available - frameHeight - 4));
    connect(m_panel.get(), &SaveOptionsPanel::Attention, &dialog, &NiraxFileDialog::OnAttention);
    dialog.update();
}

void SaveFileDialog::HideOptionPanel() {
    if (!m_optionsShown || !m_dialog)
        return;
    m_optionsShown = false;
    auto* button = qobject_cast<QToolButton*>(m_dialog->buttonOptions());
    button->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Show Options")));
    button->setArrowType(Qt::DownArrow);
    if (!m_saveOptions || !m_panel || m_panel->parent() != m_dialog.get())
        return;
    NiraxFileDialog& dialog = *m_dialog;
    const int panelHeight = m_panel->height();
    disconnect(m_panel.get(), nullptr, &dialog, nullptr);
    dialog.gridLayout()->removeWidget(m_panel.get());
    dialog.gridLayout()->setRowStretch(4, 1);
    m_panel->hide();
    m_panel->setParent(nullptr);
    dialog.resize(dialog.width(), dialog.height() - panelHeight - dialog.gridLayout()->verticalSpacing());
    dialog.update();
}

void SaveFileDialog::OnFinished(int) {
    m_dialog->iconProvider().SetEnableJobContext(false);
    HideOptionPanel();
}

bool SaveFileDialog::confirmReplacing(const QString& path) const {
    const QString question =
        translated(QT_TRANSLATE_NOOP("FileFormat", "%1 already exists.\nDo you want to replace it?"));
    QWidget* parent = m_dialog ? static_cast<QWidget*>(m_dialog.get()) : m_parent;
    return QMessageBox::warning(parent, translated(QT_TRANSLATE_NOOP("FileFormat", "Save as")),
                                question.arg(QFileInfo(path).fileName()), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
           == QMessageBox::Yes;
}

/// Empty when cancelled.
QString SaveFileDialog::askOwnDialog() {
    for (;;) {
        m_dialog->iconProvider().SetEnableJobContext(true);
        auto* button = qobject_cast<QToolButton*>(m_dialog->buttonOptions());
        button->setText(translated(QT_TRANSLATE_NOOP("FileFormat", "Show Options")));
        button->setArrowType(Qt::DownArrow);
        if (m_dialog->exec() != QDialog::Accepted)
            return {};
        const QStringList chosen = m_dialog->selectedFiles();
        if (chosen.isEmpty() || chosen.first().isEmpty())
            return {};
        const QFileInfo info(chosen.first());
        if (m_manager->IsSupportedExtension(info.suffix(), eAction::Open))
            return info.absoluteFilePath();
        // A name whose dot is part of the name: the selected format's extension follows it, and the dialog has not
        // asked about the file that is then meant.
        const QString path = withExtension(info.absoluteFilePath(), *m_format);
        if (!m_confirmOverwrite || !QFileInfo::exists(path) || confirmReplacing(path))
            return path;
    }
}

/// Empty when cancelled.
QString SaveFileDialog::askSystemDialog() {
    for (;;) {
        QString filter = filterOf(*m_format);
        const QString typed =
            QFileDialog::getSaveFileName(m_parent, translated(QT_TRANSLATE_NOOP("FileFormat", "Save as")),
                                         m_selectedPath, m_filters.join(";;"), &filter);
        if (typed.isEmpty())
            return {};
        const QFileInfo chosen(typed);
        if (m_manager->IsSupportedExtension(chosen.suffix(), eAction::Open))
            return chosen.absoluteFilePath();

        // The system's dialog may add no extension: the selected filter tells the format. It has then not asked
        // about replacing the file that is meant.
        for (const auto& format : m_manager->Formats())
            if (filterOf(*format) == filter)
                m_format = format.get();
        m_selectedPath = withExtension(chosen.absoluteFilePath(), *m_format);
        if (!QFileInfo::exists(m_selectedPath) || confirmReplacing(m_selectedPath))
            return m_selectedPath;
    }
}

bool SaveFileDialog::exec() {
    const auto fail = [this](ErrorText text) {
        m_error = errorText(text);
        m_saveOptions = nullptr;
        return false;
    };
    const QString path = m_dialog ? askOwnDialog() : askSystemDialog();
    if (path.isEmpty())
        return fail(ErrorText::Canceled);

    // The extension decides, whichever filter was selected: a file's name never lies about its content.
    const FileFormatBase* format = m_manager->GetCodec(QFileInfo(path).suffix(), eAction::Save, imageSize(), true);
    if (!format)
        return fail(ErrorText::BadFileFormat);
    // Options made for another format would write that format's bytes under this name: they are made anew.
    if (!m_saveOptions || m_saveOptions->format != format) {
        m_format = format;
        m_panel.reset();
        m_saveOptions = makeOptions(*format);
    }
    if (!m_saveOptions)
        return false;
    m_saveOptions->OptionsToLostFeatures();
    if (!m_dialog)
        if (SaveOptionsPanel* panel = CreateSaveOptionsPanel(m_saveOptions);
            panel && SaveOptionsDialog(*m_saveOptions, panel, nullptr).exec() != QDialog::Accepted)
            return false; // the options stay, and no error text is written

    if (m_snapshots)
        format->FinalizeSaveOptions(m_saveOptions, *m_snapshots, m_plane);
    else
        format->FinalizeSaveOptions(m_saveOptions, m_plane, m_plane.profile(), m_metaData);
    m_saveOptions->fileName = path;
    m_saveOptions->device = nullptr;
    return true;
}

} // namespace Nirax::Document::FileFormat
