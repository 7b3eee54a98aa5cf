#include "platform/regional.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QTime>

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

}  // namespace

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
