#include "platform/regional.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QRegularExpression>
#include <QTime>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unicode/unum.h>
#endif

namespace platform {

namespace {

bool isSeparator(QChar c) { return c.isSpace() || c == u','; }

QChar closingBracket(QChar open)
{
    if (open == u'(')
        return u')';
    if (open == u'[')
        return u']';
    return {};
}

// What stands before and after the number of a percentage, the sign as "%".
struct PercentAffixes {
    QString prefix;
    QString suffix = QStringLiteral("%");
};

#ifdef Q_OS_WIN
PercentAffixes percentAffixes(const QLocale& locale)
{
    // Qt's C locale is English's; Windows has no such name.
    const QString name = locale.language() == QLocale::C ? QStringLiteral("en-US")
                                                         : locale.name().replace(u'_', u'-');
    DWORD pattern = 1;
    if (!GetLocaleInfoEx(reinterpret_cast<LPCWSTR>(name.utf16()),
                         LOCALE_IPOSITIVEPERCENT | LOCALE_RETURN_NUMBER,
                         reinterpret_cast<LPWSTR>(&pattern), sizeof(pattern) / sizeof(WCHAR)))
        pattern = 1;
    const QString space(QChar(0x00a0));
    switch (pattern) {
    case 0:  // "# %"
        return {{}, space + u'%'};
    case 2:  // "%#"
        return {QStringLiteral("%"), {}};
    case 3:  // "% #"
        return {u'%' + space, {}};
    default:  // "#%"
        return {};
    }
}
#else
QString icuText(const UNumberFormat* format, UNumberFormatTextAttribute attribute)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar text[32];
    const int32_t length = unum_getTextAttribute(format, attribute, text, 32, &status);
    return U_SUCCESS(status) ? QString(reinterpret_cast<const QChar*>(text), length) : QString();
}

PercentAffixes percentAffixes(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format =
        unum_open(UNUM_PERCENT, nullptr, 0, locale.name().toLatin1().constData(), nullptr, &status);
    if (U_FAILURE(status)) {
        unum_close(format);
        return {};
    }
    PercentAffixes affixes{icuText(format, UNUM_POSITIVE_PREFIX),
                           icuText(format, UNUM_POSITIVE_SUFFIX)};
    UChar symbol[16];
    const int32_t length = unum_getSymbol(format, UNUM_PERCENT_SYMBOL, symbol, 16, &status);
    unum_close(format);
    if (U_FAILURE(status) || length == 0)
        return {};
    const QString sign(reinterpret_cast<const QChar*>(symbol), length);
    if (!affixes.prefix.contains(sign) && !affixes.suffix.contains(sign))
        return {};
    affixes.prefix.replace(sign, QStringLiteral("%"));
    affixes.suffix.replace(sign, QStringLiteral("%"));
    return affixes;
}
#endif

}  // namespace

QString minuteFormat(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[.:,]?s{1,2}([.,]z+)?"));
    return withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)).remove(seconds);
}

QString secondFormat(const QLocale& locale)
{
    static const QRegularExpression fraction(QStringLiteral("[.,]z+"));
    QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat)).remove(fraction);
    if (!format.contains(u's'))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return format;
}

QString percentText(qint64 percent, const QLocale& locale)
{
    const PercentAffixes affixes = percentAffixes(locale);
    const QString sign = locale.percent();
    return QString(affixes.prefix).replace(u'%', sign) + locale.toString(percent) +
           QString(affixes.suffix).replace(u'%', sign);
}

QString withoutTimeZone(const QString& format)
{
    QString out;
    out.reserve(format.size());
    bool quoted = false;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;  // a doubled quote toggles twice
            out += c;
            continue;
        }
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        while (i + 1 < n && format[i + 1] == u't')
            ++i;
        // Some locales wrap the zone: "H:mm:ss (t)", "APh:mm:ss [t]".
        if (!out.isEmpty() && i + 1 < n) {
            const QChar close = closingBracket(out.back());
            if (!close.isNull() && format[i + 1] == close) {
                out.chop(1);
                ++i;
            }
        }
        while (!out.isEmpty() && isSeparator(out.back()))
            out.chop(1);
        if (out.isEmpty()) {
            while (i + 1 < n && isSeparator(format[i + 1]))
                ++i;
        }
    }
    return out;
}

Locale::Locale(QObject* parent) : QObject(parent)
{
    take(QLocale::system());
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void Locale::setLocale(const QLocale& locale)
{
    take(locale);
    emit changed();
}

void Locale::take(const QLocale& locale)
{
    locale_ = locale;
    shortDateFormat_ = locale_.dateFormat(QLocale::ShortFormat);
    longTimeFormat_ = withoutTimeZone(locale_.timeFormat(QLocale::LongFormat));
}

bool Locale::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees every object's events; widgets get
    // LocaleChange of their own when their locale property is set.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        setLocale(QLocale::system());
    return false;
}

QString Locale::monthName(int month) const
{
    // Standalone: the box shows the month on its own, not inside a date.
    return locale_.standaloneMonthName(month, QLocale::LongFormat);
}

QString Locale::shortDayName(Qt::DayOfWeek day) const
{
    return locale_.dayName(day, QLocale::ShortFormat);
}

QString Locale::formatDate(runtime::Date date) const
{
    return locale_.toString(QDate(date.year, date.month, date.day), shortDateFormat_);
}

QString Locale::formatTime(int hour, int minute, int second) const
{
    return locale_.toString(QTime(hour, minute, second), longTimeFormat_);
}

}  // namespace platform
