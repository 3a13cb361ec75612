// The pages that the Help menu opens in the user's browser. Where none opens, the user is told which page it was.
// GUI thread.
#pragma once

class QWidget;

namespace Nirax::WebPages {

void openHelp(QWidget* parent);
void openCompanySite(QWidget* parent);
void openProductPage(QWidget* parent);

} // namespace Nirax::WebPages
