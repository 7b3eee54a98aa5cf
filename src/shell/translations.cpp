#include "shell/translations.h"

#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <cstdlib>

namespace shell {

namespace {

constexpr const char* ownPrefix = ":/i18n";

// Qt reads a language's direction from its translations; ours say it too,
// for a language whose Qt files are missing.
//: "RTL" for a language written right to left, "LTR" otherwise
[[maybe_unused]] const char* const direction =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
// The standard buttons of Qt's message boxes and dialogs, for a language
// Qt's files lack.
[[maybe_unused]] const char* const okButton = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
[[maybe_unused]] const char* const cancelButton = QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel");

// Judged by the first language the user reads, which on Windows is the
// display language and may differ from the regional formats that
// QLocale::system() stands for.
bool english(const QLocale& language)
{
    const QStringList read = language.uiLanguages();
    const QLocale first = read.isEmpty() ? language : QLocale(read.first());
    return first.language() == QLocale::C || first.language() == QLocale::English;
}

// Qt's own texts: those the Windows program carries, Debian's files, or those
// beside a deployed program.
bool loadQt(QTranslator& translator, const QLocale& language)
{
    const QString beside = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() +
                                                              QStringLiteral("/translations")
                                                        : QString();
    for (const QString& dir :
         {QStringLiteral(":/i18n/qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), beside})
        if (!dir.isEmpty() &&
            translator.load(language, QStringLiteral("qtbase"), QStringLiteral("_"), dir))
            return true;
    return false;
}

// The files last read, for the language they were read for, kept for the
// next Translations: the command line's ends before the program's begins.
struct Loaded {
    QLocale language = QLocale::c();
    std::shared_ptr<QTranslator> own, qt;
};
Loaded& lastLoaded()
{
    static Loaded loaded;
    return loaded;
}

}  // namespace

QStringList shippedLanguages()
{
    QStringList languages;
    for (const QFileInfo& file :
         QDir(QLatin1String(ownPrefix)).entryInfoList({QStringLiteral("*.qm")}))
        languages << file.completeBaseName().mid(int(qstrlen("selenarium_")));
    return languages;
}

QLocale userLanguage()
{
#ifndef Q_OS_WIN
    // The messages' locale as the C library sees it: C and POSIX ask for the
    // untranslated program, whatever LANGUAGE says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        if (value == "C" || value == "POSIX" || value.startsWith("C."))
            return QLocale::c();
        break;
    }
#endif
    return QLocale::system();
}

Translations::Translations(const QLocale& language)
{
    if (english(language))
        return;
    Loaded& last = lastLoaded();
    std::shared_ptr<QTranslator> own = last.own;
    std::shared_ptr<QTranslator> qt = last.qt;
    if (!own || last.language != language) {
        own = std::make_shared<QTranslator>();
        if (!own->load(language, QStringLiteral("selenarium"), QStringLiteral("_"),
                       QLatin1String(ownPrefix)))
            return;
        qt = std::make_shared<QTranslator>();
        if (!loadQt(*qt, language))
            qt.reset();
        last = {language, own, qt};
    }
    language_ = own->language();
    // Qt's first: ours, installed last, is asked first, and also words the
    // few of Qt's texts a language's Qt files lack.
    if (qt) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
    platform::setCurrentLanguage(language);
    QCoreApplication::installTranslator(own.get());
    own_ = std::move(own);
    // Qt's own boxes, menus and tooltips take the application's face: one
    // for the language's script too, or Qt tries the design face on it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        applicationFont_ = QGuiApplication::font();
        QGuiApplication::setFont(platform::fontForLanguage(
            *applicationFont_, {QCoreApplication::translate(
                                   "forms::TForm1", "Calendar with the phases of the Moon")}));
    }
}

Translations::~Translations()
{
    if (own_) {
        QCoreApplication::removeTranslator(own_.get());
        platform::setCurrentLanguage(QLocale::c());
        if (applicationFont_)
            QGuiApplication::setFont(*applicationFont_);
    }
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
}

}  // namespace shell
