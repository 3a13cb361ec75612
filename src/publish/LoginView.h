// The page on which a user signs in to a web service, as the clients see it: they load the service's sign-in page,
// watch every address that the page is about to go to, and stop it once it reaches their callback. The dialogs
// supply it, over a web engine or over the dialog's own network manager. GUI thread.
#pragma once

#include <QObject>
#include <QUrl>

namespace Nirax::Publish {

class LoginView : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void load(const QUrl& address) = 0;
    /// Stops loading; the address that the page was about to go to is not requested.
    virtual void stop() = 0;
    virtual void back() = 0;
    virtual bool canGoBack() const = 0;
    /// Shows an empty page.
    virtual void clear() = 0;

signals:
    void loadStarted();
    void loadFinished(bool ok);
    /// The page is about to go to the address, by a link, a form or a redirect. A handler that calls stop() keeps
    /// it from being requested.
    void aboutToNavigate(const QUrl& address);
    /// The page was cut off by its bounds (it answered without end, or too slowly): the sign-in cannot go on. The
    /// reason is in the program's own words.
    void cutOff(const QString& reason);
};

} // namespace Nirax::Publish
