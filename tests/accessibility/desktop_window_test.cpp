// The windows as a desktop meets them: what assistive technology reads and
// hears, the keyboard's way to the spinners, the layout at the screen's
// scale, and the system's palette, light or dark.
#include "eclipsemap/eclipsemap.h"
#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "forms/eclipsemapwindow.h"
#include "forms/location.h"
#include "forms/moontips.h"
#include "shell/panel.h"
#include "platform/errorreport.h"
#include "platform/regional.h"
#include "support/desktop_look.h"
#include "support/reported_errors.h"
#include "support/glyphs.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"
#include "shell/translations.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace forms;
using namespace shell;

using testsupport::everyGlyphDrawn;

using testsupport::ZoneFor;

using testsupport::at;

// What the accessibility layer was told, event by event.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
};
std::vector<Heard>* heard = nullptr;

void listen(QAccessibleEvent* event)
{
    if (!heard)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    heard->push_back({event->type(), event->object(),
                      iface ? iface->text(QAccessible::Name) : QString(),
                      iface ? iface->text(QAccessible::Description) : QString()});
}

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->metaObject()->className();
    return iface;
}

QString name(QObject* object) { return accessible(object)->text(QAccessible::Name); }

// The windows, with every accessibility event they send recorded.
class Desktop : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        heard = &events;
        previousHandler = QAccessible::installUpdateHandler(listen);
        make(at(2024, 12, 15, 14, 3, 27));
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        QAccessible::installUpdateHandler(previousHandler);
        heard = nullptr;
    }

    // Activated, with what start-up told the screen reader forgotten.
    void activate()
    {
        WindowFixture::activate();
        events.clear();
    }

    // What a selected day's cell tells: its tooltip (rise, set, eclipse), then the readout.
    QString told(int day) const
    {
        const QString tip = form->Calendar1->tipText(day);
        return tip.isEmpty() ? form->Label7->text() : tip + u'\n' + form->Label7->text();
    }

    QString text(const controls::Edit* e) const
    {
        return QString::fromStdString(e->model().Text());
    }

    std::vector<Heard> events;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

// ---------------------------------------------------------------- names

TEST_F(Desktop, EveryControlHasANameAndARole)
{
    activate();
    const QString readout = form->Label7->text();
    ASSERT_TRUE(readout.startsWith(QStringLiteral("Moon Phase = ")));
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
        QString value;  // null: not checked
    } expected[] = {
        {form, QAccessible::Window, "Selenarium", {}},
        {form->Calendar1, QAccessible::Table, "Calendar", {}},
        {form->Monthedit, QAccessible::EditableText, "Month", QStringLiteral("December")},
        {form->Yearedit, QAccessible::EditableText, "Year", QStringLiteral("2024")},
        {form->Monthupdown, QAccessible::SpinBox, "Change month", QStringLiteral("12")},
        {form->Yearupdown, QAccessible::SpinBox, "Change year", QStringLiteral("2024")},
        {form->Nowbutton, QAccessible::Button, "Now", {}},
        {form->About, QAccessible::Button, "About", {}},
        {form->Newedit, QAccessible::EditableText, "New Moon", text(form->Newedit)},
        {form->Firstquarteredit, QAccessible::EditableText, "First Quarter",
         text(form->Firstquarteredit)},
        {form->Fulledit, QAccessible::EditableText, "Full Moon", text(form->Fulledit)},
        {form->Lastquarteredit, QAccessible::EditableText, "Last Quarter",
         text(form->Lastquarteredit)},
        {form->Image29, QAccessible::Graphic, "Moon", {}},
        {about, QAccessible::Dialog, "About Selenarium", {}},
        {about->ProgramIcon, QAccessible::Graphic, "Moon", {}},
        {about->Memo1, QAccessible::EditableText, "How the calendar works", {}},
        {about->OKButton, QAccessible::Button, "OK", {}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* iface = accessible(e.widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(e.name));
        if (!e.value.isNull()) {
            EXPECT_EQ(iface->text(QAccessible::Value), e.value);
        }
    }
    // The readout is named by what it says.
    EXPECT_EQ(name(form->Label7), readout);
    const auto labels = accessible(form->Newedit)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << "the caption over the New Moon box labels it";
    EXPECT_EQ(labels[0].first->object(), form->Label3);
    // Every widget a user can reach or read has a name; the bevels are
    // decoration.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<controls::Bevel*>(w) || w->isWindow())
            continue;
        QAccessibleInterface* iface = accessible(w);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    for (const controls::Picture* p : form->Image)
        EXPECT_TRUE(accessible(const_cast<controls::Picture*>(p))->state().invisible);
    EXPECT_FALSE(accessible(form->Image29)->state().invisible);
    // The About box: what it is, and its text.
    EXPECT_EQ(accessible(about)->text(QAccessible::Description),
              QStringLiteral("Selenarium, Version " SELENARIUM_VERSION
                             ". Free software, with no warranty"));
    QAccessibleTextInterface* memo = accessible(about->Memo1)->textInterface();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(0, memo->characterCount()), about->Memo1->toPlainText());
    EXPECT_TRUE(memo->text(0, memo->characterCount())
                    .startsWith(QStringLiteral("This calendar will show years")));
}

// The grid is a table of six weeks; each day's cell is named by its full date
// in the user's locale.
struct DatedCase {
    const char* locale;
    const char* selected;  // 15 December 2024
    const char* first;     // 1 December 2024, a Sunday
    const char* sunday;    // the first column's header
};

class GridCells : public Desktop, public ::testing::WithParamInterface<DatedCase> {};

TEST_P(GridCells, AreDatedInTheLocale)
{
    make(at(2024, 12, 15, 14, 3, 27), GetParam().locale);
    activate();
    QAccessibleInterface* grid = accessible(form->Calendar1);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(grid->text(QAccessible::Description), QString::fromUtf8(GetParam().selected));

    QAccessibleInterface* header = grid->child(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), QString::fromUtf8(GetParam().sunday));

    QAccessibleInterface* first = table->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), QString::fromUtf8(GetParam().first));
    EXPECT_EQ(first->text(QAccessible::Value), QStringLiteral("1"));
    EXPECT_EQ(first->rect(),
              QRect(form->Calendar1->mapToGlobal(form->Calendar1->dayRect(1).topLeft()),
                    form->Calendar1->dayRect(1).size()));
    EXPECT_EQ(grid->indexOfChild(first), 7);
    EXPECT_EQ(grid->child(7), first) << "one interface per cell";
    EXPECT_EQ(first->tableCellInterface()->columnHeaderCells().value(0), header);

    // The 31st is a Tuesday: the cells after it are blank and not selectable.
    QAccessibleInterface* blank = table->cellAt(4, 3);
    EXPECT_TRUE(blank->text(QAccessible::Name).isEmpty());
    EXPECT_FALSE(blank->state().selectable);

    const QList<QAccessibleInterface*> selected = table->selectedCells();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(QAccessible::Name), QString::fromUtf8(GetParam().selected));
    EXPECT_EQ(selected[0]->text(QAccessible::Description), told(15))
        << "the selected day carries its tip and its readout";
    EXPECT_TRUE(selected[0]->state().selected);
    EXPECT_TRUE(selected[0]->state().focused);
    EXPECT_EQ(grid->focusChild(), selected[0]);
}

INSTANTIATE_TEST_SUITE_P(Locales, GridCells,
                         ::testing::Values(DatedCase{"en_GB", "Sunday, 15 December 2024",
                                                     "Sunday, 1 December 2024", "Sunday"},
                                           DatedCase{"en_US", "Sunday, December 15, 2024",
                                                     "Sunday, December 1, 2024", "Sunday"},
                                           DatedCase{"de_DE", "Sonntag, 15. Dezember 2024",
                                                     "Sonntag, 1. Dezember 2024", "Sonntag"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST_F(Desktop, AScreenReaderHearsTheDayTheReadoutAndTheMonth)
{
    if (!QAccessible::isActive())
        GTEST_SKIP() << "accessibility events are off (no qt6-base-private-dev at build time)";
    activate();
    // An arrow key in the grid: the focus moves to the new day's cell, which
    // carries the new readout by the time anyone asks.
    QTest::keyClick(form->Calendar1, Qt::Key_Right);
    const auto focusOnDay = [&] {
        for (const Heard& h : events)
            if (h.type == QAccessible::Focus && h.object == form->Calendar1 &&
                h.name == QStringLiteral("Monday, 16 December 2024"))
                return true;
        return false;
    };
    EXPECT_TRUE(focusOnDay());
    QAccessibleInterface* cell = accessible(form->Calendar1)->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Monday, 16 December 2024"));
    EXPECT_EQ(cell->text(QAccessible::Description), told(16));
    const auto heardFrom = [&](QObject* object, QAccessible::Event type) {
        for (const Heard& h : events)
            if (h.object == object && h.type == type)
                return true;
        return false;
    };
    EXPECT_TRUE(heardFrom(form->Label7, QAccessible::NameChanged)) << "the readout's new text";

    // Up in the month box: the box's text, the spinner's value and the
    // grid's date are all announced as they change.
    events.clear();
    form->Monthedit->setFocus();
    QTest::keyClick(form->Monthedit, Qt::Key_Up);
    EXPECT_EQ(text(form->Monthedit), QStringLiteral("January"));
    EXPECT_TRUE(heardFrom(form->Monthedit, QAccessible::TextUpdated) ||
                heardFrom(form->Monthedit, QAccessible::ValueChanged));
    EXPECT_TRUE(heardFrom(form->Monthupdown, QAccessible::ValueChanged));
    EXPECT_TRUE(heardFrom(form->Calendar1, QAccessible::DescriptionChanged));
    EXPECT_EQ(accessible(form->Calendar1)->text(QAccessible::Description),
              QStringLiteral("Thursday, 16 January 2025"));
    EXPECT_FALSE(heardFrom(form->Calendar1, QAccessible::Focus)) << "the focus stayed in the box";
    EXPECT_EQ(accessible(form->Newedit)->text(QAccessible::Value), text(form->Newedit));

    // Focus coming back to the grid lands on the selected day.
    events.clear();
    form->Calendar1->setFocus();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const Heard& h) {
        return h.type == QAccessible::Focus &&
               h.name == QStringLiteral("Thursday, 16 January 2025");
    }));
}

TEST_F(Desktop, TheSpinnersActionsStepThem)
{
    activate();
    QAccessibleActionInterface* month = accessible(form->Monthupdown)->actionInterface();
    ASSERT_NE(month, nullptr);
    EXPECT_TRUE(month->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    month->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(text(form->Monthedit), QStringLiteral("January"));
    EXPECT_EQ(text(form->Yearedit), QStringLiteral("2025"));
    accessible(form->Yearupdown)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(text(form->Yearedit), QStringLiteral("2024"));
    QAccessibleValueInterface* year = accessible(form->Yearupdown)->valueInterface();
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->currentValue().toInt(), 2024);
    EXPECT_EQ(year->minimumValue().toInt(), 1);
    EXPECT_EQ(year->maximumValue().toInt(), 9999);
}

// ---------------------------------------------------------------- keyboard

// Everything the window shows, to compare one way of getting somewhere with another.
struct Shown {
    QStringList texts;
    runtime::Date date;
    int monthPosition, yearPosition, glyph;
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.texts.join(QStringLiteral(" | ")).toStdString() << " @" << s.date.year << '-'
        << s.date.month << '-' << s.date.day;
}

Shown shown(const TForm1& f)
{
    QStringList texts;
    for (const controls::Edit* e :
         {f.Monthedit, f.Yearedit, f.Newedit, f.Firstquarteredit, f.Fulledit, f.Lastquarteredit})
        texts << e->text();
    texts << f.Label7->text();
    return {texts, f.Calendar1->model().date(), f.Monthupdown->model().Position(),
            f.Yearupdown->model().Position(), f.Image29->model().picture()};
}

struct KeyCase {
    const char* what;
    bool yearBox;
    Qt::Key key;
    runtime::DateTime start;
};

class KeysInTheBoxes : public Desktop, public ::testing::WithParamInterface<KeyCase> {};

// Up and Down in a box leave the window exactly as a click on the spinner's
// arrow does, roll-over into the next or previous year included.
TEST_P(KeysInTheBoxes, StepTheSpinnerAsItsArrowDoes)
{
    const KeyCase& c = GetParam();
    const auto spinner = [&] { return c.yearBox ? form->Yearupdown : form->Monthupdown; };
    const auto box = [&]() -> QWidget* { return c.yearBox ? form->Yearedit : form->Monthedit; };
    const int direction = c.key == Qt::Key_Up ? 1 : -1;

    make(c.start);
    activate();
    const Shown before = shown(*form);
    controls::UpDown* s = spinner();
    QTest::mouseClick(s, Qt::LeftButton, {},
                      (direction > 0 ? s->upRect() : s->downRect()).center());
    const Shown byMouse = shown(*form);
    ASSERT_NE(byMouse, before);

    make(c.start);
    activate();
    box()->setFocus();
    form->logic().resetCounts();
    QTest::keyClick(box(), c.key);
    EXPECT_EQ(shown(*form), byMouse);
    EXPECT_EQ(QApplication::focusWidget(), box()) << "the focus stays in the box";
    EXPECT_EQ(beeps, 0);
    // A modified arrow is not a step.
    const Shown stepped = shown(*form);
    QTest::keyClick(box(), c.key, Qt::ShiftModifier);
    QTest::keyClick(box(), c.key, Qt::ControlModifier);
    EXPECT_EQ(shown(*form), stepped);
    EXPECT_EQ(spinner()->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeysInTheBoxes,
    ::testing::Values(KeyCase{"MonthUp", false, Qt::Key_Up, at(2024, 11, 30)},
                      KeyCase{"MonthUpIntoNextYear", false, Qt::Key_Up, at(2024, 12, 15)},
                      KeyCase{"MonthDownIntoLastYear", false, Qt::Key_Down, at(2025, 1, 31)},
                      KeyCase{"MonthDownToAShorterMonth", false, Qt::Key_Down, at(2024, 3, 31)},
                      KeyCase{"YearUp", true, Qt::Key_Up, at(2024, 2, 29)},
                      KeyCase{"YearDown", true, Qt::Key_Down, at(2024, 12, 15)}),
    [](const auto& info) { return std::string(info.param.what); });

// At the ends of the calendar a key changes nothing, as the arrows do, and
// reports nothing; the key the other way still steps.
class KeysAtTheEnds : public Desktop, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysAtTheEnds, StopQuietly)
{
    const KeyCase& c = GetParam();
    const bool up = c.key == Qt::Key_Up;
    make(c.start);
    activate();
    testsupport::ReportedErrors errors;
    QWidget* box = c.yearBox ? static_cast<QWidget*>(form->Yearedit) : form->Monthedit;
    box->setFocus();
    const Shown before = shown(*form);
    QTest::keyClick(box, c.key);
    EXPECT_EQ(shown(*form), before);
    QTest::keyClick(box, up ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(shown(*form), before);
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KeysAtTheEnds,
    ::testing::Values(KeyCase{"MonthUpInDecember9999", false, Qt::Key_Up, at(9999, 12, 15)},
                      KeyCase{"YearUpIn9999", true, Qt::Key_Up, at(9999, 6, 15)},
                      KeyCase{"MonthDownInJanuary1", false, Qt::Key_Down, at(1, 1, 15)},
                      KeyCase{"YearDownIn1", true, Qt::Key_Down, at(1, 6, 15)}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- palettes

// The height the memo's text takes, wrapped at the memo's width.
qreal memoTextHeight(const QPlainTextEdit* memo)
{
    const QTextDocument* doc = memo->document();
    // The top margin; the last block's rectangle holds the bottom one.
    qreal height = doc->documentMargin();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        height += doc->documentLayout()->blockBoundingRect(b).height();
    return height;
}

// The About box's memo shows all of its text; only where the screen is too
// short for that is the box as tall as the screen, its memo scrolling.
void expectMemoInSight(const TAboutBox* about)
{
    const QPlainTextEdit* memo = about->Memo1;
    if (memoTextHeight(memo) <= memo->viewport()->height()) {
        EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
        return;
    }
    EXPECT_EQ(about->frameGeometry().height(), about->screen()->availableGeometry().height())
        << "the text needs " << memoTextHeight(memo) << " px, the memo shows "
        << memo->viewport()->height();
    EXPECT_TRUE(memo->verticalScrollBar()->isVisibleTo(about));
}

// How far the ring around a marked day stands from `ground` in a picture of
// the grid: it crosses the cell's middle row left of the number.
double ringContrast(controls::MonthGrid* grid, int day, const QColor& ground)
{
    const QPixmap shot = grid->grab();
    const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    const QRect cell = grid->dayRect(day);
    double best = 0;
    const int y = static_cast<int>(cell.center().y() * dpr);
    for (int x = static_cast<int>(cell.left() * dpr); x < cell.center().x() * dpr - 8 * dpr; ++x)
        best = std::max(best, controls::contrastRatio(image.pixelColor(x, y), ground));
    return best;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2e, 0x31), button(0x3a, 0x3d, 0x41), base(0x1c, 0x1e, 0x20);
    const QColor text(0xee, 0xf0, 0xf1), dim(0x80, 0x84, 0x88);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, button.lighter(160));
    p.setColor(QPalette::Midlight, button.lighter(130));
    p.setColor(QPalette::Mid, button.lighter(115));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x6f, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, dim);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, dim);
    return p;
}

// How far the most distant pixel of a region stands from the region's
// commonest colour, its background: text there is readable at 4.5 and more.
double inkContrast(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        best = std::max(best, controls::contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

void saveShot(const QPixmap& shot, const QString& file)
{
    const QString dir = qEnvironmentVariable("SELENARIUM_SHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shot.save(dir + QLatin1Char('/') + file);
    }
}

struct PaletteCase {
    const char* name;
    QPalette (*palette)();
};

class Palettes : public Desktop, public ::testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override
    {
        original = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        Desktop::SetUp();
    }
    void TearDown() override
    {
        Desktop::TearDown();
        QApplication::setPalette(original);
    }
    QPalette original;
};

TEST_P(Palettes, TheWindowFollowsThePaletteAndStaysReadable)
{
    activate();
    const QPalette pal = QApplication::palette();
    const QPixmap shot = form->grab();
    saveShot(shot, QStringLiteral("palette-%1.png").arg(QLatin1String(GetParam().name)));
    const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    const auto device = [&](const QRect& r) {
        return QRect((QPointF(r.topLeft()) * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize());
    };

    // The background is the palette's button colour, in the open and in the corners.
    for (QPoint p : {QPoint(2, 2), QPoint(372, 227), QPoint(315, 210)})
        EXPECT_EQ(image.pixelColor((QPointF(p) * dpr).toPoint()), pal.color(QPalette::Button))
            << p.x() << ',' << p.y();

    // The Now button's caption is black where black reads, else the palette's.
    const bool blackReads = controls::contrastRatio(Qt::black, pal.color(QPalette::Button)) >= 4.5;
    EXPECT_EQ(form->Nowbutton->captionColour(),
              blackReads ? QColor(Qt::black) : pal.color(QPalette::ButtonText));

    const controls::MonthGrid* grid = form->Calendar1;
    const auto inGrid = [&](QRect r) { return r.translated(grid->pos()); };
    // The selected day is as readable as the palette's own highlight pair.
    const double highlightPair = controls::contrastRatio(pal.color(QPalette::Highlight),
                                                         pal.color(QPalette::HighlightedText));
    const struct {
        const char* what;
        QRect rect;
        double least = 4.5;
    } texts[] = {
        {"grid header", inGrid(grid->cellRect(0, 1))},
        {"a day", inGrid(grid->dayRect(3))},
        {"the selected day", inGrid(grid->dayRect(15)), std::min(4.5, highlightPair * 0.95)},
        {"month box", form->Monthedit->geometry().adjusted(2, 2, -2, -2)},
        {"year box", form->Yearedit->geometry().adjusted(2, 2, -2, -2)},
        {"New Moon box", form->Newedit->geometry().adjusted(2, 2, -2, -2)},
        {"Full Moon box", form->Fulledit->geometry().adjusted(2, 2, -2, -2)},
        {"readout", form->Label7->geometry()},
        {"Month caption", form->Label1->geometry()},
        {"First Qtr caption", form->Label4->geometry()},
        {"Now", form->Nowbutton->geometry().adjusted(3, 3, -3, -3)},
        {"About", form->About->geometry().adjusted(3, 3, -3, -3)},
    };
    for (const auto& t : texts)
        EXPECT_GE(inkContrast(image, device(t.rect)), t.least) << t.what;

    // The moon keeps its own colours.
    const int glyph = form->Image29->model().picture();
    ASSERT_GE(glyph, 1);
    if (dpr == 1) {
        const QImage expected =
            form->picture(glyph).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.copy(QRect(form->Image29->pos(), expected.size())), expected);
    }

    // The About box, over the same palette.
    about->show();
    QApplication::processEvents();
    const QPixmap aboutShot = about->grab();
    saveShot(aboutShot, QStringLiteral("about-%1.png").arg(QLatin1String(GetParam().name)));
    const QImage aboutImage = aboutShot.toImage().convertToFormat(QImage::Format_RGB32);
    const auto inPanel = [&](QRect r) { return device(r.translated(about->Panel1->pos())); };
    EXPECT_GE(inkContrast(aboutImage, inPanel(about->ProductName->geometry())), 4.5);
    EXPECT_GE(inkContrast(aboutImage, inPanel(about->Memo1->geometry().adjusted(3, 3, -3, -3))),
              4.5);
    EXPECT_GE(inkContrast(aboutImage, device(about->OKButton->geometry().adjusted(3, 3, -3, -3))),
              4.5);
    about->hide();
}

// The ring around an eclipse's day stands out from the cell as the WCAG asks
// of a control's parts (3:1), in either palette; the selected day's too.
TEST_P(Palettes, TheEclipseRingShows)
{
    activate();
    controls::MonthGrid* grid = form->Calendar1;
    grid->model().setDate({2026, 8, 28});
    QApplication::processEvents();
    ASSERT_TRUE(grid->isMarked(12));
    saveShot(grid->grab(),
             QStringLiteral("eclipse-ring-%1.png").arg(QLatin1String(GetParam().name)));
    const QPalette pal = QApplication::palette();
    for (const auto& [day, ground] :
         {std::pair{12, pal.color(QPalette::Base)}, std::pair{28, pal.color(QPalette::Highlight)}})
        EXPECT_GE(ringContrast(grid, day, ground), 3.0) << day;
}

INSTANTIATE_TEST_SUITE_P(
    LightAndDark, Palettes,
    ::testing::Values(PaletteCase{"light", [] { return QApplication::style()->standardPalette(); }},
                      PaletteCase{"dark", darkPalette},
                      PaletteCase{"darker", testsupport::darkerPalette}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contrast, FollowsTheGuidelinesFormula)
{
    EXPECT_DOUBLE_EQ(controls::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(controls::contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(controls::contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)),
                     1.0);
    // #767676 on white is the guidelines' well-known threshold grey, 4.54.
    EXPECT_NEAR(controls::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// ---------------------------------------------------------------- fonts

// A larger desktop font, which qt6ct gives a program once it has started:
// the About box grows so that its lines are whole, apart from each other and
// from the icon, its text in sight; the design's font brings back the
// designed box.
TEST_F(Desktop, TheAboutBoxGrowsForALargerDesktopFont)
{
    if (testsupport::desktopFontIsLarger())
        GTEST_SKIP() << "the run's own font is larger already";
    activate();
    const QFont design = QApplication::font();
    about->show();
    QApplication::processEvents();
    const QSize designed(TAboutBox::clientWidth, TAboutBox::clientHeight);
    ASSERT_EQ(about->size(), designed);
    QApplication::setFont(testsupport::largerDesktopFont());
    QApplication::processEvents();
    saveShot(about->grab(), QStringLiteral("about-larger-font.png"));
    EXPECT_GT(about->width(), designed.width());
    EXPECT_GT(about->height(), designed.height());
    EXPECT_TRUE(about->screen()->availableGeometry().size().boundedTo(about->size()) ==
                about->size());
    const QRect panel = about->Panel1->geometry();
    EXPECT_TRUE(about->rect().contains(panel));
    const controls::Label* const lines[] = {about->ProductName, about->Version, about->Notice};
    for (const controls::Label* l : lines) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
        EXPECT_TRUE(QRect(QPoint(), panel.size()).contains(l->geometry()))
            << l->text().toStdString();
    }
    for (const controls::Label* l : {about->ProductName, about->Version})
        EXPECT_FALSE(l->geometry().intersects(about->ProgramIcon->geometry()))
            << l->text().toStdString();
    EXPECT_LT(about->ProductName->geometry().bottom(), about->Version->y());
    EXPECT_LT(about->Version->geometry().bottom(), about->Notice->y());
    EXPECT_LT(about->Notice->geometry().bottom(), about->Memo1->y());
    EXPECT_LE(about->Memo1->geometry().bottom(), panel.height());
    expectMemoInSight(about);
    const QRect ok = about->OKButton->geometry();
    EXPECT_GT(ok.top(), panel.bottom());
    EXPECT_TRUE(about->rect().contains(ok));
    EXPECT_GE(ok.width(), about->OKButton->sizeHint().width());
    EXPECT_GE(ok.height(), about->OKButton->sizeHint().height());

    QApplication::setFont(design);
    QApplication::processEvents();
    EXPECT_EQ(about->size(), designed);
    EXPECT_EQ(about->Memo1->geometry(), QRect(8, 63, 329, 234));
    about->hide();
}

// ---------------------------------------------------------------- scaling

// Run once at each scale factor (QT_SCALE_FACTOR set by the test's run).
class Scaled : public Desktop {};

TEST_F(Scaled, TheLayoutScalesInProportion)
{
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    activate();
    const qreal dpr = form->devicePixelRatio();
    EXPECT_DOUBLE_EQ(dpr, expected);
    // The design in logical pixels, so every part grows by the same factor.
    namespace layout = forms::layout;
    const auto rect = [](const layout::Place& p) {
        return QRect(p.left, p.top, p.width, p.height);
    };
    const QSize client(layout::clientWidth, layout::clientHeight);
    EXPECT_EQ(form->size(), client);
    EXPECT_EQ(form->Calendar1->geometry(), rect(layout::Calendar1));
    EXPECT_EQ(form->Image29->geometry(), rect(layout::Image29));
    // The About box too, unless the desktop's font is larger: then it grows.
    if (testsupport::desktopFontIsLarger()) {
        EXPECT_GT(about->width(), TAboutBox::clientWidth);
        EXPECT_GT(about->height(), TAboutBox::clientHeight);
    } else {
        EXPECT_EQ(about->size(), QSize(TAboutBox::clientWidth, TAboutBox::clientHeight));
    }
    const QPixmap shot = form->grab();
    saveShot(shot, QStringLiteral("main-%1.png").arg(dpr));
    EXPECT_EQ(shot.size(), client * dpr);

    // The moon: at a whole factor each picture pixel is a square of device
    // pixels, no smoothing; between whole factors it is still the picture.
    const int n = form->Image29->model().picture();
    const QImage picture = form->picture(n).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const int side = qRound(30 * dpr);
    const QImage region = image.copy(qRound(327 * dpr), qRound(16 * dpr), side, side);
    if (dpr == std::floor(dpr)) {
        EXPECT_EQ(region,
                  picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
        const QImage back = region.scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double error = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const QColor a = back.pixelColor(x, y), b = picture.pixelColor(x, y);
                error += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                         std::abs(a.blue() - b.blue());
            }
        EXPECT_LT(error / (30 * 30 * 3), 12.0) << "mean difference per channel";
    }
}

TEST_F(Scaled, TextsFitTheirControls)
{
    make(at(9999, 9, 28));  // the widest month name and a long Julian date
    activate();
    const auto right = [](const QWidget* w) { return w->x() + w->width(); };
    const auto fits = [](const QWidget* w, const QString& text, int margin) {
        return QFontMetricsF(w->font(), w).horizontalAdvance(text) <= w->width() - margin;
    };
    EXPECT_EQ(form->Monthedit->text(), QStringLiteral("September"));
    EXPECT_TRUE(fits(form->Monthedit, QStringLiteral("September"), 6));
    EXPECT_TRUE(fits(form->Yearedit, QStringLiteral("9999"), 6));
    for (const controls::Edit* e :
         {form->Newedit, form->Firstquarteredit, form->Fulledit, form->Lastquarteredit})
        EXPECT_TRUE(fits(e, QStringLiteral("None"), 6));
    EXPECT_TRUE(fits(form->Nowbutton, QStringLiteral("Now"), 4));
    EXPECT_TRUE(fits(form->About, QStringLiteral("About"), 4));
    // The captions stop short of what stands to their right.
    EXPECT_LE(right(form->Label1), form->Monthupdown->x());
    EXPECT_LE(right(form->Label2), form->Yearupdown->x());
    for (const controls::Label* l : {form->Label3, form->Label4, form->Label5, form->Label6}) {
        EXPECT_GE(l->x(), form->Bevel3->x()) << l->text().toStdString();
        EXPECT_LE(right(l), right(form->Bevel3)) << l->text().toStdString();
    }
    // The longest readout the calendar writes.
    const QString longest =
        QStringLiteral("Moon Phase = 100%  Waning Gibbous.  Julian date = 5373484");
    EXPECT_LE(QFontMetricsF(form->Label7->font(), form->Label7).horizontalAdvance(longest),
              form->width() - form->Label7->x());
    EXPECT_LE(right(form->Label7), form->width()) << form->Label7->text().toStdString();
    // The grid's day names and numbers, each in its cell.
    const controls::MonthGrid* grid = form->Calendar1;
    for (int column = 0; column < 7; ++column)
        EXPECT_TRUE(
            QFontMetricsF(grid->headerFont(), grid).horizontalAdvance(grid->headerText(column)) <=
            grid->cellRect(0, column).width() - 2 * controls::MonthGrid::headerMargin);
    // The About box's memo: all of its lines in sight, and at the design's
    // font each on one line.
    about->show();
    QApplication::processEvents();
    const QTextDocument* doc = about->Memo1->document();
    if (!testsupport::desktopFontIsLarger()) {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.layout()->lineCount(), 1) << '"' << b.text().toStdString() << '"';
    }
    expectMemoInSight(about);
    saveShot(about->grab(), QStringLiteral("about-%1.png").arg(form->devicePixelRatio()));
    about->hide();
}

QStringList translationFontWarnings;

void collectTranslationFontWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("OpenType support missing")) ||
        message.contains(QLatin1String("font"), Qt::CaseInsensitive))
        translationFontWarnings << message;
}

// Whether a wrapped label's text, drawn as the label draws it but with room
// to either side, has ink beyond the label's sides, where the label cuts it
// (the tails of some letters reach past their advance).
bool inkBeyondTheSides(const QLabel* label)
{
    const int pad = 40;
    const qreal dpr = label->devicePixelRatioF();
    QImage image(qCeil((label->width() + 2 * pad) * dpr), qCeil(label->height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setLayoutDirection(label->layoutDirection());
        painter.setPen(Qt::black);
        const Qt::LayoutDirection textDirection =
            label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        painter.drawText(label->contentsRect().translated(pad, 0),
                         int(QStyle::visualAlignment(textDirection, label->alignment())) |
                             Qt::TextWordWrap,
                         label->text());
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < pad * dpr - 0.5 || x >= (pad + label->width()) * dpr - 0.5) &&
                qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Qt's tooltip, while one is shown.
QWidget* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return w;
    return nullptr;
}

// The context menu a right click on `owner` opens, as the window opens it;
// each item whole, the menu within the screen, every glyph drawn.
void checkMenu(QWidget* owner, const QString& shot)
{
    // The menu the control opens on a right click, read while it is open.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        EXPECT_FALSE(menu->actions().isEmpty()) << shot.toStdString();
        EXPECT_EQ(menu->layoutDirection(), QApplication::layoutDirection());
        EXPECT_LE(menu->width(), menu->screen()->availableGeometry().width());
        for (QAction* a : menu->actions()) {
            if (!a->isVisible())
                continue;
            const QString text = QString(a->text()).remove(u'&');
            EXPECT_GE(menu->actionGeometry(a).width(),
                      QFontMetricsF(menu->font()).horizontalAdvance(text))
                << text.toStdString();
            EXPECT_TRUE(everyGlyphDrawn(text, menu->font())) << text.toStdString();
        }
        saveShot(menu->grab(), shot);
        menu->close();
    });
    const QPoint inside(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, owner->mapToGlobal(inside));
    QApplication::sendEvent(owner, &event);
    EXPECT_TRUE(opened) << shot.toStdString();
}

// Every text of every language within its control at the design sizes, each
// glyph from a face that has it, nothing said about fonts; the About box's
// memo all in sight.
TEST_F(Scaled, TranslatedTextsFit)
{
    const QStringList languages = shell::shippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    const auto right = [](const QWidget* w) { return w->x() + w->width(); };
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        translationFontWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectTranslationFontWarnings);
        {
            const shell::Translations translations{QLocale(language)};
            ASSERT_FALSE(translations.language().isEmpty());
            make(at(9999, 9, 28), language.toLatin1().constData());
            activate();
            const auto fits = [](const QWidget* w, const QString& text, int margin) {
                EXPECT_LE(QFontMetricsF(w->font(), w).horizontalAdvance(text), w->width() - margin)
                    << w->objectName().toStdString() << ": " << text.toStdString();
                EXPECT_TRUE(everyGlyphDrawn(text, w->font())) << text.toStdString();
            };
            for (const controls::Edit* e :
                 {form->Newedit, form->Firstquarteredit, form->Fulledit, form->Lastquarteredit})
                fits(e, TForm1::tr("None"), 6);
            fits(form->Nowbutton, TForm1::tr("Now"), 4);
            fits(form->About, TForm1::tr("About"), 4);
            // The month's and year's captions clear of their spinners and frames.
            for (const auto& [caption, spinner, frame] :
                 {std::tuple{form->Label1, form->Monthupdown, form->Bevel1},
                  std::tuple{form->Label2, form->Yearupdown, form->Bevel2}}) {
                EXPECT_LE(right(caption) + 2, spinner->x()) << caption->text().toStdString();
                EXPECT_GE(caption->x(), frame->x() + 3) << caption->text().toStdString();
            }
            for (const controls::Label* l : {form->Label1, form->Label2, form->Label3, form->Label4,
                                             form->Label5, form->Label6})
                EXPECT_TRUE(everyGlyphDrawn(l->text(), l->font())) << l->text().toStdString();
            // Two pixels clear of the right-hand column's frame lines.
            for (const controls::Label* l :
                 {form->Label3, form->Label4, form->Label5, form->Label6}) {
                EXPECT_GE(l->x(), form->Bevel3->x() + 4) << l->text().toStdString();
                EXPECT_LE(right(l), right(form->Bevel3) - 4) << l->text().toStdString();
            }
            // The widest readout of each phase name.
            for (const char* phase :
                 {"Waxing", "Waning", "Full", "New", "Waxing Gibbous", "Waning Gibbous"}) {
                const QString line =
                    TForm1::tr("Moon Phase = %1%  %2.  Julian date = %3")
                        .arg(QStringLiteral("100"), QCoreApplication::translate("Readout", phase),
                             QStringLiteral("5373484"));
                EXPECT_LE(QFontMetricsF(form->Label7->font(), form->Label7).horizontalAdvance(line),
                          form->width() - form->Label7->x())
                    << line.toStdString();
                EXPECT_TRUE(everyGlyphDrawn(line, form->Label7->font())) << line.toStdString();
            }
            EXPECT_LE(right(form->Label7), form->width()) << form->Label7->text().toStdString();
            // The right-hand column's captions a pixel clear of the picture's
            // frame or the box above and, where there is room, of their own
            // box: those rows as bare as the window, but for the faintest
            // smoothing. Under the frame, 13 pixels hold the New Moon's
            // caption, where a face's tall letters may touch the box.
            {
                const QPixmap shot = form->grab();
                const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
                const qreal dpr = shot.devicePixelRatio();
                const int bare = qGray(form->palette().color(QPalette::Button).rgb());
                const struct {
                    const QLabel* caption;
                    const QWidget *above, *below;
                } column[] = {{form->Label3, form->Bevel4, nullptr},
                              {form->Label4, form->Newedit, form->Firstquarteredit},
                              {form->Label5, form->Firstquarteredit, form->Fulledit},
                              {form->Label6, form->Fulledit, form->Lastquarteredit}};
                for (const auto& c : column) {
                    std::vector<int> rows{c.above->y() + c.above->height()};
                    if (c.below)
                        rows.push_back(c.below->y() - 1);
                    for (const int row : rows)
                        for (int y = int(row * dpr); y < int((row + 1) * dpr); ++y)
                            for (int x = int(c.caption->x() * dpr); x < int(right(c.caption) * dpr);
                                 ++x)
                                EXPECT_LT(std::abs(qGray(image.pixel(x, y)) - bare), 48)
                                    << c.caption->text().toStdString() << " at " << x << ',' << y;
                }
            }
            // The About box: its labels within the panel, the memo wholly in sight.
            about->show();
            QApplication::processEvents();
            for (const controls::Label* l : {about->ProductName, about->Version, about->Notice}) {
                EXPECT_GE(l->x(), 0) << l->text().toStdString();
                EXPECT_LE(right(l), about->Panel1->width()) << l->text().toStdString();
                EXPECT_TRUE(everyGlyphDrawn(l->text(), l->font())) << l->text().toStdString();
            }
            fits(about->OKButton, about->OKButton->text(), 8);
            const QTextDocument* doc = about->Memo1->document();
            expectMemoInSight(about);
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                EXPECT_TRUE(everyGlyphDrawn(b.text(), about->Memo1->font()))
                    << b.text().toStdString();
            saveShot(about->grab(),
                     QStringLiteral("about-%1-%2.png").arg(language).arg(form->devicePixelRatio()));
            saveShot(form->grab(),
                     QStringLiteral("main-%1-%2.png").arg(language).arg(form->devicePixelRatio()));
            about->hide();
            // The error box at the calendar's end: its text and its button in
            // the language, the box read in the language's direction.
            QString errorText, okText;
            Qt::LayoutDirection errorDirection = Qt::LeftToRight;
            QTimer::singleShot(0, form, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                errorText = box->text();
                okText = box->button(QMessageBox::Ok)->text();
                errorDirection = box->layoutDirection();
                saveShot(
                    box->grab(),
                    QStringLiteral("error-%1-%2.png").arg(language).arg(form->devicePixelRatio()));
                box->accept();
            });
            platform::reportError(QStringLiteral("Invalid argument to date encode"));
            EXPECT_EQ(errorText,
                      QCoreApplication::translate("Errors", "Invalid argument to date encode."));
            EXPECT_NE(errorText, QStringLiteral("Invalid argument to date encode."));
            EXPECT_EQ(okText.remove(u'&'),
                      QCoreApplication::translate("QPlatformTheme", "OK").remove(u'&'));
            EXPECT_EQ(errorDirection, QApplication::layoutDirection());

            // From a place with rises, sets and an eclipse: the tips, the
            // menus and the Location dialog.
            const ZoneFor berlin("Europe/Berlin");
            make(at(2026, 3, 2, 19, 0), language.toLatin1().constData());
            activate();
            const QString dpr = QString::number(form->devicePixelRatio());
            checkMenu(form->Fulledit, QStringLiteral("days-menu-%1-%2.png").arg(language, dpr));
            checkMenu(form->Image29, QStringLiteral("picture-menu-%1-%2.png").arg(language, dpr));
            // The eclipse's day in the grid keeps its ring in sight.
            ASSERT_TRUE(form->Calendar1->isMarked(3));
            EXPECT_GE(
                ringContrast(form->Calendar1, 3, form->Calendar1->palette().color(QPalette::Base)),
                3.0);
#ifndef Q_OS_WIN  // Windows takes its zone from the system, not TZ: no place, no tips
            // The tooltips run in the language's direction, whole on the screen.
            const QRect cell = form->Calendar1->dayRect(3);
            const struct {
                QWidget* widget;
                QPoint at;
                QString text;
                const char* shot;
            } tips[] = {
                {form->Calendar1, cell.center(), form->Calendar1->tipText(3), "day-tip"},
                {form->Image29, QPoint(10, 10), form->pictureToolTip(), "picture-tip"},
            };
            for (const auto& tip : tips) {
                ASSERT_FALSE(tip.text.isEmpty()) << tip.shot;
                QHelpEvent help(QEvent::ToolTip, tip.at, tip.widget->mapToGlobal(tip.at));
                QApplication::sendEvent(tip.widget, &help);
                QWidget* shown = shownToolTip();
                ASSERT_TRUE(shown) << tip.shot;
                EXPECT_EQ(QToolTip::text(), tip.text);
                EXPECT_EQ(shown->layoutDirection(), QApplication::layoutDirection()) << tip.shot;
                EXPECT_EQ(tip.text.isRightToLeft(),
                          QApplication::layoutDirection() == Qt::RightToLeft)
                    << tip.text.toStdString();
                // Wider than the screen, Qt wraps a tip: then its lines, else its one.
                const auto* label = qobject_cast<QLabel*>(shown);
                ASSERT_TRUE(label);
                EXPECT_LE(label->width(), label->screen()->geometry().width());
                if (label->wordWrap())
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << tip.shot;
                else
                    EXPECT_GE(label->width(), label->sizeHint().width()) << tip.shot;
                for (const QString& line : tip.text.split(u'\n'))
                    EXPECT_TRUE(everyGlyphDrawn(line, label->font())) << line.toStdString();
                saveShot(
                    shown->grab(),
                    QStringLiteral("%1-%2-%3.png").arg(QLatin1String(tip.shot), language, dpr));
                QToolTip::hideText();
            }
#endif
            // The Location dialog, each of its messages shown in turn: all of
            // it within the dialog, the dialog within the screen.
            {
                LocationDialog dialog(form->skyPlace(), platform::zoneSkyPlace("Europe/Berlin"),
                                      form);
                dialog.show();
                QApplication::processEvents();
                EXPECT_EQ(dialog.layoutDirection(), QApplication::layoutDirection());
                const auto whole = [&dialog] {
                    QApplication::processEvents();
                    EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
                    const QRect inside = dialog.rect();
                    for (const QLabel* l : dialog.findChildren<QLabel*>()) {
                        if (!l->isVisible())
                            continue;
                        const QString text = QString(l->text()).remove(u'&');
                        EXPECT_TRUE(inside.contains(l->geometry())) << text.toStdString();
                        // A wrapped text's lines stay short of its edges.
                        if (l->wordWrap()) {
                            EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                                << text.toStdString();
                            EXPECT_FALSE(inkBeyondTheSides(l)) << text.toStdString();
                            // A coordinate ("33.87 W") never broken over two lines.
                            static const QRegularExpression coordinate(
                                QStringLiteral("\\d+(?:\\.\\d+)?[ \u00a0][NSEW]\\b"));
                            for (auto m = coordinate.globalMatch(text); m.hasNext();) {
                                const QRegularExpressionMatch found = m.next();
                                QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
                                breaks.setPosition(int(found.capturedStart()));
                                EXPECT_GE(breaks.toNextBoundary(), found.capturedEnd())
                                    << text.toStdString();
                            }
                        } else {
                            EXPECT_GE(l->width(), l->sizeHint().width()) << text.toStdString();
                        }
                        EXPECT_TRUE(everyGlyphDrawn(text, l->font())) << text.toStdString();
                        // A sentence read in the language's direction, whatever
                        // was typed into it.
                        EXPECT_EQ(text.isRightToLeft(),
                                  QApplication::layoutDirection() == Qt::RightToLeft)
                            << text.toStdString();
                    }
                    for (const QPushButton* b : dialog.findChildren<QPushButton*>()) {
                        const QString text = QString(b->text()).remove(u'&');
                        EXPECT_GE(b->width(), b->sizeHint().width()) << text.toStdString();
                        EXPECT_TRUE(everyGlyphDrawn(text, b->font())) << text.toStdString();
                    }
                    for (const QLineEdit* e : {dialog.latitudeEdit, dialog.longitudeEdit}) {
                        EXPECT_LE(QFontMetricsF(e->font()).horizontalAdvance(e->placeholderText()),
                                  e->width() - 8)
                            << e->placeholderText().toStdString();
                        EXPECT_TRUE(everyGlyphDrawn(e->placeholderText(), e->font()));
                    }
                };
                whole();
                saveShot(dialog.grab(), QStringLiteral("location-%1-%2.png").arg(language, dpr));
                dialog.latitudeEdit->clear();
                dialog.longitudeEdit->clear();
                saveShot(dialog.grab(),
                         QStringLiteral("location-empty-%1-%2.png").arg(language, dpr));
                dialog.nameEdit->clear();
                EXPECT_FALSE(dialog.check());
                whole();
                for (const QString& name : {QStringLiteral("Ho\nbart"), QString(257, u'a')}) {
                    dialog.nameEdit->setText(name);
                    EXPECT_FALSE(dialog.check());
                    whole();
                }
                dialog.nameEdit->setText(QStringLiteral("Hobart"));
                for (const char* typed :
                     {"", "52.5 E", "Berlin 52", "-33 S", "52.5 30", "52 60", "52 30 60", "95"}) {
                    dialog.latitudeEdit->setText(QString::fromUtf8(typed));
                    EXPECT_FALSE(dialog.check()) << typed;
                    whole();
                }
                dialog.latitudeEdit->setText(QStringLiteral("42 53 S"));
                for (const char* typed :
                     {"", "13 N", "Sydney 151", "Hobart 147", "-151 W", "200"}) {
                    dialog.longitudeEdit->setText(QString::fromUtf8(typed));
                    EXPECT_FALSE(dialog.check()) << typed;
                    whole();
                }
                dialog.longitudeEdit->setText(QStringLiteral("Hobart 147"));
                dialog.check();
                QApplication::processEvents();
                const QPixmap shot = dialog.grab();
                saveShot(shot, QStringLiteral("location-message-%1-%2.png").arg(language, dpr));
                // The message reads as text does, 4.5:1 on the dialog.
                ASSERT_TRUE(dialog.message->isVisible());
                const QRect message = dialog.message->geometry();
                const qreal ratio = shot.devicePixelRatio();
                EXPECT_GE(inkContrast(shot.toImage().convertToFormat(QImage::Format_RGB32),
                                      QRect((QPointF(message.topLeft()) * ratio).toPoint(),
                                            (QSizeF(message.size()) * ratio).toSize())),
                          4.5);
            }
        }
        qInstallMessageHandler(previous);
        EXPECT_EQ(translationFontWarnings.join(u'\n').toStdString(), "");
    }
}

// The panel's texts in English and every language: the reminders dialog
// within a small screen, each of its controls as wide as its text asks and each
// wrapped line in sight; the tray's menu and the picture's within it too;
// every glyph from a face that has it.
// The eclipse map in every language: each text of its head and legend on
// the figure, clear of the others, every glyph drawn; the window on the
// screen; drawn at the screen's scale, not a smaller picture made larger.
TEST_F(Scaled, TheEclipseMapFitsInEveryLanguageAndIsSharp)
{
    QStringList languages = shell::shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    const testsupport::ZoneFor berlin("Europe/Berlin");
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        make(at(2026, 8, 5), language.toLatin1().constData());
        for (const auto& [year, month, day] : {std::tuple{2026, 8, 12}, std::tuple{2025, 9, 7}}) {
            const std::optional<ephemeris::Eclipse> e = eclipsemap::eclipseOn(year, month, day);
            ASSERT_TRUE(e);
            const worldmap::Figure f = eclipseMapFigure(*e, form->locale(), form->skyPlace());
            const QFont face = figureFace(f);
            std::vector<std::pair<QRectF, QString>> boxes;
            for (const worldmap::Label& l : f.labels) {
                if (l.halo)
                    continue;  // the contacts' names on the map, over its lines
                const QString text = QString::fromStdString(l.text);
                const QRectF box = labelBox(face, l);
                EXPECT_GE(box.left(), 0) << text.toStdString();
                EXPECT_LE(box.right(), f.width) << text.toStdString();
                EXPECT_TRUE(everyGlyphDrawn(text, labelFont(face, l))) << text.toStdString();
                // The lines apart by their ink: a face's logical height (on
                // Windows, from its tallest glyphs in any script) is not what
                // these lines' letters reach.
                const QFontMetricsF metrics(labelFont(face, l));
                const QRectF ink = metrics.tightBoundingRect(text).translated(
                    box.left() - metrics.boundingRect(text).left(), l.at.y);
                // (A pixel's grace for the marks of Arabic's percent sign.)
                for (const auto& [other, its] : boxes)
                    EXPECT_FALSE(other.intersects(ink.adjusted(0, 1, 0, -1)))
                        << text.toStdString() << " over " << its.toStdString();
                boxes.emplace_back(ink, text);
            }
        }
    }
    // A 1920 by 1080 screen at this scale, or 1280 by 720 at 1x.
    make(at(2026, 8, 5));
    activate();
    const std::optional<ephemeris::Eclipse> e = eclipsemap::eclipseOn(2026, 8, 12);
    ASSERT_TRUE(e);
    EclipseMapDialog dialog(*e, form->locale(), form->skyPlace(), form);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    const QImage shot = dialog.view->grab().toImage();
    const qreal dpr = form->devicePixelRatio();
    EXPECT_EQ(shot.width(), qRound(dialog.view->width() * dpr));
    if (dpr >= 2) {
        // Of the pairs of pixels a logical pixel covers, many differ where the
        // lines and letters are drawn at the screen's own pixels; none where a
        // picture of the logical size was stretched.
        int differing = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x + 1 < shot.width(); x += 2)
                differing += shot.pixel(x, y) != shot.pixel(x + 1, y);
        EXPECT_GT(differing, shot.width() * shot.height() / 400);
    }
    dialog.close();
}

TEST_F(Scaled, PanelTextsFitInEveryLanguage)
{
    QStringList languages = shell::shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const shell::Translations translations{QLocale(language)};
        make(at(2026, 12, 21), language.toLatin1().constData());
        // A long place name, as Location… may set.
        form->setSkyPlace(SkyPlace{QStringLiteral("Santiago de Compostela"), {}});
        Panel panel(forms(), false,
                    [] { return QDateTime(QDate(2026, 12, 21), QTime(12, 0), QTimeZone::utc()); });
        panel.openReminders();
        QDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("reminders") && w->isVisible())
                dialog = static_cast<QDialog*>(w);
        ASSERT_TRUE(dialog);
        QApplication::processEvents();
        // A 1920 by 1080 screen at 1.5x or 2x, the smallest those are chosen
        // for, in logical pixels, and 1280 by 720 at 1x: the offscreen
        // platform's own screen is smaller than any.
        const qreal scale = std::max<qreal>(form->devicePixelRatio(), 1.5);
        const QSize screen(qRound(1920 / scale), qRound(1080 / scale));
        const auto glyphs = [](const QString& text, const QFont& font) {
            EXPECT_TRUE(everyGlyphDrawn(text, font)) << text.toStdString();
        };
        EXPECT_LE(dialog->width(), screen.width());
        EXPECT_LE(dialog->height(), screen.height());
        glyphs(dialog->windowTitle(), QApplication::font());
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty())
                continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            glyphs(b->text(), b->font());
        }
        for (const QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
            EXPECT_LE(QFontMetricsF(g->font(), g).horizontalAdvance(g->title()), g->width())
                << g->title().toStdString();
            glyphs(g->title(), g->font());
        }
        for (const QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>()) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            glyphs(box->text(), box->font());
        }
        // The evening's time as the locale writes it and a clock reads it,
        // right to left languages too (not 00:20).
        const QLocale& written = locale.locale();
        for (const QTimeEdit* time : dialog->findChildren<QTimeEdit*>())
            EXPECT_EQ(time->text(),
                      written.toString(QTime(20, 0), platform::minuteFormat(written)));
        for (const QLabel* l : dialog->findChildren<QLabel*>()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
            glyphs(l->text(), l->font());
        }
        saveShot(dialog->grab(),
                 QStringLiteral("reminders-%1-%2.png").arg(language).arg(form->devicePixelRatio()));
        dialog->close();
        // The tray's menu, and the picture's with the panel's choices.
        QMenu picture;
        picture.addActions(form->windowMenu->actions());
        for (QMenu* menu : {panel.menu(), &picture}) {
            menu->ensurePolished();
            EXPECT_LE(menu->sizeHint().width(), screen.width());
            // The next phases' dates are the locale's words, which the
            // system's menu font draws (wine's test fonts lack some), as it
            // draws greyed entries.
            for (const QAction* a : menu->actions())
                if (a->isEnabled() && !panel.isPhaseEntry(a))
                    glyphs(a->text(), menu->font());
        }
        panel.menu()->adjustSize();  // as a popup sizes itself
        saveShot(panel.menu()->grab(),
                 QStringLiteral("traymenu-%1-%2.png").arg(language).arg(form->devicePixelRatio()));
        glyphs(panel.toolTip(), QToolTip::font());
    }
}

}  // namespace
