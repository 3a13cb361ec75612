// Asks for the name of a file to write that is no picture, such as a printed PDF, in the dialog that the user chose
// for all files: the program's own or the system's. GUI thread.
#pragma once

#include <QString>

class QWidget;

namespace Nirax::Document::FileFormat {

struct FileToSave {
    QString title;
    QString filter;    ///< One filter, such as "PDF files (*.pdf)".
    QString suffix;    ///< Added to a name typed without one, before the question about replacing a file.
    QString startPath; ///< The file proposed, or the folder to start in.
};

/// The absolute name chosen; empty when the user gave up. An existing file is replaced only once the user said so.
QString askFileToSave(QWidget* parent, const FileToSave& request);

} // namespace Nirax::Document::FileFormat
