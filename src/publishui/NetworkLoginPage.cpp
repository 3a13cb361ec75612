#include "publishui/LoginPage.h"

#include "publish/NetworkLoginView.h"

#include <QCoreApplication>
#include <QTextBrowser>

namespace Nirax::Publish {

namespace {

class NetworkLoginPage : public LoginPage {
public:
    NetworkLoginPage(QNetworkAccessManager& network, QWidget* parent)
        : page(network), browser(new QTextBrowser(parent)) {
        browser->setOpenLinks(false);
        QObject::connect(browser, &QTextBrowser::anchorClicked, &page,
                         [this](const QUrl& link) { page.load(page.url().resolved(link)); });
        QObject::connect(&page, &LoginView::loadFinished, browser, [this](bool ok) {
            if (ok)
                browser->setHtml(QString::fromUtf8(page.content()));
            else
                browser->setPlainText(QCoreApplication::translate(
                    "Nirax::Publish", "The page could not be loaded: the service did not answer as it should."));
        });
    }

    LoginView& view() override { return page; }
    QWidget* widget() override { return browser; }

private:
    NetworkLoginView page;
    QTextBrowser* browser;
};

} // namespace

std::unique_ptr<LoginPage> makeNetworkLoginPage(QNetworkAccessManager& network, QWidget* parent) {
    return std::make_unique<NetworkLoginPage>(network, parent);
}

} // namespace Nirax::Publish
