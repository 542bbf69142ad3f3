#pragma once

// A command the window routes to whose operation is not written yet answers `Pending`
// rather than nothing: the routing table reads that type off each route, and the window
// greys every item whose route still ends in such a command, so that no item offers a
// command that does nothing. Wiring a real operation into the route makes its items live
// without any other change. Every command of the window is written today; the marker
// stays so that a menu item added before its operation cannot slip through live.

namespace tarvex::unbuilt {

struct Pending {};

}  // namespace tarvex::unbuilt
