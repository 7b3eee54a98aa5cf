// The almanac's English words for what the sky gives as kinds: the phases'
// and the eclipses' names, as its calendar file writes them.
#pragma once

#include "ephemeris/eclipses.h"
#include "ephemeris/phases.h"

#include <string_view>

namespace almanac {

// "New Moon", "First Quarter", "Full Moon", "Last Quarter".
constexpr std::string_view phaseName(ephemeris::PhaseKind kind)
{
    switch (kind) {
    case ephemeris::NewMoon:
        return "New Moon";
    case ephemeris::FirstQuarter:
        return "First Quarter";
    case ephemeris::FullMoon:
        return "Full Moon";
    case ephemeris::LastQuarter:
        return "Last Quarter";
    }
    return "";
}

// "Total lunar eclipse", "Hybrid solar eclipse", ... as sentences begin.
constexpr std::string_view eclipseTitle(ephemeris::EclipseKind kind)
{
    using ephemeris::EclipseKind;
    switch (kind) {
    case EclipseKind::LunarPenumbral:
        return "Penumbral lunar eclipse";
    case EclipseKind::LunarPartial:
        return "Partial lunar eclipse";
    case EclipseKind::LunarTotal:
        return "Total lunar eclipse";
    case EclipseKind::SolarPartial:
        return "Partial solar eclipse";
    case EclipseKind::SolarAnnular:
        return "Annular solar eclipse";
    case EclipseKind::SolarTotal:
        return "Total solar eclipse";
    case EclipseKind::SolarHybrid:
        return "Hybrid solar eclipse";
    }
    return "Eclipse";
}

}  // namespace almanac
