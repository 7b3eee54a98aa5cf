#include "controls/picture.h"

#include "controls/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace controls {

namespace {

// A graphic; one that lies outside its window's visible area is reported
// as not showing, so that a screen reader skips it.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            if (const QString detail = static_cast<const Picture*>(widget())->detail();
                !detail.isEmpty())
                return detail;
        return QAccessibleWidget::text(t);
    }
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
    QPainter p(this);
    drawPicture(p);
    if (hasFocus()) {
        // Over the picture's edge, where the keyboard has it.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void Picture::drawPicture(QPainter& p)
{
    if (pixmap().isNull())
        return;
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

void Picture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Picture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace controls
