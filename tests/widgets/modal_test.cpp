#include "platform/modal.h"
#include "widgets/support.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using platform::execModal;

// Runs `during` once `dialog` runs modally, and returns what the run returned.
int runWith(QDialog& dialog, std::function<void()> during)
{
    QTimer::singleShot(0, &dialog, [during = std::move(during)] { during(); });
    return execModal(dialog);
}

struct Ending {
    const char* how;
    std::function<void(QDialog&)> end;
    int result;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.how; }

class ModalEnding : public ::testing::TestWithParam<Ending> {};

// The run ends where exec()'s would, with its result; modal while it runs,
// and as it was after.
TEST_P(ModalEnding, EndsAsExecDoesWithItsResult)
{
    QWidget main;
    testsupport::showActive(main);
    QDialog dialog(&main);
    bool modal = false;
    const int result = runWith(dialog, [&] {
        modal = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
        GetParam().end(dialog);
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_ShowModal));
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ModalEnding,
    ::testing::Values(Ending{"accept", [](QDialog& d) { d.accept(); }, QDialog::Accepted},
                      Ending{"reject", [](QDialog& d) { d.reject(); }, QDialog::Rejected},
                      Ending{"done", [](QDialog& d) { d.done(7); }, 7},
                      Ending{"close", [](QDialog& d) { d.close(); }, QDialog::Rejected},
                      // hidden by the program, with nothing said
                      Ending{"hide", [](QDialog& d) { d.hide(); }, QDialog::Rejected}));

TEST(Modal, DeletesADialogThatIsDeletedOnClose)
{
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> alive(dialog);
    EXPECT_EQ(runWith(*dialog, [dialog] { dialog->accept(); }), QDialog::Accepted);
    EXPECT_TRUE(alive.isNull());
}

// A compositor may give the focus to the window a dialog blocks (a click on
// it, or the dialog minimised alone); the focus goes on to the innermost
// dialog open, a dialog over a dialog too.
TEST(Modal, ABlockedWindowThatGetsTheFocusHandsItOnToTheDialog)
{
    QWidget main;
    testsupport::showActive(main);
    QList<QWindow*> trail;  // where the focus went
    const auto c = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                    [&trail](QWindow* w) { trail << w; });
    // Whether the focus, given to the main window, came back to `dialog`.
    const auto comesBack = [&](QDialog& dialog) {
        trail.clear();
        main.windowHandle()->requestActivate();
        const bool back = QTest::qWaitFor(
            [&] {
                return trail.contains(main.windowHandle()) &&
                       QGuiApplication::focusWindow() == dialog.windowHandle();
            },
            5000);
        EXPECT_TRUE(trail.contains(main.windowHandle()))
            << "the platform did not give the blocked window the focus";
        return back;
    };
    QDialog outer(&main);
    QDialog inner(&outer);
    bool innerBack = false, outerBack = false;
    runWith(outer, [&] {
        runWith(inner, [&] {
            innerBack = comesBack(inner);
            inner.accept();
        });
        outerBack = comesBack(outer);
        outer.accept();
    });
    QObject::disconnect(c);
    EXPECT_TRUE(innerBack) << "the focus stayed on the blocked window";
    EXPECT_TRUE(outerBack);
}

}  // namespace
