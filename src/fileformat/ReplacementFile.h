// A file that is written beside its target and takes the target's place in one step, once it is safely on the disk.
// Unless it is committed, it is removed and the target stays as it was. A target that is a link stays one: the file
// that it names, at the end of any chain of links, is the one replaced. One thread.
#pragma once

#include <QFile>

namespace Nirax::Document::FileFormat {

class ReplacementFile {
public:
    explicit ReplacementFile(const QString& target) : m_target(target) {}
    ~ReplacementFile();

    /// Creates the target's name with ".tmp", or with a number before that when the name is taken. No existing file or
    /// link is ever opened.
    bool open();

    /// Open for reading and writing, between open() and commit().
    QIODevice* device() { return &m_file; }
    /// Where it is written until the commit, for a writer that opens the file by its name.
    QString fileName() const { return m_file.fileName(); }
    bool commit();

    /// Why open() or commit() failed.
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& error);

    QString m_target;
    QFile m_file;
    bool m_pending = false;
    QString m_error;
};

} // namespace Nirax::Document::FileFormat
