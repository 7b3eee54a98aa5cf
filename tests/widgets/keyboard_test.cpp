#include "controls/button.h"
#include "controls/keyboard.h"
#include "controls/label.h"
#include "controls/menu_accessible.h"
#include "controls/monthgrid.h"
#include "platform/regional.h"
#include "widgets/support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Mnemonics, OneLetterEachNoneAlikeInAnyScript)
{
    const struct {
        QStringList texts;
        QStringList taken;
        QStringList marked;
    } cases[] = {
        // Word starts first, then any free letter.
        {{"Month", "Year", "Now", "About"}, {}, {"&Month", "&Year", "&Now", "&About"}},
        {{"Southern hemisphere view", "Start with the desktop", "Stop"},
         {},
         {"&Southern hemisphere view", "Start &with the desktop", "S&top"}},
        // A letter another text of the window has is left to it.
        {{"Place", "Lat"}, {"&Place:"}, {"P&lace", "L&at"}},
        // Case is one letter; a literal '&' is doubled, never taken.
        {{"Tom & Jerry", "tea"}, {}, {"&Tom && Jerry", "t&ea"}},
        {{"Месяц", "Год"}, {}, {"&Месяц", "&Год"}},
        // Scripts typed through an input method have no letter to give.
        {{"月", "年"}, {}, {"月", "年"}},
        {{"AB", "ab", "ba"}, {}, {"&AB", "a&b", "ba"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::withMnemonics(c.texts, c.taken), c.marked)
            << c.texts.join(u'|').toStdString();
    EXPECT_EQ(controls::mnemonicOf(QStringLiteral("Tom && &Jerry")), QChar(u'j'));
    EXPECT_TRUE(controls::mnemonicOf(QStringLiteral("Tom & Jerry")).isNull());
    EXPECT_EQ(controls::withoutMnemonic(QStringLiteral("&Tom && Jerry")),
              QStringLiteral("Tom & Jerry"));
}

// At rest a caption and a button are drawn as without a mnemonic; Alt
// shows the underline, and the letter reaches the buddy or the button.
TEST(Mnemonics, UnderlinedOnlyWhileAltIsHeld)
{
    QWidget window;
    window.resize(200, 60);
    controls::Label plainLabel("Year", &window), label("Year", &window);
    controls::Button plainButton(QStringLiteral("Now"), &window),
        button(QStringLiteral("Now"), &window);
    QLineEdit buddy(&window);
    label.setBuddy(&buddy);
    label.setMnemonicText(QStringLiteral("&Year"));
    button.setMnemonicCaption(QStringLiteral("&Now"));
    plainButton.setGeometry(0, 20, 42, 17);
    button.setGeometry(50, 20, 42, 17);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(label.size(), plainLabel.size());
    EXPECT_EQ(label.grab().toImage(), plainLabel.grab().toImage());
    EXPECT_EQ(button.grab().toImage(), plainButton.grab().toImage());
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(controls::KeyboardAccess::instance().altHeld());
    EXPECT_NE(label.grab().toImage(), plainLabel.grab().toImage());
    EXPECT_NE(button.grab().toImage(), plainButton.grab().toImage());
    QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(controls::KeyboardAccess::instance().altHeld());
    EXPECT_EQ(label.grab().toImage(), plainLabel.grab().toImage());
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(buddy.hasFocus());
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(clicks, 1);
}

// An action in two menus is told, in each, as an entry of the menu showing
// it: shown, focused where the arrows stand, at its place in that menu; a
// check item as checkable and checked; an entry that is off, with why.
TEST(MenuEntries, ToldAsTheMenuShowingThemHasThem)
{
    controls::installMenuEntryAccessible();
    QAction view(QStringLiteral("&Southern view"));
    view.setCheckable(true);
    view.setChecked(true);
    QAction off(QStringLiteral("Keep"));
    off.setEnabled(false);
    off.setStatusTip(QStringLiteral("(no tray)"));
    QMenu first, second;
    first.addActions({&view, &off});
    second.addAction(QStringLiteral("Copy"));
    second.addActions({&view, &off});
    // The first menu asks first, as the window's menu does when it opens.
    QAccessibleInterface* inFirst = QAccessible::queryAccessibleInterface(&first)->child(0);
    ASSERT_TRUE(inFirst);
    second.popup(QPoint(200, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    second.setActiveAction(&view);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&second)->child(1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->object(), &view);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("Southern view"));
    EXPECT_EQ(entry->text(QAccessible::Accelerator), QStringLiteral("S"));
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    const QAccessible::State state = entry->state();
    EXPECT_FALSE(state.invisible);
    EXPECT_TRUE(state.focused);
    EXPECT_TRUE(state.checkable);
    EXPECT_TRUE(state.checked);
    EXPECT_EQ(entry->rect(), second.actionGeometry(&view).translated(second.pos()));
    EXPECT_EQ(entry->parent()->object(), &second);
    QAccessibleInterface* reason = QAccessible::queryAccessibleInterface(&second)->child(2);
    EXPECT_TRUE(reason->state().disabled);
    EXPECT_EQ(reason->text(QAccessible::Description), QStringLiteral("(no tray)"));
    EXPECT_EQ(reason->text(QAccessible::Accelerator), QString()) << "no letter of its own";
    second.close();
}

// The eclipse day's ring reaches 3:1 on the cells in light and dark palettes.
TEST(MonthGridColours, TheRingStandsOutInLightAndDarkPalettes)
{
    platform::Locale locale;
    controls::MonthGrid grid(locale, runtime::Date{2026, 8, 12});
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x4a, 0x8a));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    light.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette& pal : {light, dark}) {
        grid.setPalette(pal);
        EXPECT_GE(controls::contrastRatio(grid.ringColour(false), pal.color(QPalette::Base)), 3.0);
        EXPECT_GE(controls::contrastRatio(grid.ringColour(true), pal.color(QPalette::Highlight)),
                  3.0);
    }
    grid.setPalette(light);
    EXPECT_EQ(grid.ringColour(false), light.color(QPalette::Highlight))
        << "the highlight where it reads";
}

}  // namespace
