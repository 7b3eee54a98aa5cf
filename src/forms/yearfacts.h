// A year of the Moon for its page, in the user's words: each day's Moon as
// the window draws it and turns it, the phases' local instants, the eclipses
// with what the place sees of them, the supermoons, micromoons and blue
// moons, told as the window's tips tell them.
#pragma once

#include "forms/moontips.h"
#include "yearpage/page.h"

#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace forms {

// What the window shows, which the page follows.
struct YearChoice {
    enum class View { Northern, Southern, FromPlace };

    int year = 1;
    View view = View::Northern;
    // Each phase on its day in local time rather than UT, as the phase boxes' menu chooses.
    bool localDays = false;
    // Where the user is: the eclipses are told for it, and the view from it
    // turns each day's Moon; none in a zone without a place (UTC).
    std::optional<SkyPlace> place;
};

// The choices the window keeps in the settings store, for `year`.
YearChoice keptYearChoice(int year);

// The page of `choice.year` in the installed language, the regional formats
// of `locale` and the time zone `zone`.
yearpage::Page yearPage(const YearChoice& choice, const QLocale& locale, const QTimeZone& zone);

}  // namespace forms
