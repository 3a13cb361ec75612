// Asks the user where, in which format and with which options to save a picture: in the program's own dialog, with
// the format's options panel inside it, or, when the user chose so, in the system's dialog followed by the options.
// It lives for one request, on the GUI thread, and borrows the registry and the picture.
#pragma once

#include "fileformat/FileFormatBase.h"
#include "fileformat/FileSaveOptionsBase.h"

#include <QObject>

#include <memory>

class QWidget;

namespace Nirax::Document::FileFormat {

class FileFormatManager;
class NiraxFileDialog;
class SaveOptionsPanel;

class SaveFileDialog : public QObject {
    Q_OBJECT

public:
    /// The name is proposed with the extension of `format`, which is not null.
    SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                   const QString& folder, const QString& name, const PixelPlane& plane,
                   const shared_ptr<MetaData>& metaData);
    /// A document: its snapshots decide what the formats keep.
    SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                   const QString& folder, const QString& name, const snapshots_t& snapshots, const PixelPlane& plane);
    ~SaveFileDialog() override;

    bool exec();

    /// Complete and ready for saving after a true exec(). After a false one null, unless the separate options dialog
    /// was cancelled: the options made for the chosen name then stay.
    const SaveOptionsPtr& saveOptions() const { return m_saveOptions; }

    /// After a false exec(): "Canceled by user", or "Bad File Format" for an extension that cannot take the picture;
    /// empty when the format made no options or the separate options dialog was cancelled, which write no error.
    const QString& error() const { return m_error; }

    void Init(const QString& folder, const QString& name, unsigned imageSize);
    void OnCodecChanged();
    void ShowOptionsPanel();
    void HideOptionPanel();

public slots:
    void OnFilterSelected(const QString& filter);
    /// A typed extension that names another format than the one chosen makes that format the chosen one at once,
    /// with its options and its lost data, as the file will be written in it.
    void OnNameTyped(const QString& name);
    void OnFinished(int result);
    void OnButtonOptionsToggled(bool);

private:
    SaveOptionsPtr makeOptions(const FileFormatBase& format) const;
    /// The format that can save the picture under the extension of the name, as the file types list them; null for
    /// none.
    const FileFormatBase* formatOfName(const QString& name) const;
    /// The format's name is the one of the extension; empty when the user gave up.
    QString askOwnDialog();
    QString askSystemDialog();
    bool confirmReplacing(const QString& path) const;
    unsigned imageSize() const;

    QWidget* m_parent;
    const FileFormatManager* m_manager;
    const FileFormatBase* m_format;
    const snapshots_t* m_snapshots = nullptr;
    const PixelPlane& m_plane;
    shared_ptr<MetaData> m_metaData;
    bool m_useSystemDialog;
    std::shared_ptr<NiraxFileDialog> m_dialog;
    bool m_confirmOverwrite = true;
    bool m_optionsShown = false;
    std::unique_ptr<SaveOptionsPanel> m_panel;
    QString m_selectedPath;
    QStringList m_filters;
    SaveOptionsPtr m_saveOptions;
    QString m_error;
};

} // namespace Nirax::Document::FileFormat
