// Run as a test: an executable that links selenarium_images, and nothing
// else of ours, finds every picture in its resources with the right size,
// without loading an image plugin to read them.

#include "images/selenarium_images.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

int failures = 0;

void expectPixmap(const QString& path, int width, int height)
{
    const QPixmap pixmap = selenarium::images::picture(path);
    if (pixmap.width() != width || pixmap.height() != height) {
        std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", qPrintable(path), pixmap.width(),
                     pixmap.height(), width, height);
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    using namespace selenarium::images;
    for (int n = 1; n <= 28; ++n)
        expectPixmap(moonPicturePath(n), 30, 30);
    expectPixmap(QString::fromLatin1(kAboutPicture), 45, 45);
    expectPixmap(QString::fromLatin1(kApplicationIcon), 32, 32);
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        expectPixmap(applicationIconPath(size), size, size);
    if (!moonPicturePath(0).isEmpty() || !moonPicturePath(29).isEmpty()) {
        std::fprintf(stderr, "moonPicturePath accepts numbers outside 1..28\n");
        ++failures;
    }

    // Qt's own readers agree with ours on the pixels: the full Moon's corner
    // mark and the sky beside it.
    const QImage full = picture(moonPicturePath(15)).toImage();
    if (full.pixel(0, 0) != qRgb(226, 226, 226) || full.pixel(1, 0) != qRgb(15, 15, 15)
        || full.pixel(2, 2) != qRgb(1, 1, 1)) {
        std::fprintf(stderr, "moon15.bmp reads back with the wrong pixels\n");
        ++failures;
    }
    if (!picture(QStringLiteral(":/images/none.gif")).isNull()) {
        std::fprintf(stderr, "a path of no format of ours gave a picture\n");
        ++failures;
    }
#ifdef __linux__
    // What the process has mapped: an image plugin, or a decoder library of
    // one, would be there once loaded.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos
            || line.find("libjpeg") != std::string::npos) {
            std::fprintf(stderr, "reading the pictures loaded %s\n",
                         line.substr(line.find('/')).c_str());
            ++failures;
        }
#endif
    std::printf("%d resource checks failed\n", failures);
    return failures ? 1 : 0;
}
