// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/xwindows.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPoint>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace xwindows {

namespace {
// Uses Qt's own xcb connection to keep window positions true and to answer questions about keys
// and frames. The filter sees native events before Qt does: it records each window's place and
// size from configure notifications, rewriting made-up ones in place, and on reparent, enter and
// focus events compares that record with the server's answer, sending a new notification when they
// differ. The two queries keep no state of their own and return nothing without an X connection or
// a usable reply. Every question put to the server waits for its answer.
class PositionKeeper : public QAbstractNativeEventFilter
{
public:
    explicit PositionKeeper(xcb_connection_t *connection)
        : connection(connection), root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        // The top bit marks an event sent by a client, and the low seven give its kind: 0x96 is a
        // made-up ConfigureNotify (0x16).
        const bool madeUp = event->response_type & 0x80;
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            QPoint onScreen;
            if (!positionOf(configure->window, onScreen))
                break;
            // Qt takes a made-up notification's position as it stands, and the server's own as
            // one to check: set the first right, and remember what Qt is told either way.
            if (madeUp) {
                configure->x = static_cast<int16_t>(onScreen.x());
                configure->y = static_cast<int16_t>(onScreen.y());
            }
            told.insert(configure->window, {onScreen, configure->width, configure->height});
            break;
        }
        // A window manager that reparents or moves a window without saying so leaves Qt
        // believing an old place; these come before the player can use the window.
        case XCB_REPARENT_NOTIFY:
            correct(reinterpret_cast<xcb_reparent_notify_event_t *>(event)->window);
            break;
        case XCB_ENTER_NOTIFY:
            correct(reinterpret_cast<xcb_enter_notify_event_t *>(event)->event);
            break;
        case XCB_FOCUS_IN:
            correct(reinterpret_cast<xcb_focus_in_event_t *>(event)->event);
            break;
        default:
            break;
        }
        return false; // Qt goes on to read every event
    }

private:
    struct Told
    {
        QPoint position;
        uint16_t width;
        uint16_t height;
    };

    // Translates the window's own corner (0, 0) to root coordinates, so any frames in between are
    // counted. On failure onScreen stays as it was.
    bool positionOf(xcb_window_t window, QPoint &onScreen) const
    {
        xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
        if (!reply)
            return false;
        onScreen = QPoint(reply->dst_x, reply->dst_y);
        std::free(reply);
        return true;
    }

    // Sends the window the notification its window manager owed it (ICCCM 4.1.5).
    void correct(xcb_window_t window)
    {
        const auto known = told.find(window);
        QPoint onScreen;
        // A window without a recorded notification is skipped before the server is asked, as its
        // size is not known either.
        if (known == told.end() || !positionOf(window, onScreen) || onScreen == known->position)
            return;
        xcb_configure_notify_event_t notify;
        std::memset(&notify, 0, sizeof notify);
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = window;
        notify.window = window;
        notify.x = static_cast<int16_t>(onScreen.x());
        notify.y = static_cast<int16_t>(onScreen.y());
        // The notification states a size too, so the last one recorded is repeated and only the
        // position changes for Qt.
        notify.width = known->width;
        notify.height = known->height;
        xcb_send_event(connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(connection);
        // Recorded at once, so another enter or focus event does not send the same correction
        // again.
        known->position = onScreen;
    }

    xcb_connection_t *connection;
    xcb_window_t root;
    QHash<xcb_window_t, Told> told;
};
} // namespace

void keepPositionsTrue()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    // Static because Qt keeps only the pointer and does not own the filter, which must outlive
    // this call.
    static PositionKeeper keeper(x11->connection());
    qApp->installNativeEventFilter(&keeper);
}

std::optional<bool> keyDown(quint32 keycode)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The server's key map is 32 bytes, so a keycode above 255 would index past its end.
    if (!x11 || !x11->connection() || keycode == 0 || keycode > 255)
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap)
        return std::nullopt;
    // One bit per keycode, lowest bit first: keycode 38 is bit 6 of byte 4.
    return ((keymap->keys[keycode / 8] >> (keycode % 8)) & 1) != 0;
}

std::optional<QMargins> frameExtents(quintptr window)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || window == 0)
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 1 asks only for an atom that exists already; if nobody has named it, no window can carry
    // the property.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom->atom,
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; a property that is not set comes back with format 0.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Points into the reply, which must outlive it. QMargins takes left, top, right, bottom, so
    // stored values 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace xwindows
