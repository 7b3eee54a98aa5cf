// The eclipse map of a day: offered in the menu of a day with an eclipse
// alone, the almanac's figure drawn in the user's language, saved as SVG or
// PNG, a modal dialog of the main window's centred over it.
#include "forms/Calunit.h"
#include "controls/keyboard.h"
#include "eclipsemap/eclipsemap.h"
#include "forms/eclipsemapwindow.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"
#include "shell/translations.h"
#include "worldmap/svg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace forms;
using namespace shell;
using platform::SkyPlace;

namespace {

using testsupport::at;

class EclipseMapWindow : public testsupport::WindowFixture {
protected:
    void SetUp() override { zone_.emplace("Europe/Berlin"); }
    void TearDown() override
    {
        WindowFixture::TearDown();
        zone_.reset();
    }

    // The texts of the window's menu as it opens on `widget` at `point`
    // (its middle by default), or by the keyboard on the focused control.
    QStringList menuAt(QWidget* widget, std::optional<QPoint> point = std::nullopt)
    {
        QStringList entries;
        QTimer::singleShot(0, form, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (const QAction* a : menu->actions())
                if (a->isVisible())
                    entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menu->close();
        });
        if (point) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, *point, widget->mapToGlobal(*point));
            QApplication::sendEvent(widget, &event);
        } else {
            widget->setFocus();
            controls::KeyboardAccess::openContextMenu(widget);
        }
        return entries;
    }

private:
    std::optional<testsupport::ZoneFor> zone_;
};

// The entry is first in the menu of the 12th of August 2026, the total
// eclipse's day, and of the 28th, the lunar eclipse's; not on the 13th, nor
// on the picture; by the mouse on the day under it, by the keyboard on the
// selected one. The menu at rest keeps its entries.
TEST_F(EclipseMapWindow, OnlyTheMenuOfADayWithAnEclipseOffersTheMap)
{
    make(at(2026, 8, 5));
    activate();
    const QList<QAction*> atRest = form->windowMenu->actions();
    const QString entry = QStringLiteral("Eclipse map\u2026");
    const auto day = [this](int d) { return form->Calendar1->dayRect(d).center(); };
    // As shown, less the mnemonic the menu gives each entry.
    const auto plain = [](QStringList menu) {
        return menu.replaceInStrings(QStringLiteral("&"), QString());
    };
    for (const int d : {12, 28}) {
        const QStringList menu = plain(menuAt(form->Calendar1, day(d)));
        ASSERT_GE(menu.size(), 3) << d;
        EXPECT_EQ(menu[0], entry);
        EXPECT_EQ(menu[1], QStringLiteral("-"));
        EXPECT_EQ(form->windowMenu->actions(), atRest);
    }
    for (const int d : {11, 13})
        EXPECT_FALSE(plain(menuAt(form->Calendar1, day(d))).contains(entry)) << d;
    EXPECT_FALSE(plain(menuAt(form->Image29, form->Image29->rect().center())).contains(entry));
    // The keyboard's menu names the selected day's.
    form->Calendar1->model().setDay(12);
    EXPECT_EQ(plain(menuAt(form->Calendar1)).value(0), entry);
    form->Calendar1->model().setDay(14);
    EXPECT_FALSE(plain(menuAt(form->Calendar1)).contains(entry));
    EXPECT_EQ(form->windowMenu->actions(), atRest);
}

// Chosen, the entry opens the map of that day's eclipse: a modal dialog of
// the main window's, centred over it, of a fixed size that the screen holds.
TEST_F(EclipseMapWindow, TheEntryOpensTheMapOverTheWindow)
{
    make(at(2026, 8, 5));
    activate();
    bool seen = false;
    QTimer::singleShot(0, form, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QTimer::singleShot(0, form, [&] {
            auto* dialog = qobject_cast<EclipseMapDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Eclipse map"));
            EXPECT_EQ(dialog->parentWidget(), form);
            EXPECT_TRUE(dialog->isModal());
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
            const QPoint offCentre =
                dialog->frameGeometry().center() - form->frameGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
            EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
            const worldmap::Figure& f = dialog->view->figure();
            EXPECT_EQ(f.title.rfind("Total solar eclipse, greatest ", 0), 0u) << f.title;
            // The view keeps the figure's proportions.
            EXPECT_NEAR(dialog->view->width() / f.width, dialog->view->height() / f.height,
                        2 / f.height);
            dialog->reject();
        });
        form->eclipseMapAction->trigger();
        menu->close();
    });
    const QPoint day = form->Calendar1->dayRect(12).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, day, form->Calendar1->mapToGlobal(day));
    QApplication::sendEvent(form->Calendar1, &event);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The map in German: the day tip's lines at its head, the legend's words
// and the place translated; saved, the SVG is the almanac's writing of the
// same figure and the PNG the picture at its size; a file that cannot be
// written says why and leaves nothing.
TEST_F(EclipseMapWindow, TheMapInTheUsersLanguageIsSavedAsSvgOrPng)
{
    const shell::Translations translations{QLocale(QStringLiteral("de_DE"))};
    make(at(2026, 8, 5), "de_DE");
    activate();
    const std::optional<ephemeris::Eclipse> e = eclipsemap::eclipseOn(2026, 8, 12);
    ASSERT_TRUE(e);
    const std::optional<SkyPlace> place = form->skyPlace();
    ASSERT_TRUE(place);
    EclipseMapDialog dialog(*e, form->locale(), place, form);
    const worldmap::Figure& f = dialog.view->figure();
    const QStringList tip =
        eclipseText(*e, form->locale(), QTimeZone::systemTimeZone(), &*place).split(u'\n');
    ASSERT_GE(tip.size(), 2);
    EXPECT_EQ(QString::fromStdString(f.title), tip[0]);
    QStringList texts;
    for (const worldmap::Label& l : f.labels)
        texts << QString::fromStdString(l.text);
    // Then the day and instant, and what Berlin sees.
    EXPECT_TRUE(texts.contains(
        instantText(e->minute, 2026, 8, form->locale(), QTimeZone::systemTimeZone())));
    EXPECT_TRUE(texts.contains(tip[1]));
    EXPECT_TRUE(texts.contains(QStringLiteral("Zone der Totalit\u00e4t")))
        << texts.join(u'|').toStdString();
    // The zone's place: Berlin's here, whatever the system's zone has under wine.
    EXPECT_TRUE(texts.contains(QStringLiteral("\u2068%1\u2069, Ihr Standort").arg(place->name)))
        << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(
        QString::fromUtf8(eclipsemap::featureText(eclipsemap::Feature::PartialLimits).data())));

    EXPECT_TRUE(dialog.suggestedPath().endsWith(QStringLiteral("/eclipse-2026-08-12.svg")))
        << dialog.suggestedPath().toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("map.svg"));
    EXPECT_EQ(dialog.save(svg, false), QString());
    QFile written(svg);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), worldmap::svgOf(f));
    const QString png = dir.filePath(QStringLiteral("map.png"));
    EXPECT_EQ(dialog.save(png, true), QString());
    const QImage picture(png);
    const double scale = std::max(1.0, dialog.view->devicePixelRatioF());
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(f.width * scale)),
                                    static_cast<int>(std::ceil(f.height * scale))));
    // The Arctic Ocean's blue at the map's top, a map's and not a blank page.
    EXPECT_EQ(picture.pixelColor(static_cast<int>((f.width / 4 + 7) * scale),
                                 static_cast<int>((f.frame.y + 3) * scale)),
              QColor(212, 228, 240));
    const QString nowhere = dir.filePath(QStringLiteral("missing/map.svg"));
    EXPECT_NE(dialog.save(nowhere, false), QString());
    EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace
