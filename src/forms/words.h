// The window's words for what the core gives as kinds, in the user's
// language: the phases, the eclipses and the readout's phase of a day.
#pragma once

#include "calendar/readout.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/phases.h"

#include <QString>

namespace forms {

// "Full Moon", "Total lunar eclipse".
QString phaseName(ephemeris::PhaseKind kind);
QString eclipseName(ephemeris::EclipseKind kind);

// "Waxing Gibbous": the readout's phase of a day.
QString readoutPhase(const calendar::PhaseNaming& naming);

}  // namespace forms
