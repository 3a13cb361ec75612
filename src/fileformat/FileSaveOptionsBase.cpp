#include "fileformat/FileSaveOptionsBase.h"

#include <QThread>

namespace Nirax::Document::FileFormat {

FileSaveOptionsBase::~FileSaveOptionsBase() {
    if (!panel || panel->parent())
        return;
    // The last holder of a record is often the thread that saved it.
    if (panel->thread() == QThread::currentThread())
        delete panel;
    else
        panel->deleteLater();
}

LostFeatures FileSaveOptionsBase::OptionsToLostFeatures() {
    using enum eBaseCaps;
    for (const eBaseCaps feature : {Alpha, Profile, Exif, Layers, NiraxSpecific})
        lost.setFlag(lossOf(feature), caps.testFlag(feature) && !Keeps(feature));
    return lost;
}

} // namespace Nirax::Document::FileFormat
