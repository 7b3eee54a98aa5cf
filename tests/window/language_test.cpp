// The window in the user's language: in the C locale and English ones every
// text word for word as designed; in another, the logic's English worded in
// that language from its parts.
#include "controls/keyboard.h"
#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "controls/edit.h"
#include "forms/location.h"
#include "forms/moontips.h"
#include "forms/phasetips.h"
#include "calendar/calendar.h"
#include "platform/settings.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"
#include "platform/language.h"
#include "shell/translations.h"
#include "forms/words.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace forms;
using namespace shell;

using testsupport::ZoneFor;

using testsupport::at;

// The Location dialog's texts: its title, the captions of its fields, their
// examples and tips and its buttons.
struct DialogTexts {
    QString title, place, latitude, longitude, latitudeExample, longitudeExample, latitudeTip,
        longitudeTip, zone, cancel;
};

DialogTexts dialogTexts(const LocationDialog& dialog)
{
    const auto caption = [&dialog](const QWidget* field) {
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (l->buddy() == field)
                return l->text();
        return QString();
    };
    DialogTexts t{dialog.windowTitle(),
                  caption(dialog.nameEdit),
                  caption(dialog.latitudeEdit),
                  caption(dialog.longitudeEdit),
                  dialog.latitudeEdit->placeholderText(),
                  dialog.longitudeEdit->placeholderText(),
                  dialog.latitudeEdit->toolTip(),
                  dialog.longitudeEdit->toolTip(),
                  {},
                  {}};
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    for (const QAbstractButton* b : buttons->buttons()) {
        if (buttons->buttonRole(const_cast<QAbstractButton*>(b)) == QDialogButtonBox::ResetRole)
            t.zone = b->text();
    }
    t.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    return t;
}

// The forms the coordinates take, in the empty fields and in their tips.
const char* const latitudeExample = "52.5, -33.87, 33.87 S or 52\u00b030\u2032N";
const char* const longitudeExample = "13.37, -70.65, 70.65 W or 13\u00b022\u2032E";
const char* const latitudeTip = "Degrees north, or south with a minus sign or S,\n"
                                "as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S "
                                "or 52\u00b030\u2032N";
const char* const longitudeTip = "Degrees east, or west with a minus sign or W,\n"
                                 "as a decimal or with minutes and seconds: 13.37, -70.65, "
                                 "70.65 W or 13\u00b022\u2032E";

// Typed texts that are no latitude or longitude, one of each problem.
const struct BadAngle {
    const char* typed;
    bool latitude;
} badAngles[] = {
    {"", true},           {" ", false},         {"52.5 E", true},  {"13 N", false},
    {"Berlin", true},     {"1e2", false},       {"-33 S", true},   {"-151 W", false},
    {"52.5 30 N", true},  {"13.5 20 E", false}, {"52 60 N", true}, {"13 61 E", false},
    {"52 30 60 N", true}, {"13 0 75 E", false}, {"91", true},      {"-180.5", false},
};

const char* const memo = "This calendar will show years from 0001 to 9999, although the \n"
                         "dates will be notional prior to the introduction of the Gregorian \n"
                         "Calendar in 1582.\n"
                         "\n"
                         "Use the spin buttons to change the month and year, years can also \n"
                         "be entered directly.  Note that the year will change automatically \n"
                         "when spinning the months between December and January.\n"
                         "\n"
                         "Phase percentages are calculated for 1200 hours UST, but if the\n"
                         "true time of a Quarter/Full/New phase is very close to midnight, the\n"
                         "date shown may on rare occasions be the next or previous day.  If\n"
                         "there are two identical phases in a month, the later one will be \n"
                         "displayed.  Be aware that dates are calculated for UST, and the \n"
                         "moon icon indication is for the Northern hemisphere.\n"
                         "\n"
                         "Moon phase calculations use formulae from the book Practical \n"
                         "Astronomy With Your Calculator by Zembrath.  ";

// Qt's standard buttons as a message box shows them, without their mnemonics.
std::vector<std::string> standardButtons(const std::vector<QMessageBox::StandardButton>& which)
{
    QMessageBox box;
    std::vector<std::string> texts;
    for (const QMessageBox::StandardButton button : which)
        texts.push_back(box.addButton(button)->text().remove(u'&').toStdString());
    return texts;
}

class Language : public testsupport::WindowFixture {
protected:
    // Both windows in `formats`, with no translation installed: every text
    // word for word as designed.
    void expectDesignedEnglish(const char* formats)
    {
        // The designed view, whatever another test left in the store (on
        // Windows the registry, which the tests share).
        platform::settings().setValue(platform::keys::southernHemisphere, false);
        make(at(2018, 2, 14, 14, 3, 27), formats);  // February 2018 has no Full Moon
        const struct {
            QString shown;
            const char* designed;
        } texts[] = {
            {controls::withoutMnemonic(form->Label1->text()), "Month"},
            {controls::withoutMnemonic(form->Label2->text()), "Year"},
            {form->Label3->text(), "New"},
            {form->Label4->text(), "First Qtr"},
            {form->Label5->text(), "Full"},
            {form->Label6->text(), "Last Qtr"},
            {controls::withoutMnemonic(form->Nowbutton->text()), "Now"},
            {controls::withoutMnemonic(form->About->text()), "About"},
            {form->southernViewAction->text(), "Southern hemisphere view"},
            {form->accessibleName(), "Selenarium"},
            {form->accessibleDescription(), "Calendar with the phases of the Moon"},
            {form->Calendar1->accessibleName(), "Calendar"},
            {form->Monthedit->accessibleDescription(), "Up and Down change the month"},
            {form->Yearedit->accessibleDescription(),
             "Type a year from 1 to 9999; Up and Down change the year"},
            {form->Monthupdown->accessibleName(), "Change month"},
            {form->Yearupdown->accessibleDescription(), "Steps to the next or the previous year"},
            {form->Nowbutton->accessibleDescription(), "Show today"},
            {form->Firstquarteredit->accessibleName(), "First Quarter"},
            {form->Fulledit->accessibleDescription(),
             "Day of the Full Moon in this month, or None"},
            {form->About->accessibleDescription(), "About Selenarium"},
            {form->Label7->accessibleDescription(), "Readout of the selected day"},
            {form->Image[6]->accessibleName(), "Moon picture 7"},
            {form->Image29->accessibleDescription(),
             "The Moon on the selected day, as seen from the northern hemisphere"},
            {about->windowTitle(), "About"},
            {about->OKButton->text(), "OK"},
            {about->ProductName->text(), "Selenarium"},
            {about->Version->text(), "Version " SELENARIUM_VERSION},
            {about->Notice->text(), "Free software, with no warranty"},
            {about->accessibleName(), "About Selenarium"},
            {about->accessibleDescription(),
             "Selenarium, Version " SELENARIUM_VERSION ". Free software, with no warranty"},
            {about->ProgramIcon->accessibleDescription(), "The Moon running through its phases"},
            {about->Memo1->accessibleName(), "How the calendar works"},
            {about->Memo1->toPlainText(), memo},
        };
        for (const auto& t : texts)
            EXPECT_EQ(t.shown.toStdString(), t.designed);
        // The captions where the design puts them.
        EXPECT_EQ(form->Label3->pos(), QPoint(329, 50));
        EXPECT_EQ(form->Label5->pos(), QPoint(332, 126));
        activate();
        EXPECT_EQ(form->Fulledit->text().toStdString(), "None");
        EXPECT_EQ(form->Label7->text().toStdString(), form->logic().lastReadout().line);
        QTest::mouseClick(form->Calendar1, Qt::LeftButton, {},
                          form->Calendar1->dayRect(15).center());
        EXPECT_EQ(form->Label7->text().toStdString(),
                  "Moon Phase = 0%  New.  Julian date = 2458165");
        form->Timer1Timer();
        if (QLatin1String(formats) == QLatin1String("en_GB")) {
            EXPECT_EQ(form->windowTitle().toStdString(),
                      "The Date now is 14/02/2018 and Time is 14:03:27");
        }
        EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("The Date now is ")));
        EXPECT_EQ(
            static_cast<controls::DetailedEdit*>(form->Newedit)->detail().left(10).toStdString(),
            "New Moon: ");
        EXPECT_TRUE(static_cast<controls::DetailedEdit*>(form->Fulledit)
                        ->detail()
                        .startsWith(QStringLiteral("Full Moon before this month: ")));
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(standardButtons({QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Close}),
                  (std::vector<std::string>{"OK", "Cancel", "Close"}));

        // The boxes' menu and the picture's, the Location dialog and its messages.
        EXPECT_EQ(form->daysInUTAction->text().toStdString(), "Days in UT");
        EXPECT_EQ(form->daysInLocalTimeAction->text().toStdString(), "Days in local time");
        EXPECT_EQ(form->locationAction->text(), QString::fromUtf8("Location\u2026"));
        const SkyPlace hobart{QStringLiteral("Hobart"), {-42.88L, 147.33L, 0}};
        {
            LocationDialog dialog(hobart, std::nullopt, form);
            const DialogTexts shown = dialogTexts(dialog);
            const DialogTexts designed{QStringLiteral("Location"),
                                       QStringLiteral("&Place:"),
                                       QStringLiteral("L&atitude:"),
                                       QStringLiteral("L&ongitude:"),
                                       QString::fromUtf8(latitudeExample),
                                       QString::fromUtf8(longitudeExample),
                                       QString::fromUtf8(latitudeTip),
                                       QString::fromUtf8(longitudeTip),
                                       QStringLiteral("&Use my time zone's place"),
                                       QStringLiteral("&Cancel")};
            for (const auto& [text, english] :
                 {std::pair{shown.title, designed.title}, std::pair{shown.place, designed.place},
                  std::pair{shown.latitude, designed.latitude},
                  std::pair{shown.longitude, designed.longitude},
                  std::pair{shown.latitudeExample, designed.latitudeExample},
                  std::pair{shown.longitudeExample, designed.longitudeExample},
                  std::pair{shown.latitudeTip, designed.latitudeTip},
                  std::pair{shown.longitudeTip, designed.longitudeTip},
                  std::pair{shown.zone, designed.zone}})
                EXPECT_EQ(text.toStdString(), english.toStdString());
            EXPECT_EQ(QString(shown.cancel).remove(u'&').toStdString(), "Cancel");
            dialog.nameEdit->clear();
            EXPECT_FALSE(dialog.check());
            EXPECT_EQ(dialog.message->text().toStdString(), "Give the place a name.");
            // Each of the parser's sentences, word for word as it wrote them.
            for (const BadAngle& bad : badAngles) {
                const auto parsed = bad.latitude ? places::parseLatitude(bad.typed)
                                                 : places::parseLongitude(bad.typed);
                ASSERT_FALSE(parsed.degrees) << bad.typed;
                EXPECT_EQ(angleProblemText(parsed, bad.latitude, QString::fromUtf8(bad.typed))
                              .toStdString(),
                          parsed.error)
                    << bad.typed;
            }
            dialog.nameEdit->setText(QStringLiteral("Hobart"));
            dialog.latitudeEdit->setText(QStringLiteral("95 S"));
            EXPECT_FALSE(dialog.check());
            EXPECT_EQ(dialog.message->text().toStdString(),
                      "The latitude must lie between 90\u00b0S and 90\u00b0N.");
        }
#ifndef Q_OS_WIN  // Windows takes its zone from the system, not TZ
        // A day's rises and sets, an eclipse's day, the picture's tip, the
        // view from the place.
        const ZoneFor berlin("Europe/Berlin");
        make(at(2026, 3, 2, 19, 0), formats);
        activate();
        ASSERT_TRUE(form->skyPlace());
        EXPECT_EQ(form->seenFromPlaceAction->text().toStdString(),
                  "As seen from \u2068Berlin\u2069");
        const bool us = QLatin1String(formats) == QLatin1String("en_US");
        EXPECT_EQ(form->Calendar1->tipText(3).toStdString(),
                  us ? "Moonset 6:48 AM, moonrise 6:02 PM \u2014 \u2068Berlin\u2069\n"
                       "Total lunar eclipse, greatest 12:34 PM CET\n"
                       "Not visible from \u2068Berlin\u2069 (the Moon is below the horizon)"
                     : "Moonset 06:48, moonrise 18:02 \u2014 \u2068Berlin\u2069\n"
                       "Total lunar eclipse, greatest 12:34 CET\n"
                       "Not visible from \u2068Berlin\u2069 (the Moon is below the horizon)");
        EXPECT_EQ(form->Calendar1->tipText(10).toStdString(),
                  us ? "Moonrise 1:42 AM, moonset 8:29 AM \u2014 \u2068Berlin\u2069"
                     : "Moonrise 01:42, moonset 08:29 \u2014 \u2068Berlin\u2069");
        EXPECT_EQ(form->pictureTip().toStdString(),
                  us ? "The Moon from \u2068Berlin\u2069 now: 19\u00b0 up in the east (azimuth "
                       "98\u00b0), "
                       "setting on Tuesday at 6:48 AM"
                     : "The Moon from \u2068Berlin\u2069 now: 19\u00b0 up in the east (azimuth "
                       "98\u00b0), "
                       "setting on Tuesday at 06:48");
#endif
    }
};

TEST_F(Language, EnglishEveryTextAsDesigned)
{
    for (const char* language : {"C", "en_GB", "en_US"}) {
        SCOPED_TRACE(language);
        const shell::Translations translations{QLocale(QString::fromLatin1(language))};
        EXPECT_EQ(translations.language(), QString());
        expectDesignedEnglish(language);
    }
}

// A language read from right to left: the window keeps its layout, read from
// left to right, and its readout sentence, its dialogs and tooltips run the
// language's way.
TEST_F(Language, RightToLeftLanguagesKeepTheLayout)
{
    for (const char* language : {"ar", "fa"}) {
        SCOPED_TRACE(language);
        const shell::Translations translations{QLocale(QString::fromLatin1(language))};
        ASSERT_FALSE(translations.language().isEmpty());
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        make(at(2018, 2, 14), language);
        EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(form->Monthedit->geometry(), QRect(72, 15, 69, 21));
        EXPECT_EQ(form->Label7->layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(about->layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(form->Label7->x(), 8);
        // The picture's menu and the boxes' menu, their check marks on the
        // right of their labels.
        for (QWidget* owner :
             {static_cast<QWidget*>(form->Image29), static_cast<QWidget*>(form->Fulledit)}) {
            std::optional<Qt::LayoutDirection> menuDirection;
            QTimer::singleShot(0, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    menuDirection = menu->layoutDirection();
                    menu->close();
                }
            });
            const QPoint inside(5, 5);
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside, owner->mapToGlobal(inside));
            QApplication::sendEvent(owner, &event);
            ASSERT_TRUE(menuDirection) << owner->objectName().toStdString();
            EXPECT_EQ(*menuDirection, Qt::RightToLeft) << owner->objectName().toStdString();
        }
        // February 2018 has no Full Moon: the box's word starts where the
        // other boxes' day numbers do.
        activate();
        ASSERT_EQ(form->Fulledit->model().Text(), "None");
        const auto firstInk = [](QWidget* box) {
            const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int x = 3; x < image.width() - 3; ++x)
                for (int y = 3; y < image.height() - 3; ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        return x;
            return -1;
        };
        const int digits = firstInk(form->Newedit);
        ASSERT_GE(digits, 0);
        EXPECT_LE(std::abs(firstInk(form->Fulledit) - digits), 1)
            << form->Fulledit->text().toStdString();
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

// The zero of each set of digits a text uses (U+0030 for ASCII, U+0660 for
// Arabic-Indic, U+06F0 for Persian).
QSet<char16_t> digitSets(const QString& text)
{
    QSet<char16_t> zeros;
    for (const QChar c : text)
        if (c.category() == QChar::Number_DecimalDigit)
            zeros.insert(static_cast<char16_t>(c.unicode() - c.digitValue()));
    return zeros;
}

// One set of digits in the whole window, the one its regional formats write
// the clock in: the title, the grid, the boxes, the year, the readout, the
// captions, the tips and the About box; typed in them, a year is read too.
TEST_F(Language, OneSetOfDigitsInTheWindow)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    const ZoneFor berlin("Europe/Berlin");
    const struct {
        const char* language;
        const char* formats;
        char16_t zero;
    } cases[] = {
        {"ar", "ar_EG", u'\u0660'}, {"fa", "fa_IR", u'\u06f0'}, {"ar", "ar_MA", u'0'},
        {"hi", "hi_IN", u'0'},      {"de", "de_DE", u'0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " in " + c.formats);
        const shell::Translations translations{QLocale(QString::fromLatin1(c.language))};
        make(at(2026, 3, 2, 19, 0), c.formats);
        activate();
        form->Timer1Timer();
        const QStringList texts{form->windowTitle(),
                                form->Calendar1->dayNumber(14),
                                form->Label7->text(),
                                form->Newedit->text(),
                                form->Yearedit->text(),
                                form->Label4->text() + form->Label6->text(),
                                form->pictureTip(),
                                form->dayTip(10),
                                static_cast<controls::DetailedEdit*>(form->Fulledit)->detail(),
                                about->Version->text(),
                                about->Memo1->toPlainText()};
        QSet<char16_t> all;
        for (const QString& text : texts) {
            EXPECT_TRUE(QSet<char16_t>{c.zero}.contains(digitSets(text))) << text.toStdString();
            all |= digitSets(text);
        }
        EXPECT_EQ(all, QSet<char16_t>{c.zero});
        // June 2026's Full box, whose day is not its instant's UT date: the
        // sentence that says so writes 12:00 UT.
        make(at(2026, 6, 10), c.formats);
        activate();
        const QString box = static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
        EXPECT_EQ(digitSets(box), QSet<char16_t>{c.zero}) << box.toStdString();
        make(at(2026, 3, 2, 19, 0), c.formats);
        activate();
        // A year typed in the formats' digits, or in ASCII ones.
        const QString year = platform::localDigits(QStringLiteral("2030"), form->locale());
        form->Yearedit->selectAll();
        for (const QChar key : year) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(form->Yearedit, &press);
        }
        EXPECT_EQ(form->Calendar1->model().Year(), 2030);
        EXPECT_EQ(form->Yearedit->text(), year);
        form->Yearedit->selectAll();
        QTest::keyClicks(form->Yearedit, QStringLiteral("2031"));
        EXPECT_EQ(form->Calendar1->model().Year(), 2031);
        EXPECT_EQ(digitSets(form->Yearedit->text()), QSet<char16_t>{c.zero});
    }
    // English keeps its designed digits whatever the formats write.
    make(at(2026, 3, 2, 19, 0), "fa_IR");
    activate();
    EXPECT_EQ(form->Label7->text().toStdString(), form->logic().lastReadout().line);
    EXPECT_EQ(form->Calendar1->dayNumber(14), QStringLiteral("14"));
    EXPECT_EQ(form->Yearedit->text(), QStringLiteral("2026"));
}

// The logic writes English; the window words its readout, the phase boxes'
// None, the tooltips and the clock in the language, and the logic still
// judges its own English.
TEST_F(Language, TheLogicsEnglishWordedInTheLanguage)
{
    const shell::Translations translations{QLocale(QStringLiteral("de_DE"))};
    ASSERT_EQ(translations.language(), QStringLiteral("de"));
    make(at(2018, 2, 14, 14, 3, 27), "de_DE");
    activate();
    EXPECT_EQ(form->Fulledit->model().Text(), "None");
    EXPECT_EQ(form->Fulledit->text().toStdString(), "Keiner");
    EXPECT_EQ(form->Label3->text().toStdString(), "Neum.");
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, {}, form->Calendar1->dayRect(15).center());
    EXPECT_EQ(form->logic().lastReadout().line, "Moon Phase = 0%  New.  Julian date = 2458165");
    EXPECT_EQ(form->Label7->text().toStdString(), "Phase 0 %  Neumond.  JD 2458165");
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, {}, form->Calendar1->dayRect(24).center());
    EXPECT_EQ(form->Label7->text().toStdString(),
              "Phase 63 %  zunehmender Dreiviertelmond.  JD 2458174");
    const QString tip = static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
    EXPECT_TRUE(
        tip.startsWith(QStringLiteral("Vollmond vor diesem Monat: Mittwoch, 31. Januar 2018")))
        << tip.toStdString();
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle().toStdString(), "Datum: 14.02.18, Uhrzeit: 14:03:27");
    EXPECT_EQ(about->Version->text().toStdString(), "Version " SELENARIUM_VERSION);
    EXPECT_TRUE(about->Memo1->toPlainText().startsWith(QStringLiteral("Der Kalender zeigt")));
    // The notes under an instant: the total eclipse of the Moon of 7 September 2025.
    make(at(2025, 9, 1), "de_DE");
    activate();
    const QString eclipse = static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
    EXPECT_TRUE(eclipse.contains(QStringLiteral("\nTotale Mondfinsternis, Maximum ")))
        << eclipse.toStdString();
#ifndef Q_OS_WIN  // Windows takes its zone from the system, not TZ
    // The rises and sets from the zone's place, the Moon now, the box whose
    // day is not its instant's UT date (June 2026's Full Moon, 29 June 23:57 UT).
    const ZoneFor berlin("Europe/Berlin");
    make(at(2026, 3, 2, 19, 0), "de_DE");
    activate();
    EXPECT_EQ(form->dayTip(10).toStdString(),
              "Mondaufgang 01:42, Monduntergang 08:29 \u2014 \u2068Berlin\u2069");
    EXPECT_EQ(form->dayTip(3).toStdString(),
              "Monduntergang 06:48, Mondaufgang 18:02 \u2014 \u2068Berlin\u2069");
    EXPECT_EQ(
        form->pictureTip().toStdString(),
        "Der Mond von \u2068Berlin\u2069 aus jetzt: 19\u00b0 hoch im Osten (Azimut 98\u00b0), "
        "Untergang am Dienstag um 06:48");
    EXPECT_EQ(form->daysInLocalTimeAction->text().toStdString(), "Tage in Ortszeit");
    EXPECT_EQ(form->seenFromPlaceAction->text().toStdString(),
              "Von \u2068Berlin\u2069 aus gesehen");
    make(at(2026, 6, 10), "de_DE");
    activate();
    ASSERT_EQ(form->Fulledit->text(), QStringLiteral("30"));
    const QString box = static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
    EXPECT_TRUE(box.contains(QStringLiteral(
        "\nDas Feld zeigt 30, weil seine Tage nach dem Mond um 12:00 UT gezählt werden; in UT "
        "fällt Vollmond auf Montag, 29. Juni 2026.")))
        << box.toStdString();
#endif
    LocationDialog dialog(std::nullopt, std::nullopt, form);
    EXPECT_EQ(dialogTexts(dialog).latitude.toStdString(), "&Breite:");
    dialog.nameEdit->setText(QStringLiteral("Hobart"));
    dialog.latitudeEdit->setText(QStringLiteral("95 S"));
    EXPECT_FALSE(dialog.check());
    EXPECT_EQ(dialog.message->text().toStdString(),
              "Die Breite muss zwischen 90\u00b0S und 90\u00b0N liegen.");
}

// Every language words the menus, the dialog, its messages and the tips
// itself: none of them is left as the English it was written in.
TEST_F(Language, NoEnglishLeftInTheMenusTheDialogAndTheTips)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    const ZoneFor berlin("Europe/Berlin");
    const char* const englishWords[] = {"oonrise",       "oonset",  "The Moon",      "azimuth",
                                        "rising",        "setting", "lunar eclipse", "Not visible",
                                        "The box reads", "counted"};
    for (const QString& language : shell::shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        ASSERT_FALSE(translations.language().isEmpty());
        make(at(2026, 3, 2, 19, 0), language.toLatin1().constData());
        activate();
        const struct {
            QString shown;
            const char* english;
        } items[] = {
            {form->daysInUTAction->text(), "Days in UT"},
            {form->daysInLocalTimeAction->text(), "Days in local time"},
            {form->locationAction->text(), "Location\u2026"},
            {form->seenFromPlaceAction->text(), "As seen from \u2068Berlin\u2069"},
        };
        for (const auto& item : items)
            EXPECT_NE(item.shown.toStdString(), item.english);
        // Rises and sets, the total lunar eclipse of 3 March 2026, the Moon
        // now; June 2026's Full box, whose day is not its instant's UT date.
        QStringList tips{form->Calendar1->tipText(10), form->Calendar1->tipText(3),
                         form->pictureTip()};
        make(at(2026, 6, 10), language.toLatin1().constData());
        activate();
        tips << static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
        for (const QString& tip : tips) {
            EXPECT_FALSE(tip.isEmpty());
            for (const char* word : englishWords)
                EXPECT_FALSE(tip.contains(QLatin1String(word)))
                    << word << " in " << tip.toStdString();
        }
        LocationDialog dialog(std::nullopt, platform::zoneSkyPlace("Europe/Berlin"), form);
        const DialogTexts t = dialogTexts(dialog);
        for (const auto& [shown, english] :
             {std::pair{t.title, "Location"}, std::pair{t.place, "&Place:"},
              // (the latitude's and longitude's captions may be the English words)
              std::pair{t.latitudeExample, latitudeExample},
              std::pair{t.longitudeExample, longitudeExample},
              std::pair{t.latitudeTip, latitudeTip}, std::pair{t.longitudeTip, longitudeTip},
              std::pair{t.zone, "&Use my time zone's place"}, std::pair{t.cancel, "&Cancel"}})
            EXPECT_NE(QString(shown).remove(u'&').toStdString(),
                      QString::fromUtf8(english).remove(u'&').toStdString());
        // Each key of the dialog reaches one control.
        QStringList keys;
        for (const QString& text : {t.place, t.latitude, t.longitude, t.zone, t.cancel}) {
            const qsizetype amp = text.indexOf(u'&');
            if (amp >= 0 && amp + 1 < text.size())
                keys << text.mid(amp + 1, 1).toLower();
        }
        EXPECT_GE(keys.size(), 4) << keys.join(u' ').toStdString();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
            << keys.join(u' ').toStdString();
        for (const BadAngle& bad : badAngles) {
            const auto parsed =
                bad.latitude ? places::parseLatitude(bad.typed) : places::parseLongitude(bad.typed);
            const QString worded =
                angleProblemText(parsed, bad.latitude, QString::fromUtf8(bad.typed));
            EXPECT_FALSE(worded.isEmpty()) << bad.typed;
            EXPECT_NE(worded.toStdString(), parsed.error) << bad.typed;
            // What was typed is quoted back as it was.
            if (parsed.problem == places::AngleProblem::NotAnAngle) {
                EXPECT_TRUE(worded.contains(QString::fromUtf8(bad.typed))) << bad.typed;
            }
        }
    }
}

// Every kind the core names, in every language: the eclipses' and the
// phases' names the tips and reminders give, and what a solar eclipse is
// where the user sees it (total from Dallas on 8 April 2024, annular from
// Albuquerque on 14 October 2023, partial from Berlin on 12 August 2026). A
// kind without its translation would fall back to English.
TEST(Languages, EveryKindOfEclipseAndPhaseInEveryLanguage)
{
    using ephemeris::EclipseKind;
    const EclipseKind eclipseKinds[] = {EclipseKind::LunarPenumbral, EclipseKind::LunarPartial,
                                        EclipseKind::LunarTotal,     EclipseKind::SolarPartial,
                                        EclipseKind::SolarAnnular,   EclipseKind::SolarTotal,
                                        EclipseKind::SolarHybrid};
    const struct {
        int year, month, day;
        platform::SkyPlace place;
        const char* english;  // the local kind's line as English begins it
    } seen[] = {
        {2024, 4, 8, {QStringLiteral("Dallas"), {32.78L, -96.8L, 0}}, "Total from"},
        {2023, 10, 14, {QStringLiteral("Albuquerque"), {35.08L, -106.65L, 0}}, "Annular from"},
        {2026, 8, 12, {QStringLiteral("Berlin"), {52.52L, 13.405L, 0}}, "Partial from"},
    };
    const QTimeZone utc = QTimeZone::utc();
    const auto tipOf = [&](const auto& s) {
        const std::int64_t first = calendar::dayNumber(s.day, s.month, s.year) * 1440;
        const std::vector<ephemeris::Eclipse> found = ephemeris::eclipses(first, first + 1440);
        return found.size() == 1 ? eclipseText(found[0], QLocale::c(), utc, &s.place) : QString();
    };
    std::vector<QString> english;
    for (const EclipseKind kind : eclipseKinds)
        english.push_back(eclipseName(kind));
    for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds)
        english.push_back(phaseName(kind));
    for (const auto& s : seen)
        ASSERT_TRUE(tipOf(s).contains(QLatin1String(s.english))) << tipOf(s).toStdString();
    const QStringList languages = shell::shippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        ASSERT_FALSE(translations.language().isEmpty());
        std::size_t k = 0;
        for (const EclipseKind kind : eclipseKinds)
            EXPECT_NE(eclipseName(kind), english[k++]);
        for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds)
            EXPECT_NE(phaseName(kind), english[k++]);
        for (const auto& s : seen) {
            const QString tip = tipOf(s);
            EXPECT_FALSE(tip.isEmpty());
            EXPECT_FALSE(tip.contains(QLatin1String(s.english))) << tip.toStdString();
        }
    }
}

// The standard buttons in every language the program speaks: Cancel and
// Close in Qt's own words, from Debian's files on Linux and those the program
// carries on Windows; OK as the program's translation words it, since Qt has
// no Hindi.
TEST_F(Language, QtsStandardButtonsInEveryLanguage)
{
    const std::vector<QMessageBox::StandardButton> buttons{QMessageBox::Ok, QMessageBox::Cancel,
                                                           QMessageBox::Close};
    const struct {
        const char* language;
        std::vector<std::string> words;  // of the first of `buttons`
    } words[] = {
        {"de", {"OK", "Abbrechen", "Schließen"}},
        {"fr", {"OK", "Annuler", "Fermer"}},
        {"es", {"Aceptar", "Cancelar", "Cerrar"}},
        {"it", {"OK", "Annulla", "Chiudi"}},
        {"pt_BR", {"OK", "Cancelar", "Fechar"}},
        {"nl", {"OK", "Annuleren", "Sluiten"}},
        {"pl", {"OK", "Anuluj", "Zamknij"}},
        {"ru", {"OK", "Отмена", "Закрыть"}},
        {"uk", {"Гаразд", "Скасувати", "Закрити"}},
        {"tr", {"Tamam", "İptal", "Kapat"}},
        {"ja", {"OK", "キャンセル", "閉じる"}},
        {"zh_CN", {"确定", "取消", "关闭"}},
        {"ar", {"موافق", "إلغاء", "أغلق"}},
        {"fa", {"تأیید", "انصراف", "بستن"}},
        {"hi", {"ठीक है"}},
    };
    QStringList listed;
    for (const auto& w : words)
        listed << QString::fromLatin1(w.language);
    QStringList shipped = shell::shippedLanguages();
    listed.sort();
    shipped.sort();
    EXPECT_EQ(listed, shipped);
    for (const auto& w : words) {
        SCOPED_TRACE(w.language);
        const shell::Translations translations{QLocale(QString::fromLatin1(w.language))};
        ASSERT_EQ(translations.language(), QString::fromLatin1(w.language));
        EXPECT_EQ(standardButtons({buttons.begin(), buttons.begin() + w.words.size()}), w.words);
    }
}

// The language of the user's session, found as the program finds it at
// start: run by the tests window.users_language.*, which set the session's
// language (Linux's Qt reads it from the environment, wine turns it into
// Windows's display language) and name the one expected.
TEST_F(Language, TheUsersLanguage)
{
    const QString expected = qEnvironmentVariable("SELENARIUM_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run by window.users_language.*, in a session of a given language";
    const QLocale user = shell::userLanguage();
    SCOPED_TRACE(user.uiLanguages().join(u' ').toStdString());
    const shell::Translations translations{user};
    if (expected == QLatin1String("en")) {
        EXPECT_EQ(translations.language(), QString());
        expectDesignedEnglish("en_GB");
        return;
    }
    ASSERT_EQ(expected, QLatin1String("de")) << "no words known for this language";
    ASSERT_EQ(translations.language(), QStringLiteral("de"));
    make(at(2018, 2, 14, 14, 3, 27), "de_DE");
    const struct {
        QString shown;
        const char* worded;
    } texts[] = {
        {controls::withoutMnemonic(form->Label1->text()), "Monat"},
        {form->Label3->text(), "Neum."},
        {controls::withoutMnemonic(form->Nowbutton->text()), "Heute"},
        {controls::withoutMnemonic(form->About->text()), "Info"},
        {about->windowTitle(), "Über"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown.toStdString(), t.worded);
    activate();
    EXPECT_EQ(form->Fulledit->text().toStdString(), "Keiner");
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, {}, form->Calendar1->dayRect(15).center());
    EXPECT_EQ(form->Label7->text().toStdString(), "Phase 0 %  Neumond.  JD 2458165");
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle().toStdString(), "Datum: 14.02.18, Uhrzeit: 14:03:27");
    // Qt's words on a message box and on the program's own dialog.
    EXPECT_EQ(standardButtons({QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Close}),
              (std::vector<std::string>{"OK", "Abbrechen", "Schließen"}));
    const LocationDialog location(std::nullopt, std::nullopt, form);
    const auto* buttons = location.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&').toStdString(),
              "Abbrechen");
}

}  // namespace
