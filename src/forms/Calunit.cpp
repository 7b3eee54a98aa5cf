#include "Calunit.h"

#include "controls/accessibility.h"
#include "platform/desktop.h"
#include "platform/errorreport.h"
#include "platform/scriptfont.h"
#include "platform/settings.h"
#include "selenarium_images.h"
#include "translations.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QMessageBox>
#include <QStringList>
#include <QTransform>

#include <algorithm>

namespace {

// The nearest common faces: Liberation Sans matches Arial's metrics and, at
// 11 pixels, comes closest to the classic 8-point dialog face in width;
// Windows has Arial where Liberation Sans is not installed. Vertical hinting
// only, as Linux desktops hint: Windows's default full hinting rounds every
// advance to a whole pixel and drops the memo's narrowing, so lines that fit
// on Linux would wrap there.
QFont designFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

namespace layout = monthview::layout;

// Puts a widget where the layout says, under its design name; a caption
// keeps the size of its text.
template <typename W>
W* place(W* widget, const layout::Place& at)
{
    widget->setObjectName(QLatin1String(at.name));
    if (at.width > 0)
        widget->setGeometry(at.left, at.top, at.width, at.height);
    else
        widget->move(at.left, at.top);
    return widget;
}

controls::Label* label(QWidget* parent, const QString& text, const layout::Place& at)
{
    // The face first: a text shaped in a face without its script is complained of.
    auto* l = place(new controls::Label({}, parent), at);
    l->setFont(i18n::fontForLanguage(designFont(11, true), {text}));
    l->model().setText(text.toStdString());
    return l;
}

template <typename E = controls::Edit>
E* edit(QWidget* parent, models::EditModel& model, bool readOnly, const layout::Place& at)
{
    auto* e = place(new E(model, parent), at);
    e->setReadOnly(readOnly);
    e->setFont(designFont(11, true));
    return e;
}

controls::Bevel* bevel(QWidget* parent, controls::Bevel::Style style, const layout::Place& at)
{
    return place(new controls::Bevel(style, parent), at);
}

// The main window is a plain widget to Qt, a window to assistive technology.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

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

void applyDesignFonts() { QApplication::setFont(designFont(11, false)); }

runtime::DateTime systemClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Years the calendar cannot show stay outside it, as the caption shows them.
    return {{d.year(), static_cast<std::uint16_t>(d.month()), static_cast<std::uint16_t>(d.day())},
            t.hour(),
            t.minute(),
            t.second()};
}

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
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    controls::bindWindowTitle(*this, caption_);

    // Created in the order of the layout, over the models in their design
    // state; their events were bound when the models were made, and nothing
    // raises one while the window is built.
    Calendar1 = place(new controls::MonthGrid(locale_, model_.Calendar1, this), layout::Calendar1);
    Calendar1->setFont(designFont(13, true));
    Bevel1 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel1);
    Bevel2 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel2);
    //: Caption left of the month box, bold 11 px; 36 px wide up to the spinner
    Label1 = label(this, tr("Month"), layout::Label1);
    //: Caption left of the year box, bold 11 px; 27 px wide up to the spinner
    Label2 = label(this, tr("Year"), layout::Label2);
    Monthupdown = place(new controls::UpDown(model_.Monthupdown, this), layout::Monthupdown);
    Yearupdown = place(new controls::UpDown(model_.Yearupdown, this), layout::Yearupdown);
    Monthedit = edit(this, model_.Monthedit, true, layout::Monthedit);
    Yearedit = edit(this, model_.Yearedit, false, layout::Yearedit);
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
    Nowbutton->setFont(i18n::fontForLanguage(designFont(11, true), {Nowbutton->text()}));
    Nowbutton->setCaptionColour(Qt::black);
    //: Heads the box of the New Moon's day; at most 50 px, bold 11 px
    Label3 = label(this, tr("New"), layout::Label3);
    //: Heads the box of the First Quarter's day, abbreviated; at most 50 px, bold 11 px
    Label4 = label(this, tr("First Qtr"), layout::Label4);
    //: Heads the box of the Full Moon's day; at most 50 px, bold 11 px
    Label5 = label(this, tr("Full"), layout::Label5);
    //: Heads the box of the Last Quarter's day, abbreviated; at most 50 px, bold 11 px
    Label6 = label(this, tr("Last Qtr"), layout::Label6);
    Newedit = phaseBox(ephemeris::NewMoon, model_.Newedit, layout::Newedit);
    Firstquarteredit =
        phaseBox(ephemeris::FirstQuarter, model_.Firstquarteredit, layout::Firstquarteredit);
    Fulledit = phaseBox(ephemeris::FullMoon, model_.Fulledit, layout::Fulledit);
    Lastquarteredit =
        phaseBox(ephemeris::LastQuarter, model_.Lastquarteredit, layout::Lastquarteredit);
    Bevel3 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel3);
    // A caption in another language stands centred over its box, where the
    // designed ones stand; an English one keeps its designed place.
    for (auto [caption, english] : {std::pair{Label3, "New"}, std::pair{Label4, "First Qtr"},
                                    std::pair{Label5, "Full"}, std::pair{Label6, "Last Qtr"}})
        if (caption->text() != QLatin1String(english))
            caption->move(layout::Bevel3.left + (layout::Bevel3.width - caption->width()) / 2,
                          caption->y());
    for (int n = 1; n <= 28; ++n) {
        Image[n - 1] = new controls::Picture(storedMoon, n, this);
        Image[n - 1]->setObjectName(QStringLiteral("Image%1").arg(n));
        Image[n - 1]->setGeometry(layout::store[n - 1].left, layout::store[n - 1].top,
                                  layout::storeSize, layout::storeSize);
    }
    Label7 = place(new controls::Label(model_.Label7, this), layout::Label7);
    Label7->setFont(i18n::fontForLanguage(designFont(13, false),
                                          {tr("Moon Phase = %1%  %2.  Julian date = %3")}));
    Label7->setWording([this](const std::string& english) { return readoutText(english); });
    //: Button that opens the About box; 41 x 17 px, bold 11 px
    About = place(new controls::Button(tr("About"), this), layout::About);
    About->setFont(i18n::fontForLanguage(designFont(11, true), {About->text()}));
    Image29 =
        place(new controls::Picture([this](int n) { return picture(n); }, model_.Image29, this),
              layout::Image29);
    Bevel4 = bevel(this, controls::Bevel::Style::Raised, layout::Bevel4);
    //: Check item of the moon picture's context menu: the picture turned as seen from the south
    southernViewAction = new QAction(tr("Southern hemisphere view"), Image29);
    southernViewAction->setCheckable(true);
    Image29->addAction(southernViewAction);
    Image29->setContextMenuPolicy(Qt::ActionsContextMenu);
    setSouthernView(platform::settings().value(platform::keys::southernHemisphere));
    connect(southernViewAction, &QAction::toggled, this, [this](bool southern) {
        setSouthernView(southern);
        platform::settings().setValue(platform::keys::southernHemisphere, southern);
    });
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

    // Tab order: the grid, the month and year boxes, Now, the four phase
    // boxes, About; the spinners take no focus.
    QWidget* const order[] = {Calendar1,        Monthedit, Yearedit,        Nowbutton, Newedit,
                              Firstquarteredit, Fulledit,  Lastquarteredit, About};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
    // The keyboard's way to the spinners: Up and Down in the box each serves.
    Monthupdown->attachKeys(Monthedit);
    Yearupdown->attachKeys(Yearedit);
    describeForAssistiveTechnology();
    // The window keeps its one layout in every language, read from left to
    // right as its numbers and its calendar grid are; the readout is a
    // sentence, set in its language's direction. Dialogs, menus and
    // tooltips, windows of their own, follow the language.
    setLayoutDirection(Qt::LeftToRight);
    Label7->setLayoutDirection(QGuiApplication::layoutDirection());

    Nowbutton->onClick = [this] { model_.view.NowbuttonClick(); };
    About->onClick = [this] { AboutClick(); };
    connect(Timer1, &QTimer::timeout, this,
            [this] { platform::guarded([this] { Timer1Timer(); }); });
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

void TForm1::describeForAssistiveTechnology()
{
    controls::installAccessible<TForm1, FormAccessible>();
    // The title is the clock; the window's own name stays put.
    setAccessibleName(QStringLiteral("Selenarium"));
    setAccessibleDescription(tr("Calendar with the phases of the Moon"));
    const struct {
        QWidget* widget;
        const char* name;
        const char* description;
    } named[] = {
        // Names and descriptions a screen reader speaks; no room to keep to.
        {Calendar1, QT_TR_NOOP("Calendar"), nullptr},
        {Monthedit, QT_TR_NOOP("Month"), QT_TR_NOOP("Up and Down change the month")},
        {Yearedit, QT_TR_NOOP("Year"),
         QT_TR_NOOP("Type a year from 1 to 9999; Up and Down change the year")},
        {Monthupdown, QT_TR_NOOP("Change month"),
         QT_TR_NOOP("Steps to the next or the previous month")},
        {Yearupdown, QT_TR_NOOP("Change year"),
         QT_TR_NOOP("Steps to the next or the previous year")},
        {Nowbutton, QT_TR_NOOP("Now"), QT_TR_NOOP("Show today")},
        {Newedit, QT_TR_NOOP("New Moon"), QT_TR_NOOP("Day of the New Moon in this month, or None")},
        {Firstquarteredit, QT_TR_NOOP("First Quarter"),
         QT_TR_NOOP("Day of the First Quarter in this month, or None")},
        {Fulledit, QT_TR_NOOP("Full Moon"),
         QT_TR_NOOP("Day of the Full Moon in this month, or None")},
        {Lastquarteredit, QT_TR_NOOP("Last Quarter"),
         QT_TR_NOOP("Day of the Last Quarter in this month, or None")},
        {About, QT_TR_NOOP("About"), QT_TR_NOOP("About Selenarium")},
        {Image29, QT_TR_NOOP("Moon"), nullptr},  // described by the view, setSouthernView()
    };
    for (const auto& n : named) {
        n.widget->setAccessibleName(tr(n.name));
        if (n.description)
            n.widget->setAccessibleDescription(tr(n.description));
    }
    // The readout is named by its own text, which changes with the day.
    Label7->setAccessibleDescription(tr("Readout of the selected day"));
    // The captions over the boxes label them.
    Label1->setBuddy(Monthedit);
    Label2->setBuddy(Yearedit);
    Label3->setBuddy(Newedit);
    Label4->setBuddy(Firstquarteredit);
    Label5->setBuddy(Fulledit);
    Label6->setBuddy(Lastquarteredit);
    for (int n = 1; n <= 28; ++n)
        Image[n - 1]->setAccessibleName(tr("Moon picture %1").arg(n));
    // Moving through the days, a screen reader hears each one's readout.
    Calendar1->setSelectionDetail([this] { return Label7->text(); });
    Calendar1->setDayMarks(
        [this](int day) {
            return eclipseDays_.marked(Calendar1->model().Year(), Calendar1->model().Month(), day);
        },
        [this](int day) {
            return eclipseDays_.text(Calendar1->model().Year(), Calendar1->model().Month(), day,
                                     locale_.locale());
        });
}

QString TForm1::readoutText(const std::string& english) const
{
    const monthview::Readout& r = model_.view.lastReadout();
    // The design text, until the first readout.
    if (english != r.line)
        return QString::fromStdString(english);
    // The phase in words; in English exactly the logic's own line.
    static const char* const words[] = {
        nullptr, QT_TRANSLATE_NOOP("Readout", "Waxing"), QT_TRANSLATE_NOOP("Readout", "Waning"),
        QT_TRANSLATE_NOOP("Readout", "Full"), QT_TRANSLATE_NOOP("Readout", "New")};
    static const char* const gibbous[] = {nullptr, QT_TRANSLATE_NOOP("Readout", "Waxing Gibbous"),
                                          QT_TRANSLATE_NOOP("Readout", "Waning Gibbous"), nullptr,
                                          nullptr};
    const auto word = static_cast<std::size_t>(r.naming.word);
    const char* phase =
        word < std::size(words) ? (r.naming.gibbous ? gibbous : words)[word] : nullptr;
    // A name no day is given (none, or a gibbous New) stays as the logic wrote it.
    const QString name =
        phase ? QCoreApplication::translate("Readout", phase) : QString::fromStdString(r.phase);
    //: The readout under the grid, 13 px, from x = 8 to the window's right edge (367 px):
    //: %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...),
    //: %3 the Julian date, seven digits
    return tr("Moon Phase = %1%  %2.  Julian date = %3")
        .arg(QString::number(r.illuminated), name, QString::fromStdString(r.julianDate));
}

QPixmap TForm1::picture(int n) const
{
    if (n < 1 || n > 28)
        return {};
    const QPixmap& stored = Image[n - 1]->pixmap();
    return southern_ ? stored.transformed(QTransform().rotate(180)) : stored;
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

void TForm1::setSouthernView(bool southern)
{
    southern_ = southern;
    southernViewAction->setChecked(southern);
    Image29->setAccessibleDescription(
        southern ? tr("The Moon on the selected day, as seen from the southern hemisphere")
                 : tr("The Moon on the selected day, as seen from the northern hemisphere"));
    Image29->sourceChanged();
}

controls::Edit* TForm1::phaseBox(ephemeris::PhaseKind kind, models::EditModel& model,
                                 const monthview::layout::Place& at)
{
    auto* box = edit<controls::DetailedEdit>(this, model, true, at);
    box->setFont(i18n::fontForLanguage(box->font(), {tr("None")}));
    //: What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px
    box->setWording([](const std::string& text) {
        return text == "None" ? tr("None") : QString::fromStdString(text);
    });
    box->setDetail([this, kind, box] {
        return tips_.text(kind, Calendar1->model().Year(), Calendar1->model().Month(),
                          QString::fromStdString(box->model().Text()), locale_.locale());
    });
    return box;
}

void TForm1::showCentred()
{
    // Where a task bar may name the entry apart from the title, it names the
    // program; the title is the clock.
    platform::setTaskBarName(*this, QStringLiteral("Selenarium"));
    // The clock from the first frame: a task bar that saw the two spaces of
    // the caption at creation would show an empty entry for a second.
    platform::guarded([this] { Timer1Timer(); });
    platform::centreOnScreen(*this);
    show();
    // A desktop activates a window it maps; a bare X server does not, so ask.
    activateWindow();
    Calendar1->setFocus();
}

bool TForm1::event(QEvent* event)
{
    // Only the first activation brings the view to today; later ones (back
    // from the About box or another program) leave it where the user put it.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        platform::guarded([this] { model_.view.FormActivate(); });
    }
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
