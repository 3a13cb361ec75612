// Makes the pictures of the texture library and packs them: make_texture_library <archive>.

#include "Catalogue.h"
#include "postfx/library/ZipLimits.h"

#include <QBuffer>
#include <QDir>
#include <QtConcurrentMap>
#include <zip.h>

#include <cstdio>
#include <set>

namespace {

using Textures::Picture;

struct Entry {
    QByteArray name;
    std::function<QImage()> make;
    QByteArray bytes = {};
};

std::vector<Entry> catalogue() {
    const std::pair<QByteArray, std::vector<Picture>> sections[] = {{"1-Classic/", Textures::mouldings()},
                                                                    {"2-Pattern/", Textures::ornaments()},
                                                                    {"3-Surface/", Textures::surfaces()}};
    std::vector<Entry> entries;
    for (const auto& [section, pictures] : sections)
        for (const Picture& picture : pictures)
            entries.push_back({section + picture.name, picture.make});
    return entries;
}

void encode(Entry& entry) {
    QBuffer buffer(&entry.bytes);
    if (!entry.make().save(&buffer, "PNG"))
        entry.bytes.clear();
}

// Stored, as the pictures are compressed already, and with a fixed date, so that every build gives the same file.
bool add(zipFile zip, const QByteArray& name, const QByteArray& bytes) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    info.external_fa = name.endsWith('/') ? Nirax::Zip::folderAttribute : 0;
    return zipOpenNewFileInZip(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK
           && zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK
           && zipCloseFileInZip(zip) == ZIP_OK;
}

// The program knows only folders that have an entry of their own.
bool pack(const std::vector<Entry>& entries, const char* path) {
    zipFile zip = zipOpen(path, APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool written = true;
    std::set<QByteArray> folders;
    for (const Entry& entry : entries) {
        for (qsizetype end = 0; (end = entry.name.indexOf('/', end) + 1) > 0;)
            if (folders.insert(entry.name.left(end)).second)
                written = written && add(zip, entry.name.left(end), {});
        written = written && !entry.bytes.isEmpty() && add(zip, entry.name, entry.bytes);
    }
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make_texture_library <archive>\n", stderr);
        return EXIT_FAILURE;
    }
    std::vector<Entry> entries = catalogue();
    QtConcurrent::blockingMap(entries, encode);
    if (QDir().mkpath(QFileInfo(argv[1]).path()) && pack(entries, argv[1]))
        return EXIT_SUCCESS;
    std::remove(argv[1]);
    std::fprintf(stderr, "%s could not be written.\n", argv[1]);
    return EXIT_FAILURE;
}
