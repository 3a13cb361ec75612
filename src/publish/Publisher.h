// The common half of every web-service client: the state it is in and how a dialog shows that state, the one
// connection through which it talks to its service, its configuration, its secrets, and the picture that it sends,
// encoded on a worker while the user signs in. A client is a state machine without widgets; the publish dialog
// reads its view of each state and hands it the user's input. GUI thread, but for the encoding.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "metadata/MetaData.h"
#include "publish/CredentialStore.h"
#include "publish/ServiceConnection.h"
#include "publish/ServiceSettings.h"

#include <QFlags>
#include <QSettings>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

class QDomDocument;
class QNetworkAccessManager;
class QThread;

namespace Nirax::Publish {

class LoginView;
class PermaNetworkCookieJar;

/// The parts of the publish dialog that a state shows.
enum class Part : quint32 {
    Status = 1 << 0,
    Caption = 1 << 1,
    Progress = 1 << 2,
    Preview = 1 << 3,
    UserName = 1 << 4,
    SignOut = 1 << 5,
    Login = 1 << 6,
    Upload = 1 << 7,
    Show = 1 << 8,
    Finish = 1 << 9,
    Cancel = 1 << 10,
    LoginPage = 1 << 11,
    ChoiceLabel = 1 << 12,
    Choices = 1 << 13,
    NewChoice = 1 << 14,
    Pages = 1 << 15,
    Folders = 1 << 16,
    Path = 1 << 17,
    Notice = 1 << 18,
};
Q_DECLARE_FLAGS(Parts, Part)
Q_DECLARE_OPERATORS_FOR_FLAGS(Parts)

/// How the dialog shows one state: its status text (untranslated; kept as it was when keepStatus), the parts that
/// are visible and the dialog's size.
struct StateView {
    QString status;
    Parts visible;
    QSize size;
    bool keepStatus = false;
};

/// One entry of a chooser: an album, a page or a blog. A separator has no data.
struct Choice {
    QString text;
    QString data;
    bool separator = false;
};

class Publisher : public QObject {
    Q_OBJECT

public:
    /// What the dialog lends to its client; all of it outlives the client.
    struct Context {
        QNetworkAccessManager& network;
        LoginView& login;
        PermaNetworkCookieJar* cookies = nullptr;
    };

    Publisher(QString service, Context context, QObject* parent = nullptr);
    ~Publisher() override;

    QString service() const { return name; }
    int state() const { return stateValue; }
    virtual StateView view() const = 0;
    /// The state that means "signed out, or stopped by an error".
    static constexpr int loginRequired = 1;

    /// The picture to publish. Its title is the source file's name without its one extension; it goes as PNG only
    /// when it is transparent somewhere. The pyramid must outlive the client.
    void setDataSource(const Document::shared_ptr<Document::MetaData>& metadata,
                       const DataStorage::DataPyramid& pyramid);
    QString imageTitle() const { return title; }
    QString imageFormat() const { return format; }
    QSize sizeLimit() const { return limit; }

    /// The dialog has been shown: the encoding starts and so does the sign-in.
    virtual void begin() = 0;
    virtual void login() = 0;
    virtual void upload() = 0;
    virtual void signOut() = 0;
    /// Reads the client's state back from its settings; a client that keeps none has nothing to read.
    virtual void reset() {}
    /// Stops the login page, aborts the current request and sends nothing more; a finished encoding is dropped.
    void cancel();
    bool isCancelled() const { return connection.isCancelled(); }
    /// The bounds of the requests sent from now on; the tests shorten them.
    void setReplyLimits(const ReplyLimits& limits) { connection.setLimits(limits); }

    /// The settings of the publishing clients, one group a service. GUI thread.
    QSettings* GetSettings();
    /// Keeps the value in the credential store as the item of the group and key, and drops a copy that the settings
    /// still hold; true once it is stored and reads back as written (until then the older copy stays).
    bool PutSettingValue(const QString& group, const QString& key, const QString& value);
    /// The credential store's item of the group and key; else a value that older versions kept scrambled in the
    /// settings, moved into the store on the way; else the default.
    QString GetSettingValue(const QString& group, const QString& key, const QString& defaultValue = {}) const;
    /// Removes the item of the group and key from the credential store and the key from the settings; an empty key
    /// removes every item that the group keeps in the store, and the whole group from the settings.
    void RemoveSettingValue(const QString& group, const QString& key);
    /// Drops the cookies that the sign-in page keeps for the domain.
    void PurgeCookiesForDomain(const QString& domain);

    /// The page of the published picture, when it is a web address; empty otherwise.
    QUrl publishedLink() const;
    QString errorText() const { return error; }
    /// Why the credential store could not read or keep a secret, untranslated; empty while it serves. The work goes
    /// on without what it could not keep.
    QString credentialProblem() const { return storeProblem; }
    /// The untranslated text about the account, and the account's name; once the user has signed in, the label
    /// shows the name after the text and one more blank.
    QString userText() const { return user; }
    QString userName() const { return account; }
    bool namesAccount() const { return user == QLatin1String(signedInAs); }

    /// The chooser's entries, its label, and the entry to offer first.
    QList<Choice> choices() const { return entries; }
    QString choiceLabel() const { return chooserLabel; }
    int preferredChoice() const { return preferred; }

    /// The second chooser, of the places to publish to, where a service has one; choosing one refills the first.
    QList<Choice> pageChoices() const { return pageEntries; }
    int preferredPage() const { return preferredPageIndex; }
    virtual void choosePage(int) {}

    /// What the user has written and chosen, set by the dialog before login(), upload() or signOut().
    QString caption;
    int chosen = -1;
    QString chosenText;
    bool newChoice = false;
    int chosenPage = 0;
    /// False for a service whose caption starts empty.
    bool defaultCaption = true;

    /// The settings keys that this client needs and that are not set; empty when it can run.
    QStringList missingConfiguration() const;

signals:
    void stateChanged(int state);
    /// The progress of the encoding or the upload, as a bar shows it: both within the range of an int.
    void progress(int value, int maximum);
    /// The chooser's entries have changed.
    void choicesChanged();

protected:
    void setState(int state);
    /// Records the text, which is not shown, and enters loginRequired. Where the reply at hand never reached the
    /// service, the reason recorded is the connection's.
    void setError(const QString& text);
    /// The view of loginRequired: "An error occurred!", the missing configuration, or the invitation to log in.
    StateView loginRequiredView(Parts visible) const;
    /// The states that the services with a single writing step show alike.
    struct CommonStates {
        int preparing, signingIn, uploading, published;
    };
    /// The view of those states, and of loginRequired; 'Show' once published when showLink; "Connecting..." for
    /// every other state.
    StateView commonView(CommonStates states, bool showLink) const;
    /// The view where the user writes a caption and uploads, with the service's own parts.
    static StateView writingView(Parts extra = {}, QSize size = {450, 280});

    /// Sends a request; its reply becomes the current one. Null after cancel().
    QNetworkReply* send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                        const QList<QPair<QByteArray, QByteArray>>& headers = {});
    QNetworkReply* current() const { return connection.current(); }
    /// The header of a url-encoded form body.
    static QList<QPair<QByteArray, QByteArray>> formHeaders() {
        return {{"Content-Type", "application/x-www-form-urlencoded"}};
    }
    /// Every reply that ends, with its whole body; replies that are not current are for the states that expect
    /// several.
    virtual void replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) = 0;
    /// The login page is about to go to the address.
    virtual void navigating(const QUrl&) {}
    /// Forwards the reply's upload progress, scaled to fit a bar.
    void followUpload(QNetworkReply* reply);

public:
    /// Divides both by 10 while the total is above 8,000,000, so that they fit a bar's range.
    static void scaleToBar(qint64& value, qint64& total);

protected:
    /// Starts encoding the picture on the worker, once.
    void startEncoding();
    /// Calls next once the encoding has ended: at once when it has, later on the GUI thread otherwise. Nothing is
    /// called after cancel(); a failed encoding records its error instead.
    void whenEncoded(std::function<void(const QByteArray& bytes)> next);
    /// Reads a reply as XML, without namespace processing, so that the services' elements keep their prefixed names
    /// (such as "gphoto:id"); false, with the syntax error set, when it is not well formed.
    bool readXml(const QByteArray& body, QDomDocument& document);
    /// The text of a reply that is not JSON, such as a form of tokens: its bytes up to the first NUL.
    static QByteArray upToNul(const QByteArray& body);
    /// "Image" when the picture has no title, then "." and the format.
    QString uploadFileName() const;
    void setSizeLimit(QSize size) { limit = size; }

    /// The configured value, or the missing settings recorded: then the client says so in loginRequired.
    QString config(const QString& value) const { return settings.value(value); }
    /// True when every value is set; otherwise the state becomes loginRequired with the message.
    bool requireConfiguration(const QStringList& values);
    /// Addresses built from a configured base ("https://host[:port]") and a path.
    QUrl address(const QString& value, const QString& path) const;

    /// The secrets of the service: the credential store, an older scrambled value moved there first.
    QString secret(const QString& key) const;
    /// True once the value is stored and reads back as written; until then an older copy in the settings stays.
    bool putSecret(const QString& key, const QString& value);
    void removeSecret(const QString& key);
    /// Plain values of the service's settings group.
    QVariant plain(const QString& key, const QVariant& defaultValue = {}) const;
    void putPlain(const QString& key, const QVariant& value);
    /// Removes the group's secrets (those named) and plain values, and the cookies of the configured domains.
    void forgetAll(const QStringList& secretKeys, const QStringList& cookieDomainSettings);
    /// Drops the cookies of the configured domains, as after a sign-in that failed its checks.
    void forgetCookies(const QStringList& cookieDomainSettings);

    /// The user text that names the signed-in account: the sentence ends in a blank, and one more blank stands
    /// before the name.
    static constexpr const char* signedInAs = QT_TRANSLATE_NOOP("Nirax::Publish", "You've signed in as ");
    void setSignedInAs(const QString& name) {
        user = QLatin1String(signedInAs);
        account = name;
    }

    LoginView& loginView() { return page; }
    /// Shows the service's sign-in page; nothing after cancel().
    void loadLoginPage(const QUrl& address);

    QString error, user, account, link;
    /// While a reply that never reached the service is handled: why, which any error it causes gives instead.
    QString unreachable;
    QList<Choice> entries;
    QString chooserLabel;
    int preferred = 0;
    QList<Choice> pageEntries;
    int preferredPageIndex = 0;

private:
    void encodingEnded();
    /// Writes the item to the credential store and reads it back; a failure is said in the log.
    bool keep(const QString& item, const QString& value) const;

    QString name;
    QNetworkAccessManager& network;
    LoginView& page;
    PermaNetworkCookieJar* cookies;
    ServiceConnection connection;
    ServiceSettings settings;
    /// The names of the items that a group keeps in the store, and their record.
    QStringList groupItems(const QString& group) const;
    void setGroupItems(const QString& group, const QStringList& keys) const;
    void addGroupItem(const QString& group, const QString& key) const;

    mutable CredentialStore store;
    std::unique_ptr<QSettings> m_settings; ///< GetSettings()'s, made when first asked for
    mutable QString storeProblem;
    QStringList missing;
    int stateValue = loginRequired;

    QString title, format = QStringLiteral("jpeg");
    QSize limit;
    const DataStorage::DataPyramid* pyramid = nullptr;
    Document::shared_ptr<Document::MetaData> metadata;

    struct Encoding;
    std::unique_ptr<Encoding> encoding;
    std::function<void(const QByteArray&)> afterEncoding;
};

/// The settings group of a service in the publishing settings: organisation "NIRAX", application "Publish".
QSettings publishSettings();

} // namespace Nirax::Publish
