#include "yearpage/output.h"

#include "yearpage/sheet.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace yearpage {

namespace {

// Landscape: twelve rows of 31 days want the sheet's long side.
QPageLayout pageLayout(Paper paper)
{
    return QPageLayout(pageSize(paper), QPageLayout::Landscape, QMarginsF());
}

QSizeF paperPoints(Paper paper) { return pageLayout(paper).fullRect(QPageLayout::Point).size(); }

}  // namespace

std::optional<Format> formatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return Format::Pdf;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return Format::Png;
    return std::nullopt;
}

bool writePdf(const Page& page, Paper paper, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(pageLayout(paper));
    writer.setResolution(1200);
    writer.setTitle(page.title);
    writer.setCreator(QStringLiteral("Selenarium"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    draw(painter, page, layOut(page, paperPoints(paper)));
    return painter.end();
}

QImage pageImage(const Page& page, Paper paper, double dpi)
{
    const QSizeF points = paperPoints(paper);
    // From the paper's own measure (millimetres, or inches for Letter): its
    // size in whole points is rounded.
    const QPageSize size = pageSize(paper);
    const double perInch = size.definitionUnits() == QPageSize::Inch ? 1 : 25.4;
    const QSizeF inches = size.definitionSize().transposed() / perInch;
    QImage image(static_cast<int>(std::lround(inches.width() * dpi)),
                 static_cast<int>(std::lround(inches.height() * dpi)), QImage::Format_RGB32);
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, page, layOut(page, points));
    return image;
}

WriteError writePage(const Page& page, Paper paper, const QString& file)
{
    // A folder, a device or a pipe of that name keeps its place: the file
    // written beside it would otherwise be renamed over it.
    const QFileInfo target(file);
    if (target.exists() && !target.isFile())
        return {WriteError::Kind::NotAFile, {}};
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {WriteError::Kind::Open, out.errorString()};
    const bool written = formatOf(file) == Format::Png ? pageImage(page, paper).save(&out, "PNG")
                                                       : writePdf(page, paper, out);
    if (!written || out.error() != QFileDevice::NoError) {
        const QString why = out.errorString();
        out.cancelWriting();
        return {WriteError::Kind::Write, why};
    }
    if (!out.commit())
        return {WriteError::Kind::Commit, out.errorString()};
    return {};
}

}  // namespace yearpage
