// The soak driver: the real main window and About box, built as start-up
// builds them, and each kind of event a user gives them, as one call that
// gives a known number of events. The soak test and the memory figures of
// the benchmark run drive the windows with it.
#pragma once

#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace soaksupport {

using testsupport::at;

inline long heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
}

inline long residentSize()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

inline double megabytes(long bytes) { return static_cast<double>(bytes) / (1 << 20); }

struct Kind {
    const char* name;
    int events;  // in one call of `run`
    std::function<void()> run;
};

class Soak : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        make(at(2024, 6, 15, 0, 0, 0));
        activate();
    }

    void settle() { QApplication::processEvents(); }

    void click(QWidget* w, QPoint p)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        settle();
    }
    void click(QWidget* w) { click(w, w->rect().center()); }

    // The pointer onto the control and off it again, onto the bare window.
    void hover(QWidget* w)
    {
        QTest::mouseMove(w, w->rect().center());
        settle();
        QTest::mouseMove(form, QPoint(160, 220));
        settle();
    }

    // The next second of the clock, shown in the title bar.
    void tick()
    {
        if (++clock.second == 60) {
            clock.second = 0;
            if (++clock.minute == 60) {
                clock.minute = 0;
                if (++clock.hour == 24) {
                    clock.hour = 0;
                    clock.date.day = static_cast<std::uint16_t>(clock.date.day % 28 + 1);
                }
            }
        }
        form->Timer1Timer();
    }

    static constexpr int ticksPerRound = 300;

    std::vector<Kind> kinds()
    {
        return {
            {"Now clicked", 2,
             [this] {
                 for (const runtime::Date d :
                      {runtime::Date{1999, 3, 10}, runtime::Date{2024, 6, 15}}) {
                     clock.date = d;
                     click(form->Nowbutton);
                 }
             }},
            {"About opened and closed", 2,
             [this] {
                 click(form->About);
                 click(about->OKButton);
             }},
            {"pointer on and off a control", 8,
             [this] {
                 for (QWidget* w :
                      {static_cast<QWidget*>(form->Nowbutton), static_cast<QWidget*>(form->About),
                       static_cast<QWidget*>(form->Monthupdown),
                       static_cast<QWidget*>(form->Yearupdown),
                       static_cast<QWidget*>(form->Calendar1),
                       static_cast<QWidget*>(form->Monthedit),
                       static_cast<QWidget*>(form->Yearedit),
                       static_cast<QWidget*>(form->Fulledit)})
                     hover(w);
             }},
            {"spinner arrow clicked", 4,
             [this] {
                 for (controls::UpDown* spinner : {form->Monthupdown, form->Yearupdown}) {
                     click(spinner, spinner->upRect().center());
                     click(spinner, spinner->downRect().center());
                 }
             }},
            {"day clicked", 2,
             [this] {
                 for (int day : {10, 20})
                     click(form->Calendar1, form->Calendar1->dayRect(day).center());
             }},
            {"box clicked, year typed", 4,
             [this] {
                 click(form->Monthedit);
                 click(form->Newedit);
                 click(form->Yearedit);
                 form->Yearedit->selectAll();
                 QTest::keyClicks(form->Yearedit, QStringLiteral("2024"));
                 settle();
             }},
            {"clock tick", ticksPerRound,
             [this] {
                 for (int k = 0; k < ticksPerRound; ++k)
                     tick();
                 settle();
             }},
        };
    }
};

}  // namespace soaksupport
