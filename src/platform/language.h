// The language of the program's installed translation, as the window's faces
// and digits follow it. shell::Translations installs and sets it.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// The language of the installed translation, English (QLocale::c()) without one.
QLocale currentLanguage();
void setCurrentLanguage(const QLocale& language);

// `design`, with a face for each script of `texts` it lacks, as the current
// language sets them (its Han characters, Chinese or Japanese).
QFont fontForLanguage(const QFont& design, const QStringList& texts);

// The window's numbers in one set of digits: those the user's regional
// formats write dates and times in (Arabic-Indic for ar_EG, Persian for
// fa_IR, Latin for ar_MA or hi_IN), where a translation is installed.
// `text` with its ASCII digits so written, but for those in a bidi isolate
// (a place's name, a coordinate as typed); English keeps its designed texts.
QString localDigits(const QString& text, const QLocale& formats);
// Back again: the decimal digits of any script in `text` (as typed) as
// ASCII ones, one character for one, where a translation is installed.
QString asciiDigits(const QString& text);

}  // namespace platform
