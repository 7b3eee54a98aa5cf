// The main window: the month grid, the spinners and boxes of the month and
// year, the principal-phase boxes, the readout and the moon glyph, with the
// clock in the title bar.
#pragma once

#include "controls/bevel.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/monthgrid.h"
#include "controls/picture.h"
#include "platform/regional.h"
#include "controls/updown.h"
#include "forms/layout.h"
#include "monthview/mainform.h"
#include "forms/moontips.h"
#include "forms/phasetips.h"
#include "forms/placing.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace forms {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<runtime::DateTime()>;

    static constexpr int clientWidth = forms::layout::clientWidth;
    static constexpr int clientHeight = forms::layout::clientHeight;

    // `clock` reads the date and time of day; `beep` is the system's alert.
    TForm1(platform::Locale& locale, Clock clock, std::function<void()> beep,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // Shows the window centred and asks for its first activation.
    void showCentred();
    // Runs the first activation's handler now, if it has not run, so that a
    // view set before the window is first activated stays as set.
    void activateFirst();

    // The About button's action; the window itself knows no About box.
    std::function<void()> onAbout;

    // Picture `n` (1 to 28) of the hidden store, turned when the southern
    // hemisphere's view is chosen.
    QPixmap picture(int n) const;

    // The Moon as seen from the southern hemisphere: turned half a turn. The
    // choice is kept in the settings store; the northern view is the default.
    bool southernView() const { return southern_; }
    void setSouthernView(bool southern);
    QAction* southernViewAction = nullptr;

    // The Moon as the user sees it from skyPlace(): turned so that its lit
    // side stands as in their sky, now for today and at the Moon's transit
    // for other days. Kept in the settings store; offered only where the
    // zone has a place, and exclusive with the southern view.
    bool seenFromPlace() const { return seenFromPlace_; }
    void setSeenFromPlace(bool seen);
    QAction* seenFromPlaceAction = nullptr;
    // The turn of that view for the selected day's picture, degrees clockwise.
    double viewTurn() const;

    // The window's menu, one for the moon picture, a right-click anywhere
    // on the window outside the phase boxes, the month and year boxes'
    // menus and the panel's: the place, the views, the panel, reminders.
    QMenu* windowMenu = nullptr;

    // The phase boxes' tooltips, computed when first asked for.
    const PhaseTips& phaseTips() const { return tips_; }

    // Where the user is taken to be: the place kept from the Location…
    // dialog, else the principal place of the system's time zone, looked up
    // when first needed; nothing where the zone has none.
    const std::optional<SkyPlace>& skyPlace() const;
    // "Days in UT" (the default) or "Days in local time" on the phase boxes:
    // in local time each box shows the local date of its phase's instant.
    bool localDays() const { return localDays_; }
    void setLocalDays(bool local);
    QAction* daysInUTAction = nullptr;
    QAction* daysInLocalTimeAction = nullptr;
    // The place the tips and the view use from now on (nothing: none). The
    // Location… dialog's place is also kept in the settings store.
    void setSkyPlace(std::optional<SkyPlace> place);
    QAction* locationAction = nullptr;
    // "Print the year…": the dialog that saves the year's page.
    QAction* printYearAction = nullptr;
    // "Eclipse map…": first in the window's menu when it opens on a day of
    // the grid that has an eclipse, the map of that eclipse.
    QAction* eclipseMapAction = nullptr;
    // The day's tooltip: its moonrise and moonset at skyPlace(), local time.
    QString dayTip(int day) const;
    // The picture's tooltip: the Moon now as seen from skyPlace().
    QString pictureTip() const;
    // What the picture's tooltip shows and a screen reader is told of it:
    // pictureTip(), then where its menu is.
    QString pictureToolTip() const;

    // The window's state and logic, which the widgets below draw and feed.
    monthview::MainForm& model() { return model_; }
    monthview::MonthView& logic() { return model_.view; }

    void Timer1Timer();
    void AboutClick();

    // The components, in the order they are declared.
    controls::MonthGrid* Calendar1;            // the month grid; selects the day
    controls::Bevel* Bevel1;                   // frame of the month's caption, spinner and box
    controls::Bevel* Bevel2;                   // frame of the year's caption, spinner and box
    controls::Label* Label1;                   // caption "Month"
    controls::Label* Label2;                   // caption "Year"
    controls::UpDown* Monthupdown;             // the month spinner
    controls::UpDown* Yearupdown;              // the year spinner
    controls::Edit* Monthedit;                 // the month's name, read-only
    controls::Edit* Yearedit;                  // the year, typed or stepped
    QTimer* Timer1;                            // the clock in the title bar, once a second
    controls::Button* Nowbutton;               // back to today
    controls::Label* Label3;                   // caption "New"
    controls::Label* Label4;                   // caption "First Qtr"
    controls::Label* Label5;                   // caption "Full"
    controls::Label* Label6;                   // caption "Last Qtr"
    controls::Edit* Newedit;                   // the day of New Moon, or None
    controls::Edit* Firstquarteredit;          // the day of First Quarter, or None
    controls::Edit* Fulledit;                  // the day of Full Moon, or None
    controls::Edit* Lastquarteredit;           // the day of Last Quarter, or None
    controls::Bevel* Bevel3;                   // frame of the four phase boxes
    std::array<controls::Picture*, 28> Image;  // Image1 to Image28: the hidden picture store
    controls::Label* Label7;                   // the readout line of the selected day
    controls::Button* About;                   // opens the About box
    controls::Picture* Image29;                // the moon picture of the selected day
    controls::Bevel* Bevel4;                   // raised frame round the moon picture

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The constructor's parts, in the order it runs them.
    void createControls();
    void fitTranslatedCaptions();
    void buildWindowMenu();
    void buildDaysMenu();
    void watchStore();
    void orderKeyboard();
    void describeForAssistiveTechnology();
    void giveMnemonics();
    void connectHandlers();
    void openLocation();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tells the user, once a run, that a choice is kept for this run only.
    void tellStoreFailed(const QString& text, const QString& reason);
    // The readout line in the user's language, from the parts of the last readout.
    QString readoutText(const std::string& english) const;
    controls::Edit* phaseBox(ephemeris::PhaseKind kind, models::EditModel& model,
                             const forms::layout::Place& at);

    platform::Locale& locale_;
    Clock clock_;
    models::CaptionModel caption_{"  "};
    monthview::MainForm model_;
    bool activated_ = false;
    // The clock stopped while the window was hidden, to run again when shown.
    bool clockResumes_ = false;
    PhaseTips tips_;
    EclipseDays eclipseDays_;
    bool southern_ = false;
    // The phase boxes' days read in local time; the texts the core gave them.
    bool localDays_ = false;
    bool writingLocalDays_ = false;
    std::string utDays_[4];
    models::EditModel& boxModel(ephemeris::PhaseKind kind);
    void showLocalDay(ephemeris::PhaseKind kind);
    bool seenFromPlace_ = false;
    bool toldStoreFailed_ = false;
    struct TurnKey {
        runtime::Date day;
        int minute = -1;  // of the clock, for today's
        int picture = 0;
        friend bool operator==(const TurnKey&, const TurnKey&) = default;
    };
    mutable std::optional<TurnKey> turnKey_;
    mutable double turn_ = 0;
    mutable std::array<QPixmap, 28> turned_;
    mutable double turnedAt_ = -1;
    void describePicture();
    void nameViewFromPlace();
    void refreshTurn();
    mutable std::optional<std::optional<SkyPlace>> skyPlace_;
    int eclipseMapDay_ = 0;  // the day the menu was opened on
};

}  // namespace forms
