#include "publish/CredentialStore.h"

#include "settings/Locations.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <qt6keychain/keychain.h>

#include <memory>

namespace Nirax::Publish {

namespace {

enum Operation { Read, Write, Delete };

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

void say(QString* error, const QString& text) {
    if (error)
        *error = text;
}

} // namespace

CredentialStore::CredentialStore(QString serviceName, Backend preferred, QString filePath)
    : service(std::move(serviceName)), path(filePath.isEmpty() ? defaultFilePath() : std::move(filePath)),
      used(preferred == Backend::System && systemStoreRuns() ? Backend::System : Backend::File) {}

QString CredentialStore::defaultFilePath() {
    return Locations::userAppDataFolder() + QStringLiteral("/credentials.json");
}

CredentialStore::Outcome CredentialStore::system(int operation, const QString& key, QString& secret, QString& error) {
    std::unique_ptr<QKeychain::Job> job;
    if (operation == Read)
        job = std::make_unique<QKeychain::ReadPasswordJob>(service);
    else if (operation == Write) {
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
        if (operation == Read)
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

bool CredentialStore::write(const QString& key, const QString& secret, QString* error) {
    if (used == Backend::System) {
        QString text = secret, problem;
        switch (system(Write, key, text, problem)) {
        case Outcome::Done:
        case Outcome::Missing: return true;
        case Outcome::Failed: say(error, problem); return false;
        case Outcome::NoSystemStore: used = Backend::File;
        }
    }
    return writeFile(key, &secret, error);
}

std::optional<QString> CredentialStore::read(const QString& key, QString* error) {
    if (used == Backend::System) {
        QString secret, problem;
        switch (system(Read, key, secret, problem)) {
        case Outcome::Done: return secret;
        case Outcome::Missing: return std::nullopt;
        case Outcome::Failed: say(error, problem); return std::nullopt;
        case Outcome::NoSystemStore: used = Backend::File;
        }
    }
    return readFile(key, error);
}

bool CredentialStore::remove(const QString& key, QString* error) {
    if (used == Backend::System) {
        QString none, problem;
        switch (system(Delete, key, none, problem)) {
        case Outcome::Done:
        case Outcome::Missing: return true;
        case Outcome::Failed: say(error, problem); return false;
        case Outcome::NoSystemStore: used = Backend::File;
        }
    }
    return writeFile(key, nullptr, error);
}

std::optional<QString> CredentialStore::readFile(const QString& key, QString* error) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        say(error, QStringLiteral("Cannot read the credentials file: %1").arg(file.errorString()));
        return std::nullopt;
    }
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue value = all.value(service).toObject().value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool CredentialStore::writeFile(const QString& key, const QString* secret, QString* error) {
    QJsonObject all;
    if (QFile old(path); old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            say(error, QStringLiteral("Cannot read the credentials file: %1").arg(old.errorString()));
            return false;
        }
        all = QJsonDocument::fromJson(old.readAll()).object();
    }
    QJsonObject mine = all.value(service).toObject();
    if (secret)
        mine.insert(key, *secret);
    else if (!mine.contains(key))
        return true;
    else
        mine.remove(key);
    all.insert(service, mine);

    QSaveFile file(path);
    // The permissions are set before any secret is written, on the file that then takes the old one's place.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly)
        || file.write(QJsonDocument(all).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        say(error, QStringLiteral("Cannot write the credentials file: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

} // namespace Nirax::Publish
