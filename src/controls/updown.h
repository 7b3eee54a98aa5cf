// A vertical pair of spinner arrows with no companion control. A press on an
// arrow steps the model once and repeats while the arrow is held, like an
// auto-repeating button. Never takes keyboard focus: the keyboard reaches it
// through the box it serves (attachKeys).
#pragma once

#include "models/models.h"
#include "controls/modelslot.h"

#include <QBasicTimer>
#include <QWidget>

namespace controls {

class UpDown : public QWidget {
    Q_OBJECT
public:
    // A spinner with a model of its own.
    UpDown(std::int16_t min, std::int16_t max, std::int16_t position, QWidget* parent = nullptr);
    // A spinner over `model`, which must outlive it.
    explicit UpDown(models::UpDownModel& model, QWidget* parent = nullptr);

    models::UpDownModel& model() { return *model_; }
    const models::UpDownModel& model() const { return *model_; }

    QRect upRect() const;
    QRect downRect() const;

    // Up and Down pressed in `box` step this spinner as a press on its arrows
    // does. The box keeps its place in the tab order.
    void attachKeys(QWidget* box);
    // A step by the user, +1 or -1, through the error report. False when it
    // did not move or failed.
    bool userStep(int direction);

    // Milliseconds before the first repeat and between repeats.
    void setAutoRepeatDelay(int ms) { repeatDelay_ = ms; }
    void setAutoRepeatInterval(int ms) { repeatInterval_ = ms; }

    QSize sizeHint() const override { return {12, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int arrowAt(QPoint position) const;  // +1 up, -1 down, 0 outside
    void stepOnce(int nextDelay);
    void release();

    UpDown(ModelSlot<models::UpDownModel> model, QWidget* parent);

    ModelSlot<models::UpDownModel> model_;
    int pressed_ = 0;    // the arrow held, +1 or -1
    bool over_ = false;  // the pointer is still on the held arrow
    QBasicTimer repeat_;
    QWidget* keyBox_ = nullptr;
    int repeatDelay_ = 400;
    int repeatInterval_ = 100;
};

}  // namespace controls
