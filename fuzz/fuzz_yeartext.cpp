// The input is what the user leaves in the year box of a window activated on
// 15 June 2024. The real chain runs on the main window's own MainForm, the
// models and handlers behind the real window: the user's edit, YeareditChange
// and its corrections, the spinner, the grid, the search and the readout.
// Afterwards the box holds a number, the year shown agrees with it, and each
// correction beeped exactly once.
#include "models/models.h"
#include "calendar/readout.h"
#include "calendar/months.h"
#include "monthview/navigation.h"
#include "fuzz/reference.h"
#include "support/model_window.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "fuzz_yeartext: %s (text of %zu bytes)\n", what, text.size());
    std::abort();
}

std::string monthName(int month) { return "month " + std::to_string(month); }

struct Window : testsupport::ModelWindow {
    explicit Window(runtime::Date today) : ModelWindow(today, monthName) {}
};

void checkConversion(const std::string& text)
{
    std::int32_t value = 0x5A5A5A5A;
    const bool ok = runtime::tryStrToInt(text, value);
    const auto expected = fuzzref::parseInt(text);
    if (ok != expected.has_value())
        fail(ok ? "tryStrToInt accepts a text the rules reject"
                : "tryStrToInt rejects a text the rules accept",
             text);
    if (ok && value != *expected)
        fail("tryStrToInt gives another value", text);
}

void checkTyping(const std::string& text)
{
    Window w({2024, 6, 15});
    w.view.FormActivate();
    w.beeps = 0;
    w.view.resetCounts();

    w.Yearedit.userEdit(text, models::characterCount(text));

    const fuzzref::Correction expected = fuzzref::correct(text);
    if (w.beeps != expected.beeps)
        fail("beeps differ from the corrections", text);
    if (w.Yearedit.Text() != expected.text)
        fail("the corrected text is not the longest number the text starts with", text);
    std::int32_t left = 0;
    if (!runtime::tryStrToInt(w.Yearedit.Text(), left))
        fail("the text left in the box is not a number", text);
    const runtime::Date d = w.Calendar1.date();
    if (d.year < 1 || d.year > 9999 || w.Yearupdown.Position() != d.year)
        fail("the grid and the spinner show different years", text);
    if (d.year != std::max<std::int32_t>(left, 1))
        fail("the year shown is not the text's", text);
    if (d.month != 6 || w.Monthupdown.Position() != 6 || w.Monthedit.Text() != monthName(6))
        fail("typing a year moved the month", text);
    const int lastDay = runtime::daysInMonth(d.year, 6);
    if (d.day != std::min(15, lastDay))
        fail("the day moved", text);
    // One search for the final text however many corrections ran; none
    // when the text is the one already there.
    if (w.view.counts().searches != (text == "2024" ? 0 : 1))
        fail("not one search for one edit", text);
    if (w.Yearedit.SelLength() != 0 || w.Yearedit.SelStart() != w.Yearedit.length())
        fail("the caret is not at the end of the text", text);
    // The boxes and the readout are those of the month shown.
    ephemeris::Lunar lunar;
    const ephemeris::PrincipalPhases p =
        ephemeris::searchPrincipalPhases(lunar, runtime::daysInMonth(d.year, 6), 6, d.year);
    if (w.Newedit.Text() != calendar::boxText(p.newMoon) ||
        w.Firstquarteredit.Text() != calendar::boxText(p.firstQuarter) ||
        w.Fulledit.Text() != calendar::boxText(p.fullMoon) ||
        w.Lastquarteredit.Text() != calendar::boxText(p.lastQuarter))
        fail("the phase boxes are not those of the month shown", text);
    const calendar::Readout r =
        calendar::computeReadout(lunar, d.day, 6, d.year, w.Newedit.Text(), w.Fulledit.Text());
    if (w.Label7.Text() != r.line || w.Image29.picture() != r.picture)
        fail("the readout is not that of the day shown", text);
    const auto& s = w.view.state();
    if (s.monthchanged || s.yearchanged)
        fail("a search gate was left open", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        checkConversion(text);
        checkTyping(text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_yeartext: escaped: %s\n", e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "fuzz_yeartext: escaped: an unknown exception\n");
        std::abort();
    }
    return 0;
}
