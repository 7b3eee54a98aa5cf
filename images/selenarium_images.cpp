#include "images/selenarium_images.h"

#include <QImageReader>

namespace selenarium::images {

QString moonPicturePath(int n)
{
    if (n < 1 || n > 28)
        return {};
    return QStringLiteral(":/images/moon%1.bmp").arg(n, 2, 10, QLatin1Char('0'));
}

QString applicationIconPath(int size)
{
    return QStringLiteral(":/images/icons/%1x%1/selenarium.png").arg(size);
}

QPixmap picture(const QString& path)
{
    const char* format = path.endsWith(QLatin1String(".bmp"))   ? "bmp"
                         : path.endsWith(QLatin1String(".png")) ? "png"
                                                                : nullptr;
    if (format == nullptr)
        return {};
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace selenarium::images
