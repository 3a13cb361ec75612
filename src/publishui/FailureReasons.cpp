#include "publishui/FailureReasons.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace Nirax::Publish {

namespace {

constexpr char context[] = "Nirax::Publish";

// The reasons that the clients record, as they write them; "%1" stands for a part that they fill in.
constexpr const char* reasons[] = {
    QT_TRANSLATE_NOOP("Nirax::Publish", "API returned an error"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Access denied"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't check permissions"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't check the access token"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't create an album"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't create custom album"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't create default album"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't create folder"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't exchange code"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get access token"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get account info"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get albums"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get auth token"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get frob"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get page albums"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get pages"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get token"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't get user info"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Can't upload image"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "CreatingFolder Error: %1"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Error during folder tree construction"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Error in json structure"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "GettingFolderTree Error: %1"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Invalid state"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Invalid token"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No album chosen"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No blogs available for posting"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No blogs aviable"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No blogs avilable"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No reply from the service"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service refused the connection."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service's host was not found."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service did not answer in time."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "No secure connection to the service could be made."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The network is not available."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service cannot be reached."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service's reply was too large."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The credentials file is a link or not a regular file: %1"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The service answered too slowly, or stopped answering."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The picture cannot be saved as %1."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The picture could not be encoded."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "The picture could not be made smaller for the upload."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "There is no picture to publish."),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Unknown error"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "Uploading Error: %1"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "XML Syntax error line %1, column %2:\n%3"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "authCode is empty"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "authFrob is empty"),
    QT_TRANSLATE_NOOP("Nirax::Publish", "url-encoded image data is too big"),
};

const QRegularExpression placeholder(QStringLiteral("%(\\d)"));

/// The reason's text matched against a text with placeholders: the parts that stand for them, in the order of
/// their numbers, or nothing when it does not match.
std::optional<QStringList> filledParts(const QString& pattern, const QString& reason) {
    QString expression;
    QList<int> numbers;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        expression +=
            QRegularExpression::escape(pattern.mid(from, match.capturedStart() - from)) + QStringLiteral("(.*)");
        numbers.append(match.captured(1).toInt());
        from = match.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from));
    const QRegularExpression whole(QRegularExpression::anchoredPattern(expression),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = whole.match(reason);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList parts(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i)
        if (numbers[i] >= 1 && numbers[i] <= parts.size())
            parts[numbers[i] - 1] = match.captured(int(i) + 1);
    return parts;
}

} // namespace

QString translatedReason(const QString& reason) {
    for (const char* known : reasons) {
        const QString pattern = QString::fromUtf8(known);
        if (!pattern.contains(u'%')) {
            if (pattern == reason)
                return QCoreApplication::translate(context, known);
            continue;
        }
        if (const auto parts = filledParts(pattern, reason)) {
            // One pass, so that a supplied part that holds "%1" stays as it is.
            const QString text = QCoreApplication::translate(context, known);
            switch (parts->size()) {
            case 1: return text.arg((*parts)[0]);
            case 2: return text.arg((*parts)[0], (*parts)[1]);
            default: return text.arg((*parts)[0], (*parts)[1], (*parts)[2]);
            }
        }
    }
    // A text that another part of the program marks for translation, or the service's own words.
    return QCoreApplication::translate(context, reason.toUtf8().constData());
}

} // namespace Nirax::Publish
