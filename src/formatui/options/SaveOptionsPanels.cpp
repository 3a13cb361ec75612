#include "formatui/options/SaveOptionsPanels.h"

#include "fileformat/FileFormatBase.h"
#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "fileformat/hdr/FileSaveOptionsHDR.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "fileformat/native/FileSaveOptionsNirax.h"
#include "fileformat/png/FileSaveOptionsPNG.h"
#include "fileformat/psd/FileSaveOptionsPSD.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "formatui/bmp/SaveOptionsBMP.h"
#include "formatui/hdr/SaveOptionsHDR.h"
#include "formatui/jpeg/SaveOptionsJpeg.h"
#include "formatui/native/SaveOptionsNirax.h"
#include "formatui/png/SaveOptionsPNG.h"
#include "formatui/psd/SaveOptionsPSD.h"
#include "formatui/tiff/SaveOptionsTiff.h"

namespace Nirax::Document::FileFormat {
namespace {

using PanelMaker = SaveOptionsPanel* (*)(FileSaveOptionsBase&);

template <class Panel, class Record>
SaveOptionsPanel* make(FileSaveOptionsBase& options) {
    auto* record = dynamic_cast<Record*>(&options);
    return record ? new Panel(record) : nullptr;
}

constexpr std::pair<eFileType, PanelMaker> panels[] = {
    {eFileType::BMP, &make<SaveOptionsBMP, FileSaveOptionsBMP>},
    {eFileType::HDR, &make<SaveOptionsHDR, FileSaveOptionsHDR>},
    {eFileType::Jpeg, &make<SaveOptionsJpeg, FileSaveOptionsJpeg>},
    {eFileType::Nirax, &make<SaveOptionsNirax, FileSaveOptionsNirax>},
    {eFileType::PNG, &make<SaveOptionsPNG, FileSaveOptionsPNG>},
    {eFileType::PSD, &make<SaveOptionsPSD, FileSaveOptionsPSD>},
    {eFileType::PSB, &make<SaveOptionsPSD, FileSaveOptionsPSD>},
    {eFileType::Tiff, &make<SaveOptionsTiff, FileSaveOptionsTiff>},
};

} // namespace

SaveOptionsPanel* CreateSaveOptionsPanel(eFileType format, const SaveOptionsPtr& options, QWidget* parent) {
    if (!options)
        return nullptr;
    for (const auto& [type, maker] : panels) {
        if (type != format)
            continue;
        SaveOptionsPanel* panel = maker(*options);
        if (panel && parent)
            panel->setParent(parent);
        return panel;
    }
    return nullptr;
}

SaveOptionsPanel* CreateSaveOptionsPanel(const SaveOptionsPtr& options, QWidget* parent) {
    return options && options->format ? CreateSaveOptionsPanel(options->format->FileFormatType(), options, parent)
                                      : nullptr;
}

} // namespace Nirax::Document::FileFormat
