#include "controls/bevel.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/monthgrid.h"
#include "platform/regional.h"
#include "controls/picture.h"
#include "widgets/support.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>

using testsupport::pixel;

namespace {

TEST(Label, SizesItselfToItsPlainTextOnOneLine)
{
    QWidget window;
    controls::Label label("Label7", &window);
    EXPECT_EQ(label.size(), label.sizeHint());
    const int narrow = label.width();

    label.model().setText("December 15: 99% lit, Waxing Gibbous.  Julian date = 2460660");
    EXPECT_EQ(label.text().toStdString(), label.model().Text());
    EXPECT_GT(label.width(), 4 * narrow);
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_EQ(label.height(), label.fontMetrics().height());
    label.resize(narrow, label.height() * 3);
    label.model().setText("a long readout that would wrap if it were allowed to wrap");
    EXPECT_EQ(label.height(), label.fontMetrics().height()) << "never wrapped, however narrow";

    label.model().setText("<b>x</b>");
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance("<b>x</b>")) << "shown as typed";

    QFont bigger = label.font();
    bigger.setPixelSize(30);
    label.setFont(bigger);
    EXPECT_EQ(label.size(), label.sizeHint()) << "a font set later resizes it too";
}

TEST(Label, ShowsWhatLiesBeneathAroundItsText)
{
    QWidget window;
    window.resize(100, 40);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::green);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    QWidget beneath(&window);  // a sibling the label covers, as bevels are covered
    beneath.setGeometry(0, 0, 100, 40);
    beneath.setPalette(pal);
    controls::Label label(" ", &window);
    label.move(10, 10);
    QPalette own = label.palette();
    own.setColor(QPalette::Window, Qt::red);
    label.setPalette(own);
    const QString green = QColor(Qt::green).name();
    EXPECT_EQ(pixel(window, {10, 10}), green);
    EXPECT_EQ(pixel(window, label.geometry().bottomRight()), green);
}

// A widget over a model its owner keeps draws it while it lives and lets
// go of it when it goes, so the model can outlive it.
TEST(SharedModels, AWidgetDrawsItsOwnersModelAndLetsGoOfIt)
{
    QWidget window;
    models::EditModel text("before");
    models::CaptionModel caption("before");
    models::PictureModel picture;
    models::CalendarModel date({2024, 12, 15});
    platform::Locale locale;
    {
        controls::MonthGrid grid(locale, date, &window);
        grid.resize(grid.sizeHint());
        controls::Edit edit(text, &window);
        controls::Label label(caption, &window);
        controls::Picture pic(
            [](int) {
                QPixmap p(30, 30);
                p.fill(Qt::red);
                return p;
            },
            picture, &window);
        EXPECT_EQ(edit.text(), "before");
        text.setText("after");
        caption.setText("after");
        picture.setPicture(3);
        EXPECT_EQ(edit.text(), "after");
        EXPECT_EQ(label.text(), "after");
        EXPECT_EQ(pic.pixmap().size(), QSize(30, 30));
        EXPECT_EQ(&edit.model(), &text);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dayRect(3).center());
        EXPECT_EQ(date.Day(), 3) << "the grid's clicks reach the owner's model";
    }
    EXPECT_FALSE(date.onRedraw);
    date.setDay(4);
    EXPECT_FALSE(text.onRedraw);
    EXPECT_FALSE(caption.onRedraw);
    EXPECT_FALSE(picture.onRedraw);
    text.setText("later");  // reaches no widget
    caption.setText("later");
    picture.setPicture(4);
}

TEST(WindowTitle, FollowsItsCaption)
{
    QWidget window;
    models::CaptionModel caption("  ");
    controls::bindWindowTitle(window, caption);
    EXPECT_EQ(window.windowTitle(), "  ");
    caption.setText("The Date now is 15/12/2024 and Time is 14:03:27");
    EXPECT_EQ(window.windowTitle(), "The Date now is 15/12/2024 and Time is 14:03:27");
}

// The picture lies at its natural size in the top-left corner; the rest of
// the control shows the parent's background.
TEST(Picture, DrawsAtNaturalSizeFromTheTopLeftOverTheBackground)
{
    QWidget window;
    window.resize(60, 60);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::green);
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    const QString green = QColor(Qt::green).name();
    const QString red = QColor(Qt::red).name();
    std::vector<int> asked;
    controls::Picture picture(
        [&](int n) {
            asked.push_back(n);
            QPixmap p(30, 30);
            p.fill(n == 7 ? Qt::red : Qt::blue);
            return p;
        },
        models::PictureModel::empty, &window);
    picture.setGeometry(10, 10, 40, 40);
    EXPECT_TRUE(asked.empty()) << "an empty control asks for nothing";
    EXPECT_EQ(pixel(window, {10, 10}), green);

    picture.model().setPicture(7);
    EXPECT_TRUE(asked.empty()) << "fetched when first needed, not before";
    EXPECT_EQ(pixel(window, {10, 10}), red);
    EXPECT_EQ(asked, std::vector<int>{7});
    EXPECT_EQ(pixel(window, {39, 39}), red);
    EXPECT_EQ(pixel(window, {40, 40}), green);
    EXPECT_EQ(pixel(window, {45, 15}), green);
    EXPECT_EQ(pixel(window, {15, 45}), green);

    picture.model().setPicture(7);
    EXPECT_EQ(asked.size(), 1u) << "the same picture is not fetched again";
    picture.model().setPicture(models::PictureModel::empty);
    EXPECT_EQ(pixel(window, {10, 10}), green);
}

TEST(Bevel, IsALoweredOrRaisedOnePixelBoxBehindItsSiblings)
{
    QWidget window;
    window.resize(100, 60);
    QWidget before(&window);
    controls::Bevel lowered(controls::Bevel::Style::Lowered, &window);
    controls::Bevel raised(controls::Bevel::Style::Raised, &window);
    lowered.setGeometry(0, 0, 40, 30);
    raised.setGeometry(50, 0, 40, 30);
    EXPECT_EQ(window.children().indexOf(&before), 2) << "bevels go beneath the others";

    const QPalette& pal = lowered.palette();
    const QString dark = pal.color(QPalette::Dark).name();
    const QString light = pal.color(QPalette::Light).name();
    const QString face = pal.color(QPalette::Window).name();
    const QImage image = window.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(x, y).name(); };
    EXPECT_EQ(at(0, 0), dark);
    EXPECT_EQ(at(39, 29), light);
    EXPECT_EQ(at(1, 1), face) << "one pixel wide, hollow";
    EXPECT_EQ(at(50, 0), light);
    EXPECT_EQ(at(89, 29), dark);
}

// A control inside a bevel's frame gets the clicks, even where the bevel
// lies over it; Tab passes the bevel by.
TEST(Bevel, TakesNeitherClicksNorFocus)
{
    QWidget window;
    controls::Button first("First", &window);
    first.setGeometry(10, 10, 60, 20);
    controls::Bevel bevel(controls::Bevel::Style::Raised, &window);
    bevel.setGeometry(0, 0, 80, 40);
    bevel.raise();  // over the button, unlike the window's own bevels
    controls::Button second("Second", &window);
    second.setGeometry(10, 50, 60, 20);
    int clicks = 0;
    first.onClick = [&] { ++clicks; };
    testsupport::showActive(window);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, first.geometry().center());
    EXPECT_EQ(clicks, 1);
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_TRUE(second.hasFocus());
}

TEST(Button, IsNoDefaultHasNoAcceleratorAndClicksOnce)
{
    QDialog window;
    QLineEdit box(&window);
    controls::Button button("&Now", &window);
    button.move(0, 30);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    testsupport::showActive(window);
    EXPECT_EQ(button.text(), "&&Now");
    // Return in another control of a dialog is not a click on the button.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);
}

// The caption's own colour while it reads on the palette's button face, the
// palette's caption otherwise, decided again at each change of palette, also
// one made after the button was first painted.
TEST(Button, TheCaptionFollowsEveryChangeOfPalette)
{
    QWidget window;
    window.resize(120, 50);
    controls::Button button("Now", &window);
    button.setGeometry(4, 4, 100, 40);
    QFont big = button.font();
    big.setPixelSize(24);
    big.setBold(true);
    button.setFont(big);
    button.setCaptionColour(QColor(0x80, 0, 0));
    testsupport::showActive(window);

    QPalette light = window.palette();
    light.setColor(QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
    light.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x20));
    QPalette dark = light;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    // How many of the button's pixels have the caption's colour exactly.
    const auto inked = [&](const QColor& colour) {
        const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    const struct {
        const QPalette* palette;
        QColor caption;
    } steps[] = {{&light, QColor(0x80, 0, 0)},
                 {&dark, QColor(0xe0, 0xe0, 0xe0)},
                 {&light, QColor(0x80, 0, 0)}};
    for (const auto& step : steps) {
        window.setPalette(*step.palette);
        QApplication::processEvents();
        EXPECT_EQ(button.captionColour(), step.caption);
        EXPECT_GT(inked(step.caption), 5) << step.caption.name().toStdString();
    }
    // A disabled button shows the palette's disabled caption, not its own colour.
    button.setEnabled(false);
    EXPECT_EQ(inked(QColor(0x80, 0, 0)), 0);
}

}  // namespace
