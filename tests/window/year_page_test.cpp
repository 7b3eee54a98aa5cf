// The year's page: its Moons lit and turned as the window's picture, the
// marks the tips give, every language's texts within their places on each
// paper, the drawing against its golden picture, and the dialog that saves
// it from the window's menu.
#include "shell/panel.h"
#include "forms/phasetips.h"
#include "forms/printyear.h"
#include "controls/keyboard.h"
#include "support/glyphs.h"
#include "support/window_fixture.h"
#include "shell/translations.h"
#include "forms/yearfacts.h"
#include "yearpage/moon.h"
#include "yearpage/output.h"
#include "yearpage/sheet.h"

#include "calendar/calendar.h"
#include "ephemeris/instants.h"
#include "runtime/constants.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPolygonF>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace forms;
using namespace shell;
using platform::SkyPlace;

namespace {

using testsupport::at;
using testsupport::everyGlyphDrawn;

constexpr double pi = 3.14159265358979323846;

// The area and the centroid's x of a closed path, from its polygon.
std::pair<double, double> areaAndCentre(const QPainterPath& path)
{
    double area = 0, cx = 0;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        for (qsizetype k = 0; k + 1 < polygon.size(); ++k) {
            const QPointF a = polygon[k], b = polygon[k + 1];
            const double cross = a.x() * b.y() - b.x() * a.y();
            area += cross / 2;
            cx += (a.x() + b.x()) * cross / 6;
        }
    }
    return {std::abs(area), area != 0 ? cx / area : 0};
}

// The share of the disc lit, on the side the waxing or waning Moon is lit.
TEST(YearMoon, TheLitPartIsTheShareLitOnItsSide)
{
    const double r = 100;
    for (const double lit : {0.0, 0.02, 0.25, 0.5, 0.75, 0.98, 1.0})
        for (const bool waxing : {true, false}) {
            SCOPED_TRACE(std::to_string(lit) + (waxing ? " waxing" : " waning"));
            const auto [area, centre] = areaAndCentre(yearpage::litPart(r, lit, waxing));
            EXPECT_NEAR(area / (pi * r * r), lit, 0.002);
            if (lit > 0 && lit < 1) {
                EXPECT_EQ(centre > 0, waxing) << centre;
            }
            // Within the disc.
            EXPECT_TRUE(lit == 0 ||
                        QRectF(-r, -r, 2 * r, 2 * r)
                            .adjusted(-1e-6, -1e-6, 1e-6, 1e-6)
                            .contains(yearpage::litPart(r, lit, waxing).boundingRect()));
        }
}

yearpage::Page englishPage(const YearChoice& choice, const QTimeZone& zone)
{
    return yearPage(choice, QLocale(QStringLiteral("en_GB")), zone);
}

const yearpage::Day& dayOf(const yearpage::Page& page, int month, int day)
{
    return page.months[static_cast<std::size_t>(month - 1)].days[static_cast<std::size_t>(day - 1)];
}

class YearPageWindow : public testsupport::WindowFixture {
protected:
    void SetUp() override { make(at(2024, 12, 15)); }
};

// Each day's Moon as the window's picture of that day: at 12:00 UT, lit as
// much, and turned as the chosen view turns the picture.
TEST_F(YearPageWindow, EachDaysMoonIsTheWindowsPictureOfTheDay)
{
    activate();
    form->setSkyPlace(platform::zoneSkyPlace("Europe/Berlin"));
    const QTimeZone zone = QTimeZone::systemTimeZone();
    form->setSeenFromPlace(true);
    YearChoice choice = windowYearChoice(*form);
    ASSERT_EQ(choice.view, YearChoice::View::FromPlace);
    EXPECT_EQ(choice.year, 2024);
    const yearpage::Page seen = englishPage(choice, zone);
    // Days whose picture is lit on one side (not New nor Full), not today.
    for (const int day : {2, 5, 8, 11, 20, 24, 27}) {
        SCOPED_TRACE(day);
        form->Calendar1->model().setDay(day);
        const yearpage::Day& d = dayOf(seen, 12, day);
        const int picture = form->model().Image29.picture();
        ASSERT_TRUE((picture >= 2 && picture <= 14) || (picture >= 16 && picture <= 28));
        EXPECT_EQ(d.waxing, picture <= 14);
        // The window turns to the whole degree.
        const double apart = std::remainder(d.turn - form->viewTurn(), 360.0);
        EXPECT_LE(std::abs(apart), 0.5) << d.turn << " against " << form->viewTurn();
        // The readout's share lit, rounded as it prints it.
        EXPECT_TRUE(form->Label7->text().startsWith(
            QStringLiteral("Moon Phase = %1%").arg(std::lround(d.lit * 100))))
            << form->Label7->text().toStdString();
    }
    form->setSouthernView(true);
    choice = windowYearChoice(*form);
    ASSERT_EQ(choice.view, YearChoice::View::Southern);
    const yearpage::Page southern = englishPage(choice, zone);
    form->setSouthernView(false);
    form->setSeenFromPlace(false);
    choice = windowYearChoice(*form);
    ASSERT_EQ(choice.view, YearChoice::View::Northern);
    const yearpage::Page northern = englishPage(choice, zone);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31 && d <= int(northern.months[m - 1].days.size()); ++d) {
            EXPECT_EQ(dayOf(northern, m, d).turn, 0);
            EXPECT_EQ(dayOf(southern, m, d).turn, 180);
        }
    EXPECT_FALSE(northern.southernSymbols);
    EXPECT_TRUE(southern.southernSymbols);
}

// The marks where the tips tell the same facts, in UT days and in local
// ones: Tokyo's blue moons of 2029 are local alone (30 January and 30 March,
// where UT has one Full Moon a month).
TEST_F(YearPageWindow, TheMarksAreTheTipsFacts)
{
    const QTimeZone tokyo("Asia/Tokyo");
    const QLocale english(QStringLiteral("en_GB"));
    YearChoice choice;
    choice.year = 2029;
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local days" : "days in UT");
        choice.localDays = local;
        const yearpage::Page page = yearPage(choice, english, tokyo);
        std::set<std::tuple<int, int, char>> marked, told;
        for (int m = 1; m <= 12; ++m)
            for (std::size_t d = 0; d < page.months[m - 1].days.size(); ++d) {
                const yearpage::Day& day = page.months[m - 1].days[d];
                const int n = static_cast<int>(d) + 1;
                if (day.supermoon)
                    marked.insert({m, n, 'S'});
                if (day.micromoon)
                    marked.insert({m, n, 'M'});
                if (day.blueMoon)
                    marked.insert({m, n, 'B'});
                if (day.eclipse)
                    marked.insert({m, n, 'E'});
            }
        const std::int64_t from = calendar::dayNumber(1, 1, 2028) * constants::minutesPerDay;
        const std::int64_t to = calendar::dayNumber(1, 1, 2031) * constants::minutesPerDay;
        for (const ephemeris::PhaseInstant& p : ephemeris::phaseInstants(from, to)) {
            if (p.kind != ephemeris::FullMoon && p.kind != ephemeris::NewMoon)
                continue;
            const std::int64_t minute =
                local ? localInstant(p.minute, 2029, 1, english, tokyo).minute : p.minute;
            const calendar::CivilDate d = calendar::civilDate(minute / constants::minutesPerDay);
            if (d.year != 2029)
                continue;
            const QString tip = phaseInstantTip(p, english, tokyo, nullptr);
            if (tip.contains(QLatin1String("A supermoon")))
                told.insert({d.month, d.day, 'S'});
            if (tip.contains(QLatin1String("A micromoon")))
                told.insert({d.month, d.day, 'M'});
            if (tip.contains(QLatin1String("A blue moon, the month's")) ||
                tip.contains(local ? QLatin1String("A blue moon in your time zone")
                                   : QLatin1String("A blue moon in UT")))
                told.insert({d.month, d.day, 'B'});
            if (tip.contains(QLatin1String("eclipse, greatest")) && !local)
                told.insert({d.month, d.day, 'E'});
        }
        if (local)
            std::erase_if(marked, [](const auto& m) { return std::get<2>(m) == 'E'; });
        EXPECT_EQ(marked, told);
        std::set<std::pair<int, int>> blue;
        for (const auto& [m, d, kind] : marked)
            if (kind == 'B')
                blue.insert({m, d});
        using Days = std::set<std::pair<int, int>>;
        const Days expected = local ? Days{{1, 30}, {3, 30}} : Days{};
        EXPECT_EQ(blue, expected);
    }
}

// Every text of the page within the sheet's margins and within its own
// place, none over another nor over a Moon, each glyph from a face that has
// it: in every language, on every paper, in a year of seven eclipses.
TEST(YearPageFit, EveryLanguageFitsEveryPaper)
{
    QStringList languages = shell::shippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    languages.prepend(QStringLiteral("en_GB"));
    const QTimeZone zone("Europe/Berlin");
    YearChoice choice;
    choice.year = 1982;
    choice.view = YearChoice::View::FromPlace;
    choice.place = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(choice.place);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        const yearpage::Page page = yearPage(choice, QLocale(language), zone);
        ASSERT_EQ(page.eclipses.size(), 7);
        for (const yearpage::Paper paper : yearpage::papers) {
            SCOPED_TRACE(yearpage::paperName(paper).toStdString());
            const QSizeF points =
                QPageLayout(yearpage::pageSize(paper), QPageLayout::Landscape, QMarginsF())
                    .fullRect(QPageLayout::Point)
                    .size();
            const yearpage::Sheet sheet = yearpage::layOut(page, points);
            ASSERT_EQ(sheet.days.size(), 365u);
            const double slack = 0.01;  // points
            const QRectF content = sheet.content.adjusted(-slack, -slack, slack, slack);
            std::vector<QRectF> boxes;
            for (const yearpage::PlacedText& t : sheet.texts) {
                if (t.text.isEmpty())
                    continue;
                const std::string what = t.text.toStdString();
                EXPECT_TRUE(content.contains(t.box)) << what;
                const QRectF used = yearpage::textBounds(t.font, t.box, t.flags, t.text);
                EXPECT_LE(used.width(), t.box.width() + slack) << what;
                EXPECT_LE(used.height(), t.box.height() + slack) << what;
                EXPECT_TRUE(everyGlyphDrawn(t.text, t.font)) << what;
                boxes.push_back(t.box.adjusted(slack, slack, -slack, -slack));
            }
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_FALSE(boxes[a].intersects(boxes[b]))
                        << sheet.texts[a].text.toStdString() << " over "
                        << sheet.texts[b].text.toStdString();
            // The Moons, with room for an eclipse's ring, in their cells and clear of the texts.
            for (const yearpage::PlacedDay& d : sheet.days) {
                const double r = d.radius * 1.15;
                const QRectF disc(d.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
                EXPECT_TRUE(d.cell.contains(disc)) << d.month << ' ' << d.day;
                for (const QRectF& box : boxes)
                    EXPECT_FALSE(box.intersects(disc)) << d.month << ' ' << d.day;
            }
        }
    }
}

// The English page of 2026 from Berlin, drawn at 100 dots to the inch, is the
// picture in docs/ to within a few pixels (the README shows it). Run with
// SELENARIUM_WRITE_GOLDEN=FILE to draw it anew into FILE.
TEST(YearPageGolden, The2026PageFromBerlin)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's offscreen platform draws its faces otherwise";
#endif
    YearChoice choice;
    choice.year = 2026;
    choice.place = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(choice.place);
    const QImage drawn = yearpage::pageImage(englishPage(choice, QTimeZone("Europe/Berlin")),
                                             yearpage::Paper::A4, 100)
                             .convertToFormat(QImage::Format_RGB32);
    if (const QString out = qEnvironmentVariable("SELENARIUM_WRITE_GOLDEN"); !out.isEmpty()) {
        ASSERT_TRUE(drawn.save(out));
        GTEST_SKIP() << "written to " << out.toStdString();
    }
    const QImage golden = QImage(QStringLiteral(SELENARIUM_SOURCE_DIR "/docs/year-page.png"))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(golden.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (std::abs(qRed(a[x]) - qRed(b[x])) > 64 ||
                std::abs(qGreen(a[x]) - qGreen(b[x])) > 64 ||
                std::abs(qBlue(a[x]) - qBlue(b[x])) > 64)
                ++differing;
    }
    // A Moon lit otherwise, a ring or a mark missing, changes hundreds.
    EXPECT_LE(differing, 60) << "pixels differ from docs/year-page.png";
}

// ---------------------------------------------------------------- the dialog

// The entry is in the window's one menu, once, and so in the panel's.
TEST_F(YearPageWindow, PrintTheYearIsInTheWindowsMenu)
{
    const QList<QAction*> entries = form->windowMenu->actions();
    EXPECT_EQ(entries.count(form->printYearAction), 1);
    EXPECT_EQ(form->printYearAction->text(), QStringLiteral("Print the year\u2026"));
    Panel panel(forms(), false);
    EXPECT_TRUE(panel.menu()->actions().contains(form->printYearAction));
}

// What runs while the dialog is open from the window's menu.
void withTheDialog(TForm1* form, const std::function<void(PrintYearDialog&)>& inside)
{
    bool seen = false;
    QTimer::singleShot(0, form, [&] {
        auto* dialog = qobject_cast<PrintYearDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            seen = true;
            inside(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    form->printYearAction->trigger();
    EXPECT_TRUE(seen);
}

// From the menu: the grid's year and the locale's paper, the size of its
// contents, centred over the window, a letter for each field; a name that is
// no PDF nor PNG, or a folder that is not there, is told in the dialog,
// which stays; a good one is written and offered to open.
TEST_F(YearPageWindow, TheDialogSavesThePage)
{
    activate();
    const QTemporaryDir folder;
    bool offered = false;
    withTheDialog(form, [&](PrintYearDialog& d) {
        EXPECT_EQ(d.yearBox->value(), 2024);
        EXPECT_TRUE(d.fileEdit->text().endsWith(QStringLiteral("Moon 2024.pdf")))
            << d.fileEdit->text().toStdString();
        d.yearBox->setValue(2026);
        EXPECT_TRUE(d.fileEdit->text().endsWith(QStringLiteral("Moon 2026.pdf")));
        EXPECT_EQ(d.paperBox->currentData().toInt(), static_cast<int>(yearpage::localePaper()));
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        const QPoint offCentre = d.frameGeometry().center() - form->frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
        QStringList letters;
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy())
                letters << controls::mnemonicOf(l->text());
        letters << controls::mnemonicOf(d.browseButton->text())
                << controls::mnemonicOf(d.saveButton->text());
        EXPECT_EQ(letters, (QStringList{"y", "p", "f", "b", "s"}));

        for (const QString& name : {QStringLiteral("page.txt"), QStringLiteral("none/page.pdf")}) {
            SCOPED_TRACE(name.toStdString());
            d.fileEdit->setText(folder.filePath(name));
            d.saveButton->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.message->isVisible());
            EXPECT_EQ(d.fileEdit->accessibleDescription(), d.message->text());
        }
        EXPECT_TRUE(d.message->text().startsWith(QStringLiteral("The page was not saved: ")))
            << d.message->text().toStdString();
        d.paperBox->setCurrentIndex(d.paperBox->findData(static_cast<int>(yearpage::Paper::A3)));
        d.fileEdit->setText(folder.filePath(QStringLiteral("page.pdf")));
        // Saved, the page is offered to the viewer, in a box of its own.
        QTimer::singleShot(0, form, [&offered] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            offered = box && box->objectName() == QLatin1String("printYearSaved");
            if (box)
                box->reject();
        });
        d.saveButton->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.savedFile(), folder.filePath(QStringLiteral("page.pdf")));
        EXPECT_TRUE(d.message->isHidden());
    });
    EXPECT_TRUE(offered);
    QFile saved(folder.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray pdf = saved.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // A3 across: 1191 by 842 points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 1191.000000 842.000000]"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files) == QStringList{"page.pdf"});
}

// Once saved, the page is offered to the desktop's viewer: Open hands it
// over, Close does not.
TEST_F(YearPageWindow, TheSavedPageIsOfferedToTheViewer)
{
    activate();
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "Open" : "Close");
        std::vector<QUrl> opened;
        QTimer::singleShot(0, form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(),
                      QStringLiteral("The page is saved in \u2068%1\u2069.")
                          .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/Moon 2026.pdf"))));
            for (QAbstractButton* b : box->buttons())
                if (controls::withoutMnemonic(b->text()) == (opening ? "Open" : "Close"))
                    b->click();
        });
        offerToOpen(form, QStringLiteral("/tmp/Moon 2026.pdf"), [&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_EQ(opened,
                  opening
                      ? std::vector<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/Moon 2026.pdf"))}
                      : std::vector<QUrl>{});
    }
}

// Kept where SELENARIUM_SHOTS names a folder, to be looked at.
void saveShot(QWidget& widget, const QString& file)
{
    if (const QString dir = qEnvironmentVariable("SELENARIUM_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        widget.adjustSize();
        widget.grab().save(dir + QLatin1Char('/') + file);
    }
}

// The dialog in every language: its texts translated, each glyph drawn.
TEST_F(YearPageWindow, TheDialogSpeaksEveryLanguage)
{
    YearChoice choice;
    choice.year = 2026;
    PrintYearDialog english(choice, QLocale(QStringLiteral("en_GB")), form);
    saveShot(english, QStringLiteral("print-year-en.png"));
    const auto texts = [](const PrintYearDialog& d) {
        QStringList out{d.windowTitle(), d.browseButton->text(), d.saveButton->text()};
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy())
                out << l->text();
        out << d.paperBox->itemText(1);
        return out;
    };
    const QStringList englishTexts = texts(english);
    for (const QString& language : shell::shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        PrintYearDialog d(choice, QLocale(language), form);
        d.setLayoutDirection(QLocale(language).textDirection());
        saveShot(d, QStringLiteral("print-year-%1.png").arg(language));
        const QStringList shown = texts(d);
        for (qsizetype k = 0; k < shown.size(); ++k) {
            EXPECT_NE(shown[k], englishTexts[k]);
            EXPECT_TRUE(everyGlyphDrawn(controls::withoutMnemonic(shown[k]), d.font()))
                << shown[k].toStdString();
        }
    }
}

}  // namespace
