#include "controls/button.h"
#include "platform/errorreport.h"
#include "controls/monthgrid.h"
#include "platform/regional.h"
#include "widgets/support.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

using platform::errorReportText;
using testsupport::ReportedErrors;

namespace {

struct TextCase {
    QString message;
    QString shown;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '[' << c.message.toStdString() << ']'; }

class ErrorText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorText, AppendsAFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(errorReportText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    LastCharacter, ErrorText,
    ::testing::Values(
        TextCase{"Invalid argument to date encode", "Invalid argument to date encode."},
        TextCase{"Done.", "Done."},        // the full stop itself
        TextCase{"Range 1-", "Range 1-"},  // '-' is just below it
        TextCase{"Path a/", "Path a/."},   // '/' is just above it
        TextCase{"Year 0", "Year 0."}, TextCase{"Why?", "Why?."}, TextCase{"Stop!", "Stop!"},
        TextCase{"(x)", "(x)"}, TextCase{"trailing ", "trailing "},
        TextCase{QString::fromUtf8("Année"), QString::fromUtf8("Année.")}, TextCase{"", ""}));

TEST(Guarded, ReportsWhatEscapesAndSaysWhetherTheActionFinished)
{
    ReportedErrors errors;
    EXPECT_TRUE(platform::guarded([] {}));
    EXPECT_FALSE(platform::guarded([] { throw runtime::DateEncodeError(); }));
    EXPECT_FALSE(platform::guarded([] { throw std::runtime_error("Disk full!"); }));
    EXPECT_FALSE(platform::guarded([] { throw 42; }));
    EXPECT_EQ(errors.texts,
              (QStringList{"Invalid argument to date encode.", "Disk full!", "Unknown error."}));
}

TEST(Guarded, ReportsAFailureOfTheReportItselfNowhereAndGoesOn)
{
    const auto previous =
        platform::setErrorReporter([](const QString&) { throw std::runtime_error("broken"); });
    EXPECT_FALSE(platform::guarded([] { throw std::runtime_error("first"); }));
    platform::setErrorReporter(previous);
}

TEST(ErrorReporter, SetterReturnsThePreviousOne)
{
    QStringList first, second;
    const auto original = platform::setErrorReporter([&](const QString& t) { first << t; });
    const auto mine = platform::setErrorReporter([&](const QString& t) { second << t; });
    platform::reportError("a");
    mine("b");
    platform::setErrorReporter(original);
    EXPECT_EQ(first, QStringList{"b"});
    EXPECT_EQ(second, QStringList{"a."});
}

TEST(ErrorReporter, DefaultIsAModalCriticalBoxTitledWithTheApplication)
{
    platform::setErrorReporter({});  // the default
    struct Box {
        bool found = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        QMessageBox::StandardButtons buttons;
        bool modal = false;
    } box;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        poll.stop();
        box = {true,
               shown->icon(),
               shown->windowTitle(),
               shown->text(),
               shown->standardButtons(),
               shown->isModal()};
        shown->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    EXPECT_FALSE(platform::guarded([] { throw runtime::DateEncodeError(); }));
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QApplication::applicationDisplayName());
    EXPECT_EQ(box.text, "Invalid argument to date encode.");
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_TRUE(box.modal);
}

TEST(ErrorThroughRealInput, AButtonsHandlerFailsAndTheButtonStillWorks)
{
    ReportedErrors errors;
    controls::Button button("Now");
    int runs = 0;
    button.onClick = [&] {
        ++runs;
        throw runtime::DateEncodeError();
    };
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(errors.texts, (QStringList{"Invalid argument to date encode.",
                                         "Invalid argument to date encode."}));
}

TEST(ErrorThroughRealInput, TheGridsHandlerFailsAndTheGridStillWorks)
{
    ReportedErrors errors;
    platform::Locale locale;
    controls::MonthGrid grid(locale, {2024, 12, 15});
    std::vector<int> days;
    grid.model().onChange = [&] {
        days.push_back(grid.model().Day());
        if (days.size() == 1)
            throw std::runtime_error("Readout failed");
    };
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dayRect(3).center());
    EXPECT_EQ(errors.texts, QStringList{"Readout failed."});
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(days, (std::vector<int>{3, 4}));
    EXPECT_EQ(errors.texts.size(), 1);
}

}  // namespace
