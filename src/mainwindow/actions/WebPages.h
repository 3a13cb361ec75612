// The pages that the Help menu opens in the user's browser. GUI thread.
#pragma once

namespace Nirax::WebPages {

void openHelp();
void openCompanySite();
void openProductPage();

} // namespace Nirax::WebPages
