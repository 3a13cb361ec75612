#include "publish/CookieJar.h"

#include "publish/CredentialStore.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtNetwork/QNetworkCookie>

namespace Nirax::Publish {

namespace {

const QString cookiesKey = QStringLiteral("cookies");
constexpr unsigned jarVersion = 1;

/// The cookies from their stored form: a count, then each cookie's full raw form.
QList<QNetworkCookie> readCookies(int count, QDataStream& stream) {
    QList<QNetworkCookie> cookies;
    for (int i = 0; i < count && !stream.atEnd(); ++i) {
        QByteArray raw;
        stream >> raw;
        if (stream.status() != QDataStream::Ok)
            break;
        cookies.append(QNetworkCookie::parseCookies(raw));
    }
    return cookies;
}

} // namespace

PermaNetworkCookieJar::PermaNetworkCookieJar(CredentialStore& credentials, QObject* parent)
    : QNetworkCookieJar(parent), store(credentials) {}

QString PermaNetworkCookieJar::legacyFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/web.cookie");
}

void PermaNetworkCookieJar::LoadCookies() {
    if (QFile::exists(legacyFilePath())) {
        QList<QNetworkCookie> old;
        {
            const QSettings file(legacyFilePath(), QSettings::IniFormat);
            if (file.value("jar_ver").toUInt() == jarVersion) {
                QDataStream stream(file.value("data").toByteArray());
                old = readCookies(file.value("count").toInt(), stream);
            }
        }
        setAllCookies(old);
        if (SaveCookies())
            QFile::remove(legacyFilePath());
    }

    const QByteArray stored = QByteArray::fromBase64(store.read(cookiesKey).value_or(QString()).toLatin1());
    QDataStream stream(stored);
    quint32 version = 0;
    qint32 count = 0;
    stream >> version >> count;
    setAllCookies(version == jarVersion && stream.status() == QDataStream::Ok ? readCookies(count, stream)
                                                                              : QList<QNetworkCookie>());
}

bool PermaNetworkCookieJar::SaveCookies() {
    purgeOldCookies();
    QByteArray data;
    qint32 count = 0;
    {
        QDataStream stream(&data, QIODevice::WriteOnly);
        for (const QNetworkCookie& cookie : allCookies())
            if (!cookie.isSessionCookie()) {
                stream << cookie.toRawForm(QNetworkCookie::Full);
                ++count;
            }
    }
    QByteArray record;
    QDataStream(&record, QIODevice::WriteOnly) << quint32(jarVersion) << count;
    if (count == 0)
        return store.remove(cookiesKey);
    return store.write(cookiesKey, QString::fromLatin1((record + data).toBase64()));
}

void PermaNetworkCookieJar::keepOnly(const std::function<bool(const QNetworkCookie&)>& keep) {
    QList<QNetworkCookie> cookies = allCookies();
    if (cookies.removeIf([&](const QNetworkCookie& cookie) { return !keep(cookie); }) > 0)
        setAllCookies(cookies);
}

void PermaNetworkCookieJar::purgeOldCookies() {
    const QDateTime now = QDateTime::currentDateTime();
    keepOnly([&](const QNetworkCookie& cookie) { return cookie.isSessionCookie() || cookie.expirationDate() >= now; });
}

void PermaNetworkCookieJar::purgeCookiesForDomain(const QString& domain) {
    keepOnly([&](const QNetworkCookie& cookie) { return !cookie.domain().contains(domain); });
}

} // namespace Nirax::Publish
