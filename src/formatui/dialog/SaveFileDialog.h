// Asks the user where, in which format and with which options to save a picture. It lives for one request, on the GUI
// thread, and borrows the registry and the picture.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

namespace Nirax::Document::FileFormat {

class FileFormatManager;

class SaveFileDialog {
public:
    /// The name is proposed with the extension of `format`, which is not null.
    SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                   const QString& folder, const QString& name, const PixelPlane& plane,
                   const shared_ptr<MetaData>& metaData);

    bool exec();

    /// Complete and ready for saving after a true exec(); else null.
    const SaveOptionsPtr& saveOptions() const { return m_saveOptions; }

    /// After a false exec(): "Canceled by user", or "Bad File Format" for an extension that cannot take the picture.
    const QString& error() const { return m_error; }

private:
    QString askForPath();
    bool confirmReplacing(const QString& path) const;

    QWidget* m_parent;
    const FileFormatManager* m_manager;
    const FileFormatBase* m_format;
    const PixelPlane& m_plane;
    shared_ptr<MetaData> m_metaData;
    QString m_selectedPath;
    SaveOptionsPtr m_saveOptions;
    QString m_error;
};

} // namespace Nirax::Document::FileFormat
