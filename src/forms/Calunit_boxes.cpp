// The main window's phase boxes: each a read-only box over its model, its
// tip the phase's instants, and its days read in UT or in local time from
// the boxes' menu.
#include "forms/Calunit.h"

#include "calendar/boxes.h"
#include "controls/keyboard.h"
#include "forms/placing.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QTimeZone>

namespace forms {

void TForm1::buildDaysMenu()
{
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
}

controls::Edit* TForm1::phaseBox(ephemeris::PhaseKind kind, models::EditModel& model,
                                 const forms::layout::Place& at)
{
    auto* box = edit<controls::DetailedEdit>(this, model, true, at);
    box->setFont(
        narrowed(platform::fontForLanguage(box->font(), {tr("None")}), tr("None"), at.width - 6));
    // The word of a language written from right to left starts where the
    // day numbers do, as the window's layout reads.
    box->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    //: What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px
    box->setWording(
        [this](const std::string& text) {
            return platform::localDigits(text == "None" ? tr("None") : QString::fromStdString(text),
                                         locale_.locale());
        },
        // A day selected in the user's digits is the day's selection still.
        [](const QString& shown) { return platform::asciiDigits(shown).toStdString(); });
    box->setDetail([this, kind, box] {
        const std::optional<SkyPlace>& place = skyPlace();
        return platform::localDigits(
            tips_.text(kind, Calendar1->model().Year(), Calendar1->model().Month(),
                       QString::fromStdString(box->model().Text()), locale_.locale(),
                       place ? &*place : nullptr, localDays_),
            locale_.locale());
    });
    return box;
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
        // Whole minutes east, rounded down as a clock reads the seconds of a
        // zone's local mean time.
        return static_cast<int>(
            runtime::floorDiv(zone.offsetFromUtc(platform::dateTimeOfMinute(utMinute)), 60));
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

}  // namespace forms
