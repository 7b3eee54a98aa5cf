// The language of the program's own texts, and Qt's for its dialogs.
#pragma once

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace shell {

// The languages the program ships, besides English, as the .ts files name them.
QStringList shippedLanguages();

// The language the user reads: on Linux LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, as QLocale::system() follows them, except that a C or POSIX locale
// keeps the program's own English, as gettext programs do; on Windows the
// user's UI language.
QLocale userLanguage();

// The program's translation and Qt's, installed while it lives, and the
// language platform::currentLanguage() then gives. Built before the windows,
// whose texts are worded at creation. English (or a language not shipped)
// installs nothing.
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

}  // namespace shell
