// A whole session of the real program for valgrind: start-up as main.cpp
// does it (on a fixed clock), then Qt's test events on the real widgets from
// inside the event loop: the first activation, spinner clicks, days clicked,
// years typed and pasted, Now, the end of the calendar, the About box opened
// and closed; then the main window is closed and the program ends as it
// always does. Exits non-zero if any step went wrong.
#include "forms/forms.h"
#include "shell/startup.h"
#include "support/main_form_active.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

using namespace forms;
using namespace shell;

int failures = 0;

void expect(bool ok, const char* what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "session: %s\n", what);
    }
}

class Session {
public:
    Session(TForm1& form, TAboutBox& about, platform::Locale& locale, runtime::DateTime& clock,
            const long& beeps)
        : form_(form), about_(about), locale_(locale), clock_(clock), beeps_(beeps)
    {}

    void run()
    {
        activate();
        spinners();
        days();
        typing();
        now();
        endOfCalendar();
        aboutBox();
        inStep("at the end");
        form_.close();  // the last window: the application quits
    }

private:
    void activate()
    {
        expect(testsupport::showMainFormActive(form_), "the main window is active");
        expect(year() == "2024" && month() == "December", "the first activation shows today");
    }

    void click(controls::UpDown* spinner, bool up, int times)
    {
        for (int k = 0; k < times; ++k)
            QTest::mouseClick(spinner, Qt::LeftButton, {},
                              (up ? spinner->upRect() : spinner->downRect()).center());
    }

    void spinners()
    {
        click(form_.Monthupdown, true, 3);  // over the year's end
        expect(year() == "2025" && month() == "March", "month spinner up");
        click(form_.Monthupdown, false, 5);
        expect(year() == "2024" && month() == "October", "month spinner down");
        click(form_.Yearupdown, true, 2);
        click(form_.Yearupdown, false, 3);
        expect(year() == "2023", "year spinner");
        inStep("after the spinners");
    }

    void days()
    {
        for (int day : {1, 31, 17})
            QTest::mouseClick(form_.Calendar1, Qt::LeftButton, {},
                              form_.Calendar1->dayRect(day).center());
        QTest::keyClick(form_.Calendar1, Qt::Key_Left);
        expect(form_.Calendar1->model().Day() == 16, "days clicked");
    }

    void type(const QString& text)
    {
        form_.Yearedit->setFocus();
        form_.Yearedit->selectAll();
        QTest::keyClicks(form_.Yearedit, text);
    }

    void typing()
    {
        type(QStringLiteral("1999"));
        expect(form_.Calendar1->model().Year() == 1999, "a typed year");
        const long before = beeps_;
        type(QStringLiteral("12a3"));
        expect(year() == "123" && beeps_ == before + 1, "a rejected character");
        type(QStringLiteral("0"));
        expect(form_.Calendar1->model().Year() == 1, "a year below 1");
        for (int k = 0; k < 2; ++k)
            QTest::keyClick(form_.Yearedit, Qt::Key_Backspace);
        expect(year() == "1", "the text deleted");
        type(QStringLiteral("x7E8 $-+ junk ~!@# 99999999999"));  // keyClicks takes ASCII only
        inStep("after typed junk");
        QApplication::clipboard()->setText(QStringLiteral("$FFFF\t-- 2024 \u00e9\u00e9\u00e9 0x"));
        form_.Yearedit->selectAll();
        QTest::keyClick(form_.Yearedit, Qt::Key_V, Qt::ControlModifier);
        expect(year() == "9999", "pasted junk");
        type(QStringLiteral("10000"));
        expect(year() == "9999", "above the range");
        inStep("after pasted junk");
    }

    void now()
    {
        clock_ = {{1999, 3, 10}, 9, 30, 0};
        QTest::mouseClick(form_.Nowbutton, Qt::LeftButton);
        expect(form_.Calendar1->model().date() == (runtime::Date{1999, 3, 10}), "Now");
        inStep("after Now");
    }

    // A step up from December 9999 changes nothing; down and up again work.
    void endOfCalendar()
    {
        type(QStringLiteral("9999"));
        click(form_.Monthupdown, true, 9);
        expect(month() == "December", "December 9999");
        click(form_.Monthupdown, true, 1);
        expect(month() == "December" && year() == "9999", "the view stays on December 9999");
        click(form_.Monthupdown, false, 1);
        click(form_.Monthupdown, true, 1);
        expect(month() == "December", "back to December 9999");
        inStep("at the end of the calendar");
    }

    void aboutBox()
    {
        int frames = 0;
        closeWhenModal([&](QWidget*) {
            const int first = about_.moonstep();
            QTest::qWait(400);  // a few frames of the animation
            frames = about_.moonstep() != first;
            QTest::mouseClick(about_.OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(form_.About, Qt::LeftButton);
        expect(frames > 0, "the About box animates");
        expect(!about_.isVisible() && !about_.Timer1->isActive(), "the About box closed");
    }

    // Runs `action` on the modal window as soon as one is up.
    template <typename F>
    void closeWhenModal(F action)
    {
        QTimer::singleShot(50, &form_, [this, action] {
            if (QWidget* modal = QApplication::activeModalWidget())
                action(modal);
            else
                closeWhenModal(action);
        });
    }

    void inStep(const char* when)
    {
        const runtime::Date d = form_.Calendar1->model().date();
        std::int32_t typed = 0;
        const bool number = runtime::tryStrToInt(year(), typed);
        expect(number && std::max<std::int32_t>(typed, 1) == d.year &&
                   form_.Yearupdown->model().Position() == d.year &&
                   form_.Monthupdown->model().Position() == d.month &&
                   month() == locale_.monthName(d.month).toStdString(),
               when);
    }

    std::string year() const { return form_.Yearedit->model().Text(); }
    std::string month() const { return form_.Monthedit->model().Text(); }

    TForm1& form_;
    TAboutBox& about_;
    platform::Locale& locale_;
    runtime::DateTime& clock_;
    const long& beeps_;
};

}  // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    platform::Locale locale;
    locale.setLocale(QLocale(QStringLiteral("en_GB")));
    runtime::DateTime clock{{2024, 12, 15}, 14, 3, 27};
    long beeps = 0;
    Forms forms(
        locale, [&clock] { return clock; }, [&beeps] { ++beeps; });

    Session session(forms.Form1, forms.AboutBox(), locale, clock, beeps);
    QTimer::singleShot(0, &forms.Form1, [&session] { session.run(); });
    const int status = app.exec();
    std::fprintf(stderr, "session: %s, %ld beeps\n", failures ? "FAILED" : "complete", beeps);
    return failures ? 1 : status;
}
