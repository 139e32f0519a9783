/*
 * Asks the X server, in one batch, for a window's map state, parent, WM_STATE and position on the
 * root. It yields a place only when the answers show the window viewable, reparented into a frame
 * and in the normal state. Without XCB, each call answers none.
 */
#include "platform/qt/framed_place.h"

#include "platform/qt/x11_connection.h"

#include <QWidget>

#ifdef KELVANE_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform::qt {

#ifdef KELVANE_HAVE_XCB

namespace {

// xcb replies are malloc'd; this pointer frees them with free on every return path.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t wmStateAtom(xcb_connection_t* c)
{
    // Interned once, with the first call's connection. A failed reply leaves XCB_ATOM_NONE for the
    // rest of the run.
    static const xcb_atom_t atom = [c] {
        const char name[] = "WM_STATE";
        Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

}  // namespace

std::optional<FramedPlace> placeWhileFramed(const QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id || !window.isVisible())
        return std::nullopt;
    // Asked all at once, answered in one round trip.
    const auto attributesAsked = xcb_get_window_attributes(c, id);
    const auto treeAsked = xcb_query_tree(c, id);
    const xcb_atom_t wmState = wmStateAtom(c);
    // One 32-bit item of WM_STATE, whose first item is the state.
    const auto stateAsked = xcb_get_property(c, 0, id, wmState, wmState, 0, 1);
    const auto placeAsked = xcb_translate_coordinates(c, id, x11Root(c), 0, 0);
    Owned<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, attributesAsked, nullptr),
                                                        &std::free);
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, treeAsked, nullptr), &std::free);
    Owned<xcb_get_property_reply_t> state(xcb_get_property_reply(c, stateAsked, nullptr), &std::free);
    Owned<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(c, placeAsked, nullptr), &std::free);
    // Any missing reply gives none rather than a partial answer.
    if (!attributes || !tree || !state || !place)
        return std::nullopt;
    // Shown, in a frame (a window manager that goes or dies hands its
    // windows back to the root window), and taken on as a window in its
    // normal state.
    constexpr std::uint32_t kNormalState = 1;
    // Normal only when the property has WM_STATE's own type, 32-bit format and at least one item,
    // and that item is 1.
    const bool normal = state->type == wmState && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4
                        && *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) == kNormalState;
    if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || tree->parent == tree->root || !normal)
        return std::nullopt;
    // The frame is named by the parent window's id, so a window framed anew compares unequal.
    return FramedPlace{QPoint(place->dst_x, place->dst_y), tree->parent};
}

// True whenever an X connection exists, whether or not a window manager runs.
bool framesAreTold() { return x11Connection() != nullptr; }

#else

std::optional<FramedPlace> placeWhileFramed(const QWidget&) { return std::nullopt; }
bool framesAreTold() { return false; }

#endif

}  // namespace platform::qt
