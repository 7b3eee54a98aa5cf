// The map of a day's eclipse: the almanac's map (eclipsemap.h), drawn with
// QPainter from the same figure, in the user's language, with the user's
// place; saved as SVG or PNG.
#pragma once

#include "ephemeris/eclipses.h"
#include "forms/phasetips.h"
#include "platform/skyplace.h"
#include "worldmap/figure.h"

#include <QDialog>
#include <QFont>
#include <QRectF>
#include <QLocale>
#include <QWidget>

#include <optional>

class QPainter;
class QPushButton;

namespace forms {

// Draws `figure`, in its own units, with `painter`.
void paintFigure(QPainter& painter, const worldmap::Figure& figure);

// The face the figure's labels are set in: the application's, with a face
// for each script of their texts it lacks.
QFont figureFace(const worldmap::Figure& figure);
// A label's font in that face, and the box its text's ink takes in the figure.
QFont labelFont(const QFont& face, const worldmap::Label& label);
QRectF labelBox(const QFont& face, const worldmap::Label& label);

// The map of `e` in the user's language: headed by what the day's tip says
// of the eclipse and of what `place` sees of it, which it marks.
worldmap::Figure eclipseMapFigure(const ephemeris::Eclipse& e, const QLocale& locale,
                                  const std::optional<platform::SkyPlace>& place);

// A figure drawn at the widget's size, which keeps its proportions.
class EclipseMapView : public QWidget {
public:
    EclipseMapView(worldmap::Figure figure, QWidget* parent = nullptr);
    const worldmap::Figure& figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    worldmap::Figure figure_;
};

class EclipseMapDialog : public QDialog {
    Q_OBJECT
public:
    EclipseMapDialog(const ephemeris::Eclipse& e, const QLocale& locale,
                     const std::optional<platform::SkyPlace>& place, QWidget* parent = nullptr);

    EclipseMapView* view = nullptr;
    QPushButton* saveButton = nullptr;

    // "eclipse-2026-08-12.svg", the eclipse's UT day, in the pictures folder.
    QString suggestedPath() const;
    // Writes the map to `path`, PNG where `png` (at the screen's scale),
    // else SVG; why it could not, in the user's language, or nothing.
    QString save(const QString& path, bool png) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void askAndSave();
    ephemeris::Eclipse eclipse_;
};

}  // namespace forms
