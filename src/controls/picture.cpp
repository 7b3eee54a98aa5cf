#include "controls/picture.h"

#include <QPainter>

namespace controls {

Picture::Picture(Source source, int picture, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), model_(picture)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    model_.onRedraw = [this] { showModel(); };
    showModel();
}

void Picture::showModel()
{
    const int n = model_.picture();
    pixmap_ = n != PictureModel::empty && source_ ? source_(n) : QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

}  // namespace controls
