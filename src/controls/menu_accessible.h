// The entries of the program's menus as assistive technology meets them.
#pragma once

namespace controls {

// Installs, once, an interface for each menu entry that tells it as the menu
// showing it now does: where it is, whether it has the focus, and its status
// tip (why it is off) as its description.
void installMenuEntryAccessible();

}  // namespace controls
