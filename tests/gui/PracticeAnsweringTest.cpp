// The learner answering at the keyboard and by clicking: where the focus
// goes, what Enter and the arrows do, the questions list, a click on an
// option, the hint of an empty box and the marking question's safe answer.
#include "PracticeFixture.h"
#include "core/practice/PracticeTexts.h"
#include "gui/practice/AnswerBox.h"
#include "gui/practice/AnswerSheetPanel.h"
#include "gui/practice/PracticeStatusBar.h"
#include "gui/practice/QuestionView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace orbisk::gui {
namespace {

using orbisk::testing::PracticeFixture;
using results::ResultsFile;

// Adds to the shared fixture a way to open a paper with its window active, and a way to find where
// a link sits on the drawn page so a test can click it.
class PracticeAnswering : public PracticeFixture {
protected:
    // Defaults to take 1 of section 2. It uses EXPECT rather than ASSERT because gtest's ASSERT
    // macros cannot be used in a function that returns a value, so each caller checks the pointer
    // itself.
    PracticeWindow* OpenActive(int paper, int take = 1, int section = 2) {
        PracticeWindow* window = OpenPaper(paper, take, section);
        EXPECT_NE(window, nullptr);
        if (window) {
            // Focus checks through QApplication::focusWidget only mean something once the window
            // is the active one, so the test waits for that before going on.
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    /// Where the link @p href shows on the page, in the view's viewport: its
    /// first piece (an option's number) or its second (the option's text).
    static QPoint LinkAt(QuestionView* view, const QString& href, int piece) {
        // Counts only the fragments that carry @p href: when the href differs, the || stops before
        // seen++ runs. With piece 1, the first matching fragment raises seen from 0 to 1 and is
        // skipped, and the second one is used.
        int seen = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() != href || seen++ != piece) {
                    continue;
                }
                QTextCursor cursor(view->document());
                // The cursor goes to the middle of the fragment so that its rectangle falls inside
                // the link and not on a border it shares with the text beside it.
                cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
                QRect at = view->cursorRect(cursor);
                // A link outside the viewport is scrolled to about 40 px below the viewport's top.
                // It is then measured again, because cursorRect is in viewport coordinates and
                // these move with the scroll.
                if (!view->viewport()->rect().contains(at)) {
                    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + at.top() - 40);
                    at = view->cursorRect(cursor);
                }
                return at.center();
            }
        }
        // ADD_FAILURE does not stop the test. The point it returns is (0,0), so a click made with
        // it lands in the viewport's corner and the test's later checks fail as well.
        ADD_FAILURE() << "the page has no link " << href.toStdString();
        return {};
    }
};

// Alt+Down opens the combo's popup. The first entry must be both current and selected, so that
// Enter would choose what the learner sees marked.
TEST_F(PracticeAnswering, TheOpenedQuestionsListShowsTheFirstEntryChosenAndDownGoesToTheNext) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    auto* list = qobject_cast<QComboBox*>(Named(window, QStringLiteral("Questions left")));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->view()->isVisible());
    const QModelIndex first = list->model()->index(0, list->modelColumn());
    EXPECT_EQ(list->view()->currentIndex(), first);
    EXPECT_TRUE(list->view()->selectionModel()->isSelected(first)) << "what Enter would choose shows";
    Key(Qt::Key_Down);
    EXPECT_EQ(list->view()->currentIndex().row(), 1);
}

// Runs the whole path through real key events. The paper is loaded from the home window, the first
// answer is typed into the focused box, and Return stores it in the results file and moves on to
// question 2.
TEST_F(PracticeAnswering, DrivenByRealKeysTheAnswersGoWhereTheLearnerTypes) {
    HomeWindow& home = Home();
    Press(&home, QStringLiteral("Load paper 1"));
    PracticeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), Named(window, QStringLiteral("Answer")));
    Type(QStringLiteral("2"));
    EXPECT_EQ(window->sheet()->answerBox(1)->text(), QStringLiteral("2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(window->paper().QSCount(), 2);
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[0], "2");

    // Tab to the questions list, open it, step down one and choose.
    auto* list = qobject_cast<QComboBox*>(Named(window, QStringLiteral("Questions left")));
    ASSERT_NE(list, nullptr);
    // The Tab loop is capped at 20 presses. A tab order that never reaches the list then fails at
    // the ASSERT below instead of looping forever.
    for (int tabs = 0; QApplication::focusWidget() != list && tabs < 20; ++tabs) {
        Key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), list);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->view()->isVisible());
    // Two Down presses move through the open popup. The chosen question is read from the entry's
    // own data, so the test does not depend on which questions are still listed.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    const int chosen = list->view()->currentIndex().data().toInt();
    EXPECT_EQ(window->paper().QSCount(), 2) << "moving through the open list goes to no question";
    Key(Qt::Key_Return);
    // Only Return commits the entry, and only then does the window move to that question.
    ASSERT_EQ(window->paper().QSCount(), chosen);
    // After a choice the typed digit must reach the answer box. If the combo still had focus, it
    // would take the digit as a jump.
    Type(QStringLiteral("3"));
    EXPECT_EQ(window->paper().QSCount(), chosen) << "the list took the typed answer";
    EXPECT_EQ(window->sheet()->answerBox(1)->text(), QStringLiteral("3"));
    Key(Qt::Key_Return);
    // Questions count from 1 and the stored values from 0. A chosen question 4, for example, is
    // stored at index 3.
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[static_cast<std::size_t>(chosen - 1)], "3");
}

// The keyboard stays in the same box from question to question: what it
// says of itself is all a screen reader has to tell the learner where they are.
TEST_F(PracticeAnswering, TheFocusedBoxTellsAScreenReaderWhichQuestionItAnswers) {
    // Paper 121 has five gaps to a question. Return in box 1 only moves on to box 2, so the
    // question stays at 1 while the focused box is checked.
    PracticeWindow* window = OpenActive(121);
    ASSERT_NE(window, nullptr);
    Key(Qt::Key_Return);
    ASSERT_EQ(window->paper().QSCount(), 1);
    const QString described = QApplication::focusWidget()->accessibleDescription();
    EXPECT_TRUE(described.startsWith(QStringLiteral("Question 1."))) << described.toStdString();
    // After the move, box 3 stands for question 2, and its description must say so.
    window->NextQuestion();
    EXPECT_TRUE(
        window->sheet()->answerBox(3)->accessibleDescription().startsWith(QStringLiteral("Question 2.")));
}

TEST_F(PracticeAnswering, ASecondAttemptOpensInItsFirstBoxNotCarriedOver) {
    // Section 3's paper 103 starts with three boxes; only the first was right.
    StoreRecord(ResultsFile::First, 103, {"red", "y", "z", "cat", "dog", "Mars"}, 3);
    PracticeWindow* first = OpenActive(103, 1, 3);
    ASSERT_NE(first, nullptr);
    // Marking and closing ends the first attempt. The second take then opens with the right first
    // box read-only, and the keyboard starts in the first box still open.
    MarkAndClose(*first);
    PracticeWindow* window = OpenActive(103, 2, 3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->sheet()->answerBox(1)->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), Named(window, QStringLiteral("Answer (b)")));
}

// With the combo closed, neither a digit nor Down may change the question. Down only opens the
// popup, and Escape closes it again before teardown.
TEST_F(PracticeAnswering, KeysAtTheClosedQuestionsListGoToNoQuestion) {
    PracticeWindow* window = OpenActive(101);
    ASSERT_NE(window, nullptr);
    QComboBox* list = window->statusBar()->remaining();
    list->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("3"));
    EXPECT_EQ(window->paper().QSCount(), 1) << "a digit jumped to a question";
    Key(Qt::Key_Down);
    EXPECT_EQ(window->paper().QSCount(), 1) << "Down jumped to a question";
    EXPECT_TRUE(list->view()->isVisible()) << "Down opens the list instead";
    Key(Qt::Key_Escape);
}

// Return and Down each move one box forward and Up one back. Up in the top box stays put. The
// question count stays at 1 because the last box is never left with Return.
TEST_F(PracticeAnswering, EnterUpAndDownMoveBetweenTheBoxesOfAQuestion) {
    PracticeWindow* window = OpenActive(121); // a cloze of five gaps a question
    ASSERT_NE(window, nullptr);
    AnswerSheetPanel* sheet = window->sheet();
    ASSERT_EQ(QApplication::focusWidget(), sheet->answerBox(1));
    Type(QStringLiteral("went"));
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), sheet->answerBox(2));
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), sheet->answerBox(3));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), sheet->answerBox(1));
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), sheet->answerBox(1)) << "the top box stays";
    EXPECT_EQ(sheet->answerBox(1)->text(), QStringLiteral("went")) << "no key went into another box";
    EXPECT_EQ(sheet->answerBox(2)->text(), QString());
    EXPECT_EQ(window->paper().QSCount(), 1);
}

// The typed "#" is refused. The message is also put at the front of the box's accessible
// description, and both must go away once the focus moves to box 2.
TEST_F(PracticeAnswering, ARefusalsMessageGoesWhenTheKeyboardMovesToAnotherBox) {
    PracticeWindow* window = OpenActive(121); // a cloze of five gaps a question
    ASSERT_NE(window, nullptr);
    AnswerSheetPanel* sheet = window->sheet();
    const QString before = sheet->answerBox(1)->accessibleDescription();
    Type(QStringLiteral("#"));
    ASSERT_TRUE(sheet->message()->isVisible());
    EXPECT_TRUE(sheet->answerBox(1)->accessibleDescription().startsWith(sheet->message()->text()))
        << "a screen reader hears it from the box";
    Key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), sheet->answerBox(2));
    EXPECT_FALSE(sheet->message()->isVisible()) << "it would lie over the box being typed in";
    EXPECT_EQ(sheet->answerBox(1)->accessibleDescription(), before);
}

// The 20 stored values are four questions of five gaps each, so index 4 is gap 5 of question 1.
// Return in box 5 stores it, goes to question 2 and puts the keyboard back in box 1.
TEST_F(PracticeAnswering, EnterInTheLastBoxStoresAndGoesOnButNotPastTheLastQuestion) {
    PracticeWindow* window = OpenActive(121);
    ASSERT_NE(window, nullptr);
    AnswerBox* last = window->sheet()->answerBox(5);
    last->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("swam"));
    Key(Qt::Key_Return);
    EXPECT_EQ(window->paper().QSCount(), 2);
    EXPECT_EQ(Values(ResultsFile::First, 121, 20)[4], "swam");
    EXPECT_EQ(QApplication::focusWidget(), window->sheet()->answerBox(1));
    // Question 4 is the last one (4 × 5 = 20 values). Return in its last box must neither move on
    // nor lose the focus.
    window->ChooseQuestion(4);
    last->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    EXPECT_EQ(window->paper().QSCount(), 4);
    EXPECT_EQ(QApplication::focusWidget(), last);
}

TEST_F(PracticeAnswering, AStoredAnswerThatIsNotUtf8IsWrittenBackAsItWasUntilItIsChanged) {
    // The values not given are resized to empty strings, which fills all 20 entries of the record.
    std::vector<std::string> answers{"caf\xE9", "na\xEFve"};
    answers.resize(20);
    StoreRecord(ResultsFile::First, 121, answers);
    PracticeWindow* window = OpenActive(121);
    ASSERT_NE(window, nullptr);
    // Only answer 2 is changed. The move to the next question stores the question, and answer 1,
    // left untouched, must come back byte for byte.
    Put(*window, 2, QStringLiteral("naive"));
    window->NextQuestion();
    const std::vector<std::string> stored = Values(ResultsFile::First, 121, 20);
    EXPECT_EQ(stored[0], "caf\xE9") << "untouched, its bytes stay";
    EXPECT_EQ(stored[1], "naive");
}

TEST_F(PracticeAnswering, ANoBreakSpaceInAStoredAnswerIsKeptOnTheNextMove) {
    // The literal is split in two because "b" is a hex digit: without the split, the escape would
    // take it in as well.
    std::vector<std::string> answers{"no\xC2\xA0"
                                     "break"};
    answers.resize(20);
    StoreRecord(ResultsFile::First, 121, answers);
    PracticeWindow* window = OpenActive(121);
    ASSERT_NE(window, nullptr);
    // The move stores question 1 without any edit, and the stored bytes must not change.
    window->NextQuestion();
    EXPECT_EQ(Values(ResultsFile::First, 121, 20)[0], "no\xC2\xA0"
                                                      "break");
}

TEST_F(PracticeAnswering, EnterPastTheLastQuestionStoresAndCountsTheAnswerWithoutMoving) {
    PracticeWindow* window = OpenActive(121);
    ASSERT_NE(window, nullptr);
    window->ChooseQuestion(4);
    AnswerBox* last = window->sheet()->answerBox(5);
    last->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("swam"));
    Key(Qt::Key_Return);
    // Gap 5 of question 4 is index (4 − 1) × 5 + 5 − 1 = 19. The status bar counts it as answered
    // even though the window stays on question 4.
    EXPECT_EQ(Values(ResultsFile::First, 121, 20)[19], "swam");
    EXPECT_EQ(window->statusBar()->answered()->text(), QStringLiteral("1"));
    EXPECT_EQ(window->paper().QSCount(), 4);
    EXPECT_EQ(QApplication::focusWidget(), last);
}

// An href of the form answer:3:2 goes to box 3 with the value 2. Piece 1 is the option's text and
// piece 0 is its number.
TEST_F(PracticeAnswering, ClickingAnOptionPutsItsNumberInItsAnswersBoxAsIfTyped) {
    PracticeWindow* window = OpenActive(146); // a reading passage with five items
    ASSERT_NE(window, nullptr);
    QuestionView* view = window->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, LinkAt(view, QStringLiteral("answer:3:2"), 1));
    EXPECT_EQ(window->sheet()->answerBox(3)->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), window->sheet()->answerBox(3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, LinkAt(view, QStringLiteral("answer:3:4"), 0));
    EXPECT_EQ(window->sheet()->answerBox(3)->text(), QStringLiteral("4"))
        << "a click on the number counts too";
    // The click must leave no selection in the view; a click on an option is not a text selection.
    EXPECT_FALSE(view->textCursor().hasSelection());
    // The box still takes typing.
    Key(Qt::Key_Backspace);
    Type(QStringLiteral("1"));
    EXPECT_EQ(window->sheet()->answerBox(3)->text(), QStringLiteral("1"));
    // m_notifier collects the fixture's messages, and a click must not raise the message that a
    // copy raises.
    EXPECT_TRUE(m_notifier.messages.isEmpty()) << "a click on an option is no copy";
}

TEST_F(PracticeAnswering, AnOptionLooksLikeTheRestOfThePageWithAPointingHandOverIt) {
    PracticeWindow* window = OpenActive(101);
    ASSERT_NE(window, nullptr);
    QuestionView* view = window->view();
    const QPoint option = LinkAt(view, QStringLiteral("answer:1:3"), 1);
    const QTextCursor text = view->cursorForPosition(option);
    QTextCursor stem = view->document()->find(QStringLiteral("Test question 101.1"));
    ASSERT_FALSE(stem.isNull());
    // The option's text must be drawn like the question's stem: no underline, and the same colour.
    EXPECT_FALSE(text.charFormat().fontUnderline());
    EXPECT_EQ(text.charFormat().foreground().color(), stem.charFormat().foreground().color());
    // The move event is sent straight to the viewport, so the hover cursor changes without moving
    // the real pointer.
    QMouseEvent over(QEvent::MouseMove, option, view->viewport()->mapToGlobal(option), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &over);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PracticeAnswering, AClickOnAnOptionChangesNothingInReviewMode) {
    // All 30 answers are stored as "1" and then marked, so the window is in review. A click on
    // option 3 must leave box 1 at "1".
    StoreRecord(ResultsFile::First, 101, std::vector<std::string>(30, "1"));
    PracticeWindow* window = OpenActive(101);
    ASSERT_NE(window, nullptr);
    Mark(*window);
    ASSERT_TRUE(window->paper().IsMarked());
    QTest::mouseClick(window->view()->viewport(), Qt::LeftButton, {},
                      LinkAt(window->view(), QStringLiteral("answer:1:3"), 1));
    EXPECT_EQ(window->sheet()->answerBox(1)->text(), QStringLiteral("1"));
}

TEST_F(PracticeAnswering, WithTheSheetHiddenKeysAfterAMoveAnswerNothing) {
    PracticeWindow* window = OpenActive(101);
    ASSERT_NE(window, nullptr);
    // With the sheet hidden, Alt+Right moves on to question 2. The typed "3" must reach no box, so
    // the next move stores question 2's answer as empty.
    window->ToggleAnswerSheet();
    Key(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(window->paper().QSCount(), 2);
    Type(QStringLiteral("3"));
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[1], "") << "an answer typed out of sight";
}

TEST_F(PracticeAnswering, WithTheSheetHiddenAClickOnAnOptionChangesNoAnswer) {
    PracticeWindow* window = OpenActive(146);
    ASSERT_NE(window, nullptr);
    // Even with the sheet hidden, the click must not put the option's value into box 3.
    window->ToggleAnswerSheet();
    QTest::mouseClick(window->view()->viewport(), Qt::LeftButton, {},
                      LinkAt(window->view(), QStringLiteral("answer:3:2"), 1));
    EXPECT_EQ(window->sheet()->answerBox(3)->text(), QString());
}

// name becomes the test's suffix, box is the accessible name looked up with Named, and hint is the
// expected placeholder. box and hint are UTF-8.
struct HintCase {
    const char* name;
    int paper;
    const char* box;
    const char* hint;
};

class EmptyBoxHint : public PracticeAnswering, public ::testing::WithParamInterface<HintCase> {};

// Checks that the empty box shows the hint as its placeholder, and that its accessible description
// contains the same text for a screen reader.
TEST_P(EmptyBoxHint, ShowsWhatTheBoxTakesAndTellsAScreenReader) {
    PracticeWindow* window = OpenActive(GetParam().paper);
    ASSERT_NE(window, nullptr);
    auto* box = qobject_cast<AnswerBox*>(Named(window, QString::fromUtf8(GetParam().box)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->placeholderText(), QString::fromUtf8(GetParam().hint));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(box)
                    ->text(QAccessible::Description)
                    .contains(QString::fromUtf8(GetParam().hint)));
}

// The hint literal is split because "4" is a hex digit and would otherwise join the escape before
// it. The name generator makes the cases read choice, gap and word_order.
INSTANTIATE_TEST_SUITE_P(PracticeWindow, EmptyBoxHint,
                         ::testing::Values(HintCase{"choice", 101, "Answer",
                                                    "1\xE2\x80\x93"
                                                    "4"},
                                           HintCase{"gap", 121, "Answer (a)", "one word"},
                                           HintCase{"word_order", 141, "Answer", "the whole sentence"}),
                         [](const auto& test) { return std::string(test.param.name); });

// oneMissing clears the last of the 30 stored answers, and focus is the button the marking
// question is expected to start on.
struct AskCase {
    const char* name;
    bool oneMissing;
    FirstFocus focus;
};

class MarkingQuestionFocus : public PracticeAnswering, public ::testing::WithParamInterface<AskCase> {};

TEST_P(MarkingQuestionFocus, IsOnNoWhenAnswersAreMissing) {
    std::vector<std::string> answers(30, "1");
    if (GetParam().oneMissing) {
        answers.back().clear();
    }
    StoreRecord(ResultsFile::First, 101, answers);
    PracticeWindow* window = OpenActive(101);
    ASSERT_NE(window, nullptr);
    // Queues the one reply, false, that the asker gives when MarkPaper asks. The asker records the
    // first focus of each question it is asked, and exactly one question is expected.
    m_asker.answers.push_back(false);
    window->MarkPaper();
    ASSERT_EQ(m_asker.focuses.size(), 1U);
    EXPECT_EQ(m_asker.focuses[0], GetParam().focus);
}

// Second is expected when one answer is missing, First when all thirty are in.
INSTANTIATE_TEST_SUITE_P(PracticeWindow, MarkingQuestionFocus,
                         ::testing::Values(AskCase{"one_missing", true, FirstFocus::Second},
                                           AskCase{"all_answered", false, FirstFocus::First}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace orbisk::gui
