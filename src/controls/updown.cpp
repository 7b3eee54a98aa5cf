#include "controls/updown.h"

#include "controls/errorreport.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>

namespace controls {

UpDown::UpDown(std::int16_t min, std::int16_t max, std::int16_t position, QWidget* parent)
    : QWidget(parent), model_(min, max, position)
{
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QRect UpDown::upRect() const { return QRect(0, 0, width(), height() / 2); }

QRect UpDown::downRect() const
{
    const int top = height() / 2;
    return QRect(0, top, width(), height() - top);
}

int UpDown::arrowAt(QPoint position) const
{
    if (upRect().contains(position))
        return 1;
    if (downRect().contains(position))
        return -1;
    return 0;
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto drawArrow = [&](const QRect& r, int direction) {
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.state |= QStyle::State_Raised;
        if (pressed_ == direction && over_) {
            opt.state |= QStyle::State_Sunken;
            opt.state &= ~QStyle::State_Raised;
        }
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
        opt.rect = r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(direction > 0 ? QStyle::PE_IndicatorArrowUp
                                             : QStyle::PE_IndicatorArrowDown,
                               &opt, &p, this);
    };
    drawArrow(upRect(), 1);
    drawArrow(downRect(), -1);
}

void UpDown::stepOnce(int nextDelay)
{
    // No tick may arrive while the step runs: an error box (or any nested
    // event loop) would otherwise start the next step inside this one.
    repeat_.stop();
    if (!guarded([this] { model_.step(pressed_); })) {
        // The box swallowed the release; a failed step ends the press.
        release();
        return;
    }
    if (pressed_ != 0)
        repeat_.start(nextDelay, this);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressed_ != 0) {
        event->ignore();
        return;
    }
    const int arrow = arrowAt(event->position().toPoint());
    if (arrow == 0)
        return;
    pressed_ = arrow;
    over_ = true;
    update();
    stepOnce(repeatDelay_);
}

void UpDown::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_ == 0)
        return;
    const bool over = arrowAt(event->position().toPoint()) == pressed_;
    if (over != over_) {
        over_ = over;
        update();
    }
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

void UpDown::release()
{
    repeat_.stop();
    if (pressed_ != 0) {
        pressed_ = 0;
        over_ = false;
        update();
    }
}

void UpDown::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != repeat_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Off the arrow the repeat pauses until the pointer comes back.
    if (over_)
        stepOnce(repeatInterval_);
    else
        repeat_.start(repeatInterval_, this);
}

void UpDown::hideEvent(QHideEvent* event)
{
    release();
    QWidget::hideEvent(event);
}

void UpDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

}  // namespace controls
