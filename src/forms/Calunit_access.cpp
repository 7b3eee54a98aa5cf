// The main window as assistive technology reads it: a window of the controls
// a user sees, each named and described in the user's language.
#include "forms/Calunit.h"

#include "controls/accessibility.h"
#include "platform/language.h"

#include <QAccessibleWidget>

namespace forms {

namespace {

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

}  // namespace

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
            const std::optional<SkyPlace>& place = skyPlace();
            return platform::localDigits(
                eclipseDays_.text(Calendar1->model().Year(), Calendar1->model().Month(), day,
                                  locale_.locale(), place ? &*place : nullptr),
                locale_.locale());
        });
}

}  // namespace forms
