#include "publishui/LoginPage.h"

#include <QCoreApplication>

namespace Nirax::Publish {

namespace {

WebEnginePageFactory& factory() {
    static WebEnginePageFactory chosen;
    return chosen;
}

} // namespace

void LoginPage::setNotice(const QString& text) {
    noticeText = text;
    if (noticeChanged)
        noticeChanged();
}

void setWebEnginePageFactory(WebEnginePageFactory replacement) {
    factory() = std::move(replacement);
}

std::unique_ptr<LoginPage> makeLoginPage(QNetworkAccessManager& network, PermaNetworkCookieJar& cookies,
                                         QWidget* parent) {
    if (qEnvironmentVariable("VIRN_LOGIN_VIEW") == u"network")
        return makeNetworkLoginPage(network, parent);
    QString obstacle;
    auto page = factory() ? factory()(cookies, parent, obstacle) : makeWebEngineLoginPage(cookies, parent, obstacle);
    if (page)
        return page;
    page = makeNetworkLoginPage(network, parent);
    if (!obstacle.isEmpty())
        page->setNotice(
            obstacle + u' '
            + QCoreApplication::translate(
                "Nirax::Publish", "This plain page stands in for it: it shows the service's pages as text only."));
    return page;
}

} // namespace Nirax::Publish
