// The texts of the menus, in the interface language.
#pragma once

#include <QString>

namespace Nirax::MacMenuStrings {

QString File();
QString Presets();
QString Presets_Load();
QString Presets_Save();
QString Apply();
QString NewImg();
QString Open();
QString Save();
QString Print();
QString Run();
QString Help_menu();
QString Help_item();
QString Site();
QString About();
QString Preferences();
QString Cancel();
QString Quit();
QString OpenRecent();
QString ClearRecent();
QString ProductWebPage();
QString BatchProcessing();

} // namespace Nirax::MacMenuStrings
