// The run-time library's regional settings: month and day names and the date
// and time formats, read from the system locale at start-up and again when the
// application is told that the user changed them.
#pragma once

#include "runtime/runtime.h"

#include <QLocale>
#include <QObject>
#include <QString>

namespace platform {

// A time format without its time-zone token ("t" to "tttt") and the
// separators before it, or after it when it opens the format.
QString withoutTimeZone(const QString& format);

// The locale's short time format to the minute ("h:mm AP", "HH:mm"): some
// (C's) carry seconds, which a time to the minute does not have.
QString minuteFormat(const QLocale& locale);

// The locale's long time format to the second ("h:mm:ss AP", "HH:mm:ss"),
// without its time zone and fractions of a second.
QString secondFormat(const QLocale& locale);

// A whole percentage as the locale writes one: "10%" in English, "10 %" in
// German and French (a no-break space), "%10" in Turkish. The sign and the
// digits are Qt's for the locale; where they stand, the system's data (ICU,
// or Windows's own).
QString percentText(qint64 percent, const QLocale& locale);

class Locale : public QObject {
    Q_OBJECT
public:
    // Reads QLocale::system() and watches the application for QEvent::LocaleChange.
    explicit Locale(QObject* parent = nullptr);

    // Overrides the settings until the next change announced by the system.
    void setLocale(const QLocale& locale);
    const QLocale& locale() const { return locale_; }

    QString monthName(int month) const;  // 1 to 12, the full name
    QString shortDayName(Qt::DayOfWeek day) const;
    QString shortDateFormat() const { return shortDateFormat_; }
    QString longTimeFormat() const { return longTimeFormat_; }

    QString formatDate(runtime::Date date) const;
    QString formatTime(int hour, int minute, int second) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(const QLocale& locale);

    QLocale locale_;
    QString shortDateFormat_;
    QString longTimeFormat_;
};

}  // namespace platform
