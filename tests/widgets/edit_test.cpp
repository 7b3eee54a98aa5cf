#include "controls/edit.h"
#include "widgets/support.h"

#include <QClipboard>
#include <QSignalSpy>

using controls::Edit;

namespace {

// A year box and a read-only box on an active window, with every run of the
// year box's change handler recorded: the text it saw and how deeply it was nested.
class EditTest : public ::testing::Test {
protected:
    EditTest() : year("2024", &window), monthBox("December", &window)
    {
        monthBox.setReadOnly(true);
        year.move(0, 0);
        monthBox.move(0, 30);
        other.setParent(&window);
        other.move(0, 60);
        other.setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(&other, &year);
        QWidget::setTabOrder(&year, &monthBox);
        year.model().onChange = [this] { changed(); };
        monthBox.model().onChange = [this] { ++monthChanges; };
    }

    void SetUp() override
    {
        testsupport::showActive(window);
        year.setFocus();
    }

    void changed()
    {
        ++depth;
        seen.push_back({QString::fromStdString(year.model().Text()), depth});
        if (correct)
            correct();
        --depth;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : seen)
            out << s.text;
        return out;
    }

    struct Seen {
        QString text;
        int depth;
    };
    QWidget window;
    Edit year;
    Edit monthBox;
    QWidget other;
    std::vector<Seen> seen;
    int depth = 0;
    int monthChanges = 0;
    std::function<void()> correct;  // what the program does inside the handler
};

TEST_F(EditTest, EachTypedCharacterRunsTheHandlerOnce)
{
    QTest::keyClick(&year, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&year, "1999");
    EXPECT_EQ(texts(), (QStringList{"1", "19", "199", "1999"}));
    EXPECT_EQ(year.model().Text(), "1999");
    EXPECT_EQ(year.model().SelStart(), 4);
    EXPECT_EQ(year.model().SelLength(), 0);
}

// The program's handler corrects the text inside the change, as the year box's does.
TEST_F(EditTest, ACorrectionInsideTheHandlerIsShownWithItsCaret)
{
    correct = [this] {
        const std::string& t = year.model().Text();
        if (!t.empty() && (t.back() < '0' || t.back() > '9')) {
            year.model().setText(models::withoutLastCharacter(t));
            year.model().setSelection(year.model().length(), 0);
        }
    };
    QTest::keyClick(&year, Qt::Key_End);
    QTest::keyClick(&year, Qt::Key_X);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "2024x");
    EXPECT_EQ(seen[0].depth, 1);
    EXPECT_EQ(seen[1].text, "2024");
    EXPECT_EQ(seen[1].depth, 2) << "the correction's run is nested in the keystroke's";
    EXPECT_EQ(year.text(), "2024");
    EXPECT_EQ(year.cursorPosition(), 4);
    EXPECT_FALSE(year.hasSelectedText());

    QTest::keyClick(&year, Qt::Key_5);
    EXPECT_EQ(year.text(), "20245");
}

struct EditingCase {
    const char* name;
    std::function<void(Edit&)> action;
    QString expected;
};

void PrintTo(const EditingCase& c, std::ostream* os) { *os << c.name; }

class Editing : public EditTest, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(Editing, EveryKindOfUserChangeRunsTheHandlerOnce)
{
    QTest::keyClick(&year, Qt::Key_End);
    GetParam().action(year);
    EXPECT_EQ(texts(), QStringList{GetParam().expected});
    EXPECT_EQ(year.model().Text(), GetParam().expected.toStdString());
    EXPECT_EQ(year.text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Editing,
    ::testing::Values(EditingCase{"Backspace",
                                  [](Edit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "202"},
                      EditingCase{"Delete",
                                  [](Edit& e) {
                                      QTest::keyClick(&e, Qt::Key_Home);
                                      QTest::keyClick(&e, Qt::Key_Delete);
                                  },
                                  "024"},
                      EditingCase{"PasteOverAll",
                                  [](Edit& e) {
                                      QApplication::clipboard()->setText("1582");
                                      QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
                                      QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
                                  },
                                  "1582"},
                      EditingCase{"CutAll",
                                  [](Edit& e) {
                                      QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
                                      QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
                                  },
                                  ""},
                      EditingCase{"CutSelection",
                                  [](Edit& e) {
                                      QTest::keyClick(&e, Qt::Key_Left, Qt::ShiftModifier);
                                      QTest::keyClick(&e, Qt::Key_Left, Qt::ShiftModifier);
                                      QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
                                  },
                                  "20"}));

TEST_F(EditTest, UndoIsAChangeLikeAnyOther)
{
    QTest::keyClick(&year, Qt::Key_End);
    QTest::keyClick(&year, Qt::Key_Backspace);
    QTest::keyClick(&year, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(texts(), (QStringList{"202", "2024"}));
    EXPECT_EQ(year.text(), "2024");
}

TEST_F(EditTest, ProgramWritesRunTheHandlerOnceAndNeverForTheSameText)
{
    QSignalSpy edited(&year, &QLineEdit::textEdited);
    QSignalSpy textChanged(&year, &QLineEdit::textChanged);
    year.model().setText("1999");
    year.model().setText("1999");
    EXPECT_EQ(texts(), QStringList{"1999"});
    EXPECT_EQ(year.text(), "1999");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(textChanged.count(), 0) << "no Qt-side event that could come back";

    year.model().setSelection(1, 2);
    EXPECT_EQ(year.selectedText(), "99");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EditTest, PositionsCountCharactersNotUtf16Units)
{
    year.model().setText("a\U0001F315b");  // a full-moon symbol outside the BMP
    year.model().setSelection(1, 1);
    EXPECT_EQ(year.selectedText(), QString::fromUtf8("\U0001F315"));

    QTest::keyClick(&year, Qt::Key_End);
    EXPECT_EQ(year.model().SelStart(), 3);
    QTest::keyClick(&year, Qt::Key_Backspace);
    QTest::keyClick(&year, Qt::Key_Backspace);
    EXPECT_EQ(year.model().Text(), "a");
    EXPECT_EQ(year.model().SelStart(), 1);
}

TEST_F(EditTest, ReadOnlyBoxRefusesTheUser)
{
    monthBox.setFocus();
    QApplication::clipboard()->setText("June");
    QTest::keyClicks(&monthBox, "May");
    QTest::keyClick(&monthBox, Qt::Key_Backspace);
    QTest::keyClick(&monthBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&monthBox, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&monthBox, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&monthBox, Qt::Key_Delete);
    EXPECT_EQ(monthBox.text(), "December");
    EXPECT_EQ(monthBox.model().Text(), "December");
    EXPECT_EQ(monthChanges, 0);

    monthBox.model().setText("January");
    EXPECT_EQ(monthBox.text(), "January");
    EXPECT_EQ(monthChanges, 1);
}

TEST_F(EditTest, EnteringWithTabSelectsTheWholeTextAClickDoesNot)
{
    other.setFocus();
    year.model().setSelection(1, 1);  // left over from the program
    QTest::keyClick(&other, Qt::Key_Tab);
    ASSERT_TRUE(year.hasFocus());
    EXPECT_EQ(year.selectedText(), "2024");
    EXPECT_EQ(year.model().SelStart(), 0);
    EXPECT_EQ(year.model().SelLength(), 4);

    QTest::keyClick(&year, Qt::Key_Tab);
    ASSERT_TRUE(monthBox.hasFocus());
    EXPECT_EQ(monthBox.selectedText(), "December") << "read-only boxes too";

    QTest::keyClick(&monthBox, Qt::Key_Backtab);
    ASSERT_TRUE(year.hasFocus());
    EXPECT_EQ(year.selectedText(), "2024");

    other.setFocus();
    QTest::mouseClick(&monthBox, Qt::LeftButton, {}, QPoint(4, monthBox.height() / 2));
    ASSERT_TRUE(monthBox.hasFocus());
    EXPECT_FALSE(monthBox.hasSelectedText());
    EXPECT_TRUE(seen.empty());
}

TEST_F(EditTest, PastingTheLongestTextOfNonDigitsIsCorrectedInOneNestedRun)
{
    EXPECT_EQ(year.maxLength(), 32767);
    // As the year box's handler does: repeat the correction without nesting
    // itself once per character, then write the result once.
    bool inside = false;
    correct = [&] {
        if (inside)
            return;
        inside = true;
        std::string t = year.model().Text();
        while (!t.empty() && t.find_first_not_of("0123456789") != std::string::npos)
            t = models::withoutLastCharacter(t);
        year.model().setText(t.empty() ? "1" : t);
        inside = false;
    };
    QApplication::clipboard()->setText(QString(32767, u'a'));
    QTest::keyClick(&year, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&year, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text.size(), 32767);
    EXPECT_EQ(seen[1].text, "1");
    EXPECT_EQ(year.text(), "1");
}

TEST(CharacterPositions, CountCodePoints)
{
    const QString s = QString::fromUtf8("x\U0001F311y\U0001F315");
    ASSERT_EQ(s.size(), 6);
    const qsizetype boundaries[] = {0, 1, 3, 4, 6};
    for (int n = 0; n <= 4; ++n) {
        EXPECT_EQ(controls::utf16Index(s, n), boundaries[n]) << n;
        EXPECT_EQ(controls::characterIndex(s, boundaries[n]), n) << n;
    }
    EXPECT_EQ(controls::utf16Index(s, 9), 6) << "past the end";
    EXPECT_EQ(controls::characterIndex(s, 9), 4);
}

}  // namespace
