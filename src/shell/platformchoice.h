// Which of Qt's window-system platforms the program runs on, chosen before
// the application exists.
#pragma once

namespace shell {

// On a Wayland compositor that draws no title bars (it offers no
// zxdg_decoration_manager_v1, as mutter and weston), Qt 6.4 would draw its
// own, which cuts the clock caption at the buttons and hides its seconds.
// Where an X server is reachable there too (XWayland), the program runs on
// Qt's xcb platform instead, so that the compositor draws the whole title.
// A platform the user names (QT_QPA_PLATFORM, -platform) always wins.
// Returns the platform chosen, or nullptr where Qt's own choice stands.
const char* choosePlatform(int argc, char** argv);

// What the choice rests on, apart from the environment, for the tests.
struct PlatformFacts {
    bool userChose = false;          // QT_QPA_PLATFORM or -platform given
    bool wayland = false;            // a Wayland compositor answers
    bool serverDecorations = false;  // it draws title bars on request
    bool x11Reachable = false;       // an X server accepts us
};
const char* platformFor(const PlatformFacts& facts);

}  // namespace shell
