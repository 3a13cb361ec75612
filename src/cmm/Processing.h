// A conversion object: turns a run of packed pixels into another through a transform. Immutable, so one object may
// serve several threads at once.
#pragma once

#include "cmm/XForm.h"

namespace Nirax::CMM {

class cProcessing : public RefCounted<MultiThreadedLocks> {
public:
    using ptr_t = SmartPtr<cProcessing>;

    /// Its two format words describe the buffers of Do.
    const cXForm& XForm() const { return *m_xform; }

    virtual void Do(const void* in, void* out, int pixels) const = 0;

protected:
    /// Keeps the transform alive.
    explicit cProcessing(const cXForm::ptr_t& xform) : m_owner(xform), m_xform(&*xform) {}
    /// Borrows a transform that outlives this object.
    explicit cProcessing(const cXForm& xform) : m_xform(&xform) {}

private:
    cXForm::ptr_t m_owner;
    const cXForm* m_xform;
};

} // namespace Nirax::CMM
