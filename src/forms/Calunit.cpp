#include "forms/Calunit.h"

#include <QActionGroup>

#include "forms/location.h"
#include "forms/words.h"

#include "calendar/boxes.h"
#include "controls/accessibility.h"
#include "controls/keyboard.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/errorreport.h"
#include "platform/modal.h"
#include "platform/scriptfont.h"
#include "platform/settings.h"
#include "platform/usertext.h"
#include "images/selenarium_images.h"
#include "platform/language.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QStringList>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace forms {

namespace {

namespace layout = forms::layout;

QPixmap storedMoon(int n)
{
    return selenarium::images::picture(selenarium::images::moonPicturePath(n));
}

// The grid's first day. A clock outside the calendar's years fails the
// grid's date: reported as any escaping error, and the grid, like every
// later "today", takes the nearest day the calendar has (31 December 9999,
// past its end).
runtime::Date firstDay(const TForm1::Clock& clock)
{
    const runtime::Date today = clock().date;
    if (platform::guarded([&] { runtime::encodeDate(today.year, today.month, today.day); }))
        return today;
    return runtime::withinCalendar(today);
}

}  // namespace

TForm1::TForm1(platform::Locale& locale, Clock clock, std::function<void()> beep, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      locale_(locale), clock_(std::move(clock)),
      model_(firstDay(clock_),
             {[this] {
                  runtime::DateTime now = clock_();
                  now.date = runtime::withinCalendar(now.date);
                  return now;
              },
              std::move(beep),
              [this](int month) { return locale_.monthName(month).toStdString(); }})
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(clientWidth, clientHeight);
    // The regional formats are the window's, the About box's among them.
    setLocale(locale_.locale());
    connect(&locale_, &platform::Locale::changed, this, [this] { setLocale(locale_.locale()); });
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    controls::bindWindowTitle(*this, caption_);

    createControls();
    fitTranslatedCaptions();
    buildWindowMenu();
    watchStore();
    orderKeyboard();
    describeForAssistiveTechnology();
    giveMnemonics();
    connectHandlers();
}

void TForm1::createControls()
{
    // Every number the window writes in the digits its formats write.
    const auto digits = [this](const QString& text) {
        return platform::localDigits(text, locale_.locale());
    };
    // Created in the order of the layout, over the models in their design
    // state; their events were bound when the models were made, and nothing
    // raises one while the window is built.
    Calendar1 = place(new controls::MonthGrid(locale_, model_.Calendar1, this), layout::Calendar1);
    Calendar1->setFont(designFont(13, true));
    Calendar1->setDayNumbers([digits](int day) { return digits(QString::number(day)); });
    Bevel1 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel1);
    Bevel2 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel2);
    //: Caption left of the month box, bold 11 px; 36 px wide up to the spinner
    Label1 = label(this, digits(tr("Month")), layout::Label1);
    //: Caption left of the year box, bold 11 px; 27 px wide up to the spinner
    Label2 = label(this, digits(tr("Year")), layout::Label2);
    Monthupdown = place(new controls::UpDown(model_.Monthupdown, this), layout::Monthupdown);
    Yearupdown = place(new controls::UpDown(model_.Yearupdown, this), layout::Yearupdown);
    Monthedit = edit(this, model_.Monthedit, true, layout::Monthedit);
    Yearedit = edit(this, model_.Yearedit, false, layout::Yearedit);
    // The year as the user's digits write it, typed in them or in ASCII.
    Yearedit->setWording(
        [digits](const std::string& text) { return digits(QString::fromStdString(text)); },
        [](const QString& shown) { return platform::asciiDigits(shown).toStdString(); });
    // The month box speaks the locale's language; a face for its script if ours lacks it.
    const auto fitMonthFont = [this] {
        QStringList names;
        for (int month = 1; month <= 12; ++month)
            names << locale_.monthName(month);
        Monthedit->setFont(platform::fontForTexts(designFont(11, true), names, locale_.locale()));
    };
    fitMonthFont();
    connect(&locale_, &platform::Locale::changed, this, fitMonthFont);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    //: Button that shows today's month; 42 x 17 px, bold 11 px
    Nowbutton = place(new controls::Button(tr("Now"), this), layout::Nowbutton);
    Nowbutton->setFont(platform::fontForLanguage(designFont(11, true), {Nowbutton->text()}));
    Nowbutton->setCaptionColour(Qt::black);
    //: Heads the box of the New Moon's day; at most 50 px, bold 11 px
    Label3 = label(this, digits(tr("New")), layout::Label3);
    //: Heads the box of the First Quarter's day, abbreviated; at most 50 px, bold 11 px
    Label4 = label(this, digits(tr("First Qtr")), layout::Label4);
    //: Heads the box of the Full Moon's day; at most 50 px, bold 11 px
    Label5 = label(this, digits(tr("Full")), layout::Label5);
    //: Heads the box of the Last Quarter's day, abbreviated; at most 50 px, bold 11 px
    Label6 = label(this, digits(tr("Last Qtr")), layout::Label6);
    Newedit = phaseBox(ephemeris::NewMoon, model_.Newedit, layout::Newedit);
    Firstquarteredit =
        phaseBox(ephemeris::FirstQuarter, model_.Firstquarteredit, layout::Firstquarteredit);
    Fulledit = phaseBox(ephemeris::FullMoon, model_.Fulledit, layout::Fulledit);
    Lastquarteredit =
        phaseBox(ephemeris::LastQuarter, model_.Lastquarteredit, layout::Lastquarteredit);
    buildDaysMenu();
    Bevel3 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel3);
    for (int n = 1; n <= 28; ++n) {
        Image[n - 1] = new controls::Picture(storedMoon, n, this);
        Image[n - 1]->setObjectName(QStringLiteral("Image%1").arg(n));
        Image[n - 1]->setGeometry(layout::store[n - 1].left, layout::store[n - 1].top,
                                  layout::storeSize, layout::storeSize);
        // Never seen, below the client area: not shown with the window,
        // which spares start-up their polish and show events.
        Image[n - 1]->hide();
    }
    Label7 = place(new controls::Label(model_.Label7, this), layout::Label7);
    Label7->setFont(platform::fontForLanguage(designFont(13, false),
                                              {tr("Moon Phase = %1%  %2.  Julian date = %3")}));
    Label7->setWording([this](const std::string& english) { return readoutText(english); });
    //: Button that opens the About box; 41 x 17 px, bold 11 px
    About = place(new controls::Button(tr("About"), this), layout::About);
    About->setFont(platform::fontForLanguage(designFont(11, true), {About->text()}));
    Image29 =
        place(new controls::Picture([this](int n) { return picture(n); }, model_.Image29, this),
              layout::Image29);
    Bevel4 = bevel(this, controls::Bevel::Style::Raised, layout::Bevel4);
}

void TForm1::fitTranslatedCaptions()
{
    // A caption in another language stands centred over its box, where the
    // designed ones stand; an English one keeps its designed place.
    for (auto [caption, english] : {std::pair{Label3, "New"}, std::pair{Label4, "First Qtr"},
                                    std::pair{Label5, "Full"}, std::pair{Label6, "Last Qtr"}})
        if (caption->text() != QLatin1String(english)) {
            // Two pixels clear of the frame's lines, narrowed where needed.
            narrowTo(caption, layout::Bevel3.width - 8);
            caption->move(layout::Bevel3.left + (layout::Bevel3.width - caption->width()) / 2,
                          caption->y());
        }
    // Room around the other captions that a language makes wider or taller.
    if (Label1->text() != QLatin1String("Month"))
        clearOfSpinner(Label1, layout::Monthupdown, layout::Bevel1);
    if (Label2->text() != QLatin1String("Year"))
        clearOfSpinner(Label2, layout::Yearupdown, layout::Bevel2);
    // Those of the right-hand column between the picture's frame or the box
    // above and their own box.
    const std::tuple<QLabel*, const char*, int, int> column[] = {
        {Label3, "New", layout::Bevel4.top + layout::Bevel4.height, layout::Newedit.top},
        {Label4, "First Qtr", layout::Newedit.top + layout::Newedit.height,
         layout::Firstquarteredit.top},
        {Label5, "Full", layout::Firstquarteredit.top + layout::Firstquarteredit.height,
         layout::Fulledit.top},
        {Label6, "Last Qtr", layout::Fulledit.top + layout::Fulledit.height,
         layout::Lastquarteredit.top}};
    for (const auto& [caption, english, above, below] : column)
        if (caption->text() != QLatin1String(english))
            clearBetween(caption, above, below);
    // Buttons whose words do not fit: both as wide as the room between the
    // frames on either side, their captions narrowed where that is not enough.
    const auto fits = [](const QPushButton* b) {
        return QFontMetricsF(b->font()).horizontalAdvance(b->text()) <= b->width() - 4;
    };
    if (!fits(Nowbutton) || !fits(About)) {
        const int left = layout::Bevel2.left + layout::Bevel2.width + 2;
        const int width = layout::Bevel3.left - 2 - left;
        for (QPushButton* b :
             {static_cast<QPushButton*>(Nowbutton), static_cast<QPushButton*>(About)}) {
            b->setGeometry(left, b->y(), width, b->height());
            b->setFont(narrowed(b->font(), b->text(), width - 4));
        }
    }
}

void TForm1::watchStore()
{
    connect(&platform::settings(), &platform::Settings::saveFailed, this,
            [this](const QString& reason) {
                tellStoreFailed(tr("Your choice could not be saved, so it holds only "
                                   "until Selenarium is closed."),
                                //: %1 is the reason, a clause in English ("the disk is full")
                                tr("The settings were not saved because %1.").arg(reason));
            });
    // A store that could not be read has lost what it kept: said once the
    // window is up, and no later failed save is told again.
    if (const QString why = platform::settings().unread(); !why.isEmpty())
        QTimer::singleShot(0, this, [this, why] {
            tellStoreFailed(
                tr("Your settings could not be read, so Selenarium starts with its "
                   "defaults, and a choice you make holds only until it is closed."),
                //: %1 is the reason, a clause in English ("the file is larger than 1 MB")
                tr("The settings were not read because %1.").arg(why));
        });
}

void TForm1::orderKeyboard()
{
    // Tab order: the grid, the month and year boxes, Now, the four phase
    // boxes, About, then the moon picture, which a keyboard reaches for its
    // menu; the spinners take no focus.
    QWidget* const order[] = {Calendar1,        Monthedit, Yearedit,        Nowbutton, Newedit,
                              Firstquarteredit, Fulledit,  Lastquarteredit, About,     Image29};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
    // The keyboard's way to the spinners: Up and Down in the box each serves.
    Monthupdown->attachKeys(Monthedit);
    Yearupdown->attachKeys(Yearedit);
    for (controls::Edit* box : {Monthedit, Yearedit})
        box->addToContextMenu(windowMenu);
}

void TForm1::giveMnemonics()
{
    // Alt and a letter for each caption (with its buddy, set above) and
    // button, in any language; shown only while Alt is held, so that the window at rest is as designed.
    const QStringList marked =
        controls::withMnemonics({Label1->text(), Label2->text(), Nowbutton->text(), About->text()});
    Label1->setMnemonicText(marked[0]);
    Label2->setMnemonicText(marked[1]);
    Nowbutton->setMnemonicCaption(marked[2]);
    About->setMnemonicCaption(marked[3]);
    // The window keeps its one layout in every language, read from left to
    // right as its numbers and its calendar grid are; the readout is a
    // sentence, set in its language's direction. Dialogs, menus and
    // tooltips, windows of their own, follow the language.
    setLayoutDirection(Qt::LeftToRight);
    Label7->setLayoutDirection(QGuiApplication::layoutDirection());
}

void TForm1::connectHandlers()
{
    Nowbutton->onClick = [this] { model_.view.NowbuttonClick(); };
    About->onClick = [this] { AboutClick(); };
    connect(Timer1, &QTimer::timeout, this, [this] {
        platform::guarded([this] { Timer1Timer(); });
        // Nobody reads the title of a window that is not shown (a minimised
        // one is still in the task bar): no tick until it shows.
        if (!isVisible()) {
            Timer1->stop();
            clockResumes_ = true;
        }
    });
    // The view from the place follows the selected day, and today's the clock.
    connect(Timer1, &QTimer::timeout, this, [this] { refreshTurn(); });
    model_.Calendar1.onChange = [this, change = std::move(model_.Calendar1.onChange)] {
        if (change)
            change();
        refreshTurn();
    };
    Timer1->start();
}

TForm1::~TForm1()
{
    // The boxes outlive the members their details read: a reader asking while
    // the window closes gets the plain description.
    for (controls::Edit* box : {Newedit, Firstquarteredit, Fulledit, Lastquarteredit})
        static_cast<controls::DetailedEdit*>(box)->setDetail({});
    // The widgets go before the models they draw.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // On a day of the grid with an eclipse the menu offers its map first.
    const QPoint inGrid = Calendar1->mapFromGlobal(event->globalPos());
    eclipseMapDay_ = Calendar1->rect().contains(inGrid) ? Calendar1->dayAt(inGrid) : 0;
    const bool map =
        eclipseMapDay_ != 0 &&
        eclipseDays_.marked(Calendar1->model().Year(), Calendar1->model().Month(), eclipseMapDay_);
    QAction* const first = windowMenu->actions().value(0);
    QAction* separator = nullptr;
    if (map) {
        windowMenu->insertAction(first, eclipseMapAction);
        separator = windowMenu->insertSeparator(first);
    }
    windowMenu->exec(event->globalPos());
    if (map) {
        windowMenu->removeAction(eclipseMapAction);
        windowMenu->removeAction(separator);
        delete separator;
    }
}

void TForm1::tellStoreFailed(const QString& text, const QString& reason)
{
    // Once a run: every later change fails the same way, and the user has
    // been told what it means.
    if (toldStoreFailed_)
        return;
    toldStoreFailed_ = true;
    // Not modal: the clock and the controls go on while it is open.
    auto* box =
        new QMessageBox(QMessageBox::Warning, tr("Selenarium"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("storeFailure"));
    box->setInformativeText(reason);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void TForm1::showCentred()
{
    // Where a task bar may name the entry apart from the title, it names the
    // program; the title is the clock.
    platform::setTaskBarName(*this, QStringLiteral("Selenarium"));
    platform::setFixedFrame(*this);
    // The clock from the first frame: a task bar that saw the two spaces of
    // the caption at creation would show an empty entry for a second.
    platform::guarded([this] { Timer1Timer(); });
    platform::centreOnScreen(*this);
    show();
    // A desktop activates a window it maps; a bare X server does not, so ask.
    activateWindow();
    Calendar1->setFocus();
}

void TForm1::activateFirst()
{
    if (activated_)
        return;
    activated_ = true;
    platform::guarded([this] { model_.view.FormActivate(); });
}

bool TForm1::event(QEvent* event)
{
    // Hidden by the program (in the panel), not minimised by the user.
    if (event->type() == QEvent::Hide && !event->spontaneous() && Timer1->isActive()) {
        Timer1->stop();
        clockResumes_ = true;
    } else if (event->type() == QEvent::Show && clockResumes_) {
        clockResumes_ = false;
        platform::guarded([this] { Timer1Timer(); });
        refreshTurn();
        Timer1->start();
    }
    // Only the first activation brings the view to today; later ones (back
    // from the About box or another program) leave it where the user put it.
    if (event->type() == QEvent::WindowActivate)
        activateFirst();
    return QWidget::event(event);
}

void TForm1::Timer1Timer()
{
    // One reading of the clock for both halves, so midnight cannot pair the
    // old day's date with the new day's time.
    const runtime::DateTime now = clock_();
    //: The window's title, the clock: %1 the date in the short format, %2 the time
    caption_.setText(
        tr("The Date now is %1 and Time is %2")
            .arg(locale_.formatDate(now.date), locale_.formatTime(now.hour, now.minute, now.second))
            .toStdString());
}

void TForm1::AboutClick()
{
    if (onAbout)
        onAbout();
}

}  // namespace forms
