// A client of one service against the stand-in service over HTTPS, with the network manager, cookie jar and login
// page that a publish dialog lends it, and the stand-in's log and uploads at hand.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "publish/CookieJar.h"
#include "publish/CredentialStore.h"
#include "publish/NetworkLoginView.h"
#include "publish/Publisher.h"
#include "support/Programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>

namespace Nirax::Test {

/// The test's own certificate authority: a self-signed certificate for 127.0.0.1, made with openssl once a run.
struct TestCertificate {
    QString certificate, key;
};
/// trusted: the one that the test's network layer trusts; otherwise another that nothing trusts.
const TestCertificate& testCertificate(bool trusted);

/// One service as the tests configure it: the stand-in's name and the client's settings for a port.
struct ServiceCase {
    const char* client;     ///< the menu name
    const char* fake;       ///< the stand-in's name
    int choosing;           ///< the state in which the user chooses and writes
    int published;          ///< the final state
    const char* signInPath; ///< the page on which the user signs in
    const char* uploadPath; ///< a path of the upload request (a prefix)
};
const std::vector<ServiceCase>& serviceCases();
const ServiceCase& serviceCase(const QString& client);

class FakeService {
public:
    explicit FakeService(const QString& name, bool trusted = true);
    ~FakeService();

    int port() const { return servicePort; }
    QString base() const;
    /// The control answers, as JSON.
    QJsonArray log();
    QJsonObject state();
    QByteArray lastUpload();
    /// Answers every later request for `path` with the status and body.
    void fail(const QString& path, int status, const QString& body = QStringLiteral("{}"));
    void control(const QString& what);
    /// Answers every later request for `path` as a broken service would: "endless", "trickle" or "huge".
    void misbehave(const QString& path, const QString& how);
    /// The requests to paths that begin with the text.
    int count(const QString& pathPrefix);

private:
    QByteArray get(const QString& path);

    RunningProgram process;
    QNetworkAccessManager network;
    int servicePort = 0;
};

/// Writes the client's settings, pointing at the stand-in.
void configure(const QString& client, const FakeService& service);

class ClientRun {
public:
    explicit ClientRun(const QString& client);
    ~ClientRun();

    Publish::Publisher& client() { return *publisher; }
    Publish::NetworkLoginView& loginPage() { return view; }
    Publish::PermaNetworkCookieJar& cookies() { return *jar; }

    /// Begins, chooses what the user would and uploads; true when the state is reached.
    bool runTo(int state, bool upload = true);
    bool waitFor(int state);
    /// Called in the state, when it is entered, before the run goes on.
    void onState(int state, std::function<void()> action);

    const ServiceCase& service;
    DataStorage::DataPyramid picture;

private:
    QNetworkAccessManager network;
    Publish::CredentialStore store;
    Publish::PermaNetworkCookieJar* jar;
    Publish::NetworkLoginView view;
    std::unique_ptr<Publish::Publisher> publisher;
    std::map<int, std::function<void()>> actions;
    bool autoUpload = true;
};

/// A test picture: RGB, or RGB with alpha that is transparent somewhere.
DataStorage::PixelPlane testPicture(ISize size, bool transparent, unsigned seed = 3);

} // namespace Nirax::Test
