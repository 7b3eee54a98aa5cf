// The platform chosen before the application exists: XWayland only on a
// Wayland compositor that draws no title bars, and never over the user's
// own choice.
#include "shell/platformchoice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <string>

using shell::choosePlatform;
using shell::PlatformFacts;
using shell::platformFor;

TEST(PlatformChoice, XcbOnlyWhereTheCompositorDrawsNoTitleBarsAndXWaylandAnswers)
{
    const struct {
        const char* where;
        PlatformFacts facts;  // userChose, wayland, serverDecorations, x11Reachable
        const char* expected;
    } cases[] = {
        {"GNOME with XWayland", {false, true, false, true}, "xcb"},
        {"GNOME without XWayland", {false, true, false, false}, nullptr},
        {"KDE or sway", {false, true, true, true}, nullptr},
        {"an X11 session", {false, false, false, true}, nullptr},
        {"the user's own platform on GNOME", {true, true, false, true}, nullptr},
    };
    for (const auto& c : cases) {
        const char* got = platformFor(c.facts);
        EXPECT_EQ(got ? std::string(got) : "(Qt's)",
                  c.expected ? std::string(c.expected) : "(Qt's)")
            << c.where;
    }
}

// The environment and the command line are the user's; the probe leaves
// them alone and sets nothing where no compositor answers.
TEST(PlatformChoice, TheUsersChoiceStands)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "selenarium-no-such-compositor");

    char program[] = "selenarium";
    const struct {
        const char* where;
        const char* env;
        const char* argument;
    } cases[] = {
        {"QT_QPA_PLATFORM", "wayland", nullptr},
        {"-platform", nullptr, "-platform"},
        {"--platform=", nullptr, "--platform=wayland"},
        {"no compositor", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        if (c.env)
            qputenv("QT_QPA_PLATFORM", c.env);
        else
            qunsetenv("QT_QPA_PLATFORM");
        std::string arg = c.argument ? c.argument : "";
        char* argv[] = {program, arg.data(), nullptr};
        EXPECT_EQ(choosePlatform(c.argument ? 2 : 1, argv), nullptr) << c.where;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.env ? c.env : "")) << c.where;
    }

    if (platform.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", platform);
    if (wayland.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", wayland);
}
