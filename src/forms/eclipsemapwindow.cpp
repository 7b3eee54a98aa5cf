#include "forms/eclipsemapwindow.h"

#include "calendar/calendar.h"
#include "eclipsemap/eclipsemap.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/usertext.h"
#include "platform/language.h"
#include "worldmap/svg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

QColor colourOf(const worldmap::Colour& c)
{
    QColor q(c.red, c.green, c.blue);
    q.setAlphaF(static_cast<float>(c.alpha));
    return q;
}

QPen penOf(const worldmap::Pen& p)
{
    QPen pen(colourOf(p.colour), p.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // In widths, as the SVG writer dashes them.
    if (p.dash == worldmap::Dash::Dashed)
        pen.setDashPattern({4, 3});
    else if (p.dash == worldmap::Dash::Dotted)
        pen.setDashPattern({0.5, 2.5});
    return pen;
}

void paintPath(QPainter& p, const worldmap::Path& path)
{
    QPainterPath shape;
    shape.setFillRule(Qt::OddEvenFill);
    for (const std::vector<worldmap::Point>& part : path.parts) {
        if (part.empty())
            continue;
        shape.moveTo(part.front().x, part.front().y);
        for (std::size_t k = 1; k < part.size(); ++k)
            shape.lineTo(part[k].x, part[k].y);
        if (path.closed)
            shape.closeSubpath();
    }
    p.setPen(path.pen ? penOf(*path.pen) : QPen(Qt::NoPen));
    p.setBrush(path.fill ? QBrush(colourOf(*path.fill)) : QBrush(Qt::NoBrush));
    p.drawPath(shape);
}

void paintMark(QPainter& p, const worldmap::Mark& m)
{
    p.setPen(penOf(m.outline));
    p.setBrush(colourOf(m.fill));
    const QPointF at(m.at.x, m.at.y);
    const double r = m.size / 2;
    switch (m.shape) {
    case worldmap::MarkShape::Dot:
        p.drawEllipse(at, r, r);
        break;
    case worldmap::MarkShape::Target:
        p.drawEllipse(at, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(colourOf(m.outline.colour));
        p.drawEllipse(at, r * 0.35, r * 0.35);
        break;
    case worldmap::MarkShape::Star: {
        QPolygonF star;
        for (const worldmap::Point& q : worldmap::starOutline(m.at, m.size))
            star << QPointF(q.x, q.y);
        p.drawPolygon(star);
        break;
    }
    }
}

}  // namespace

void paintFigure(QPainter& p, const worldmap::Figure& f)
{
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, f.width, f.height), colourOf(f.background));
    p.save();
    p.setClipRect(QRectF(f.frame.x, f.frame.y, f.frame.width, f.frame.height));
    for (const worldmap::Path& path : f.paths)
        if (path.clipped)
            paintPath(p, path);
    for (const worldmap::Mark& m : f.marks)
        if (m.clipped)
            paintMark(p, m);
    p.restore();
    for (const worldmap::Path& path : f.paths)
        if (!path.clipped)
            paintPath(p, path);
    for (const worldmap::Mark& m : f.marks)
        if (!m.clipped)
            paintMark(p, m);
    const QFont face = figureFace(f);
    for (const worldmap::Label& l : f.labels) {
        const QFont font = labelFont(face, l);
        const QString text = QString::fromStdString(l.text);
        const double left = labelBox(face, l).left();
        p.setLayoutDirection(l.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (l.halo) {
            QPainterPath outline;
            outline.addText(QPointF(left, l.at.y), font, text);
            p.strokePath(outline, QPen(colourOf(f.background), l.size / 4, Qt::SolidLine,
                                       Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(outline, colourOf(l.colour));
            continue;
        }
        p.setFont(font);
        p.setPen(colourOf(l.colour));
        p.drawText(QPointF(left, l.at.y), text);
    }
    p.restore();
}

QFont figureFace(const worldmap::Figure& f)
{
    QStringList texts;
    for (const worldmap::Label& l : f.labels)
        texts << QString::fromStdString(l.text);
    return platform::fontForLanguage(QApplication::font(), texts);
}

QFont labelFont(const QFont& face, const worldmap::Label& l)
{
    QFont font = face;
    font.setPixelSize(static_cast<int>(std::lround(l.size)));
    font.setBold(l.bold);
    return font;
}

QRectF labelBox(const QFont& face, const worldmap::Label& l)
{
    const QFontMetricsF metrics(labelFont(face, l));
    const double width = metrics.horizontalAdvance(QString::fromStdString(l.text));
    // Where its left end goes: a right-to-left text starts at its right.
    double left = l.at.x;
    if (l.anchor == worldmap::Anchor::Middle)
        left -= width / 2;
    else if ((l.anchor == worldmap::Anchor::End) != l.rightToLeft)
        left -= width;
    // The ink's box, from there.
    return metrics.boundingRect(QString::fromStdString(l.text)).translated(left, l.at.y);
}

worldmap::Figure eclipseMapFigure(const ephemeris::Eclipse& e, const QLocale& locale,
                                  const std::optional<platform::SkyPlace>& place)
{
    using eclipsemap::Feature;
    const auto word = [](const char* english) {
        return QCoreApplication::translate("EclipseMap", english);
    };
    // The legend's words; the map's own are eclipsemap's English.
    [[maybe_unused]] static const char* const features[] = {
        QT_TRANSLATE_NOOP("EclipseMap", "Path of totality"),
        QT_TRANSLATE_NOOP("EclipseMap", "Path of annularity"),
        //: A hybrid solar eclipse's path: total along part of it, annular along the rest
        QT_TRANSLATE_NOOP("EclipseMap", "Path of totality and annularity"),
        QT_TRANSLATE_NOOP("EclipseMap", "Northern and southern limits of the partial eclipse"),
        //: A curve on the map: places where the solar eclipse begins as the Sun rises
        QT_TRANSLATE_NOOP("EclipseMap", "The eclipse begins at sunrise"),
        //: A curve on the map: places where the solar eclipse ends as the Sun rises
        QT_TRANSLATE_NOOP("EclipseMap", "The eclipse ends at sunrise"),
        QT_TRANSLATE_NOOP("EclipseMap", "The eclipse begins at sunset"),
        QT_TRANSLATE_NOOP("EclipseMap", "The eclipse ends at sunset"),
        //: The point where the solar eclipse is greatest
        QT_TRANSLATE_NOOP("EclipseMap", "Greatest eclipse"),
        //: The shaded part of the map: where the Moon is above the horizon at greatest eclipse
        QT_TRANSLATE_NOOP("EclipseMap", "The Moon is up at greatest eclipse"),
        //: P1 and P4 are the contacts' usual names; keep them as they are
        QT_TRANSLATE_NOOP(
            "EclipseMap",
            "The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)"),
        //: U1 and U4 are the contacts' usual names; keep them as they are
        QT_TRANSLATE_NOOP(
            "EclipseMap",
            "The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)"),
        //: U2 and U3 are the contacts' usual names; keep them as they are
        QT_TRANSLATE_NOOP("EclipseMap",
                          "The Moon on the horizon as totality begins (U2) or ends (U3)"),
        //: Under a lunar eclipse's map: west of the shaded part the Moon rises while the
        //: eclipse goes on, east of it the Moon sets
        QT_TRANSLATE_NOOP("EclipseMap",
                          "Between the curves west of the shaded part the Moon rises during the "
                          "eclipse; between those east of it, it sets."),
        //: The point of the map where the Moon stands overhead
        QT_TRANSLATE_NOOP("EclipseMap", "The Moon overhead at greatest eclipse"),
        //: The map's source, in small print under it; Natural Earth is the dataset's name
        QT_TRANSLATE_NOOP("EclipseMap", "Coastlines and borders: Natural Earth (public domain)")};
    eclipsemap::Words words;
    // The day tip's lines: the eclipse, its day and instant, then what the
    // place sees of it.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QStringList lines = eclipseText(e, locale, zone, place ? &*place : nullptr).split(u'\n');
    const calendar::CivilDate day = calendar::civilDate(e.minute / constants::minutesPerDay);
    lines.insert(1, instantText(e.minute, day.year, day.month, locale, zone));
    for (QString& line : lines)
        line = platform::localDigits(line, locale);
    words.title = lines.value(0).toStdString();
    words.subtitle = lines.mid(1).join(u'\n').toStdString();
    const QString name = place ? platform::isolated(place->name) : QString();
    words.feature = [word, name](Feature f) {
        if (f == Feature::Place)
            //: The legend's entry for the user's place on the map: %1 its name (Berlin)
            return word(QT_TRANSLATE_NOOP("EclipseMap", "%1, your place")).arg(name).toStdString();
        return word(eclipsemap::featureText(f).data()).toStdString();
    };
    words.rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return eclipsemap::eclipseMap(e, words, place ? std::optional(place->place) : std::nullopt);
}

EclipseMapView::EclipseMapView(worldmap::Figure figure, QWidget* parent)
    : QWidget(parent), figure_(std::move(figure))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EclipseMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Whatever the figure's proportions leave over, in its own ground.
    p.fillRect(rect(), colourOf(figure_.background));
    const double scale = std::min(width() / figure_.width, height() / figure_.height);
    p.translate((width() - figure_.width * scale) / 2, (height() - figure_.height * scale) / 2);
    p.scale(scale, scale);
    paintFigure(p, figure_);
}

EclipseMapDialog::EclipseMapDialog(const ephemeris::Eclipse& e, const QLocale& locale,
                                   const std::optional<platform::SkyPlace>& place, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      eclipse_(e)
{
    //: The title of the window with the map of an eclipse
    setWindowTitle(tr("Eclipse map"));
    view = new EclipseMapView(eclipseMapFigure(e, locale, place), this);
    const worldmap::Figure& f = view->figure();
    // Told as the map's legend tells it.
    view->setAccessibleName(windowTitle());
    QStringList told;
    for (const worldmap::Label& l : f.labels)
        if (!l.halo)
            told << QString::fromStdString(l.text);
    view->setAccessibleDescription(told.join(u'\n'));
    // At the figure's size, or smaller to fit the screen of the window it
    // belongs to, with room for its frame and buttons.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const double scale =
        std::min({1.0, (room.width() - 60) / f.width, (room.height() - 140) / f.height});
    view->setFixedSize(static_cast<int>(f.width * scale), static_cast<int>(f.height * scale));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: Button that saves the eclipse map as an SVG or PNG picture
    saveButton = buttons->addButton(tr("&Save\u2026"), QDialogButtonBox::ActionRole);
    connect(saveButton, &QPushButton::clicked, this, [this] { askAndSave(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // Of the map's size: nothing to resize or maximise.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(view);
    layout->addWidget(buttons);
}

void EclipseMapDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::placeDialog(*this);
    QDialog::showEvent(event);
}

QString EclipseMapDialog::suggestedPath() const
{
    const calendar::CivilDate d = calendar::civilDate(eclipse_.minute / constants::minutesPerDay);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("eclipse-%1-%2-%3.svg")
                                     .arg(d.year, 4, 10, QLatin1Char('0'))
                                     .arg(d.month, 2, 10, QLatin1Char('0'))
                                     .arg(d.day, 2, 10, QLatin1Char('0')));
}

QString EclipseMapDialog::save(const QString& path, bool png) const
{
    const worldmap::Figure& f = view->figure();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (png) {
        // At the screen's scale, as sharp as the window shows it.
        const double scale = std::max(1.0, view->devicePixelRatioF());
        QImage image(static_cast<int>(std::ceil(f.width * scale)),
                     static_cast<int>(std::ceil(f.height * scale)), QImage::Format_RGB32);
        {
            QPainter p(&image);
            p.scale(scale, scale);
            paintFigure(p, f);
        }
        QImageWriter writer(&file, "png");
        if (!writer.write(image))
            return writer.errorString();
    } else {
        const std::string svg = worldmap::svgOf(f);
        if (file.write(svg.data(), static_cast<qint64>(svg.size())) !=
            static_cast<qint64>(svg.size()))
            return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void EclipseMapDialog::askAndSave()
{
    //: The title of the dialog that asks where to save the eclipse map
    QFileDialog ask(this, tr("Save the eclipse map"), suggestedPath());
    ask.setAcceptMode(QFileDialog::AcceptSave);
    //: The save dialog's file types; keep *.svg and *.png as they are
    const QString svg = tr("SVG picture (*.svg)"), png = tr("PNG picture (*.png)");
    ask.setNameFilters({svg, png});
    ask.setDefaultSuffix(QStringLiteral("svg"));
    connect(&ask, &QFileDialog::filterSelected, &ask, [&ask, png](const QString& filter) {
        ask.setDefaultSuffix(filter == png ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    if (platform::execModal(ask) != QDialog::Accepted || ask.selectedFiles().isEmpty())
        return;
    const QString path = ask.selectedFiles().constFirst();
    const bool asPng = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
                       (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) &&
                        ask.selectedNameFilter() == png);
    const QString why = save(path, asPng);
    if (why.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    //: %1 the file's path, %2 the system's reason (in English)
                    tr("The map was not saved to %1: %2.")
                        .arg(platform::isolated(QDir::toNativeSeparators(path)), why),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    platform::execModal(box);
}

}  // namespace forms
