#include "forms/remindersdialog.h"

#include "controls/keyboard.h"
#include "forms/words.h"
#include "platform/regional.h"
#include "platform/usertext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace forms {

using reminders::When;

RemindersDialog::RemindersDialog(const reminders::Rule& chosen,
                                 const std::optional<platform::SkyPlace>& place,
                                 const QLocale& formats, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("reminders"));
    //: The title of the dialog that chooses the reminders before the phases
    setWindowTitle(tr("Reminders"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    //: The reminders dialog: a box of choices, the phases and events to be told of
    auto* which = new QGroupBox(tr("Remind me of"), this);
    // The phases in one column, the rarer events beside them: the dialog
    // stays low enough for a small screen in every language.
    auto* whichLayout = new QGridLayout(which);
    for (std::size_t k = 0; k < 4; ++k) {
        phase_[k] = new QCheckBox(phaseName(ephemeris::phaseKinds[k]), which);
        phase_[k]->setChecked(chosen.phases[k]);
        whichLayout->addWidget(phase_[k], int(k), 0);
    }
    // Told whether or not their phase is chosen beside them.
    //: The reminders dialog, under "Remind me of", where the window has no place
    QString eclipsesText = tr("Eclipses");
    if (place)
        //: The reminders dialog, under "Remind me of": %1 the window's place (Berlin)
        eclipsesText = tr("Eclipses seen from %1")
                           .arg(platform::isolated(place->name, platform::Within::Label));
    eclipses_ = new QCheckBox(eclipsesText, which);
    eclipses_->setObjectName(QStringLiteral("eclipses"));
    eclipses_->setChecked(chosen.eclipses);
    //: The reminders dialog, under "Remind me of": Full Moons near the perigee
    supermoons_ = new QCheckBox(tr("Supermoons"), which);
    supermoons_->setChecked(chosen.supermoons);
    //: The reminders dialog, under "Remind me of": the second Full Moon of a calendar month
    blueMoons_ = new QCheckBox(tr("Blue moons"), which);
    blueMoons_->setChecked(chosen.blueMoons);
    int row = 0;
    for (QCheckBox* box : {eclipses_, supermoons_, blueMoons_})
        whichLayout->addWidget(box, row++, 1);
    whichLayout->setRowStretch(4, 1);
    layout->addWidget(which);

    //: The reminders dialog: a box of choices, when a reminder comes
    auto* when = new QGroupBox(tr("When"), this);
    auto* whenLayout = new QVBoxLayout(when);
    //: The reminders dialog, under "When": at the phase's exact instant
    atInstant_ = new QRadioButton(tr("At the instant"), when);
    auto* hoursRow = new QHBoxLayout;
    //: The reminders dialog, under "When": a number of hours follows in a box of its own
    hoursBefore_ = new QRadioButton(tr("Earlier, by"), when);
    hours_ = new QSpinBox(when);
    hours_->setRange(1, 72);
    hours_->setValue(chosen.hoursBefore);
    //: After a number of hours, 1 to 72, in a spin box beside "Earlier, by": one form for
    //: every number (an abbreviation will do); begins with a space where the language puts one
    hours_->setSuffix(tr(" hours"));
    // Named by its button, as the time box beside the next one is.
    hours_->setAccessibleName(hoursBefore_->text());
    hoursRow->addWidget(hoursBefore_);
    hoursRow->addWidget(hours_, 1);
    auto* eveningRow = new QHBoxLayout;
    //: The reminders dialog, under "When": a time of day follows in a box of its own
    auto* eveningBefore = new QRadioButton(tr("The evening before, at"), when);
    evening_ = new QTimeEdit(QTime(chosen.eveningMinute / 60, chosen.eveningMinute % 60), when);
    // A clock's time reads left to right in every script: a time box takes
    // its format right to left where it is set in a right-to-left
    // language, and shows 20:00 as 00:20.
    evening_->setLayoutDirection(Qt::LeftToRight);
    evening_->setLocale(formats);
    evening_->setDisplayFormat(platform::minuteFormat(formats));
    //: The name a screen reader gives the time box of "The evening before, at"
    evening_->setAccessibleName(tr("Evening time"));
    eveningRow->addWidget(eveningBefore);
    eveningRow->addWidget(evening_, 1);
    whenLayout->addWidget(atInstant_);
    whenLayout->addLayout(hoursRow);
    whenLayout->addLayout(eveningRow);
    auto* group = new QButtonGroup(when);
    group->addButton(atInstant_);
    group->addButton(hoursBefore_);
    group->addButton(eveningBefore);
    (chosen.when == When::AtInstant     ? atInstant_
     : chosen.when == When::HoursBefore ? hoursBefore_
                                        : eveningBefore)
        ->setChecked(true);
    layout->addWidget(when);
    // Alt and a letter for each choice, none alike in any language.
    const QList<QAbstractButton*> choices{phase_[0],    phase_[1],    phase_[2],  phase_[3],
                                          eclipses_,    supermoons_,  blueMoons_, atInstant_,
                                          hoursBefore_, eveningBefore};
    QStringList texts;
    for (QAbstractButton* b : choices)
        texts += controls::withoutMnemonic(b->text());
    const QStringList marked = controls::withMnemonics(texts);
    for (qsizetype k = 0; k < choices.size(); ++k)
        choices[k]->setText(marked[k]);
    auto* note = new QLabel(
        //: The reminders dialog's last line
        tr("Reminders come while Selenarium runs: keep it in the panel to have them."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

reminders::Rule RemindersDialog::rule() const
{
    reminders::Rule rule;
    for (std::size_t k = 0; k < 4; ++k)
        rule.phases[k] = phase_[k]->isChecked();
    rule.eclipses = eclipses_->isChecked();
    rule.supermoons = supermoons_->isChecked();
    rule.blueMoons = blueMoons_->isChecked();
    rule.when = atInstant_->isChecked()     ? When::AtInstant
                : hoursBefore_->isChecked() ? When::HoursBefore
                                            : When::EveningBefore;
    rule.hoursBefore = hours_->value();
    rule.eveningMinute = evening_->time().hour() * 60 + evening_->time().minute();
    return rule;
}

}  // namespace forms
