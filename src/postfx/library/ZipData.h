// Read-only access to one zip archive, by entry and item data role. It is opened and asked for thumbnails on the GUI
// thread; while it stays open, any thread may ask for the other roles.
#pragma once

#include <QCache>
#include <QPixmap>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

struct unz_file_info_s;

namespace Nirax {

class ZipData {
public:
    enum EntryType { FolderEntry = 1, FileEntry = 2 };

    /// Qt::DisplayRole gives the stored name too, and Qt::DecorationRole a thumbnail as a QPixmap.
    enum Role {
        ByteArrayRole = Qt::UserRole + 100, ///< The whole entry; empty when it is damaged.
        ImageRole,                          ///< The entry as the toolkit decodes it.
        NameRole,                           ///< The stored name, a character for each byte.
        TypeRole,                           ///< An EntryType.
    };

    static constexpr int thumbnailSize = 100;
    static constexpr int cachedThumbnails = 200;

    /// A file that is no archive at all leaves the present one open; a damaged directory leaves none.
    bool open(const QString& fileName);
    void clear();

    /// Empty while no archive is open.
    const QString& zipName() const { return m_zipName; }

    int entriesCount() const { return int(m_entries.size()); }
    /// Both throw std::out_of_range.
    const char* entryName(int index) const { return m_entries.at(index).name.c_str(); }
    int entryType(int index) const { return m_entries.at(index).type; }

    QVariant zipDataByRole(int index, int role) const;
    QVariant zipDataByRole(const char* name, int role) const;

    /// Both are null when there is none.
    const char* comment() const { return m_comment.empty() ? nullptr : m_comment.c_str(); }
    const char* password() const { return m_password.empty() ? nullptr : m_password.c_str(); }
    void setPassword(const char* text) { m_password = text ? text : ""; }

    /// The start of the comment of any archive; empty on every failure.
    static QString zipComment(const QString& fileName);

    /// Whoever holds a ZipData takes one use of the format registry that decodes the thumbnails of all archives.
    static void initFFMgr();
    static void doneFFMgr();

    // These two read the entry that is current in the archive's handle, whose information is given, as zipDataByRole()
    // has located it; the caller holds the archives' mutex. The name serves the messages and the format.
    /// Empty, and logged, when the entry cannot be read whole and intact.
    QByteArray loadByteArray(const unz_file_info_s& info, const char* name) const;
    /// Null when the name has no extension or the toolkit cannot decode the entry.
    QImage loadQImage(const char* name, const unz_file_info_s& info) const;

private:
    struct Entry {
        std::string name;
        EntryType type;
        std::uint64_t position; ///< Of its record in the archive's directory.
    };
    struct Closer {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, Closer>;

    bool readComment(const char* path);
    bool readDirectory(const char* path);

    // The caller of these two holds the archives' mutex.
    /// Makes the entry the current one of the handle and reads its information; logged when it cannot.
    bool locate(const Entry& entry, unz_file_info_s& info) const;
    QByteArray readBytes(const Entry& entry) const;
    /// The cache is asked first; the reading, the decoding and the caching happen under the archives' mutex.
    QVariant loadThumbnail(const Entry& entry) const;

    Handle m_handle;
    std::vector<Entry> m_entries;
    std::string m_comment;
    std::string m_password;
    QString m_zipName;
    mutable QCache<QString, QPixmap> m_thumbnails{cachedThumbnails};
};

} // namespace Nirax
