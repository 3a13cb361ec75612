// A short-lived transform with which the engine measures profiles and fills tables, one pixel at a time.
#pragma once

#include "cmm/InternalProcessing.h"

namespace Nirax::CMM {

class cWorkingTransform {
public:
    cWorkingTransform(const cProfile* input, unsigned inputFormat, const cProfile* output, unsigned outputFormat,
                      icRenderingIntent intent, XFormFlags flags = {})
        : m_xform(input, inputFormat, output, outputFormat, intent, flags | XForm_NoPrecalc), m_processing(m_xform) {}
    Q_DISABLE_COPY_MOVE(cWorkingTransform)

    bool IsValid() const { return m_xform.IsValid(); }
    void operator()(const void* in, void* out) const { m_processing.Do(in, out, 1); }

private:
    cXForm m_xform;
    cInternalProcessing m_processing;
};

/// The 16-bit format of a profile's device values.
inline unsigned DeviceFormatOf(const cProfile& profile) {
    return FormatDevice16(ChannelsOf(profile.ColorSpace()));
}

} // namespace Nirax::CMM
