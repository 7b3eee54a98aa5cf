#include "controls/updown.h"

#include "controls/accessibility.h"
#include "platform/errorreport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>

namespace controls {

namespace {

// A spin button to assistive technology: its position as the value, and
// increase and decrease actions that step it as the user does.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(upDown()->model().Position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return int(upDown()->model().Position()); }
    // Only steps move a spinner; a value set from outside would skip the
    // handlers that keep the window in step.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return int(upDown()->model().Max()); }
    QVariant minimumValue() const override { return int(upDown()->model().Min()); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(),
                QAccessibleActionInterface::decreaseAction()};
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            return {QStringLiteral("Up")};
        if (name == QAccessibleActionInterface::decreaseAction())
            return {QStringLiteral("Down")};
        return {};
    }
    void doAction(const QString& name) override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            upDown()->userStep(1);
        else if (name == QAccessibleActionInterface::decreaseAction())
            upDown()->userStep(-1);
    }
};

}  // namespace

UpDown::UpDown(std::int16_t min, std::int16_t max, std::int16_t position, QWidget* parent)
    : UpDown(ModelSlot<models::UpDownModel>(std::in_place, min, max, position), parent)
{}

UpDown::UpDown(models::UpDownModel& model, QWidget* parent)
    : UpDown(ModelSlot<models::UpDownModel>(model), parent)
{}

UpDown::UpDown(ModelSlot<models::UpDownModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model))
{
    installAccessible<UpDown, UpDownAccessible>();
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void UpDown::attachKeys(QWidget* box)
{
    if (keyBox_)
        keyBox_->removeEventFilter(this);
    keyBox_ = box;
    if (box)
        box->installEventFilter(this);
}

bool UpDown::userStep(int direction)
{
    bool moved = false;
    const bool ran = platform::guarded([&] { moved = model_->step(direction); });
    if (moved && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, int(model_->Position()));
        QAccessible::updateAccessibility(&event);
    }
    return ran && moved;
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == keyBox_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Not while an arrow is held: the mouse owns the spinner then.
            if (pressed_ == 0)
                userStep(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    bool moved = false;
    if (!platform::guarded([&] { moved = model_->step(pressed_); })) {
        // The box swallowed the release; a failed step ends the press.
        release();
        return;
    }
    if (moved && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, int(model_->Position()));
        QAccessible::updateAccessibility(&event);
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
