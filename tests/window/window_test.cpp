#include "controls/keyboard.h"
#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "support/reported_errors.h"
#include "calendar/readout.h"
#include "calendar/months.h"
#include "support/in_step.h"
#include "support/glyphs.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

namespace {

using namespace forms;

using testsupport::everyGlyphDrawn;

using testsupport::at;

class Window : public testsupport::WindowFixture {
protected:
    void SetUp() override { make(at(2024, 12, 15, 14, 3, 27)); }

    std::string text(const controls::Edit* e) const { return e->model().Text(); }
};

// The form's figures, in pixels of the client area, written out here rather
// than read from the layout table the window is built from, so that a wrong
// figure in that table fails. A caption (width 0) is placed by its corner
// and takes its text's size.
struct Figure {
    const char* name;
    int left, top, width, height;
};
constexpr Figure clientFigures[] = {
    {"Calendar1", 6, 51, 307, 150},  {"Bevel1", 6, 8, 140, 33},
    {"Bevel2", 149, 8, 115, 33},     {"Label1", 12, 17, 0, 0},
    {"Label2", 154, 17, 0, 0},       {"Monthupdown", 53, 13, 12, 24},
    {"Yearupdown", 185, 13, 12, 24}, {"Monthedit", 72, 15, 69, 21},
    {"Yearedit", 205, 15, 52, 21},   {"Nowbutton", 270, 6, 42, 17},
    {"Label3", 329, 50, 0, 0},       {"Label4", 319, 89, 0, 0},
    {"Label5", 332, 126, 0, 0},      {"Label6", 319, 163, 0, 0},
    {"Newedit", 322, 65, 41, 21},    {"Firstquarteredit", 322, 104, 40, 21},
    {"Fulledit", 322, 141, 41, 21},  {"Lastquarteredit", 322, 177, 41, 21},
    {"Bevel3", 317, 8, 52, 193},     {"Label7", 8, 208, 0, 0},
    {"About", 272, 28, 41, 17},      {"Image29", 327, 16, 36, 33},
    {"Bevel4", 322, 12, 41, 40},
};
// Image1 to Image28, 40 by 40, below the client area.
constexpr QPoint storeFigures[28] = {
    {5, 309},   {54, 309},  {103, 309}, {152, 309}, {201, 309}, {5, 353},   {54, 353},
    {103, 353}, {152, 353}, {201, 353}, {5, 397},   {53, 395},  {103, 396}, {150, 396},
    {201, 397}, {5, 441},   {54, 443},  {103, 441}, {152, 441}, {201, 441}, {6, 485},
    {54, 485},  {103, 485}, {152, 485}, {201, 485}, {5, 529},   {54, 529},  {103, 529}};

TEST_F(Window, LayoutAtDesignSize)
{
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed border";
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(form->size(), QSize(375, 230));
    // Every control of the client area at the form's figures, found by its
    // design name, and inside the client area.
    const QRect client(0, 0, 375, 230);
    for (const Figure& f : clientFigures) {
        const auto* w =
            form->findChild<QWidget*>(QLatin1String(f.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr) << f.name;
        if (f.width > 0)
            EXPECT_EQ(w->geometry(), QRect(f.left, f.top, f.width, f.height)) << f.name;
        else
            EXPECT_EQ(w->pos(), QPoint(f.left, f.top)) << f.name;
        EXPECT_TRUE(client.contains(w->geometry())) << f.name;
    }
    // And no other control.
    int known = 0;
    for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const bool inStore = w->objectName().startsWith(QLatin1String("Image")) &&
                             w->objectName() != QLatin1String("Image29");
        known += !inStore;
        if (inStore) {
            EXPECT_FALSE(client.intersects(w->geometry())) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(known, static_cast<int>(std::size(clientFigures)));
    const struct {
        controls::Label* label;
        const char* text;
    } labels[] = {{form->Label1, "Month"},     {form->Label2, "Year"}, {form->Label3, "New"},
                  {form->Label4, "First Qtr"}, {form->Label5, "Full"}, {form->Label6, "Last Qtr"},
                  {form->Label7, "Label7"}};
    for (const auto& l : labels)
        EXPECT_EQ(controls::withoutMnemonic(l.label->text()), QString::fromLatin1(l.text));
    // The store lies wholly below the client area, each picture in its place.
    for (int n = 1; n <= 28; ++n) {
        const controls::Picture* p = form->Image[n - 1];
        EXPECT_EQ(p->geometry(), QRect(storeFigures[n - 1], QSize(40, 40))) << n;
        EXPECT_GE(p->y(), 230);
        EXPECT_FALSE(p->pixmap().isNull());
        EXPECT_EQ(p->pixmap().size(), QSize(30, 30));
    }
    // Texts fit their controls at the design fonts.
    for (const QWidget* w :
         {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Label4),
          static_cast<QWidget*>(form->Label6)})
        EXPECT_LE(w->width(), 50);
    EXPECT_LE(form->Monthedit->fontMetrics().horizontalAdvance(QStringLiteral("September")), 69 - 6)
        << "September within the month box, less its frame";
}

// The layout is measured in Liberation Sans, or in Arial, which has its
// metrics, where it is missing (most Windows machines); any other face the
// font matcher might fall back on has other widths.
TEST_F(Window, TextsAreInTheDesignFace)
{
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    for (const QWidget* w :
         {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Monthedit),
          static_cast<QWidget*>(form->Calendar1), static_cast<QWidget*>(form->About),
          static_cast<QWidget*>(about->Memo1), static_cast<QWidget*>(about->ProductName)})
        EXPECT_TRUE(faces.contains(QFontInfo(w->font()).family()))
            << w->objectName().toStdString() << ": " << QFontInfo(w->font()).family().toStdString();
}

TEST_F(Window, DesignStateUntilTheFirstActivation)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("  "));
    EXPECT_EQ(text(form->Monthedit), "Monthedit");
    EXPECT_EQ(text(form->Yearedit), "Yearedit");
    EXPECT_EQ(text(form->Newedit), "");
    EXPECT_EQ(form->Label7->text(), QStringLiteral("Label7"));
    EXPECT_EQ(form->Image29->model().picture(), models::PictureModel::empty);
    EXPECT_EQ(form->Calendar1->model().date(), clock.date);
    EXPECT_EQ(form->Monthupdown->model().Position(), 1);
    EXPECT_EQ(form->Yearupdown->model().Position(), 1);
}

TEST_F(Window, FirstActivationOnlyBringsTheViewToToday)
{
    activate();
    ASSERT_TRUE(form->isActiveWindow());
    EXPECT_EQ(text(form->Monthedit), "December");
    EXPECT_EQ(text(form->Yearedit), "2024");
    EXPECT_EQ(form->logic().counts().searches, 1);
    EXPECT_EQ(form->logic().counts().readouts, 2);
    EXPECT_EQ(QApplication::focusWidget(), form->Calendar1);

    // Move away, then come back to the window: the view stays.
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {},
                      form->Monthupdown->downRect().center());
    EXPECT_EQ(text(form->Monthedit), "November");
    form->logic().resetCounts();
    about->open();
    QApplication::processEvents();
    about->accept();
    QApplication::processEvents();
    QApplication::setActiveWindow(form);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activation);
    EXPECT_EQ(text(form->Monthedit), "November");
    EXPECT_EQ(form->logic().counts().readouts, 0);
}

TEST_F(Window, TabOrderSkipsTheSpinners)
{
    activate();
    form->Calendar1->setFocus();
    std::vector<QWidget*> visited;
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected = {
        form->Monthedit,        form->Yearedit, form->Nowbutton,       form->Newedit,
        form->Firstquarteredit, form->Fulledit, form->Lastquarteredit, form->About,
        form->Image29,          form->Calendar1};
    EXPECT_EQ(visited, expected);
    // Entered with Tab, a box has its whole text selected.
    form->Calendar1->setFocus();
    QTest::keyClick(form->Calendar1, Qt::Key_Tab);
    QTest::keyClick(form->Monthedit, Qt::Key_Tab);
    EXPECT_EQ(form->Yearedit->selectedText(), QStringLiteral("2024"));
}

TEST_F(Window, ClockCaptionInTwoLocales)
{
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("The Date now is 15/12/2024 and Time is 14:03:27"));
    locale.setLocale(QLocale(QStringLiteral("en_US")));
    clock = at(2024, 3, 5, 17, 4, 9);
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("The Date now is 3/5/24 and Time is 5:04:09 PM"));
    // Just after midnight the date and the time come from one reading.
    locale.setLocale(QLocale(QStringLiteral("en_GB")));
    clock = at(2025, 1, 1, 0, 0, 0);
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("The Date now is 01/01/2025 and Time is 00:00:00"));
}

QStringList fontWarnings;

void collectFontWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("OpenType support missing")))
        fontWarnings << message;
}

// In scripts our face lacks, and in languages whose short day names run wide:
// each day name within its cell, each month name within the month box, every
// character from a face that has it, and nothing said about fonts.
TEST_F(Window, DayAndMonthNamesFitInEveryScript)
{
    const struct {
        const char* locale;
        bool narrow;  // the short day names are too wide for the cells
    } cases[] = {{"en_GB", false}, {"ar_EG", true},  {"fa_IR", true}, {"ja_JP", false},
                 {"th_TH", false}, {"hi_IN", false}, {"de_DE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        fontWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectFontWarnings);
        make(at(2024, 9, 15), c.locale);
        activate();
        const QLocale qlocale{QString::fromLatin1(c.locale)};
        const controls::MonthGrid* grid = form->Calendar1;
        const QFontMetricsF header(grid->headerFont(), grid);
        for (int column = 0; column < 7; ++column) {
            const QString text = grid->headerText(column);
            const auto day = static_cast<Qt::DayOfWeek>(column == 0 ? 7 : column);
            EXPECT_EQ(text.toStdString(),
                      qlocale.dayName(day, c.narrow ? QLocale::NarrowFormat : QLocale::ShortFormat)
                          .toStdString());
            EXPECT_LE(header.horizontalAdvance(text),
                      grid->cellRect(0, column).width() - 2 * controls::MonthGrid::headerMargin)
                << text.toStdString();
            EXPECT_TRUE(everyGlyphDrawn(text, grid->headerFont())) << text.toStdString();
        }
        const QFontMetricsF monthBox(form->Monthedit->font(), form->Monthedit);
        for (int month = 1; month <= 12; ++month) {
            const QString name = locale.monthName(month);
            EXPECT_LE(monthBox.horizontalAdvance(name), form->Monthedit->width() - 6)
                << name.toStdString();
            EXPECT_TRUE(everyGlyphDrawn(name, form->Monthedit->font())) << name.toStdString();
        }
        form->grab();
        qInstallMessageHandler(previous);
        EXPECT_EQ(fontWarnings.join(u'\n').toStdString(), "");
    }
}

// A change of language while the program runs brings the faces along.
TEST_F(Window, FacesFollowAChangeOfLocale)
{
    const QString design = form->Monthedit->font().families().front();
    const struct {
        const char* locale;
        const char* face;  // the first face of the month box and the grid's header
    } steps[] = {
        {"hi_IN", "Noto Sans Devanagari"}, {"th_TH", "Noto Sans Thai"}, {"en_GB", nullptr}};
    for (const auto& step : steps) {
        locale.setLocale(QLocale(QString::fromLatin1(step.locale)));
        const QString face = step.face ? QString::fromLatin1(step.face) : design;
        EXPECT_EQ(form->Monthedit->font().families().front(), face) << step.locale;
        EXPECT_EQ(form->Calendar1->headerFont().families().front(), face) << step.locale;
        EXPECT_EQ(form->Monthedit->font().pixelSize(), 11);
        EXPECT_TRUE(form->Monthedit->font().bold());
    }
}

TEST_F(Window, TheTimerWritesTheCaption)
{
    form->Timer1->setInterval(10);
    form->Timer1->start();
    const QString expected = QStringLiteral("The Date now is 15/12/2024 and Time is 14:03:27");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == expected; }, 5000))
        << form->windowTitle().toStdString();
}

// A task bar reads the title when the window is first mapped: the clock is
// there already, not the two spaces of creation.
TEST_F(Window, TheFirstShownTitleIsTheClock)
{
    form->Timer1->stop();
    QString titleWhenShown;
    struct ShowWatch : QObject {
        QString* seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && seen->isNull())
                *seen = static_cast<QWidget*>(o)->windowTitle();
            return false;
        }
    } watch;
    watch.seen = &titleWhenShown;
    form->installEventFilter(&watch);
    form->showCentred();
    form->removeEventFilter(&watch);
    EXPECT_EQ(titleWhenShown, QStringLiteral("The Date now is 15/12/2024 and Time is 14:03:27"));
}

TEST_F(Window, ClickingADayWritesItsReadoutAndGlyph)
{
    make(at(2000, 1, 1));
    activate();
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, {}, form->Calendar1->dayRect(21).center());
    EXPECT_EQ(form->Calendar1->model().Day(), 21);
    EXPECT_EQ(form->Label7->text(),
              QStringLiteral("Moon Phase = 100%  Full.  Julian date = 2451565"));
    EXPECT_EQ(form->Image29->model().picture(), 16);
    EXPECT_EQ(form->Image29->pixmap().toImage(), form->picture(16).toImage());
    QTest::keyClick(form->Calendar1, Qt::Key_Left);
    EXPECT_EQ(form->Label7->text(),
              QStringLiteral("Moon Phase = 99%  Waxing Gibbous.  Julian date = 2451564"));
}

TEST_F(Window, SpinnersAndYearBoxDriveTheView)
{
    make(at(2024, 12, 15));
    activate();
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, form->Monthupdown->upRect().center());
    EXPECT_EQ(text(form->Monthedit), "January");
    EXPECT_EQ(text(form->Yearedit), "2025");
    EXPECT_EQ(form->Calendar1->model().date(), (runtime::Date{2025, 1, 15}));
    QTest::mouseClick(form->Yearupdown, Qt::LeftButton, {}, form->Yearupdown->downRect().center());
    EXPECT_EQ(text(form->Yearedit), "2024");
    form->Yearedit->setFocus();
    form->Yearedit->selectAll();
    QTest::keyClicks(form->Yearedit, QStringLiteral("1999"));
    EXPECT_EQ(form->Calendar1->model().date(), (runtime::Date{1999, 1, 15}));
    EXPECT_EQ(beeps, 0);
    QTest::keyClick(form->Yearedit, Qt::Key_Space);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->Yearedit->text(), QStringLiteral("1999"));
    EXPECT_EQ(form->Yearedit->cursorPosition(), 4);
    ephemeris::Lunar lunar;
    ephemeris::PrincipalPhases p = ephemeris::searchPrincipalPhases(lunar, 31, 1, 1999);
    EXPECT_EQ(text(form->Newedit), calendar::boxText(p.newMoon));
    EXPECT_EQ(text(form->Fulledit), calendar::boxText(p.fullMoon));
    clock = at(2024, 12, 15);
    QTest::mouseClick(form->Nowbutton, Qt::LeftButton);
    EXPECT_EQ(form->Calendar1->model().date(), (runtime::Date{2024, 12, 15}));
    EXPECT_EQ(text(form->Yearedit), "2024");
}

TEST_F(Window, AnEscapingErrorIsReportedAndTheProgramGoesOn)
{
    activate();
    testsupport::ReportedErrors errors;
    form->Nowbutton->onClick = [] { throw runtime::DateEncodeError(); };
    QTest::mouseClick(form->Nowbutton, Qt::LeftButton);
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(errors.texts[0], QStringLiteral("Invalid argument to date encode."));
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, {}, form->Calendar1->dayRect(3).center());
    EXPECT_EQ(form->Calendar1->model().Day(), 3);
}

TEST_F(Window, AboutBoxAnimatesFromFullMoon)
{
    activate();
    EXPECT_EQ(about->isVisible(), false);
    EXPECT_EQ(about->ProgramIcon->pixmap().size(), QSize(45, 45)) << "the design-time picture";
    const int glyph = form->Image29->model().picture();
    const QImage store15 = form->picture(15).toImage();
    QTest::mouseClick(form->About, Qt::LeftButton);
    ASSERT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isModal());
    EXPECT_TRUE(about->Timer1->isActive());
    about->Timer1->stop();  // the test drives the ticks
    EXPECT_EQ(about->ProgramIcon->model().picture(), 15);
    const int expected[] = {16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 1,
                            2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15};
    for (int tick : expected) {
        about->Timer1Timer();
        ASSERT_EQ(about->ProgramIcon->model().picture(), tick);
        ASSERT_EQ(about->ProgramIcon->pixmap().toImage(), form->picture(tick).toImage());
    }
    about->Timer1Timer();
    about->Timer1Timer();
    QTest::keyClick(about, Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(about->Timer1->isActive());
    EXPECT_EQ(form->Image29->model().picture(), glyph);
    EXPECT_EQ(form->picture(15).toImage(), store15);
    // Every opening starts again at 15.
    about->open();
    EXPECT_EQ(about->ProgramIcon->model().picture(), 15);
    about->close();
    EXPECT_FALSE(about->isVisible());
}

TEST_F(Window, AboutTextIsTheSeventeenLines)
{
    const QStringList lines = about->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0],
              QStringLiteral("This calendar will show years from 0001 to 9999, although the "));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[16], QStringLiteral("Astronomy With Your Calculator by Zembrath.  "));
    EXPECT_TRUE(about->Memo1->isReadOnly());
    EXPECT_EQ(about->size(), QSize(358, 342));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about->ProductName->text(), QStringLiteral("Selenarium"));
    EXPECT_EQ(about->Version->text(), QStringLiteral("Version " SELENARIUM_VERSION));
    EXPECT_TRUE(about->OKButton->isDefault());
    for (const QWidget* w :
         {static_cast<QWidget*>(about->ProductName), static_cast<QWidget*>(about->Version),
          static_cast<QWidget*>(about->Notice)}) {
        EXPECT_GE(w->x(), 0);
        EXPECT_LE(w->x() + w->width(), about->Panel1->width());
    }
}

TEST_F(Window, AboutTextFitsTheMemoWithoutWrapping)
{
    about->show();
    QApplication::processEvents();
    const QTextDocument* doc = about->Memo1->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.layout()->lineCount(), 1) << '"' << b.text().toStdString() << '"';
    EXPECT_FALSE(about->Memo1->verticalScrollBar()->isVisible());
    EXPECT_LE(about->Memo1->fontMetrics().lineSpacing() * 17 + 2 * doc->documentMargin(),
              about->Memo1->viewport()->height());
    about->hide();
}

// At the design's font the box is the designed one to the pixel, as it was
// drawn before it learnt to grow for a larger desktop font.
TEST_F(Window, AboutBoxAtTheDesignFontIsAsDrawn)
{
#ifdef _WIN32
    GTEST_SKIP() << "drawn with Windows's fonts, not the reference's";
#endif
    if (QFontInfo(about->Memo1->font()).family() != QLatin1String("Liberation Sans"))
        GTEST_SKIP() << "no Liberation Sans, the reference's face";
    activate();
    about->show();
    QApplication::processEvents();
    about->Timer1->stop();
    const QImage shot = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(QStringLiteral(":/reference/about-design.png"))
                                 .convertToFormat(QImage::Format_RGB32);
    about->hide();
    ASSERT_FALSE(reference.isNull());
    if (shot != reference) {
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("about-design.png"));
        shot.save(file);
        ADD_FAILURE() << "the About box is no longer the reference tests/window/about-design.png; "
                         "it is drawn now in "
                      << file.toStdString();
    }
}

TEST_F(Window, ModalAboutBlocksTheWindowButNotItsClock)
{
    activate();
    bool blocked = false;
    bool ticked = false;
    form->Timer1->setInterval(10);
    form->Timer1->start();
    form->onAbout = [&] {
        QTimer::singleShot(0, about, [&] {
            const QString before = form->windowTitle();
            clock = at(2024, 12, 15, 14, 3, 28);
            // Through the window system, as a real click arrives.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              form->Nowbutton->geometry().center());
            blocked = QApplication::activeModalWidget() == about;
            ticked = QTest::qWaitFor([&] { return form->windowTitle() != before; }, 5000) &&
                     form->windowTitle().endsWith(QStringLiteral("14:03:28"));
            about->accept();
        });
        about->exec();
    };
    form->logic().resetCounts();
    QTest::mouseClick(form->About, Qt::LeftButton);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(form->logic().counts().readouts, 0) << "the click on Now did not reach the window";
}

// Random real input to the window: spinner clicks, typed and pasted years,
// Now, day clicks and About openings; after each, the view is in step and no
// error box appeared.
TEST_F(Window, RandomInputKeepsTheViewInStep)
{
    activate();
    testsupport::ReportedErrors errors;
    std::mt19937 rng(1215);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const QString texts[] = {QStringLiteral("1999"),  QStringLiteral("0"),
                             QStringLiteral("-5"),    QStringLiteral("$7E8"),
                             QStringLiteral("12a3"),  QStringLiteral("10000"),
                             QStringLiteral(" 2024"), QStringLiteral("9999"),
                             QStringLiteral("x"),     QStringLiteral("1")};
    const monthview::Models models = form->model().models();
    const auto monthName = [this](int m) { return locale.monthName(m).toStdString(); };
    for (int event = 0; event < 1500; ++event) {
        std::string what;
        switch (pick(0, 6)) {
        case 0:
        case 1: {
            controls::UpDown* spinner = pick(0, 2) ? form->Monthupdown : form->Yearupdown;
            const bool up = pick(0, 1);
            what = std::string(spinner == form->Monthupdown ? "month" : "year") +
                   (up ? " up" : " down");
            QTest::mouseClick(spinner, Qt::LeftButton, {},
                              (up ? spinner->upRect() : spinner->downRect()).center());
            break;
        }
        case 2: {
            const QString text = texts[pick(0, std::size(texts) - 1)];
            what = "typed " + text.toStdString();
            form->Yearedit->setFocus();
            form->Yearedit->selectAll();
            if (pick(0, 1)) {
                QTest::keyClicks(form->Yearedit, text);
            } else {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(form->Yearedit, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        }
        case 3:
            clock = at(pick(1, 9999), pick(1, 12), pick(1, 28));
            what = "Now";
            QTest::mouseClick(form->Nowbutton, Qt::LeftButton);
            break;
        case 4:
            what = "About";
            QTest::mouseClick(form->About, Qt::LeftButton);
            about->accept();
            break;
        default: {
            const int day = pick(1, form->Calendar1->model().daysInMonth());
            what = "day " + std::to_string(day);
            QTest::mouseClick(form->Calendar1, Qt::LeftButton, {},
                              form->Calendar1->dayRect(day).center());
            break;
        }
        }
        testsupport::expectInStep(models, monthName,
                                  "event " + std::to_string(event) + ": " + what);
        ASSERT_TRUE(errors.texts.empty()) << errors.texts.front().toStdString();
        if (HasFatalFailure())
            break;
    }
}

}  // namespace
