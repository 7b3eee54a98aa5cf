#include "yearpage/paper.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#endif

namespace yearpage {

namespace {

// The size in whole millimetres, portrait.
std::optional<Paper> paperOfSize(int widthMm, int heightMm)
{
    if (widthMm == 216 && heightMm == 279)
        return Paper::Letter;
    if (widthMm == 297 && heightMm == 420)
        return Paper::A3;
    if (widthMm == 210 && heightMm == 297)
        return Paper::A4;
    return std::nullopt;
}

}  // namespace

QPageSize pageSize(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case Paper::A3:
        return QPageSize(QPageSize::A3);
    case Paper::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

QString paperName(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QStringLiteral("Letter");
    case Paper::A3:
        return QStringLiteral("A3");
    case Paper::A4:
        break;
    }
    return QStringLiteral("A4");
}

std::optional<Paper> paperNamed(QStringView name)
{
    for (const Paper paper : papers)
        if (name.compare(paperName(paper), Qt::CaseInsensitive) == 0)
            return paper;
    return std::nullopt;
}

Paper territoryPaper(QLocale::Territory territory)
{
    // CLDR's supplemental data, paperSize "US-Letter".
    switch (territory) {
    case QLocale::Belize:
    case QLocale::Canada:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Mexico:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::UnitedStates:
    case QLocale::Venezuela:
        return Paper::Letter;
    default:
        return Paper::A4;
    }
}

Paper localePaper()
{
#ifdef Q_OS_WIN
    // The regional settings' own choice: 1 Letter, 8 A3, 9 A4, ...
    wchar_t value[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE, value, 8) > 0) {
        const QString code = QString::fromWCharArray(value);
        if (code == QLatin1String("1"))
            return Paper::Letter;
        if (code == QLatin1String("8"))
            return Paper::A3;
        if (code == QLatin1String("9"))
            return Paper::A4;
    }
    return territoryPaper(QLocale::system().territory());
#else
    // The locale the C library would read LC_PAPER from.
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C."))
        return Paper::A4;
    if (const locale_t locale = newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr))) {
        // glibc answers these two with numbers, in millimetres.
        const auto height = static_cast<int>(
            reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
        const auto width = static_cast<int>(
            reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
        freelocale(locale);
        if (const std::optional<Paper> paper = paperOfSize(width, height))
            return *paper;
    }
    // Not installed (most machines generate a few locales): its country.
    const qsizetype dot = name.indexOf('.');
    return territoryPaper(
        QLocale(QString::fromLatin1(dot < 0 ? name : name.left(dot))).territory());
#endif
}

}  // namespace yearpage
