#include "publish/CredentialStore.h"

#include "settings/Locations.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

#include <qt6keychain/keychain.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nirax::Publish {

namespace {

using Operation = CredentialStore::Operation;
using Outcome = CredentialStore::Outcome;

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// Every system store of this platform answers on the session bus, by name or on demand.
bool systemStoreRuns() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList names{QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                            QStringLiteral("org.kde.kwalletd5")};
    const QStringList activatable = bus.interface()->activatableServiceNames().value();
    for (const QString& name : names)
        if (bus.interface()->isServiceRegistered(name).value() || activatable.contains(name))
            return true;
    return false;
}

class PlatformKeychain : public CredentialStore::Keychain {
public:
    Outcome run(Operation operation, const QString& service, const QString& key, QString& secret,
                QString& error) override {
        std::unique_ptr<QKeychain::Job> job;
        if (operation == Operation::Read)
            job = std::make_unique<QKeychain::ReadPasswordJob>(service);
        else if (operation == Operation::Write) {
            auto writing = std::make_unique<QKeychain::WritePasswordJob>(service);
            writing->setTextData(secret);
            job = std::move(writing);
        } else
            job = std::make_unique<QKeychain::DeletePasswordJob>(service);
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        job->setKey(key);
        QEventLoop loop;
        QObject::connect(job.get(), &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job->start();
        loop.exec();

        switch (job->error()) {
        case QKeychain::NoError:
            if (operation == Operation::Read)
                secret = static_cast<QKeychain::ReadPasswordJob*>(job.get())->textData();
            return Outcome::Done;
        case QKeychain::EntryNotFound: return Outcome::Missing;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented: return Outcome::NoSystemStore;
        case QKeychain::OtherError:
            // Without a session bus the store cannot even be asked.
            if (job->errorString().contains(QLatin1String("D-Bus"), Qt::CaseInsensitive)
                || job->errorString().contains(QLatin1String("DBus"), Qt::CaseInsensitive))
                return Outcome::NoSystemStore;
            [[fallthrough]];
        default: error = job->errorString(); return Outcome::Failed;
        }
    }
};

void say(QString* error, const QString& text) {
    if (error)
        *error = text;
}

/// The file's secrets, every service's, as they stand on disk.
struct FileContents {
    enum State { Absent, Read, Unreadable, Damaged } state = Absent;
    QJsonObject all;
    QString problem;
};

/// The file's own shape: an object of services, each an object of secrets, each a text. Valid JSON of any other
/// shape is not the store's, and is kept like a damaged file rather than written over.
bool isStoreShape(const QJsonDocument& document) {
    if (!document.isObject())
        return false;
    const QJsonObject all = document.object();
    for (auto group = all.constBegin(); group != all.constEnd(); ++group) {
        if (!group.value().isObject())
            return false;
        const QJsonObject secrets = group.value().toObject();
        for (auto secret = secrets.constBegin(); secret != secrets.constEnd(); ++secret)
            if (!secret.value().isString())
                return false;
    }
    return true;
}

/// Says once for each path, in the program's run, that the file cannot be read: it is kept as it is, and every
/// later attempt would only repeat the line.
void tellUnreadable(const QString& path, const QString& problem) {
    static QMutex lock;
    static QSet<QString> told;
    const QMutexLocker locked(&lock);
    if (told.contains(path))
        return;
    told.insert(path);
    qWarning("%s; it is kept as it is: %s", qPrintable(problem), qPrintable(path));
}

/// What stands at the path itself, a link not followed: nothing, a regular file, something else, or what cannot be
/// looked at (a folder on the way that may not be read), with errno set.
enum class Standing { Nothing, Regular, Other, Unknown };

Standing standingAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? Standing::Nothing : Standing::Unknown;
    return S_ISREG(status.st_mode) ? Standing::Regular : Standing::Other;
}

QString notRegular(const QString& path) {
    return QStringLiteral("The credentials file is a link or not a regular file: %1").arg(path);
}

QString cannotRead(int failure) {
    return QStringLiteral("Cannot read the credentials file: %1").arg(QString::fromLocal8Bit(std::strerror(failure)));
}

FileContents unreadable(const QString& path, const QString& problem) {
    FileContents contents;
    contents.state = FileContents::Unreadable;
    contents.problem = problem;
    tellUnreadable(path, problem);
    return contents;
}

/// The file is read only when it is a regular file of the store's own, not a link: a FIFO would block, a device
/// give bytes without end, and a link lead to a file that is not the store's. The open itself follows no link and
/// does not wait, and what it opened is checked again.
FileContents load(const QString& path) {
    const Standing standing = standingAt(path);
    if (standing == Standing::Nothing)
        return {};
    if (standing == Standing::Unknown)
        return unreadable(path, cannotRead(errno));
    if (standing == Standing::Other)
        return unreadable(path, notRegular(path));
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int failure = errno;
        return unreadable(path, failure == ELOOP ? notRegular(path) : cannotRead(failure));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return unreadable(path, notRegular(path));
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return unreadable(path, QStringLiteral("Cannot read the credentials file: %1").arg(file.errorString()));
    }
    FileContents contents;
    const QByteArray bytes = file.readAll();
    QJsonParseError parsing{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsing);
    if (bytes.trimmed().isEmpty()) {
        contents.state = FileContents::Read;
    } else if (parsing.error != QJsonParseError::NoError || !isStoreShape(document)) {
        contents.state = FileContents::Damaged;
        contents.problem = QStringLiteral("The credentials file is damaged");
    } else {
        contents.state = FileContents::Read;
        contents.all = document.object();
    }
    return contents;
}

/// Keeps a damaged file beside the new one, for its owner only, instead of writing over the secrets it may hold.
bool setAside(const QString& path, QString* error) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString kept = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(kept); ++n)
        kept = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::setPermissions(path, ownerOnly) || !QFile::rename(path, kept)) {
        say(error, QStringLiteral("Cannot keep the damaged credentials file aside"));
        return false;
    }
    qWarning("The credentials file was damaged and is kept as %s; the secrets it held are not read", qPrintable(kept));
    return true;
}

bool save(const QString& path, const QJsonObject& all, QString* error) {
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(all).toJson(QJsonDocument::Compact);
    // The permissions are set before any secret is written, on the file that then takes the old one's place.
    // Unbuffered, a write says how much of it reached the file: a full disk or a size limit writes a part and
    // reports no error, and a part must not replace the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !file.setPermissions(ownerOnly)) {
        say(error, QStringLiteral("Cannot write the credentials file: %1").arg(file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason =
            file.error() == QFileDevice::NoError ? QStringLiteral("the file was written in part") : file.errorString();
        file.cancelWriting();
        say(error, QStringLiteral("Cannot write the credentials file: %1").arg(reason));
        return false;
    }
    if (!file.commit()) {
        say(error, QStringLiteral("Cannot write the credentials file: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<CredentialStore::Keychain> CredentialStore::systemKeychain() {
    return systemStoreRuns() ? std::make_shared<PlatformKeychain>() : nullptr;
}

CredentialStore::CredentialStore(QString serviceName, Backend preferred, QString filePath,
                                 std::shared_ptr<Keychain> store)
    : service(std::move(serviceName)), path(filePath.isEmpty() ? defaultFilePath() : std::move(filePath)),
      keychain(preferred != Backend::System ? nullptr
               : store                      ? std::move(store)
                                            : systemKeychain()),
      used(keychain ? Backend::System : Backend::File) {}

QString CredentialStore::defaultFilePath() {
    return Locations::userAppDataFolder() + QStringLiteral("/credentials.json");
}

bool CredentialStore::system(Operation operation, const QString& key, QString& secret, Outcome& outcome,
                             QString& error) {
    if (used == Backend::System && !std::exchange(moved, true))
        moveFileIntoKeychain();
    if (used != Backend::System)
        return false;
    outcome = keychain->run(operation, service, key, secret, error);
    if (outcome == Outcome::NoSystemStore) {
        useFile();
        return false;
    }
    return true;
}

void CredentialStore::useFile() {
    used = Backend::File;
    keychain.reset();
}

void CredentialStore::moveFileIntoKeychain() {
    FileContents contents = load(path);
    if (contents.state != FileContents::Read || contents.all.isEmpty())
        return;
    QJsonObject left;
    for (auto group = contents.all.constBegin(); group != contents.all.constEnd(); ++group) {
        QJsonObject secrets = group.value().toObject();
        for (const QString& key : secrets.keys()) {
            QString secret = secrets.value(key).toString(), error;
            const Outcome outcome = secrets.value(key).isString()
                                        ? keychain->run(Operation::Write, group.key(), key, secret, error)
                                        : Outcome::Done;
            if (outcome == Outcome::NoSystemStore) {
                useFile(); // the file stays as it was
                return;
            }
            if (outcome == Outcome::Done)
                secrets.remove(key);
            else
                qWarning("A secret stays in the credentials file: %s", qPrintable(error));
        }
        if (!secrets.isEmpty())
            left.insert(group.key(), secrets);
    }
    if (left.isEmpty())
        QFile::remove(path);
    else
        save(path, left, nullptr);
}

bool CredentialStore::write(const QString& key, const QString& secret, QString* error) {
    QString text = secret, problem;
    Outcome outcome{};
    if (!system(Operation::Write, key, text, outcome, problem))
        return writeFile(key, &secret, error);
    if (outcome == Outcome::Done || outcome == Outcome::Missing) {
        writeFile(key, nullptr, nullptr); // an older copy that could not be moved
        return true;
    }
    say(error, problem);
    return false;
}

std::optional<QString> CredentialStore::read(const QString& key, QString* error) {
    QString secret, problem;
    Outcome outcome{};
    if (!system(Operation::Read, key, secret, outcome, problem))
        return readFile(key, error);
    switch (outcome) {
    case Outcome::Done: return secret;
    // A secret that could not be moved out of the file is still found there.
    case Outcome::Missing: return readFile(key, error);
    default: say(error, problem); return std::nullopt;
    }
}

bool CredentialStore::remove(const QString& key, QString* error) {
    QString none, problem;
    Outcome outcome{};
    if (system(Operation::Delete, key, none, outcome, problem) && outcome == Outcome::Failed) {
        say(error, problem);
        writeFile(key, nullptr, nullptr);
        return false;
    }
    // Whatever the system store holds, a copy that the file still has goes too.
    return writeFile(key, nullptr, error);
}

std::optional<QString> CredentialStore::readFile(const QString& key, QString* error) {
    const FileContents contents = load(path);
    if (contents.state == FileContents::Unreadable || contents.state == FileContents::Damaged) {
        say(error, contents.problem);
        return std::nullopt;
    }
    const QJsonValue value = contents.all.value(service).toObject().value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool CredentialStore::writeFile(const QString& key, const QString* secret, QString* error) {
    FileContents contents = load(path);
    if (contents.state == FileContents::Unreadable) {
        say(error, contents.problem);
        return false;
    }
    if (contents.state == FileContents::Damaged) {
        if (!secret)
            return true; // nothing of it is read, so nothing is left to remove
        if (!setAside(path, error))
            return false;
        contents.all = {};
    }
    QJsonObject mine = contents.all.value(service).toObject();
    if (secret)
        mine.insert(key, *secret);
    else if (!mine.contains(key))
        return true;
    else
        mine.remove(key);
    contents.all.insert(service, mine);
    return save(path, contents.all, error);
}

} // namespace Nirax::Publish
