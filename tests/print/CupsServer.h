// A private printing server with a queue that writes what it receives to a file, for tests that print through the
// system's printing as a user's printer would. It is reached through CUPS_SERVER, which it sets.
#pragma once

#include "Pages.h"
#include "support/Programs.h"
#include "support/Waiting.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

namespace Nirax::Test {

/// Makes the printing client library read CUPS_SERVER again. Once a process has asked for its printers, the library
/// keeps the server it found then; it is loaded only by then, so a process that has not asked needs nothing.
inline void forgetCupsServer() {
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using SetServer = void (*)(const char*);
    if (const auto setServer = reinterpret_cast<SetServer>(dlsym(library, "cupsSetServer")))
        setServer(nullptr);
    dlclose(library);
}

/// A queue description whose only filter passes the document on as PDF.
constexpr const char* pdfQueueDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VIRNPDF.PPD"
*Manufacturer: "Virn"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

class CupsServer {
public:
    CupsServer() {
        if (QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/bin"}).isEmpty()
            || QStandardPaths::findExecutable("lpadmin").isEmpty()) {
            m_why = "cupsd or lpadmin is not installed";
            return;
        }
        const QString root = m_folder.path();
        for (const char* sub : {"spool", "cache", "run", "log", "out"})
            QDir(root).mkpath(sub);
        m_socket = root + "/run/cups.sock";
        m_output = root + "/out/job.pdf";
        write("cupsd.conf", QString("Listen %1\nLogLevel warn\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                    "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n")
                                .arg(m_socket));
        write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/run\n"
                                         "TempDir %1/spool\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                         "FileDevice Yes\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nPrintcap %1/run/printcap\n")
                                     .arg(root));
        if (!m_server.start(QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/bin"}),
                            {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"})) {
            m_why = "cupsd does not start";
            return;
        }
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        forgetCupsServer();
        for (int attempt = 0; attempt < 50 && !QFile::exists(m_socket); ++attempt)
            QTest::qWait(100);
        write("pdf.ppd", pdfQueueDescription);
        // The server writes the file as its own unprivileged user.
        QFile::setPermissions(root, QFileDevice::Permissions(0x7755));
        QFile::setPermissions(root + "/out", QFileDevice::Permissions(0x7777));
        const ProgramRun admin =
            runProgram("lpadmin", {"-p", queue, "-E", "-v", "file://" + m_output, "-P", root + "/pdf.ppd"});
        if (!QFile::exists(m_socket) || admin.exitCode != 0)
            m_why = "the private server refuses a queue: " + QString::fromLocal8Bit(admin.errors);
    }
    ~CupsServer() {
        qunsetenv("CUPS_SERVER");
        forgetCupsServer();
        m_server.stop();
    }
    QString why() const { return m_why; }
    QString output() const { return m_output; }
    /// Waits until the queue has written a whole PDF document.
    bool receivedDocument() const {
        return QTest::qWaitFor(
            [&] {
                QFile file(m_output);
                return file.open(QIODevice::ReadOnly) && file.size() > 1000 && file.readAll().contains("%%EOF");
            },
            Nirax::Test::patienceMs);
    }
    QString log() const {
        QFile file(m_folder.filePath("log/error_log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll().right(3000));
    }
    static constexpr const char* queue = "VirnPdfQueue";

private:
    void write(const char* name, const QString& text) {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    // Outside the test's own folder, which only its user may enter: the server's filters run as another user.
    QTemporaryDir m_folder{QStringLiteral("/tmp/virn-cups-XXXXXX")};
    RunningProgram m_server;
    QString m_socket;
    QString m_output;
    QString m_why;
};

} // namespace Nirax::Test
