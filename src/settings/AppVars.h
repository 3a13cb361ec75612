// The product's identity and build switches, in one place so that settings, logs, file names and menus agree.
// Any thread.
#pragma once

#include <QString>

namespace Nirax::AppVars {

/// Whether the program draws its widgets with its own style.
inline constexpr bool usingNiraxStyle = true;

QString applicationName();
QString companyName();
QString applicationVersion();
QString applicationBuildRev();

/// Tells this product from the maker's others in the files that they share.
constexpr int applicationId() {
    return 44;
}

QString companyDomain();
QString companyUrl();

/// The product's web page in the language of the given code.
QString productUrl(const QString& language);

/// False while the maker's address is still a reserved example domain, where no product page can be.
bool hasProductUrl();

} // namespace Nirax::AppVars

/// Which families of file formats the format registry offers.
namespace Nirax::Document::FileFormat {

constexpr bool enabledNirax() {
    return false;
}
constexpr bool enabledPSD() {
    return false;
}
constexpr bool enabledRAW() {
    return true;
}
constexpr bool enabledImages() {
    return true;
}
constexpr bool enabledHDR() {
    return false;
}

} // namespace Nirax::Document::FileFormat
