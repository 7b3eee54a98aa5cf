#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures, compiled in as Qt resources by the
// selenarium_images library; link it into the executable and they load
// with QPixmap or QImage, no initialisation call needed.
namespace selenarium::images {

// ":/images/moon01.bmp" to ":/images/moon28.bmp"; n outside 1..28 gives an
// empty string.
QString moonPicturePath(int n);

inline constexpr const char* kAboutPicture = ":/images/about.bmp";
inline constexpr const char* kApplicationIcon = ":/images/selenarium.png";

// The icon drawn for a given size, for QIcon::addFile: 16, 24, 32, 48, 64,
// 128 or 256 pixels square.
QString applicationIconPath(int size);

// One of the pictures above (a moon or the About picture, BMP; an icon, PNG),
// read by Qt's own decoder for its format. A reader left to guess, as
// QPixmap(path) is, first loads every image plugin installed (and libjpeg
// with its own) to ask each whether it reads the file. A null pixmap for a
// path that is none of these.
QPixmap picture(const QString& path);

}  // namespace selenarium::images
