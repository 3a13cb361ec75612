#include "publish/Publisher.h"

#include "publish/CookieJar.h"
#include "publish/LoginView.h"
#include "publish/Redirect.h"
#include "publish/Text.h"
#include "publish/UploadImage.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtXml/QDomDocument>

#include <cstring>
#include <mutex>

namespace Nirax::Publish {

using namespace DataStorage;

QSettings publishSettings() {
    return QSettings(QSettings::UserScope, AppVars::companyName(), QStringLiteral("Publish"));
}

namespace {

/// Tells the publisher's thread that the encoding's bar moved.
class BarMoved : public QObject {
    Q_OBJECT

signals:
    void moved();
};

} // namespace

/// The worker that encodes the picture, with the record through which it may be stopped.
struct Publisher::Encoding {
    /// Hands the moves of the bar to the publisher's thread, where an upload that waits for the encoding shows them.
    /// Any thread. The worker only signals through a connection made on the publisher's thread, which reads the bar
    /// itself: a queued call made by the worker would be freed by whichever thread lets go of it last, in the toolkit,
    /// where the thread sanitizer cannot follow it.
    class Record : public ProgressData {
    public:
        explicit Record(Publisher* owner) {
            QObject::connect(
                &m_moved, &BarMoved::moved, owner, [this, owner] { show(owner); }, Qt::QueuedConnection);
        }

        void addStep(int count) override {
            const std::lock_guard lock(m_moving);
            ProgressData::addStep(count);
            const int bar = progressBarDone();
            if (bar == m_bar)
                return;
            m_bar = bar;
            emit m_moved.moved();
        }

    private:
        /// The publisher's thread: shows where the bar is now, once for each place.
        void show(Publisher* owner) {
            const int bar = progressBarDone();
            if (bar == m_shown)
                return;
            m_shown = bar;
            if (owner->encoding && !owner->encoding->ended && owner->afterEncoding)
                emit owner->progress(bar, 10000);
        }

        BarMoved m_moved;
        std::mutex m_moving;
        int m_bar = 0;
        int m_shown = 0;
    };

    explicit Encoding(Publisher* owner) : progress(owner) {}

    Record progress;
    QByteArray bytes;
    QString error;
    std::unique_ptr<QThread> thread;
    bool ended = false;
};

namespace {

/// Why a request never reached the service, in words of our own: the network layer's texts may hold the address,
/// and with it a token.
QString connectionFailure(QNetworkReply::NetworkError failure) {
    switch (failure) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("The service refused the connection.");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("The service's host was not found.");
    case QNetworkReply::TimeoutError: return QStringLiteral("The service did not answer in time.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("No secure connection to the service could be made.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("The network is not available.");
    default: return QStringLiteral("The service cannot be reached.");
    }
}

} // namespace

Publisher::Publisher(QString service, Context context, QObject* parent)
    : QObject(parent), name(std::move(service)), network(context.network), page(context.login),
      cookies(context.cookies), connection(context.network), settings(name),
      store(QStringLiteral("%1 Publish").arg(AppVars::companyName())) {
    connect(&connection, &ServiceConnection::replied, this, [this](QNetworkReply* reply, bool isCurrent) {
        // Each client decodes the bytes once, as its service writes them. The body is handed on whole: a JSON reply
        // followed by a NUL and more is not a whole reply, and only its reader can tell.
        if (const QString cutOff = replyCutOff(reply); !cutOff.isEmpty()) {
            // The step fails for the reason of its bounds. A reply that is not the current one goes to the state
            // that counts several, as one that never came.
            if (isCancelled())
                return;
            if (isCurrent) {
                setError(cutOff);
                return;
            }
            unreachable = cutOff;
            replyFinished(reply, false, 0, {});
            unreachable.clear();
            return;
        }
        const QByteArray body = replyBody(reply);
        const int status = ServiceConnection::httpStatus(reply);
        if (status < 0 && isCurrent && !isCancelled())
            unreachable = connectionFailure(reply->error());
        replyFinished(reply, isCurrent, std::max(0, status), body);
        unreachable.clear();
    });
    connect(&page, &LoginView::aboutToNavigate, this, [this](const QUrl& target) {
        if (!isCancelled())
            navigating(target);
    });
    connect(&page, &LoginView::cutOff, this, [this](const QString& reason) {
        if (!isCancelled())
            setError(reason);
    });
}

Publisher::~Publisher() {
    if (encoding && encoding->thread) {
        encoding->progress.stopFlag = true;
        encoding->thread->wait();
    }
}

void Publisher::setDataSource(const Document::shared_ptr<Document::MetaData>& data, const DataPyramid& picture) {
    pyramid = &picture;
    metadata = data;
    if (metadata) {
        std::vector<QString> paths;
        metadata->FindByValueName("OriginalFilename", paths, true);
        QString original;
        if (!paths.empty())
            original = metadata->GetValue(paths.front().toUtf8().constData(), "OriginalFilename").toString();
        const QStringList parts = QFileInfo(original).fileName().split(u'.');
        if (parts.size() == 2)
            title = parts.front();
    }
    format = QStringLiteral("jpeg");
    if (picture.levelCount() == 0)
        return;
    const PixelPlane first(picture.level(0));
    const DataChannel* alpha = first.channelReadOnly(Channel::Alpha);
    if (!alpha)
        return;
    alignas(8) unsigned char value[8] = {};
    if (!alpha->isMonotone(value)) {
        format = QStringLiteral("png");
        return;
    }
    bool opaque = true;
    switch (alpha->type()) {
    case ChannelType::UInt8: opaque = value[0] == 255; break;
    case ChannelType::UInt16: {
        quint16 sample;
        std::memcpy(&sample, value, sizeof sample);
        opaque = sample == 65535;
        break;
    }
    case ChannelType::Float: {
        float sample;
        std::memcpy(&sample, value, sizeof sample);
        opaque = sample == 1.0F;
        break;
    }
    default: break;
    }
    if (!opaque)
        format = QStringLiteral("png");
}

void Publisher::cancel() {
    page.stop();
    connection.cancel();
    afterEncoding = nullptr;
    if (encoding) {
        encoding->progress.stopFlag = true;
    }
}

void Publisher::loadLoginPage(const QUrl& address) {
    if (!isCancelled())
        page.load(address);
}

QUrl Publisher::publishedLink() const {
    const QUrl url(link, QUrl::StrictMode);
    return isWebAddress(url) ? url : QUrl();
}

QStringList Publisher::missingConfiguration() const {
    return missing;
}

void Publisher::setState(int state) {
    stateValue = state;
    emit stateChanged(state);
}

void Publisher::setError(const QString& text) {
    error = unreachable.isEmpty() ? text : unreachable;
    setState(loginRequired);
}

StateView Publisher::loginRequiredView(Parts visible) const {
    if (!missing.isEmpty()) {
        // The list of what is missing needs the room of a few lines.
        QString message;
        settings.require(missing, message);
        return {message, visible, {450, 180}};
    }
    const QString status = error.isEmpty()
                               ? QCoreApplication::translate("Nirax::Publish", "Press 'Login' to log in %1").arg(name)
                               : QString(QT_TRANSLATE_NOOP("Nirax::Publish", "An error occurred!"));
    return {status, visible, {300, 100}};
}

StateView Publisher::commonView(CommonStates states, bool showLink) const {
    const Parts common = Part::Status | Part::Cancel;
    const int now = state();
    if (now == states.preparing)
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Preparing image..."), common | Part::Progress, {300, 100}};
    if (now == loginRequired)
        return loginRequiredView(common | Part::Login);
    if (now == states.signingIn)
        return {{}, Part::LoginPage | Part::Cancel, {1024, 700}, true};
    if (now == states.uploading)
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Uploading..."), common | Part::Progress, {300, 100}};
    if (now == states.published)
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Image published. Press 'Show' to check it out"),
                Part::Status | Part::Finish | (showLink ? Parts(Part::Show) : Parts()),
                {300, 100}};
    return {QT_TRANSLATE_NOOP("Nirax::Publish", "Connecting..."), common, {300, 100}};
}

StateView Publisher::writingView(Parts extra, QSize size) {
    return {QT_TRANSLATE_NOOP("Nirax::Publish", "Write something:"),
            Part::Status | Part::Cancel | Part::Caption | Part::Preview | Part::UserName | Part::SignOut | Part::Upload
                | extra,
            size};
}

bool Publisher::requireConfiguration(const QStringList& values) {
    missing.clear();
    for (const QString& value : values)
        if (settings.value(value).isEmpty())
            missing.append(value);
    if (missing.isEmpty())
        return true;
    error = QStringLiteral("Not configured");
    setState(loginRequired);
    return false;
}

QUrl Publisher::address(const QString& value, const QString& path) const {
    QString base = settings.value(value);
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + path, QUrl::StrictMode);
}

QNetworkReply* Publisher::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                               const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest request(url);
    for (const auto& [header, value] : headers)
        request.setRawHeader(header, value);
    return connection.send(method, request, body);
}

void Publisher::scaleToBar(qint64& value, qint64& total) {
    while (total > 8'000'000) {
        total /= 10;
        value /= 10;
    }
}

void Publisher::followUpload(QNetworkReply* reply) {
    if (!reply)
        return;
    emit progress(0, 1);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total <= 0)
            return;
        scaleToBar(sent, total);
        emit progress(int(sent), int(total));
    });
}

void Publisher::startEncoding() {
    if (encoding || !pyramid || pyramid->levelCount() == 0)
        return;
    encoding = std::make_unique<Encoding>(this);
    encoding->progress.setBarRange(0, 10000);
    QString planeError;
    const PixelPlane plane = uploadPlane(*pyramid, limit, planeError);
    if (plane.isEmpty()) {
        encoding->error = planeError;
        encoding->ended = true;
        return;
    }
    Encoding* job = encoding.get();
    encoding->thread.reset(QThread::create([job, plane, format = format, metadata = metadata] {
        job->bytes = encodeUpload(plane, format, metadata, job->error, &job->progress);
    }));
    connect(encoding->thread.get(), &QThread::finished, this, &Publisher::encodingEnded);
    encoding->thread->start(QThread::InheritPriority);
}

void Publisher::encodingEnded() {
    encoding->ended = true;
    emit progress(10000, 10000);
    if (auto next = std::exchange(afterEncoding, nullptr))
        whenEncoded(std::move(next));
}

void Publisher::whenEncoded(std::function<void(const QByteArray&)> next) {
    if (isCancelled())
        return;
    startEncoding();
    if (!encoding) {
        setError(QStringLiteral("There is no picture to publish."));
        return;
    }
    if (!encoding->ended) {
        afterEncoding = std::move(next);
        emit progress(encoding->progress.progressBarDone(), 10000);
        return;
    }
    if (encoding->bytes.isEmpty()) {
        setError(encoding->error.isEmpty() ? QStringLiteral("The picture could not be encoded.") : encoding->error);
        return;
    }
    next(encoding->bytes);
}

bool Publisher::readXml(const QByteArray& body, QDomDocument& document) {
    QString message;
    int line = 0, column = 0;
    if (document.setContent(QString::fromLatin1(upToNul(body)), false, &message, &line, &column))
        return true;
    setError(QStringLiteral("XML Syntax error line %1, column %2:\n").arg(line).arg(column) + message);
    return false;
}

QByteArray Publisher::upToNul(const QByteArray& body) {
    const qsizetype nul = body.indexOf('\0');
    return nul < 0 ? body : body.left(nul);
}

QString Publisher::uploadFileName() const {
    return (title.isEmpty() ? QStringLiteral("Image") : title) + u'.' + format;
}

QSettings* Publisher::GetSettings() {
    if (!m_settings)
        m_settings =
            std::make_unique<QSettings>(QSettings::UserScope, AppVars::companyName(), QStringLiteral("Publish"));
    return m_settings.get();
}

QString Publisher::GetSettingValue(const QString& group, const QString& key, const QString& defaultValue) const {
    const QString item = group + u'/' + key;
    QString problem;
    if (const std::optional<QString> value = store.read(item, &problem))
        return *value;
    if (!problem.isEmpty())
        storeProblem = problem;
    QSettings plainSettings = publishSettings();
    plainSettings.beginGroup(group);
    if (!plainSettings.contains(key))
        return defaultValue;
    // Older versions kept this value scrambled in the settings: it moves to the credential store once.
    const QString value = DecryptXOR(plainSettings.value(key).toString());
    if (keep(item, value)) {
        plainSettings.remove(key);
        addGroupItem(group, key);
    }
    return value;
}

bool Publisher::keep(const QString& item, const QString& value) const {
    QString problem;
    if (store.write(item, value, &problem) && store.read(item, &problem) == value)
        return true;
    qWarning("A secret of %s could not be stored: %s", qPrintable(name), qPrintable(problem));
    storeProblem = problem;
    return false;
}

/// The store is reached by item names and lists none: each group keeps the names of its items in an item of its own,
/// named by the group alone, so that the whole group can go.
QStringList Publisher::groupItems(const QString& group) const {
    QString problem;
    const std::optional<QString> names = store.read(group + u'/', &problem);
    return names ? names->split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

void Publisher::addGroupItem(const QString& group, const QString& key) const {
    if (QStringList keys = groupItems(group); !keys.contains(key))
        setGroupItems(group, keys << key);
}

void Publisher::setGroupItems(const QString& group, const QStringList& keys) const {
    if (keys.isEmpty())
        store.remove(group + u'/');
    else
        store.write(group + u'/', keys.join(u'\n'));
}

bool Publisher::PutSettingValue(const QString& group, const QString& key, const QString& value) {
    // An older copy goes only once the new one is known to be there.
    if (!keep(group + u'/' + key, value))
        return false;
    addGroupItem(group, key);
    QSettings plainSettings = publishSettings();
    plainSettings.beginGroup(group);
    plainSettings.remove(key);
    return true;
}

void Publisher::RemoveSettingValue(const QString& group, const QString& key) {
    QStringList keys = groupItems(group);
    for (const QString& item : key.isEmpty() ? keys : QStringList{key})
        store.remove(group + u'/' + item);
    if (!key.isEmpty())
        keys.removeAll(key);
    setGroupItems(group, key.isEmpty() ? QStringList() : keys);
    QSettings plainSettings = publishSettings();
    plainSettings.beginGroup(group);
    plainSettings.remove(key);
}

void Publisher::PurgeCookiesForDomain(const QString& domain) {
    if (cookies)
        cookies->purgeCookiesForDomain(domain);
}

QString Publisher::secret(const QString& key) const {
    return GetSettingValue(name, key);
}

bool Publisher::putSecret(const QString& key, const QString& value) {
    return PutSettingValue(name, key, value);
}

void Publisher::removeSecret(const QString& key) {
    RemoveSettingValue(name, key);
}

QVariant Publisher::plain(const QString& key, const QVariant& defaultValue) const {
    QSettings plainSettings = publishSettings();
    plainSettings.beginGroup(name);
    return plainSettings.value(key, defaultValue);
}

void Publisher::putPlain(const QString& key, const QVariant& value) {
    QSettings plainSettings = publishSettings();
    plainSettings.beginGroup(name);
    plainSettings.setValue(key, value);
}

void Publisher::forgetAll(const QStringList& secretKeys, const QStringList& cookieDomainSettings) {
    for (const QString& key : secretKeys)
        store.remove(name + u'/' + key);
    QSettings plainSettings = publishSettings();
    plainSettings.remove(name);
    forgetCookies(cookieDomainSettings);
}

void Publisher::forgetCookies(const QStringList& cookieDomainSettings) {
    if (!cookies)
        return;
    for (const QString& domain : cookieDomainSettings)
        if (const QString text = config(domain); !text.isEmpty())
            PurgeCookiesForDomain(text);
    cookies->SaveCookies();
}

} // namespace Nirax::Publish

#include "Publisher.moc"
