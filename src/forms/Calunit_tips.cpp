// The main window's tips and readout in the user's language: a day's rises
// and sets, the Moon now under the picture, the readout line of the day.
#include "forms/Calunit.h"

#include "forms/words.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/usertext.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTimeZone>
#include <QToolTip>

#include <algorithm>

namespace forms {

QString TForm1::pictureTip() const
{
    const auto& place = skyPlace();
    if (!place)
        return {};
    const runtime::DateTime now = clock_();
    const QDateTime local(QDate(now.date.year, now.date.month, now.date.day),
                          QTime(now.hour, now.minute, now.second), QTimeZone::systemTimeZone());
    return platform::localDigits(moonNowText(platform::julianDateOf(local), *place,
                                             locale_.locale(), QTimeZone::systemTimeZone()),
                                 locale_.locale());
}

QString TForm1::pictureToolTip() const
{
    //: The moon picture's tooltip ends with this line, under the Moon now where there is a place
    const QString menu = tr("Right-click or Shift+F10: the place, the views, the panel and "
                            "reminders");
    const QString now = pictureTip();
    return now.isEmpty() ? menu : now + u'\n' + menu;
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
    return platform::localDigits(dayMoonText(day, Calendar1->model().Month(),
                                             Calendar1->model().Year(), *place, locale_.locale(),
                                             QTimeZone::systemTimeZone()),
                                 locale_.locale());
}

QString TForm1::readoutText(const std::string& english) const
{
    const calendar::Readout& r = model_.view.lastReadout();
    // The design text, until the first readout.
    if (english != r.line)
        return QString::fromStdString(english);
    const QString name = readoutPhase(r.naming);
    //: The readout under the grid, 13 px, from x = 8 to the window's right edge (367 px):
    //: %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...),
    //: %3 the Julian date, seven digits
    return platform::localDigits(
        tr("Moon Phase = %1%  %2.  Julian date = %3")
            .arg(QString::number(r.illuminated), name, QString::fromStdString(r.julianDate)),
        locale_.locale());
}

}  // namespace forms
