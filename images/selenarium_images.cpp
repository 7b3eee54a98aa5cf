#include "selenarium_images.h"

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

}  // namespace selenarium::images
