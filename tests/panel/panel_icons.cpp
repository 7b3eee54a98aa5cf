// The panel icon of each of the 28 pictures, over a given ground, as the
// panel tests compare a tray's pixels with them:
//   panel_icons DIR SIZE [#rrggbb ground] [south]
// writes DIR/iconNN.png, NN from 01 to 28.
#include "shell/panel.h"
#include "images/selenarium_images.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: panel_icons DIR SIZE [#rrggbb] [south]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    const QColor ground(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("#000000"));
    const bool south = argc > 4 && QByteArray(argv[4]) == "south";
    for (int n = 1; n <= 28; ++n) {
        QPixmap picture(selenarium::images::moonPicturePath(n));
        if (south)
            picture = picture.transformed(QTransform().rotate(180));
        QImage out(size, size, QImage::Format_RGB32);
        out.fill(ground);
        QPainter(&out).drawPixmap(0, 0, shell::Panel::drawIcon(picture, size));
        if (!out.save(dir + QStringLiteral("/icon%1.png").arg(n, 2, 10, QChar(u'0'))))
            return 1;
    }
    return 0;
}
