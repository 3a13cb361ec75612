#include "cmm/InternalProcessing.h"

namespace Nirax::CMM {

cInternalProcessing::cInternalProcessing(const cXForm& xform) : cProcessing(xform), m_processor(xform) {}

void cInternalProcessing::Do(const void* in, void* out, int pixels) const {
    m_processor._Do(in, out, pixels, &XForm());
}

} // namespace Nirax::CMM
