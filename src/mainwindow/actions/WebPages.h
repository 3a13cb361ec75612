// The pages that the Help menu opens in the user's browser, and folders in the file manager. Where none opens, the user
// is told which page it was. GUI thread.
#pragma once

#include <QString>

class QWidget;

namespace Nirax::WebPages {

void openHelp(QWidget* parent);
void openCompanySite(QWidget* parent);
void openProductPage(QWidget* parent);

/// In the file manager.
void openFolder(QWidget* parent, const QString& folder);

} // namespace Nirax::WebPages
