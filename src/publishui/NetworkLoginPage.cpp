#include "publishui/LoginPage.h"

#include "publish/NetworkLoginView.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace Nirax::Publish {

namespace {

/// Lays out a picture as nothing, and reads nothing for it.
class NoPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

/// Holds a page's text and nothing that it names. A picture, a style sheet or a frame would be read from the local
/// disk (a device or a FIFO among them): the document loads any address that the view does not, and its layout
/// reads a picture's file by its name. Here neither is asked for anything, and a picture takes no room.
class TextOnlyDocument : public QTextDocument {
public:
    explicit TextOnlyDocument(QObject* parent) : QTextDocument(parent) {
        documentLayout()->registerHandler(QTextFormat::ImageObject, &noPictures);
    }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }

private:
    NoPictures noPictures;
};

class NetworkLoginPage : public LoginPage {
public:
    NetworkLoginPage(QNetworkAccessManager& network, QWidget* parent)
        : page(network), browser(new QTextBrowser(parent)) {
        browser->setDocument(new TextOnlyDocument(browser));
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

#include "NetworkLoginPage.moc"
