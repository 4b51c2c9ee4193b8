#include "x_window_states.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Watches the window's _NET_WM_STATE and asks the window manager, as the EWMH has a client
// ask, to remove every state that resizes the window as soon as it shows there.
class Resizing_State_Refuser : public QAbstractNativeEventFilter {
public:
    Resizing_State_Refuser(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
        : connection_(connection), root_(root), window_(window),
          net_wm_state_(atom(connection, "_NET_WM_STATE")),
          resizing_{atom(connection, "_NET_WM_STATE_FULLSCREEN"),
                    atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                    atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")} {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
            if (notify->window == window_ && notify->atom == net_wm_state_) {
                refuse_resizing_states();
            }
        }
        return false; // Qt sees every event as before
    }

    void refuse_resizing_states() {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window_, net_wm_state_, XCB_ATOM_ATOM, 0, 64);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32) {
            return;
        }
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        bool sent = false;
        for (int i = 0; i < count; ++i) {
            for (const xcb_atom_t resizing : resizing_) {
                if (states[i] == resizing && resizing != XCB_ATOM_NONE) {
                    ask_to_remove(resizing);
                    sent = true;
                }
            }
        }
        if (sent) {
            xcb_flush(connection_);
        }
    }

private:
    void ask_to_remove(xcb_atom_t state) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window_;
        request.type = net_wm_state_;
        request.data.data32[0] = 0; // _NET_WM_STATE_REMOVE
        request.data.data32[1] = state;
        request.data.data32[3] = 1; // from a normal application
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_window_t window_;
    xcb_atom_t net_wm_state_;
    std::array<xcb_atom_t, 3> resizing_;
};

} // namespace

void keep_out_of_resizing_states_on_x(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The root of the window's own screen, to which the EWMH sends state requests.
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    if (!tree) {
        return;
    }
    const xcb_window_t root = tree->root;
    // Qt's own event mask on the window already holds XCB_EVENT_MASK_PROPERTY_CHANGE.
    auto* refuser = new Resizing_State_Refuser(connection, root, id);
    qGuiApp->installNativeEventFilter(refuser);
    QObject::connect(window, &QObject::destroyed, qGuiApp, [refuser] {
        qGuiApp->removeNativeEventFilter(refuser);
        delete refuser;
    });
    refuser->refuse_resizing_states();
}
