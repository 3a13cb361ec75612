#include "platform/MonitorProfile.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Nirax::Platform {
namespace {

/// X11 colour managers put the profile's bytes on the root window under this name.
constexpr std::string_view propertyName = "_ICC_PROFILE";
constexpr uint32_t maxProfileBytes = 64 << 20;

template <class Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

xcb_connection_t* x11Connection() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t existingAtom(xcb_connection_t* connection, std::string_view name) {
    const auto request = xcb_intern_atom(connection, true, uint16_t(name.size()), name.data());
    const auto reply = owned(xcb_intern_atom_reply(connection, request, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

QByteArray monitorProfileData() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return {};
    const xcb_atom_t property = existingAtom(connection, propertyName);
    if (property == XCB_ATOM_NONE)
        return {};

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto request = xcb_get_property(connection, false, root, property, XCB_ATOM_ANY, 0, maxProfileBytes / 4);
    const auto reply = owned(xcb_get_property_reply(connection, request, nullptr));
    if (!reply || reply->format != 8 || reply->bytes_after != 0)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())};
}

} // namespace Nirax::Platform
