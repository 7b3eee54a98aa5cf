#include "Calunit.h"

#include <QActionGroup>

#include "eclipsemapwindow.h"
#include "location.h"
#include "printyear.h"

#include "calendar/boxes.h"
#include "controls/accessibility.h"
#include "controls/keyboard.h"
#include "eclipsemap/eclipsemap.h"
#include "platform/desktop.h"
#include "platform/errorreport.h"
#include "platform/modal.h"
#include "platform/scriptfont.h"
#include "platform/settings.h"
#include "platform/usertext.h"
#include "selenarium_images.h"
#include "translations.h"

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

namespace {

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

// `font` narrowed as far as `text` needs to fit in `room` pixels, to no less
// than 85 % of its width; as it is where the text fits.
QFont narrowed(QFont font, const QString& text, qreal room)
{
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide <= room)
        return font;
    for (int stretch = static_cast<int>(100 * room / wide);
         stretch >= 85 &&
         (font.setStretch(stretch), QFontMetricsF(font).horizontalAdvance(text)) > room;
         --stretch) {
    }
    return font;
}

// A caption narrowed until the label, sized to its text, is at most `room`
// pixels wide.
void narrowTo(QLabel* caption, int room)
{
    if (caption->width() <= room)
        return;
    const qreal text = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
    caption->setFont(narrowed(caption->font(), caption->text(), room - (caption->width() - text)));
    caption->adjustSize();
}

// A translated caption before a spinner, moved left as far as it needs to
// keep two pixels from the spinner, but no nearer its frame than three, and
// narrowed where that is not room enough.
void clearOfSpinner(QLabel* caption, const layout::Place& spinner, const layout::Place& frame)
{
    const int first = frame.left + 3, last = spinner.left - 2;
    narrowTo(caption, last - first);
    const int room = last - caption->width();
    if (caption->x() > room)
        caption->move(std::max(room, first), caption->y());
}

// A translated caption between what stands above it (to `above`) and a box
// below it (from `below`), moved until its letters clear the one above by a
// pixel, or else the box by one, as far as they still clear the other;
// judged on the screen's own pixels, where a face's letters may stand a
// little higher or lower than at the design size.
void clearBetween(QLabel* caption, int above, int below)
{
    const qreal scale = caption->devicePixelRatioF();
    QFont font = caption->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(caption->text());
    const qreal baseline = caption->y() * scale + std::round(metrics.ascent());
    const qreal top = (baseline + ink.top()) / scale, bottom = (baseline + ink.bottom()) / scale;
    if (const auto down = static_cast<int>(std::ceil(above + 1 - top)); down > 0)
        caption->move(caption->x(),
                      caption->y() + std::min(down, std::max(0, int(std::floor(below - bottom)))));
    else if (const auto up = static_cast<int>(std::ceil(bottom - (below - 1))); up > 0)
        caption->move(caption->x(),
                      caption->y() - std::min(up, std::max(0, int(std::floor(top - above - 1)))));
}

// The main window is a plain widget to Qt, a window to assistive technology,
// whose children are the controls a user sees: neither the frames drawn
// round them nor the picture store below the window's edge.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override { return shown().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shown() const
    {
        QList<QAccessibleInterface*> out;
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            QAccessibleInterface* c = QAccessibleWidget::child(k);
            if (c && !qobject_cast<controls::Bevel*>(c->object()) &&
                !(qobject_cast<controls::Picture*>(c->object()) && c->state().invisible))
                out += c;
        }
        return out;
    }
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
    // The regional formats are the window's, the About box's among them.
    setLocale(locale_.locale());
    connect(&locale_, &platform::Locale::changed, this, [this] { setLocale(locale_.locale()); });
    // Every number the window writes in the digits its formats write.
    const auto digits = [this](const QString& text) {
        return i18n::localDigits(text, locale_.locale());
    };
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    controls::bindWindowTitle(*this, caption_);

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
        [](const QString& shown) { return i18n::asciiDigits(shown).toStdString(); });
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
    // The boxes' days in UT or in local time, from their context menu.
    auto* days = new QActionGroup(this);
    //: Check item of the phase boxes' context menu: each box shows its phase's day in UT
    daysInUTAction = new QAction(tr("Days in UT"), days);
    //: Check item of the phase boxes' context menu: each box shows its phase's day in the
    //: user's time zone
    daysInLocalTimeAction = new QAction(tr("Days in local time"), days);
    for (QAction* a : {daysInUTAction, daysInLocalTimeAction})
        a->setCheckable(true);
    daysInUTAction->setChecked(true);
    for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds) {
        models::EditModel& box = boxModel(kind);
        utDays_[kind - ephemeris::NewMoon] = box.Text();
        box.onChange = [this, kind, &box] {
            if (writingLocalDays_)
                return;
            utDays_[kind - ephemeris::NewMoon] = box.Text();
            if (localDays_)
                showLocalDay(kind);
        };
    }
    auto* daysMenu = new QMenu(this);
    daysMenu->setObjectName(QStringLiteral("daysMenu"));
    // Read the language's way, though the window is laid out left to right.
    daysMenu->setLayoutDirection(QGuiApplication::layoutDirection());
    daysMenu->addActions({daysInUTAction, daysInLocalTimeAction});
    controls::giveMenuMnemonics(daysMenu);
    for (controls::Edit* box : {Newedit, Firstquarteredit, Fulledit, Lastquarteredit}) {
        box->addAction(daysInUTAction);
        box->addAction(daysInLocalTimeAction);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, daysMenu,
                [box, daysMenu](const QPoint& at) { daysMenu->exec(box->mapToGlobal(at)); });
    }
    setLocalDays(platform::settings().value(platform::keys::phaseDaysLocal));
    connect(days, &QActionGroup::triggered, this, [this](QAction* chosen) {
        const bool local = chosen == daysInLocalTimeAction;
        setLocalDays(local);
        platform::settings().setValue(platform::keys::phaseDaysLocal, local);
    });
    Bevel3 = bevel(this, controls::Bevel::Style::Lowered, layout::Bevel3);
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
    Label7->setFont(i18n::fontForLanguage(designFont(13, false),
                                          {tr("Moon Phase = %1%  %2.  Julian date = %3")}));
    Label7->setWording([this](const std::string& english) { return readoutText(english); });
    //: Button that opens the About box; 41 x 17 px, bold 11 px
    About = place(new controls::Button(tr("About"), this), layout::About);
    About->setFont(i18n::fontForLanguage(designFont(11, true), {About->text()}));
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
    Image29 =
        place(new controls::Picture([this](int n) { return picture(n); }, model_.Image29, this),
              layout::Image29);
    Bevel4 = bevel(this, controls::Bevel::Style::Raised, layout::Bevel4);
    // The window's menu: the picture, like the window's other controls
    // without a menu of their own, leaves a right-click to the window.
    windowMenu = new QMenu(this);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    windowMenu->setLayoutDirection(QGuiApplication::layoutDirection());
    controls::reachDisabledEntries(windowMenu);
    controls::giveMenuMnemonics(windowMenu);
    //: Check item of the moon picture's context menu: the picture turned as seen from the south
    southernViewAction = new QAction(tr("Southern hemisphere view"), this);
    southernViewAction->setCheckable(true);
    windowMenu->addAction(southernViewAction);
    Image29->installEventFilter(this);
    Image29->setFocusPolicy(Qt::TabFocus);
    // Told what the tooltip shows; without a place, which view it is.
    Image29->setDetail([this] {
        return pictureTip().isEmpty() ? Image29->accessibleDescription() + u'\n' + pictureToolTip()
                                      : pictureToolTip();
    });
    setSouthernView(platform::settings().value(platform::keys::southernHemisphere));
    connect(southernViewAction, &QAction::toggled, this, [this](bool southern) {
        setSouthernView(southern);
        platform::settings().setValue(platform::keys::southernHemisphere, southern);
    });
    // The view from the place, offered where there is one.
    seenFromPlaceAction = new QAction(this);
    seenFromPlaceAction->setCheckable(true);
    windowMenu->addAction(seenFromPlaceAction);
    nameViewFromPlace();
    if (skyPlace())
        setSeenFromPlace(platform::settings().value(platform::keys::seenFromPlace));
    connect(seenFromPlaceAction, &QAction::toggled, this, [this](bool seen) {
        setSeenFromPlace(seen);
        platform::settings().setValue(platform::keys::seenFromPlace, seen);
        if (seen && southern_) {
            setSouthernView(false);
            platform::settings().setValue(platform::keys::southernHemisphere, false);
        }
    });
    connect(southernViewAction, &QAction::toggled, this, [this](bool southern) {
        if (southern && seenFromPlace_) {
            setSeenFromPlace(false);
            platform::settings().setValue(platform::keys::seenFromPlace, false);
        }
    });
    //: Item of the moon picture's context menu that opens the dialog of the user's place
    locationAction = new QAction(tr("Location\u2026"), this);
    windowMenu->addAction(locationAction);
    connect(locationAction, &QAction::triggered, this, [this] {
        LocationDialog dialog(skyPlace(), defaultSkyPlace(), this);
        if (platform::execModal(dialog) != QDialog::Accepted)
            return;
        platform::Settings& store = platform::settings();
        if (dialog.isZonePlace()) {
            store.setPlace(std::nullopt);
            setSkyPlace(defaultSkyPlace());
            return;
        }
        store.setPlace(platform::StoredPlace{dialog.place()->name, dialog.latitudeDegrees(),
                                             dialog.longitudeDegrees()});
        setSkyPlace(dialog.place());
    });
    //: Item of the window's menu that opens the dialog saving the year's page of the Moon
    printYearAction = new QAction(tr("Print the year\u2026"), this);
    windowMenu->addAction(printYearAction);
    connect(printYearAction, &QAction::triggered, this, [this] { openPrintYear(*this); });
    //: Item of a day's context menu, on a day with an eclipse: opens the map of the eclipse
    eclipseMapAction = new QAction(tr("Eclipse map\u2026"), this);
    connect(eclipseMapAction, &QAction::triggered, this, [this] {
        if (const std::optional<ephemeris::Eclipse> e = eclipsemap::eclipseOn(
                Calendar1->model().Year(), Calendar1->model().Month(), eclipseMapDay_)) {
            EclipseMapDialog dialog(*e, locale_.locale(), tipPlace(), this);
            platform::execModal(dialog);
        }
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
    describeForAssistiveTechnology();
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
    Calendar1->setDayTip([this](int day) { return dayTip(day); });
    Calendar1->setDayMarks(
        [this](int day) {
            return eclipseDays_.marked(Calendar1->model().Year(), Calendar1->model().Month(), day);
        },
        [this](int day) {
            const std::optional<TipPlace> place = tipPlace();
            return i18n::localDigits(eclipseDays_.text(Calendar1->model().Year(),
                                                       Calendar1->model().Month(), day,
                                                       locale_.locale(), place ? &*place : nullptr),
                                     locale_.locale());
        });
}

void TForm1::setSkyPlace(std::optional<SkyPlace> place)
{
    skyPlace_ = std::move(place);
    turnKey_.reset();
    nameViewFromPlace();
    if (!*skyPlace_ && seenFromPlace_)
        setSeenFromPlace(false);
    describePicture();
    Image29->sourceChanged();
}

void TForm1::nameViewFromPlace()
{
    const auto& place = skyPlace();
    //: Check item of the moon picture's context menu: the picture turned as the Moon stands
    //: in the sky of the place %1 (Berlin)
    seenFromPlaceAction->setText(
        place ? tr("As seen from %1").arg(platform::isolated(place->name, platform::Within::Label))
              : QString());
    seenFromPlaceAction->setVisible(place.has_value());
}

const std::optional<SkyPlace>& TForm1::skyPlace() const
{
    if (!skyPlace_)
        skyPlace_ = chosenSkyPlace();
    return *skyPlace_;
}

models::EditModel& TForm1::boxModel(ephemeris::PhaseKind kind)
{
    switch (kind) {
    case ephemeris::NewMoon:
        return model_.Newedit;
    case ephemeris::FirstQuarter:
        return model_.Firstquarteredit;
    case ephemeris::FullMoon:
        return model_.Fulledit;
    default:
        return model_.Lastquarteredit;
    }
}

void TForm1::showLocalDay(ephemeris::PhaseKind kind)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto offset = [&zone](std::int64_t utMinute) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(
            (utMinute - constants::unixEpochDay * constants::minutesPerDay) * 60000,
            QTimeZone::utc());
        // Whole minutes east, rounded down as a clock reads the seconds of a
        // zone's local mean time.
        const int seconds = zone.offsetFromUtc(at);
        return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    };
    const int day =
        calendar::localBoxDay(kind, Calendar1->model().Year(), Calendar1->model().Month(), offset);
    writingLocalDays_ = true;
    boxModel(kind).setText(day == 0 ? "None" : std::to_string(day));
    writingLocalDays_ = false;
}

void TForm1::setLocalDays(bool local)
{
    localDays_ = local;
    (local ? daysInLocalTimeAction : daysInUTAction)->setChecked(true);
    for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds) {
        if (local) {
            showLocalDay(kind);
        } else {
            writingLocalDays_ = true;
            boxModel(kind).setText(utDays_[kind - ephemeris::NewMoon]);
            writingLocalDays_ = false;
        }
    }
}

std::optional<TipPlace> TForm1::tipPlace() const
{
    if (const auto& place = skyPlace())
        return TipPlace{place->place, place->name};
    return std::nullopt;
}

QString TForm1::pictureTip() const
{
    const auto& place = skyPlace();
    if (!place)
        return {};
    const runtime::DateTime now = clock_();
    const QDateTime local(QDate(now.date.year, now.date.month, now.date.day),
                          QTime(now.hour, now.minute, now.second), QTimeZone::systemTimeZone());
    const long double jdUT =
        static_cast<long double>(local.toMSecsSinceEpoch()) / 86400000.0L + 2440587.5L;
    return i18n::localDigits(
        moonNowText(jdUT, *place, locale_.locale(), QTimeZone::systemTimeZone()), locale_.locale());
}

QString TForm1::pictureToolTip() const
{
    //: The moon picture's tooltip ends with this line, under the Moon now where there is a place
    const QString menu = tr("Right-click or Shift+F10: the place, the views, the panel and "
                            "reminders");
    const QString now = pictureTip();
    return now.isEmpty() ? menu : now + u'\n' + menu;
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

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image29 && event->type() == QEvent::ToolTip) {
        const QString text = pictureToolTip();
        if (text.isEmpty())
            QToolTip::hideText();
        else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               platform::plainTip(text), Image29);
            // Qt wraps a tip of two lines wider than the screen at half of a
            // width it guesses, which on a narrow screen can still be too wide.
            for (QWidget* tip : QApplication::topLevelWidgets()) {
                auto* label = qobject_cast<QLabel*>(tip);
                if (!label || label->objectName() != QLatin1String("qtooltip_label") ||
                    !label->isVisible())
                    continue;
                const QRect screen = label->screen()->geometry();
                if (label->width() > screen.width()) {
                    label->resize(screen.width(), label->heightForWidth(screen.width()));
                    label->move(screen.left(),
                                std::min(label->y(), screen.bottom() - label->height() + 1));
                }
            }
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm1::dayTip(int day) const
{
    const auto& place = skyPlace();
    if (!place)
        return {};
    return i18n::localDigits(dayMoonText(day, Calendar1->model().Month(), Calendar1->model().Year(),
                                         *place, locale_.locale(), QTimeZone::systemTimeZone()),
                             locale_.locale());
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
    return i18n::localDigits(
        tr("Moon Phase = %1%  %2.  Julian date = %3")
            .arg(QString::number(r.illuminated), name, QString::fromStdString(r.julianDate)),
        locale_.locale());
}

QPixmap TForm1::picture(int n) const
{
    if (n < 1 || n > 28)
        return {};
    const QPixmap& stored = Image[n - 1]->pixmap();
    if (seenFromPlace_ && !southern_) {
        const double turn = viewTurn();
        if (turn != turnedAt_) {
            turned_ = {};
            turnedAt_ = turn;
        }
        QPixmap& out = turned_[static_cast<std::size_t>(n - 1)];
        if (out.isNull()) {
            // Only the disc and the sky just around it turn; the picture's
            // corners and frame stay where they are.
            out = stored.copy();
            QPainter painter(&out);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF size = stored.deviceIndependentSize();
            const qreal radius = std::min(size.width(), size.height()) / 2 - 2;
            QPainterPath disc;
            disc.addEllipse(QPointF(size.width() / 2, size.height() / 2), radius, radius);
            painter.setClipPath(disc);
            painter.translate(size.width() / 2, size.height() / 2);
            painter.rotate(turn);
            painter.translate(-size.width() / 2, -size.height() / 2);
            painter.drawPixmap(0, 0, stored);
        }
        return out;
    }
    return southern_ ? stored.transformed(QTransform().rotate(180)) : stored;
}

double TForm1::viewTurn() const
{
    const auto& place = skyPlace();
    if (!place)
        return 0;
    const runtime::DateTime now = clock_();
    const runtime::Date selected = Calendar1->model().date();
    const bool today = now.date == selected;
    const int shown = model_.Image29.picture();
    const TurnKey key{selected, today ? now.hour * 60 + now.minute : -1, shown};
    if (turnKey_ == key)
        return turn_;
    long double jdUT;
    if (today) {
        const QDateTime local(QDate(now.date.year, now.date.month, now.date.day),
                              QTime(now.hour, now.minute), QTimeZone::systemTimeZone());
        jdUT = static_cast<long double>(local.toMSecsSinceEpoch()) / 86400000.0L + 2440587.5L;
    } else {
        jdUT = dayViewInstant(selected.day, selected.month, selected.year, *place,
                              QTimeZone::systemTimeZone());
    }
    turnKey_ = key;
    // To the whole degree: a turn that changes by less leaves the picture as it is.
    turn_ = std::round(seenFromPlaceTurn(jdUT, *place, shown));
    return turn_;
}

void TForm1::refreshTurn()
{
    if (seenFromPlace_ && !southern_ && viewTurn() != turnedAt_)
        Image29->sourceChanged();
}

void TForm1::setSeenFromPlace(bool seen)
{
    seenFromPlace_ = seen;
    if (seenFromPlaceAction)
        seenFromPlaceAction->setChecked(seen);
    describePicture();
    Image29->sourceChanged();
}

void TForm1::describePicture()
{
    if (seenFromPlace_ && !southern_ && skyPlace()) {
        //: %1 is the place's name
        Image29->setAccessibleDescription(tr("The Moon on the selected day, as seen from %1")
                                              .arg(platform::isolated(skyPlace()->name)));
        return;
    }
    Image29->setAccessibleDescription(
        southern_ ? tr("The Moon on the selected day, as seen from the southern hemisphere")
                  : tr("The Moon on the selected day, as seen from the northern hemisphere"));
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
    describePicture();
    Image29->sourceChanged();
}

controls::Edit* TForm1::phaseBox(ephemeris::PhaseKind kind, models::EditModel& model,
                                 const monthview::layout::Place& at)
{
    auto* box = edit<controls::DetailedEdit>(this, model, true, at);
    box->setFont(
        narrowed(i18n::fontForLanguage(box->font(), {tr("None")}), tr("None"), at.width - 6));
    // The word of a language written from right to left starts where the
    // day numbers do, as the window's layout reads.
    box->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    //: What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px
    box->setWording(
        [this](const std::string& text) {
            return i18n::localDigits(text == "None" ? tr("None") : QString::fromStdString(text),
                                     locale_.locale());
        },
        // A day selected in the user's digits is the day's selection still.
        [](const QString& shown) { return i18n::asciiDigits(shown).toStdString(); });
    box->setDetail([this, kind, box] {
        const std::optional<TipPlace> place = tipPlace();
        return i18n::localDigits(
            tips_.text(kind, Calendar1->model().Year(), Calendar1->model().Month(),
                       QString::fromStdString(box->model().Text()), locale_.locale(),
                       place ? &*place : nullptr, localDays_),
            locale_.locale());
    });
    return box;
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
