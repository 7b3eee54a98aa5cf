// The language of the program's own texts, and Qt's for its dialogs.
#pragma once

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace i18n {

// The languages the program ships, besides English, as the .ts files name them.
QStringList shippedLanguages();

// The language the user reads: on Linux LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, as QLocale::system() follows them, except that a C or POSIX locale
// keeps the program's own English, as gettext programs do; on Windows the
// user's UI language.
QLocale userLanguage();

// The program's translation and Qt's, installed while it lives. Built
// before the windows, whose texts are worded at creation. English (or a
// language not shipped) installs nothing.
// The language of the installed translation, English (QLocale::c()) without one.
QLocale currentLanguage();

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

class Translations {
public:
    explicit Translations(const QLocale& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language in use, "" for English.
    QString language() const { return language_; }

private:
    // Shared with the next Translations of the same language: the command
    // line's and the program's read each file once.
    std::shared_ptr<QTranslator> own_;
    std::shared_ptr<QTranslator> qt_;
    QString language_;
    std::optional<QFont> applicationFont_;  // as it was before the language's
};

}  // namespace i18n
