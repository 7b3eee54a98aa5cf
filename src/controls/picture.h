// A picture control: the model's picture at its natural size, anchored at the
// top-left corner; the rest of the control shows what lies beneath. On a
// scaled screen the pixels stay sharp: whole factors repeat them, and only a
// fraction beyond the last whole factor is smoothed.
#pragma once

#include "models/models.h"
#include "controls/modelslot.h"

#include <QPixmap>

class QPainter;
#include <QWidget>

#include <functional>

namespace controls {

class Picture : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<QPixmap(int picture)>;

    // A picture control with a model of its own, showing `picture`.
    explicit Picture(Source source, int picture = models::PictureModel::empty,
                     QWidget* parent = nullptr);
    // A picture control over `model`, which must outlive it.
    Picture(Source source, models::PictureModel& model, QWidget* parent = nullptr);
    ~Picture() override;

    models::PictureModel& model() { return *model_; }
    const models::PictureModel& model() const { return *model_; }
    // Fetched from the source when first needed: a store of pictures that
    // are never shown costs nothing at start-up.
    const QPixmap& pixmap() const;
    // The source gives other pictures now: fetch again.
    void sourceChanged() { showModel(); }

    // A text computed when asked for, given to assistive technology as the
    // picture's description (the widget's own stands in while it is empty).
    void setDetail(std::function<QString()> detail) { detail_ = std::move(detail); }
    QString detail() const { return detail_ ? detail_() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showModel();
    void drawPicture(QPainter& p);

    Source source_;
    std::function<QString()> detail_;
    Picture(Source source, ModelSlot<models::PictureModel> model, QWidget* parent);

    ModelSlot<models::PictureModel> model_;
    mutable QPixmap pixmap_;
    mutable bool fetched_ = false;
    QPixmap enlarged_;  // pixmap_ repeated by a whole factor, for fractional scales
};

}  // namespace controls
