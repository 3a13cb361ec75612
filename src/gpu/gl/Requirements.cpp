#include "gpu/gl/Requirements.h"

#include "app/NiraxLogger.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QDir>

namespace Nirax::GPU {

namespace {

constexpr char textContext[] = "Nirax::GPU::FastViewport";
constexpr int smallestTextureSize = 128;

using Wording = QString (*)(const char*);

QString forLog(const char* text) {
    return QString::fromLatin1(text);
}

QString forUser(const char* text) {
    return QCoreApplication::translate(textContext, text);
}

QString missingCaps(const tGPUCaps& caps, Wording say) {
    QString lines;
    if (caps.maxTextureSize < smallestTextureSize)
        lines += say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", " Too small texture size: %1x%1\n"))
                     .arg(caps.maxTextureSize);
    if (caps.textureUnits <= 1)
        lines +=
            say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", " Not enough blend stages: %1\n")).arg(caps.textureUnits);
    if (!caps.Supports(eTexFormat::BGRA8))
        lines +=
            say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", " Not supported texture format: %1\n")).arg("32BGRA");
    if (!caps.extensions.testFlag(OGL::ARB_multitexture))
        lines += " ARB_multitexture\n";
    if (!caps.extensions.testAnyFlags(OGL::ARB_texture_env_combine | OGL::EXT_texture_env_combine))
        lines += " XXX_texture_env_combine\n";
    return lines;
}

/// Empty for a card that will do.
QString complaint(const tGPUCaps& caps, Wording say) {
    QString card;
    if (!caps.glVersion.isEmpty())
        card = QStringLiteral(" %1 ( %2 : %3 ) ").arg(caps.glVendor, caps.glRenderer, caps.glVersion);
    if (caps.testState != tGPUCaps::Passed) {
        return card.isEmpty()
                   ? say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", "No graphic 3d accelerator has been found.\n"))
                   : say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", "Can't initialize hardware accelerator:\n"))
                         + card;
    }
    const QString lines = missingCaps(caps, say);
    return lines.isEmpty()
               ? lines
               : say(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", "Videocard <%1> not supported required caps:\n"))
                         .arg(card)
                     + lines;
}

QString logRequest() {
    const QString address =
        applicationSettings().value("SupportAddress", "support@" + AppVars::companyDomain()).toString();
    return forUser(QT_TRANSLATE_NOOP("Nirax::GPU::FastViewport", "\nPlease send the log file \"%1\" to %2.\n"))
        .arg(QDir::toNativeSeparators(NiraxLogger::logFileName()), address);
}

} // namespace

bool MeetsViewportRequirements(tGPUCaps& caps) {
    const QString reason = complaint(caps, forLog);
    if (reason.isEmpty())
        return true;
    const bool wantsLog = caps.testState != tGPUCaps::Passed || caps.extensions != viewportExtensions;
    caps.SetInitsErrorText(complaint(caps, forUser) + (wantsLog ? logRequest() : QString()), tGPUCaps::Failed);
    qCritical("%s", qPrintable(reason));
    return false;
}

} // namespace Nirax::GPU
