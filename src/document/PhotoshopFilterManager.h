// The host's manager of plug-in filters. The command that makes filters by name asks it first; a filter it knows is
// made as the wrapper class that the host registers under the meta type name "PhotoshopFilterType", which is told
// the plug-in through its property "PhotoshopFilterName" and its invokable SetFilterUniqueId(int). Nothing in this
// program provides a manager, so the holder stays empty unless a host sets it. GUI thread only.
#pragma once

#include "base/RefCounted.h"

#include <QString>

#include <optional>

namespace Nirax::AdobeIFace {

/// A plug-in filter that the manager knows: its name and its id among the host's filters.
struct FilterDescriptor {
    QString name;
    int uniqueId = 0;
};

class IPhotoshopFilterManager : public RefCounted<> {
public:
    /// The plug-in filter that the name stands for, or none.
    virtual std::optional<FilterDescriptor> FindFilter(const QString& name) const = 0;
};

/// Empty at start.
inline SmartPtr<IPhotoshopFilterManager> photoshopFilterManager;

} // namespace Nirax::AdobeIFace
