// Themes: a zip archive, or, since no change would get past an archive's checksums, the palette of an unpacked one.
#include "style/Skin.h"
#include "style/ThemePackage.h"
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/Target.h"

#include <QDir>

namespace Nirax::Fuzz {
namespace {

using namespace Style;

QString asTheme(const QByteArray& bytes) {
    if (bytes.startsWith("PK"))
        return asFile("theme.zip", bytes);
    const QDir folder(Test::scratchPath("theme"));
    folder.mkpath(".");
    for (const char* name : {standardPaletteFile, extendedPaletteFile})
        writeFile(folder.filePath(name), bytes);
    return folder.path();
}

} // namespace

QByteArrayList seeds() {
    const QDir builtIn(Test::sourcePath("resources/themes/NiraxStyle"));
    const QByteArray standard = readFile(builtIn.filePath(standardPaletteFile));
    const QByteArray extended = readFile(builtIn.filePath(extendedPaletteFile));
    const auto packed = [&](const QByteArray& folder) {
        return zipArchives({{folder + standardPaletteFile, standard},
                            {folder + extendedPaletteFile, extended},
                            {folder + "icons/open.svg", "<svg viewBox='0 0 24 24'/>"}});
    };
    return packed("") + packed("Theme/") << standard;
}

QByteArrayList samples() {
    return {};
}

bool attack(const QByteArray& bytes) {
    QString error;
    const std::optional<Skin> skin = Skin::load(asTheme(bytes), error);
    insist(skin ? skin->color(Skin::Border).isValid() : !error.isEmpty(), "a theme has colours or an error text");
    return skin.has_value();
}

} // namespace Nirax::Fuzz
