#include "publish/Redirect.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace Nirax::Publish {

namespace {

int portOf(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
}

QString pathOf(const QUrl& url) {
    const QString path = url.path(QUrl::FullyDecoded);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme() == b.scheme()
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

void append(UrlParameters& parameters, const QString& encoded) {
    for (const auto& [key, value] : QUrlQuery(encoded).queryItems(QUrl::FullyDecoded))
        parameters.append({key, value});
}

QString valueAt(const UrlParameters& parameters, const QString& name, bool last) {
    QString value;
    for (const auto& [key, text] : parameters)
        if (key == name) {
            value = text;
            if (!last)
                break;
        }
    return value;
}

} // namespace

bool isCallback(const QUrl& target, const QUrl& callback) {
    return sameOrigin(target, callback) && pathOf(target) == pathOf(callback);
}

bool isSameService(const QUrl& address, const QUrl& service) {
    return sameOrigin(address, service);
}

bool isWebAddress(const QUrl& address) {
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https")
           && !address.host().isEmpty();
}

UrlParameters rawRedirectPairs(const QUrl& target) {
    static const QRegularExpression separators(QStringLiteral("[?#&]"));
    UrlParameters pairs;
    const QStringList parts = target.toString(QUrl::FullyEncoded).split(separators);
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (const QStringList pieces = parts[i].split(u'='); pieces.size() == 2)
            pairs.append({pieces[0], pieces[1]});
    return pairs;
}

UrlParameters redirectParameters(const QUrl& target) {
    UrlParameters parameters;
    append(parameters, target.query(QUrl::FullyEncoded));
    append(parameters, target.fragment(QUrl::FullyEncoded));
    return parameters;
}

QString firstValue(const UrlParameters& parameters, const QString& name) {
    return valueAt(parameters, name, false);
}

QString lastValue(const UrlParameters& parameters, const QString& name) {
    return valueAt(parameters, name, true);
}

bool carriesOnly(const UrlParameters& parameters, const QString& name, const QString& expected) {
    bool found = false;
    for (const auto& [key, value] : parameters) {
        if (key != name)
            continue;
        if (value != expected)
            return false;
        found = true;
    }
    return found && !expected.isEmpty();
}

} // namespace Nirax::Publish
