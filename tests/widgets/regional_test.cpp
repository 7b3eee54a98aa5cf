#include "platform/regional.h"
#include "widgets/support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTime>

using platform::Locale;
using platform::withoutTimeZone;

namespace {

struct ClockCase {
    const char* locale;
    runtime::Date date;
    int h, m, s;
    const char* dateFormat;
    const char* timeFormat;
    const char* dateText;
    const char* timeText;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.locale << ' ' << c.timeText; }

class ClockFormats : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockFormats, FollowTheLocaleWithoutTheTimeZone)
{
    const ClockCase& c = GetParam();
    Locale locale;
    locale.setLocale(QLocale(c.locale));
    EXPECT_EQ(locale.shortDateFormat(), c.dateFormat);
    EXPECT_EQ(locale.longTimeFormat(), c.timeFormat);
    EXPECT_EQ(locale.formatDate(c.date), c.dateText);
    EXPECT_EQ(locale.formatTime(c.h, c.m, c.s), c.timeText);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ClockFormats,
    ::testing::Values(
        ClockCase{
            "en_GB", {2024, 12, 15}, 14, 3, 27, "dd/MM/yyyy", "HH:mm:ss", "15/12/2024", "14:03:27"},
        ClockCase{"en_US", {2024, 3, 5}, 17, 4, 9, "M/d/yy", "h:mm:ss AP", "3/5/24", "5:04:09 PM"},
        ClockCase{"en_US", {2024, 3, 5}, 0, 0, 0, "M/d/yy", "h:mm:ss AP", "3/5/24", "12:00:00 AM"},
        ClockCase{"de_DE", {1, 1, 1}, 9, 5, 0, "dd.MM.yy", "HH:mm:ss", "01.01.01", "09:05:00"}));

// A time to the minute and a percentage, as the tray, the tips and the
// reminders write them: the locale's own, 12-hour or 24-hour, its percent
// sign before or after the number, with or without a space.
struct MinuteCase {
    const char* locale;
    const char* minuteFormat;
    const char* evening;  // 20:05
    const char* tenPercent;
};

void PrintTo(const MinuteCase& c, std::ostream* os) { *os << c.locale; }

class MinutesAndPercent : public ::testing::TestWithParam<MinuteCase> {};

TEST_P(MinutesAndPercent, AsTheLocaleWritesThem)
{
    const MinuteCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(platform::minuteFormat(locale), QString::fromUtf8(c.minuteFormat));
    EXPECT_EQ(locale.toString(QTime(20, 5), platform::minuteFormat(locale)),
              QString::fromUtf8(c.evening));
    EXPECT_EQ(platform::percentText(10, locale), QString::fromUtf8(c.tenPercent));
}

INSTANTIATE_TEST_SUITE_P(Examples, MinutesAndPercent,
                         ::testing::Values(MinuteCase{"C", "HH:mm", "20:05", "10%"},
                                           MinuteCase{"en_US", "h:mm AP", "8:05 PM", "10%"},
                                           MinuteCase{"en_GB", "HH:mm", "20:05", "10%"},
                                           MinuteCase{"de_DE", "HH:mm", "20:05", "10\u00a0%"},
                                           MinuteCase{"fr_FR", "HH:mm", "20:05", "10\u00a0%"},
                                           MinuteCase{"tr_TR", "HH:mm", "20:05", "%10"},
                                           MinuteCase{"ja_JP", "H:mm", "20:05", "10%"}));

TEST(MinutesAndPercent, AWholeRangeInTheLocalesDigits)
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QString text = platform::percentText(100, arabic);
    EXPECT_TRUE(text.startsWith(arabic.toString(100))) << text.toStdString();
    EXPECT_TRUE(text.contains(arabic.percent())) << text.toStdString();
    EXPECT_EQ(platform::percentText(0, QLocale(QLocale::German)), QString::fromUtf8("0\u00a0%"));
}

struct ZoneCase {
    QString format;
    QString stripped;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.format.toStdString(); }

class TimeZoneToken : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZoneToken, IsRemovedWithItsSeparators)
{
    EXPECT_EQ(withoutTimeZone(GetParam().format), GetParam().stripped);
}

// Shapes taken from Qt's locale data.
INSTANTIATE_TEST_SUITE_P(
    Formats, TimeZoneToken,
    ::testing::Values(ZoneCase{"HH:mm:ss t", "HH:mm:ss"}, ZoneCase{"h:mm:ss AP t", "h:mm:ss AP"},
                      ZoneCase{"HH:mm:ss tttt", "HH:mm:ss"}, ZoneCase{"t HH:mm:ss", "HH:mm:ss"},
                      ZoneCase{"t APh:mm:ss", "APh:mm:ss"}, ZoneCase{"H:mm:ss (t)", "H:mm:ss"},
                      ZoneCase{"APh:mm:ss [t]", "APh:mm:ss"}, ZoneCase{"HH:mm:ss, t", "HH:mm:ss"},
                      ZoneCase{"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
                      ZoneCase{"'kl'. HH:mm:ss t", "'kl'. HH:mm:ss"},
                      ZoneCase{"H-'a' 'horo' 'kaj' m:ss t", "H-'a' 'horo' 'kaj' m:ss"},
                      ZoneCase{"h 'o''clock at' t", "h 'o''clock at'"},
                      ZoneCase{"HH:mm:ss", "HH:mm:ss"}));

bool hasZoneLeft(const QString& format)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u't')
            return true;
    }
    return format.contains("()") || format.contains("[]") || format.endsWith(u',') ||
           format != format.trimmed() || format.isEmpty();
}

TEST(TimeZoneToken, NoLocaleKeepsOne)
{
    const auto all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 100);
    for (const QLocale& l : all) {
        const QString format = l.timeFormat(QLocale::LongFormat);
        EXPECT_FALSE(hasZoneLeft(withoutTimeZone(format)))
            << l.name().toStdString() << ": " << format.toStdString();
    }
}

TEST(Locale, NamesFollowTheLocale)
{
    Locale locale;
    locale.setLocale(QLocale("en_US"));
    EXPECT_EQ(locale.monthName(1), "January");
    EXPECT_EQ(locale.monthName(12), "December");
    EXPECT_EQ(locale.shortDayName(Qt::Sunday), "Sun");
    locale.setLocale(QLocale("de_DE"));
    EXPECT_EQ(locale.monthName(3), QString::fromUtf8("März"));
    EXPECT_EQ(locale.shortDayName(Qt::Saturday), "Sa.");
}

TEST(Locale, ReadsTheSystemAgainWhenTheApplicationIsToldOfAChange)
{
    Locale locale;
    EXPECT_EQ(locale.locale(), QLocale::system());
    locale.setLocale(QLocale("fr_FR"));
    QSignalSpy changed(&locale, &Locale::changed);

    QObject elsewhere;  // widgets get LocaleChange of their own
    QEvent toWidget(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&elsewhere, &toWidget);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(locale.locale(), QLocale("fr_FR"));

    QEvent toApp(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &toApp);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(locale.locale(), QLocale::system());
    EXPECT_EQ(locale.longTimeFormat(),
              withoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat)));
}

}  // namespace
