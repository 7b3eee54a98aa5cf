// The design faces cover Latin, Greek and Cyrillic. Text in another script is
// set in a face made for it, at the design size and weight, ahead of the
// design face, which still serves whatever that face lacks. Chosen before the
// text is shaped, so that Qt never tries a design face on a script it cannot
// lay out (and complains about it on standard error).
#pragma once

#include <QFont>
#include <QLocale>
#include <QStringList>

namespace platform {

// `design` when its face has every script in `texts`, otherwise `design` with
// a face for each missing script put first. The locale decides which Chinese,
// Japanese or Korean face serves Han characters.
QFont fontForTexts(const QFont& design, const QStringList& texts, const QLocale& locale);

}  // namespace platform
