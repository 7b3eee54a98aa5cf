#include "controls/picture.h"

#include "controls/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace controls {

namespace {

// A graphic; one that lies outside its window's visible area is reported
// as not showing, so that a screen reader skips it.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        const QWidget* parent = widget()->parentWidget();
        if (parent && !parent->rect().intersects(widget()->geometry())) {
            st.invisible = true;
            st.offscreen = true;
        }
        return st;
    }
};

}  // namespace

Picture::Picture(Source source, int picture, QWidget* parent)
    : Picture(std::move(source), ModelSlot<models::PictureModel>(std::in_place, picture), parent)
{}

Picture::Picture(Source source, models::PictureModel& model, QWidget* parent)
    : Picture(std::move(source), ModelSlot<models::PictureModel>(model), parent)
{}

Picture::~Picture() { model_->onRedraw = nullptr; }

Picture::Picture(Source source, ModelSlot<models::PictureModel> model, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), model_(std::move(model))
{
    installAccessible<Picture, PictureAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    model_->onRedraw = [this] { showModel(); };
    showModel();
}

void Picture::showModel()
{
    fetched_ = false;
    pixmap_ = QPixmap();
    enlarged_ = QPixmap();
    update();
}

const QPixmap& Picture::pixmap() const
{
    if (!fetched_) {
        const int n = model_->picture();
        pixmap_ = n != models::PictureModel::empty && source_ ? source_(n) : QPixmap();
        fetched_ = true;
    }
    return pixmap_;
}

void Picture::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull())
        return;
    QPainter p(this);
    const qreal ratio = devicePixelRatio();
    const qreal whole = std::ceil(ratio);
    if (ratio == whole) {
        // Each pixel becomes a square of whole device pixels.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawPixmap(0, 0, pixmap_);
        return;
    }
    if (enlarged_.isNull() || enlarged_.devicePixelRatio() != whole) {
        enlarged_ = pixmap_.scaled(pixmap_.size() * int(whole), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
        enlarged_.setDevicePixelRatio(whole);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(pixmap_.deviceIndependentSize())), enlarged_,
                 QRectF(enlarged_.rect()));
}

}  // namespace controls
