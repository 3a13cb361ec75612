#include "fileformat/FileFormatManager.h"
#include "fileformat/raw/UnopenedRaw.h"
#include "support/Sandbox.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Nirax::Document::FileFormat;

namespace {

using Extensions = std::set<std::string>;

/// The extension of each "*.ext" pattern.
void addPatterns(Extensions& extensions, const QStringList& patterns) {
    for (const QString& pattern : patterns)
        if (pattern.startsWith("*."))
            extensions.insert(pattern.mid(2).toLower().toStdString());
}

QString readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

/// The globs of the types that the program's own package defines, by type.
std::map<QString, QStringList> ownTypes() {
    std::map<QString, QStringList> types;
    QXmlStreamReader xml(readFile(Nirax::Test::sourcePath("resources/desktop/virn-mime.xml")));
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value("type").toString();
        else if (xml.name() == u"glob")
            types[type].append(xml.attributes().value("pattern").toString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return types;
}

// A double-click on a file that the desktop entry offers the program for must open it: no type of a format that it
// refuses, and none of the pictures that it opens left out.
TEST(DesktopEntry, OffersTheProgramForTheFilesThatItOpensAndNoOthers) {
    const QMimeDatabase shared;
    if (!shared.mimeTypeForName("image/jpeg").isValid())
        GTEST_SKIP() << "No shared database of file types";
    const std::map<QString, QStringList> own = ownTypes();
    ASSERT_FALSE(own.empty());

    const QString entry = readFile(Nirax::Test::sourcePath("resources/desktop/virn.desktop"));
    const QRegularExpressionMatch line =
        QRegularExpression("^MimeType=(.*)$", QRegularExpression::MultilineOption).match(entry);
    ASSERT_TRUE(line.hasMatch());
    std::map<QString, Extensions> offered;
    for (const QString& type : line.captured(1).split(';', Qt::SkipEmptyParts)) {
        const QMimeType known = shared.mimeTypeForName(type);
        const auto ours = own.find(type);
        EXPECT_TRUE(known.isValid() || ours != own.end()) << type.toStdString() << " is known nowhere";
        addPatterns(offered[type], ours != own.end() ? ours->second : known.globPatterns());
    }

    const FileFormatManager registry;
    Extensions opened, refused;
    for (const auto& format : registry.Formats())
        addPatterns(dynamic_cast<const UnopenedRawFormat*>(format.get()) ? refused : opened,
                    patternsOf(*format).split(' ', Qt::SkipEmptyParts));
    ASSERT_TRUE(refused.contains("nef"));

    // A type may name more extensions than the registry (a JPEG as ".jpe"), as the registry knows a file by its
    // contents too; but it must name one that it opens, and none that it refuses.
    Extensions notOffered = opened;
    for (const auto& [type, extensions] : offered) {
        EXPECT_TRUE(std::ranges::any_of(extensions, [&](const std::string& e) { return opened.contains(e); }))
            << type.toStdString() << " is not opened";
        EXPECT_TRUE(std::ranges::none_of(extensions, [&](const std::string& e) { return refused.contains(e); }))
            << type.toStdString() << " is refused";
        for (const std::string& extension : extensions)
            notOffered.erase(extension);
    }
    EXPECT_EQ(notOffered, Extensions{}) << "Opened, but not offered";
}

} // namespace
