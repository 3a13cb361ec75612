// Which property panel each kind of document object opens. Effects, layer combiners and adjustments are processing
// objects and build no widget: the widget rows install one maker for each kind, once, before a host opens a panel,
// and the object's MakePropertyUI asks that maker. Without one there is no panel. GUI thread only.
#pragma once

#include <atomic>

class QWidget;

namespace Nirax::Document {

/// The maker of the panels of `Object`, which a host opens with the context records listed.
template <class Object, class... Context>
class PropertyPanels {
public:
    using Maker = QWidget* (*)(const Object& object, const Context&... context);

    /// Replaces the maker; null removes it.
    static void Install(Maker maker) { slot().store(maker); }
    static bool Installed() { return slot().load() != nullptr; }
    /// A new panel without parent, or null without a maker.
    static QWidget* Make(const Object& object, const Context&... context) {
        const Maker maker = slot().load();
        return maker ? maker(object, context...) : nullptr;
    }

private:
    static std::atomic<Maker>& slot() {
        static std::atomic<Maker> maker{nullptr};
        return maker;
    }
};

} // namespace Nirax::Document
