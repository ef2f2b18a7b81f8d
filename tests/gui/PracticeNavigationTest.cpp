// Opening a paper in the practice window, moving between its questions,
// saving and closing it: what the learner sees and what lands on disk.
#include "PracticeFixture.h"
#include "core/Errors.h"
#include "core/formats/Records.h"
#include "gui/chrome/CaptionLabel.h"
#include "gui/chrome/ImageButton.h"
#include "gui/chrome/SkinnedFrame.h"
#include "gui/practice/AnswerBox.h"
#include "gui/practice/AnswerFrame.h"
#include "gui/practice/AnswerSheetPanel.h"
#include "gui/practice/PracticeStatusBar.h"
#include "gui/practice/PracticeToolbar.h"
#include "gui/practice/QuestionView.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace orbisk::gui {
namespace {

using orbisk::testing::PracticeFixture;
using practice::ToolbarButton;
using results::ResultsFile;
using namespace std::chrono_literals;

// Uses the shared fixture unchanged.
class PracticeNavigation : public PracticeFixture {};

// A fresh paper 101 opens at question 1 with one page file, every question remaining, the clock at
// zero and today's date.
TEST_F(PracticeNavigation, Paper101OpensAtQuestion1WithItsCaptionAndThirtyAnswers) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("Test1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Grammar (1) - Paper 1"));
    // The accessible name and the custom frame's caption both repeat the window title.
    EXPECT_EQ(window->accessibleName(), window->windowTitle());
    EXPECT_EQ(window->frame().title()->text(), window->windowTitle());
    EXPECT_EQ(window->paper().QuestionCount(), 30);
    EXPECT_EQ(window->statusBar()->total()->text(), QStringLiteral("30"));
    EXPECT_EQ(window->statusBar()->answered()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->questionTitle()->text(), QStringLiteral("Question 1"));
    EXPECT_EQ(window->statusBar()->clock()->text(), QStringLiteral("0:0:0"));
    EXPECT_EQ(window->statusBar()->date()->text(), m_today);
    EXPECT_EQ(window->statusBar()->remaining()->count(), 30);
    // One answer: frame 1 alone, without its part letter, taking one character.
    EXPECT_EQ(window->sheet()->shownFrames(), 1);
    EXPECT_FALSE(window->sheet()->frame(1)->partLetter()->isVisibleTo(window));
    EXPECT_FALSE(window->sheet()->frame(2)->isVisibleTo(window));
    // A single-answer question's box takes one character.
    EXPECT_EQ(window->sheet()->answerBox(1)->maxLength(), 1);
    EXPECT_EQ(window->sheet()->answerBox(1)->accessibleName(), QStringLiteral("Answer"));
    EXPECT_TRUE(window->view()->toPlainText().contains(QStringLiteral("Test question 101.1")));
    // At 10 % of the screen from its corner, 80 % of its size.
    const QRect screen = window->screen()->geometry();
    // Integer division: on a 1920×1080 screen this is x 192, y 108, width 1536 and height 864.
    EXPECT_EQ(window->geometry(), QRect(screen.width() / 10, screen.height() / 10, screen.width() * 8 / 10,
                                        screen.height() * 8 / 10));
    // Only the page for the question on show has been written.
    EXPECT_EQ(PageFiles().size(), 1u);
}

// Paper 128 has 50 questions and shows ten frames lettered (a) to (j), with frames 11 to 20
// hidden.
TEST_F(PracticeNavigation, ATenSlotClozePaperShowsTenLetteredFramesAtQuestion1) {
    PracticeWindow* window = OpenPaper(128);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->statusBar()->total()->text(), QStringLiteral("50"));
    EXPECT_EQ(window->sheet()->shownFrames(), 10);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(window->sheet()->frame(n)->isVisibleTo(window), n <= 10) << n;
    }
    EXPECT_TRUE(window->sheet()->frame(1)->partLetter()->isVisibleTo(window));
    EXPECT_EQ(window->sheet()->frame(1)->partLetter()->text(), QStringLiteral("(a)"));
    EXPECT_EQ(window->sheet()->frame(10)->partLetter()->text(), QStringLiteral("(j)"));
    EXPECT_EQ(window->sheet()->answerBox(2)->accessibleName(), QStringLiteral("Answer (b)"));
    // Unlike paper 101's one-character box, this box's maxLength is 0.
    EXPECT_EQ(window->sheet()->answerBox(2)->maxLength(), 0);
    // Frames stand one under another, 105 twips (7 px) apart.
    EXPECT_EQ(window->sheet()->frame(2)->y() - window->sheet()->frame(1)->geometry().bottom() - 1, 7);
}

// Answers stored for questions 1 and 3 are shown again when the paper opens, and only those two
// are gone from the remaining list.
TEST_F(PracticeNavigation, StoredAnswersComeBackAndTheOtherQuestionsRemain) {
    std::vector<std::string> answers(30);
    answers[0] = "2";
    answers[2] = "4";
    StoreRecord(ResultsFile::First, 101, answers);
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    // Sheet lists the boxes on show for question 1, which holds the stored "2".
    EXPECT_EQ(Sheet(*window), std::vector<std::string>{"2"});
    QComboBox* remaining = window->statusBar()->remaining();
    ASSERT_EQ(remaining->count(), 28);
    EXPECT_EQ(remaining->itemText(0), QStringLiteral("2"));
    EXPECT_EQ(remaining->itemText(1), QStringLiteral("4"));
    // No item is selected, so the list does not show a question as already picked.
    EXPECT_EQ(remaining->currentIndex(), -1);
    EXPECT_EQ(window->statusBar()->answered()->text(), QStringLiteral("2"));
}

// The three ways EveryMove leaves a question: the Next button, the Back button or a pick from the
// remaining list.
enum class Move { Next, Back, List };

// One row: the test-name suffix, the move, the question it starts from and the question it must
// land on.
struct MoveRow {
    const char* name;
    Move move;
    int from;
    int to;
};

// Parameterised by MoveRow and built on the shared fixture.
class EveryMove : public PracticeFixture, public ::testing::WithParamInterface<MoveRow> {};

// Each kind of move stores the typed answer, rewrites the whole answer file, replaces the page
// file with the new question's and drops the answered question from the remaining list.
TEST_P(EveryMove, StoresTheSheetRewritesTheAnswerFileAndSwapsThePage) {
    const MoveRow row = GetParam();
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    if (row.from != 1) {
        window->ChooseQuestion(row.from);
    }
    // The name of question from's page file, to show below that a different file takes its place.
    const std::string before = PageFiles().front();
    Put(*window, 1, QStringLiteral("3"));
    switch (row.move) {
    case Move::Next:
        QTest::mouseClick(window->toolbar()->button(ToolbarButton::Next), Qt::LeftButton);
        break;
    case Move::Back:
        QTest::mouseClick(window->toolbar()->button(ToolbarButton::Back), Qt::LeftButton);
        break;
    case Move::List: {
        QComboBox* list = window->statusBar()->remaining();
        const int index = list->findText(QString::number(row.to));
        // The target question must still be in the list for the pick to be possible.
        ASSERT_GE(index, 0);
        emit list->activated(index);
        break;
    }
    }
    EXPECT_EQ(window->paper().QSCount(), row.to);
    EXPECT_EQ(window->questionTitle()->text(), QStringLiteral("Question %1").arg(row.to));
    // The answer typed before the move is on disk, in a file of exactly P records.
    std::vector<std::string> expected(30);
    // Only the question left by the move has an answer, at index from − 1.
    expected[static_cast<std::size_t>(row.from - 1)] = "3";
    EXPECT_EQ(Values(ResultsFile::First, 101, 30), expected);
    // The file is rewritten as 50 records, one per line, even though paper 101 has 30 questions.
    EXPECT_EQ(records::ReadPaperRecords(File(ResultsFile::First), 50).size(), 50u);
    const std::string bytes = orbisk::testing::ReadBytes(File(ResultsFile::First));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 50);
    // Only the page on show has its file.
    ASSERT_EQ(PageFiles().size(), 1u);
    EXPECT_NE(PageFiles().front(), before);
    EXPECT_TRUE(window->view()->toPlainText().contains(QStringLiteral("Test question 101.%1").arg(row.to)));
    // The remaining-questions list no longer holds the question answered.
    EXPECT_EQ(window->statusBar()->remaining()->findText(QString::number(row.from)), -1);
}

// The rows cover Next from 1 to 2, Back from 3 to 2 and a list pick from 1 to 17.
INSTANTIATE_TEST_SUITE_P(PracticeWindow, EveryMove,
                         ::testing::Values(MoveRow{"next", Move::Next, 1, 2},
                                           MoveRow{"back", Move::Back, 3, 2},
                                           MoveRow{"list", Move::List, 1, 17}),
                         [](const auto& test) { return std::string(test.param.name); });

// After any move, including a pick from the remaining list, the keyboard goes to the first answer
// box.
TEST_F(PracticeNavigation, EveryMovePutsTheKeyboardInTheFirstAnswerBoxAPickFromTheListToo) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // Focus is only given within an active window, so the test waits for the window to become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->NextQuestion();
    EXPECT_EQ(QApplication::focusWidget(), window->sheet()->answerBox(1));
    // Focus starts on the list here, so the move must take it away from the list.
    window->statusBar()->remaining()->setFocus();
    window->ChooseQuestion(5);
    EXPECT_EQ(QApplication::focusWidget(), window->sheet()->answerBox(1))
        << "the next key typed would pick again";
}

// Back and Next enable and disable themselves as each move happens, so rapid clicks cannot step
// past the last question of a three-question paper.
TEST_F(PracticeNavigation, BackAndNextFollowTheQuestionAtOnceSoFastClicksStayInsideThePaper) {
    PracticeWindow* window = OpenPaper(146); // three questions
    ASSERT_NE(window, nullptr);
    ImageButton* back = window->toolbar()->button(ToolbarButton::Back);
    ImageButton* next = window->toolbar()->button(ToolbarButton::Next);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(back->state(), ImageButton::State::Disabled);
    EXPECT_TRUE(next->isEnabled());
    // Three clicks well inside one 100 ms tick: the third finds Next disabled.
    for (int click = 0; click < 3; ++click) {
        // The third click lands after question 3 is already on show and Next is disabled, so it
        // does nothing.
        QTest::mouseClick(next, Qt::LeftButton);
    }
    EXPECT_EQ(window->paper().QSCount(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(next->state(), ImageButton::State::Disabled);
    EXPECT_TRUE(back->isEnabled());
    // Nor does a caption or a shortcut reach past the end.
    QTest::mouseClick(window->toolbar()->caption(ToolbarButton::Next), Qt::LeftButton);
    window->NextQuestion();
    EXPECT_EQ(window->paper().QSCount(), 3);
}

TEST_F(PracticeNavigation, SixteenAnswersOverlapTheFramesAndTheLastQuestionGoesNoFurther) {
    // Section 3's paper 101 has questions of 16, 20 and one answer.
    PracticeWindow* window = OpenPaper(101, 1, 3);
    ASSERT_NE(window, nullptr);
    // Question 1 of this paper has 16 answers, and all 16 frames are shown.
    EXPECT_EQ(window->sheet()->shownFrames(), 16);
    // 16 answers or more: the frames close up (10 twips over each other) so twenty fit.
    EXPECT_LE(window->sheet()->frame(2)->y(), window->sheet()->frame(1)->geometry().bottom() + 1);
    // Frame 16 still ends inside the sheet.
    EXPECT_LT(window->sheet()->frame(16)->geometry().bottom(), window->sheet()->height());
    // Question 3 is the paper's last, so NextQuestion leaves it there.
    window->ChooseQuestion(3);
    EXPECT_EQ(window->paper().QSCount(), 3);
    window->NextQuestion();
    EXPECT_EQ(window->paper().QSCount(), 3);
}

// Save writes the answers and confirms with a message owned by the window; reopening starts again
// at question 1 with the clock counting from that opening.
TEST_F(PracticeNavigation, SaveStoresTheAnswersSaysSoAndReopensAtQuestion1WithTheClockAtZero) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    window->ChooseQuestion(3);
    Put(*window, 1, QStringLiteral("2"));
    m_now += 10min;
    m_asker.answers.push_back(true);
    // Ctrl+S is the save shortcut; the queued true answers the "Paper saved" box.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_asker.asked, orbisk::testing::Texts({"Orbisk: Paper saved (1)"}));
    EXPECT_EQ(m_asker.owners.back(), window);
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[2], "2");
    const std::string marks = orbisk::testing::ReadBytes(File(ResultsFile::Marks));

    // This true answers the close confirmation.
    m_asker.answers.push_back(true);
    window->ClosePaper();
    EXPECT_TRUE(PageFiles().empty());
    window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->paper().QSCount(), 1);
    // Ten minutes passed before the close, yet after reopening the Tick still shows 0:0:0.
    window->Tick();
    EXPECT_EQ(window->statusBar()->clock()->text(), QStringLiteral("0:0:0"));
    window->ChooseQuestion(3);
    EXPECT_EQ(Sheet(*window), std::vector<std::string>{"2"});
    EXPECT_EQ(orbisk::testing::ReadBytes(File(ResultsFile::Marks)), marks)
        << "saving never touches the marks";
}

// The five ways EveryClose ends a practice window, two of which ask the learner first.
enum class Closing { Toolbar, TitleBar, AnotherPaper, HomeCloses, ProgramEnds };

// One row: the test-name suffix and the way of closing.
struct ClosingRow {
    const char* name;
    Closing how;
};

class EveryClose : public PracticeFixture, public ::testing::WithParamInterface<ClosingRow> {};

// Whatever closes the window, the typed answer is stored and the page files are removed; the home
// page is refreshed unless the program is ending.
TEST_P(EveryClose, StoresTheTypedAnswersRemovesThePageAndRefreshesTheHomePage) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    window->ChooseQuestion(3);
    Put(*window, 1, QStringLiteral("4"));
    const int refreshes = m_refreshes;
    switch (GetParam().how) {
    case Closing::Toolbar:
        m_asker.answers.push_back(true);
        QTest::mouseClick(window->toolbar()->button(ToolbarButton::Close), Qt::LeftButton);
        EXPECT_EQ(m_asker.asked, orbisk::testing::Texts({"Close Practice: Confirm? (2)"}));
        break;
    case Closing::TitleBar:
        m_asker.answers.push_back(true);
        QTest::mouseClick(window->frame().closeButton(), Qt::LeftButton);
        EXPECT_EQ(m_asker.asked, orbisk::testing::Texts({"Close Practice: Confirm? (2)"}));
        break;
    case Closing::AnotherPaper:
        // Opening another paper replaces this window with no confirmation.
        ASSERT_NE(OpenPaper(102), nullptr);
        EXPECT_TRUE(m_asker.asked.isEmpty()) << "the home window replaces the window without asking";
        break;
    case Closing::HomeCloses:
        m_home->close();
        EXPECT_TRUE(m_asker.asked.isEmpty());
        break;
    case Closing::ProgramEnds:
        // Detaching the windows from the home window before destroying them means no refresh
        // reaches the home page, which is why that case skips the refresh check below.
        m_home->SetPracticeWindows(nullptr);
        m_set.reset();
        break;
    }
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[2], "4");
    const std::vector<std::string> pages = PageFiles();
    if (GetParam().how == Closing::AnotherPaper) {
        // The replacement window's own page file remains.
        EXPECT_EQ(pages.size(), 1u) << "only the new paper's page";
    } else {
        EXPECT_TRUE(pages.empty());
        EXPECT_EQ(Open(), nullptr);
    }
    if (GetParam().how != Closing::ProgramEnds) {
        EXPECT_GT(m_refreshes, refreshes);
    }
}

INSTANTIATE_TEST_SUITE_P(PracticeWindow, EveryClose,
                         ::testing::Values(ClosingRow{"toolbar", Closing::Toolbar},
                                           ClosingRow{"title_bar", Closing::TitleBar},
                                           ClosingRow{"another_paper", Closing::AnotherPaper},
                                           ClosingRow{"home_closes", Closing::HomeCloses},
                                           ClosingRow{"program_ends", Closing::ProgramEnds}),
                         [](const auto& test) { return std::string(test.param.name); });

// Answering No to the close confirmation keeps the window open with its typed text and writes
// nothing to disk.
TEST_F(PracticeNavigation, ClosingWithNoLeavesTheWindowAndItsTypedText) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Put(*window, 1, QStringLiteral("1"));
    m_asker.answers.push_back(false);
    window->ClosePaper();
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Sheet(*window), std::vector<std::string>{"1"});
    // The stored value is still empty, so the typed "1" was never written.
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[0], "") << "declining writes nothing";
    EXPECT_EQ(PageFiles().size(), 1u);
}

TEST_F(PracticeNavigation, TheWindowSystemsCloseAsksLikeTheTitleBar) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    m_asker.answers.push_back(false);
    // Closing through the window system asks for confirmation, the same as the title-bar close
    // button.
    QCloseEvent close; // as the window system sends it
    // Flags the event as spontaneous, as one coming from the window system would be.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window, &close); // sendEvent would make it ordinary
    // The event is refused at once, and the question follows once control returns to the event
    // loop.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(orbisk::testing::EventuallyTrue([&] { return m_asker.asked.size() == 1; }));
    EXPECT_EQ(m_asker.asked, orbisk::testing::Texts({"Close Practice: Confirm? (2)"}));
    EXPECT_EQ(Open(), window) << "answered No";
    EXPECT_TRUE(window->isVisible());
}

// The window system's close can reach the program while one of its boxes
// waits (Alt+F4 pressed as Save was clicked): a second box over the first, and
// a Yes in it, closed the window under the first box.
TEST_F(PracticeNavigation, TheWindowSystemsCloseWhileABoxIsOpenAsksOnceThatBoxHasGone) {
    QPointer<PracticeWindow> window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    int boxesMeanwhile = 0;
    // Runs while the "Paper saved" box is open: it delivers a spontaneous close, lets queued
    // events run, then records how many boxes have been asked for so far.
    m_asker.whileAsking = [&] {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(window, &close);
        QCoreApplication::processEvents();
        boxesMeanwhile = static_cast<int>(m_asker.asked.size());
    };
    // Yes to the saved box, then No to the close confirmation that follows.
    m_asker.answers = {true, false};
    // SavePaper opens the saved box, during which whileAsking runs.
    window->SavePaper();
    EXPECT_EQ(boxesMeanwhile, 1) << "no box over the open one";
    EXPECT_TRUE(orbisk::testing::EventuallyTrue([&] { return m_asker.asked.size() == 2; }));
    EXPECT_EQ(m_asker.asked,
              orbisk::testing::Texts({"Orbisk: Paper saved (1)", "Close Practice: Confirm? (2)"}));
    // The QPointer would be null if the window had been deleted after all.
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible()) << "answered No";
}

// Opening a paper, even the one already open, replaces the window with a fresh one at question 1,
// and the old window is deleted later.
TEST_F(PracticeNavigation, OneWindowAtATimeAndEachPaperOpensAFreshOneAtQuestion1) {
    QPointer<PracticeWindow> first = OpenPaper(101);
    ASSERT_NE(first, nullptr);
    first->ChooseQuestion(4);
    PracticeWindow* again = OpenPaper(101);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->paper().QSCount(), 1);
    // Right after the replacement, the old window is either gone already or marked as closed.
    EXPECT_TRUE(first.isNull() || first->life() == practice::WindowLife::Closed);
    EXPECT_TRUE(orbisk::testing::EventuallyTrue([&] { return first.isNull(); })) << "the old window goes";
    // Opening a paper from another section uses the first-attempt slot and leaves the
    // second-attempt slot empty.
    PracticeWindow* other = OpenPaper(106, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->windowTitle(), QStringLiteral("Grammar (2) - Paper 1"));
    EXPECT_EQ(m_set->second(), nullptr);
}

// If a question's page file cannot be written, an error page naming the question takes its place,
// and the next question shows normally.
TEST_F(PracticeNavigation, APageThatCannotBeWrittenShowsAnErrorPageNamingTheQuestion) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    // A folder where question 2's page file would go: the page cannot be written.
    const std::string id = window->paper().questionIds()[1];
    // A directory with the page file's name blocks writing that file.
    std::filesystem::create_directory(m_folder.path() / ("temppaper" + id + ".mht"));
    window->NextQuestion();
    EXPECT_EQ(window->paper().QSCount(), 2);
    EXPECT_TRUE(window->view()->showsErrorPage());
    EXPECT_TRUE(window->view()->toPlainText().contains(QStringLiteral("Question 2 cannot be shown")));
    // Nothing of question 1's page remains on show.
    EXPECT_FALSE(window->view()->toPlainText().contains(QStringLiteral("Test question 101.1")));
    EXPECT_EQ(window->questionTitle()->text(), QStringLiteral("Question 2"));
    window->NextQuestion();
    EXPECT_FALSE(window->view()->showsErrorPage());
}

// Passes every lookup to the wrapped source except the one hidden id, for which Find returns
// nothing; the wrapped source is held by reference and must outlive this object.
class HidingResources final : public ResourceSource {
public:
    HidingResources(const ResourceSource& inner, int hidden) : m_inner(inner), m_hidden(hidden) {}
    std::optional<std::string_view> Find(int id) const override {
        return id == m_hidden ? std::nullopt : m_inner.Find(id);
    }

private:
    const ResourceSource& m_inner;
    int m_hidden;
};

// When the paper's question list cannot be read, opening shows a message whose details carry the
// missing id and opens no window.
TEST_F(PracticeNavigation, APaperWhoseQuestionListCannotBeReadSaysSoAndOpensNoWindow) {
    // m_resources points at this local object until the test ends.
    HidingResources damaged(*m_resources, 30022); // section 2's paper table
    m_resources = &damaged;
    const std::string answers = orbisk::testing::ReadBytes(File(ResultsFile::First));
    EXPECT_EQ(OpenPaper(101), nullptr);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("Grammar (1) - Paper 1 could not be opened")));
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("question bank is damaged")));
    EXPECT_TRUE(m_notifier.details[0].contains(QStringLiteral("30022")));
    EXPECT_TRUE(PageFiles().empty());
    // The answer file is byte for byte unchanged.
    EXPECT_EQ(orbisk::testing::ReadBytes(File(ResultsFile::First)), answers);
}

// A missing answer file is named by its full path, and no window or page file is created.
TEST_F(PracticeNavigation, AnUnreadableAnswerFileIsNamedInFullAndOpensNoWindow) {
    std::filesystem::remove(File(ResultsFile::First));
    EXPECT_EQ(OpenPaper(101), nullptr);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::First).string())));
    EXPECT_TRUE(PageFiles().empty());
}

// When the answer file cannot be written, the answers stay in memory, the file is named in the
// message, and the window cannot be closed until storing works.
TEST_F(PracticeNavigation, AnAnswerFileThatCannotBeWrittenKeepsTheAnswersAndSaysWhere) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Put(*window, 1, QStringLiteral("2"));
    {
        orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
        // The failed write on this move raises the one message checked below.
        window->NextQuestion();
        ASSERT_EQ(m_notifier.messages.size(), 1);
        EXPECT_TRUE(
            m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::First).string())));
        // Closing by the learner keeps the window while the answers cannot be saved.
        m_asker.answers.push_back(true);
        // Even with Yes to the confirmation, the window stays because the answers could not be
        // stored.
        window->ClosePaper();
        EXPECT_EQ(Open(), window);
    }
    EXPECT_EQ(window->paper().answers()[0], "2");
    m_asker.answers.push_back(true);
    // With the guard gone, the close stores the answer and the window closes.
    window->ClosePaper();
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[0], "2");
}

// Not a message on every Next while the file stays unwritable: once, and
// again only after the answers were stored in between.
TEST_F(PracticeNavigation, MovesThatCannotStoreTheAnswersSayItOnceUntilTheyAreStoredAgain) {
    // Two failing moves raise one message; after a successful store in between, the next failure
    // raises a second one.
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    {
        orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
        Put(*window, 1, QStringLiteral("2"));
        window->NextQuestion();
        Put(*window, 1, QStringLiteral("3"));
        window->NextQuestion();
        EXPECT_EQ(m_notifier.messages.size(), 1);
    }
    // With writes working again, this move stores the answers and rearms the message.
    window->NextQuestion();
    orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
    Put(*window, 1, QStringLiteral("4"));
    window->NextQuestion();
    EXPECT_EQ(m_notifier.messages.size(), 2);
}

// A save that cannot be written shows a message naming the file and never the "Paper saved" box.
TEST_F(PracticeNavigation, ASaveThatCannotBeWrittenSaysWhereAndNeverPaperSaved) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Put(*window, 1, QStringLiteral("2"));
    orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
    m_asker.answers.push_back(true);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    // The queued true is left unused: no box was asked for.
    EXPECT_TRUE(m_asker.asked.isEmpty());
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::First).string())));
}

// When a replacement arrives while the answers cannot be written, No keeps the paper open with its
// answers; Yes lets them go, opens the new paper and leaves every file untouched.
TEST_F(PracticeNavigation, ReplacedWhileItsAnswersCannotBeWrittenItStaysUnlessTheLearnerLetsThemGo) {
    std::vector<std::string> other = Values(ResultsFile::First, 103, 30);
    other[0] = "4";
    StoreRecord(ResultsFile::First, 103, other);
    // Other papers' data is stored first so the later byte comparisons show it left as it was.
    StoreScores({{3, {"80", ""}}});
    const std::string answers = orbisk::testing::ReadBytes(File(ResultsFile::First));
    const std::string marks = orbisk::testing::ReadBytes(File(ResultsFile::Marks));
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Put(*window, 1, QStringLiteral("2"));
    orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
    m_asker.answers.push_back(false);
    // The home window's request to open another paper triggers the choice whether to drop the
    // answers.
    Home().OpenPaper(2, 1);
    ASSERT_EQ(Open(), window) << "No keeps the paper open, and the next one does not open";
    EXPECT_EQ(window->paper().answers()[0], "2");
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::First).string())));
    ASSERT_EQ(m_asker.focuses.size(), 1);
    // The box is asked for with its first focus set to FirstFocus::Second.
    EXPECT_EQ(m_asker.focuses[0], FirstFocus::Second);

    m_asker.answers.push_back(true);
    // The guard is still in force; answering Yes this time lets the new paper open without storing
    // paper 101's answers.
    ASSERT_NE(OpenPaper(102), nullptr);
    EXPECT_EQ(Open()->paper().Caption(), "Grammar (1) - Paper 2");
    // Both files match the snapshots taken before paper 101 opened, so the "2" was dropped.
    EXPECT_EQ(orbisk::testing::ReadBytes(File(ResultsFile::First)), answers);
    EXPECT_EQ(orbisk::testing::ReadBytes(File(ResultsFile::Marks)), marks);
}

// Deleting the window outright, with writes failing, still reports the file that could not be
// written and removes the page files.
TEST_F(PracticeNavigation, DeletedWithoutClosingItSaysWhereItsAnswersCouldNotBeStored) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Put(*window, 1, QStringLiteral("2"));
    {
        orbisk::testing::FailingWrites failing({File(ResultsFile::First)});
        // The guard lives only for the delete, so it is the destructor's store that fails.
        delete window;
    }
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::First).string())));
    EXPECT_TRUE(PageFiles().empty());
}

// Print hands over the question on show, without the answer sheet's text, under the window title
// followed by the question number.
TEST_F(PracticeNavigation, PrintOffersThePageOnShowAndNothingElse) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    window->NextQuestion();
    // Printing from question 2, after one Next.
    QTest::mouseClick(window->toolbar()->button(ToolbarButton::Print), Qt::LeftButton);
    ASSERT_EQ(m_printer.printed.size(), 1);
    EXPECT_TRUE(m_printer.printed[0].contains(QStringLiteral("Test question 101.2")));
    EXPECT_FALSE(m_printer.printed[0].contains(QStringLiteral("Enter your answer")));
    EXPECT_EQ(m_printer.names, QStringList{window->windowTitle() + QStringLiteral(": 2")});
}

// The clock shows hours, minutes and seconds without zero padding: 65 s is 0:1:5.
TEST_F(PracticeNavigation, TheTickShowsTheTimeSinceTheWindowOpenedOnTheClock) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    m_now += 65s;
    window->Tick();
    EXPECT_EQ(window->statusBar()->clock()->text(), QStringLiteral("0:1:5"));
}

// Paper 121 has five gaps per question; any answer that is not the empty string counts as
// answered.
TEST_F(PracticeNavigation, TheAnsweredCountCountsEveryAnswerButTheEmptyOne) {
    PracticeWindow* window = OpenPaper(121); // five gaps a question
    ASSERT_NE(window, nullptr);
    Put(*window, 2, QStringLiteral("a"));
    // A single space is not empty, so together with "a" the count becomes 2.
    Put(*window, 3, QStringLiteral(" "));
    window->NextQuestion();
    // Tick is run before the answered count is read.
    window->Tick();
    EXPECT_EQ(window->statusBar()->answered()->text(), QStringLiteral("2"));
    // A blank answer still leaves its question among the remaining ones.
    EXPECT_EQ(window->statusBar()->remaining()->itemText(0), QStringLiteral("1"));
}

} // namespace
} // namespace orbisk::gui
