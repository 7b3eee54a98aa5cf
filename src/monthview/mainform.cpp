#include "monthview/mainform.h"

#include <utility>

namespace monthview {

// Copied, not moved: the clock is read before the copy is made.
MainForm::MainForm(const Services& services) : MainForm(services.now().date, services) {}

MainForm::MainForm(runtime::Date start, Services services)
    : Calendar1(start), view(models(), std::move(services))
{
    // Bound once, to models this object owns, so nothing outlives them.
    Calendar1.onChange = [this] { view.Calendar1Change(); };
    Monthupdown.onClick = [this](int) { view.MonthupdownClick(); };
    Yearupdown.onClick = [this](int) { view.YearupdownClick(); };
    Yearedit.onChange = [this] { view.YeareditChange(); };
}

Models MainForm::models()
{
    return {Calendar1,        Monthupdown, Yearupdown,      Monthedit, Yearedit, Newedit,
            Firstquarteredit, Fulledit,    Lastquarteredit, Label7,    Image29};
}

}  // namespace monthview
