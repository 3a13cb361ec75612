// How the clients recognise the end of a sign-in in the addresses that the login page is sent to, and which
// addresses from a reply they may follow at all. Addresses are compared by their parts, never by their beginning,
// so that a longer host name or another port is not taken for the callback.
#pragma once

#include <QList>
#include <QPair>
#include <QUrl>

namespace Nirax::Publish {

using UrlParameters = QList<QPair<QString, QString>>;

/// True when the target has the callback's scheme, host, port and path (an empty path being "/").
bool isCallback(const QUrl& target, const QUrl& callback);

/// True when the address has the service's scheme, host and port, as an address taken from a reply must before a
/// token is sent to it.
bool isSameService(const QUrl& address, const QUrl& service);

/// True for a valid http or https address with a host, the only kind handed on to the desktop.
bool isWebAddress(const QUrl& address);

/// The parameters that a redirect carries, those of the query and then those of the fragment, in order and decoded.
/// "+" stays as it is.
UrlParameters redirectParameters(const QUrl& target);

/// The pairs of a redirect as its text has them: the text split at every "?", "#" and "&", the first part left out,
/// each other part split at "=" and kept only when that gives exactly two pieces. Nothing is decoded.
UrlParameters rawRedirectPairs(const QUrl& target);

/// The value of the first, or the last, parameter of that name; empty when there is none.
QString firstValue(const UrlParameters& parameters, const QString& name);
QString lastValue(const UrlParameters& parameters, const QString& name);

/// True when the parameters hold the name, and every parameter of that name has the expected value, which is not
/// empty: how a sign-in's answer is matched with the state or token that the sign-in sent.
bool carriesOnly(const UrlParameters& parameters, const QString& name, const QString& expected);

} // namespace Nirax::Publish
