/*
 * Decides, before QApplication is built, whether to steer Qt to its xcb plugin through
 * QT_QPA_PLATFORM. The facts are gathered in order into a PlatformFacts: the user's own choice,
 * then the compositor's answer, then the X server's, the later two asked only while they can still
 * change the result. A function without side effects turns them into the verdict, and the
 * environment is written only when that verdict is xcb.
 */
#include "shell/platformchoice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>

#ifdef SELENARIUM_WAYLAND_PROBE
#include <wayland-client.h>
#endif
#ifdef SELENARIUM_XCB_PROBE
#include <xcb/xcb.h>
#endif

namespace shell {

namespace {

bool userChosePlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "-platform") == 0 || std::strcmp(a, "--platform") == 0 ||
            std::strncmp(a, "-platform=", 10) == 0 || std::strncmp(a, "--platform=", 11) == 0)
            return true;
    }
    return false;
}

#ifdef SELENARIUM_WAYLAND_PROBE
struct Globals {
    bool decorations = false;
};

void global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        static_cast<Globals*>(data)->decorations = true;
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{global, globalRemove};
#endif

// Asks the compositor for its list of globals: one round trip, well under a
// millisecond beside Qt's own start-up.
void probeWayland(PlatformFacts& facts)
{
#ifdef SELENARIUM_WAYLAND_PROBE
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland"))
        return;
    // With WAYLAND_DISPLAY unset libwayland tries wayland-0, so a session marked wayland is still
    // worth a connection.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return;
    facts.wayland = true;
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    // Blocks until the compositor has handled the registry request, so the globals it announces
    // have passed through the listener before the flag is read.
    wl_display_roundtrip(display);
    facts.serverDecorations = globals.decorations;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
#else
    (void)facts;
#endif
}

bool x11Reachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
#ifdef SELENARIUM_XCB_PROBE
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure: the error is asked of it, and it is
    // disconnected either way.
    const bool ok = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return ok;
#else
    return true;
#endif
}

}  // namespace

const char* platformFor(const PlatformFacts& facts)
{
    if (facts.userChose || !facts.wayland || facts.serverDecorations || !facts.x11Reachable)
        return nullptr;
    return "xcb";
}

const char* choosePlatform(int argc, char** argv)
{
    PlatformFacts facts;
    facts.userChose = userChosePlatform(argc, argv);
    if (!facts.userChose)
        probeWayland(facts);
    if (facts.wayland && !facts.serverDecorations)
        facts.x11Reachable = x11Reachable();
    const char* platform = platformFor(facts);
    // Once set, the variable makes a later call see a user's choice and return nullptr.
    if (platform)
        qputenv("QT_QPA_PLATFORM", platform);
    return platform;
}

}  // namespace shell
