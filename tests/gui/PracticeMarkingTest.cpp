// Marking in the practice window, review mode, the second attempt's window
// and the home page after a marking.
#include "PracticeFixture.h"
#include "core/practice/PracticeTexts.h"
#include "gui/chrome/ImageButton.h"
#include "gui/chrome/QtText.h"
#include "gui/home/HomePage.h"
#include "gui/practice/AnswerBox.h"
#include "gui/practice/AnswerFrame.h"
#include "gui/practice/AnswerSheetPanel.h"
#include "gui/practice/MarkingPanel.h"
#include "gui/practice/PracticeStatusBar.h"
#include "gui/practice/PracticeToolbar.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <cmath>

namespace orbisk::gui {
namespace {

using orbisk::testing::PracticeFixture;
using orbisk::testing::ReadBytes;
using practice::ToolbarButton;
using results::ResultsFile;
using namespace std::chrono_literals;

/// Answers for the 30 questions of a test-bank choice paper: the first
/// @p right right, the rest wrong.
std::vector<std::string> choiceAnswers(int right, int count = 30) {
    // Builds one string per question, numbered from 1, so the result can be stored straight into a
    // paper's answer record.
    std::vector<std::string> answers;
    for (int q = 1; q <= count; ++q) {
        // Key pattern 1, 2, 3, 4, 1, … by question number: question 1 gets 1, question 4 gets 4,
        // question 5 gets 1 again, and question 30 gets 2, the key the second-attempt tests expect
        // to see shown.
        const int key = (q - 1) % 4 + 1;
        // A wrong answer is the key moved one along with 4 wrapping to 1, so it never equals the
        // key: question 28 has key 4 and gets "1" when only 27 are right.
        answers.push_back(std::to_string(q <= right ? key : key % 4 + 1));
    }
    return answers;
}

// Fixture for the marking tests, adding helpers that mark a first attempt, open its second attempt
// and snapshot the marking files.
class PracticeMarking : public PracticeFixture {
protected:
    // Copies the list's items in index order so a whole combo box can be compared with a
    // Texts(...) list in one expectation.
    static QStringList ListedIn(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    }

    /// The bytes of the result, marks and trend files.
    std::vector<std::string> MarkingFiles() const {
        // The order is fixed (results, marks, trend), so comparing two snapshots shows whether a
        // step left all three files byte for byte as they were.
        return {ReadBytes(File(ResultsFile::FResults)), ReadBytes(File(ResultsFile::Marks)),
                ReadBytes(File(ResultsFile::Trend))};
    }

    /// Marks paper 101's first attempt with @p right answers right, @p taking after it opened.
    void MarkFirstAttempt(int right, std::chrono::seconds taking = 10min) {
        // The stored record decides the score: choiceAnswers(right) puts the first right answers
        // on the keys and the rest off them.
        StoreRecord(ResultsFile::First, 101, choiceAnswers(right));
        PracticeWindow* window = OpenPaper(101);
        ASSERT_NE(window, nullptr);
        // Three seconds are held back because the marking animation advances the clock by the last
        // three: a taking of 12min + 5s moves the clock 12min + 2s here and the stored time reads
        // 0:12:5.
        m_now += taking - 3s;
        Mark(*window);
        // An ASSERT in a void helper ends only this helper, so a failure here shows as a failed
        // assertion while the calling test goes on.
        ASSERT_TRUE(window->paper().IsMarked());
        // Queues a Yes for the close confirmation that ClosePaper asks.
        m_asker.answers.push_back(true);
        window->ClosePaper();
        // Clears the prompts so a test that calls this helper sees only the prompts its own steps
        // raise.
        m_asker.asked.clear();
    }

    /// Paper 101's second attempt, opened by its Try Again button (null if none opened).
    PracticeWindow* TryAgain() {
        // Clicks row 1's Try Again button on the home page; the window it opens is kept in the
        // window set's second-attempt slot.
        QTest::mouseClick(m_home->homePage()->tryAgainButton(1), Qt::LeftButton);
        return m_set->second();
    }
};

// Declining the marking prompt must leave every marking file alone, yet the answer typed before
// Mark is still written to the first-attempt answer file.
TEST_F(PracticeMarking, DecliningChangesNoMarkingFileButTheAnswersAreWritten) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> before = MarkingFiles();
    Put(*window, 1, QStringLiteral("1"));
    // The false answers No to the prompt, which reads "not answered all" because only question 1
    // has an answer.
    Mark(*window, false);
    EXPECT_EQ(m_asker.asked,
              orbisk::testing::Texts({"Marking: You have not answered all the questions.  Do you "
                                      "still want to mark your practice? (2)"}));
    EXPECT_EQ(MarkingFiles(), before);
    // Question 1's stored value is the "1" typed above, so the answers were stored before the
    // prompt was declined.
    EXPECT_EQ(Values(ResultsFile::First, 101, 30)[0], "1");
    EXPECT_FALSE(window->paper().IsMarked());
    EXPECT_FALSE(window->statusBar()->marking()->isVisibleTo(window));
    EXPECT_TRUE(window->toolbar()->button(ToolbarButton::Mark)->isEnabled());
}

// With 27 of 30 right the score is 27 / 30 × 100 = 90.
TEST_F(PracticeMarking, TwentySevenRightAfterTwelveMinutesFiveSecondsScoresNinetyAndShowsTheReview) {
    StoreRecord(ResultsFile::First, 101, choiceAnswers(27));
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    // Together with the three seconds of the animation this gives 12 min 5 s, stored as "0:12:5"
    // with no zero padding.
    m_now += 12min + 2s;
    Mark(*window); // the animation takes the last three seconds
    EXPECT_EQ(m_asker.asked, orbisk::testing::Texts({"Marking: Do you want to mark your practice now? (2)"}));

    // FSE, LTM, CDD, FST and SST are all read at index 0 of the marks file as it now stands.
    const results::Marks marks = results::ReadMarks(File(ResultsFile::Marks), 50);
    EXPECT_EQ(marks.FSE[0], "90");
    EXPECT_EQ(marks.LTM[0], "0:12:5");
    EXPECT_EQ(marks.CDD[0], m_today.toStdString());
    EXPECT_EQ(marks.FST[0], "1");
    EXPECT_EQ(marks.SST[0], "0");
    EXPECT_EQ(ReadBytes(File(ResultsFile::Trend)), "#TRD#>90\r\n");
    // Index 27 is question 28, the first one choiceAnswers(27) gets wrong.
    EXPECT_EQ(Values(ResultsFile::FResults, 101, 30)[27], "N");

    // Review mode: locked boxes with their verdicts, the time taken and date
    // completed instead of the clock and date, the right answers out of all
    // beside the score and the list of the questions with a wrong answer.
    PracticeStatusBar* status = window->statusBar();
    EXPECT_TRUE(window->sheet()->answerBox(1)->isReadOnly());
    EXPECT_TRUE(window->sheet()->frame(1)->firstVerdict()->isVisibleTo(window));
    EXPECT_EQ(window->sheet()->frame(1)->firstVerdict()->text(), QStringLiteral("Y"));
    // The label found by its accessible name, which holds the whole phrase, is the same label
    // whose text shows only the count.
    EXPECT_EQ(Named(window, QStringLiteral("Right answers: 27 / 30")), window->toolbar()->rightCount());
    EXPECT_EQ(window->toolbar()->rightCount()->text(), QStringLiteral("27 / 30"));
    // A window too narrow for the whole count shows none of it, rather than "/ 30".
    QLabel* count = window->toolbar()->rightCount();
    // The text fits when its rendered width in the label's own font is no wider than the label.
    const auto fits = [count] {
        return count->fontMetrics().horizontalAdvance(count->text()) <= count->width();
    };
    // Without this the window's minimum size would stop it shrinking to 520 pixels.
    window->setMinimumSize(0, 0);
    window->resize(520, window->height());
    // On failure the label and window widths are streamed to show how narrow it got.
    EXPECT_FALSE(fits()) << count->width() << " " << window->width();
    EXPECT_FALSE(count->isVisibleTo(window));
    window->resize(1000, window->height());
    EXPECT_TRUE(fits());
    EXPECT_TRUE(count->isVisibleTo(window));
    auto* wrong = qobject_cast<QComboBox*>(Named(window, QStringLiteral("Questions with a wrong answer")));
    ASSERT_NE(wrong, nullptr);
    // Questions 28 to 30 are exactly the ones choiceAnswers(27) answers wrongly.
    EXPECT_EQ(ListedIn(wrong), orbisk::testing::Texts({"28", "29", "30"}));
    EXPECT_FALSE(status->clock()->isVisibleTo(window));
    EXPECT_TRUE(status->timeTaken()->isVisibleTo(window));
    EXPECT_EQ(status->timeTaken()->text(), QStringLiteral("0:12:5"));
    EXPECT_FALSE(status->date()->isVisibleTo(window));
    EXPECT_EQ(status->dateCompleted()->text(), m_today);
    EXPECT_EQ(window->toolbar()->score()->text(), QStringLiteral("90"));
    EXPECT_FALSE(window->toolbar()->button(ToolbarButton::Save)->isEnabled());
    EXPECT_FALSE(window->toolbar()->button(ToolbarButton::Mark)->isEnabled());
    EXPECT_TRUE(window->toolbar()->button(ToolbarButton::Next)->isEnabled());
    // The moves still show each question's verdict; picked from the list, question 28 was wrong.
    emit wrong->activated(0);
    EXPECT_EQ(window->paper().QSCount(), 28);
    EXPECT_EQ(window->sheet()->frame(1)->firstVerdict()->text(), QStringLiteral("N"));
}

// After marking, the keyboard sits in an answer box, and that box's accessible description carries
// the score with a percent sign, so a screen reader hears it without moving.
TEST_F(PracticeMarking, AScreenReaderHearsTheScoreWhereTheKeyboardIs) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    // Question 1's key is 1, so "2" is a wrong answer.
    Put(*window, 1, QStringLiteral("2"));
    Mark(*window);
    auto* box = qobject_cast<AnswerBox*>(window->focusWidget());
    ASSERT_NE(box, nullptr);
    const QString shown = window->toolbar()->score()->text() + QLatin1Char('%');
    EXPECT_TRUE(box->accessibleDescription().contains(shown)) << box->accessibleDescription().toStdString();
}

// The animation adds one bar for each 200 ms of test clock and swallows input until it ends after
// three seconds.
TEST_F(PracticeMarking, TheAnimationShowsABarEveryFifthOfASecondAndTakesNoInputMeanwhile) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    // Queues the Yes for the marking prompt, since MarkPaper here is called without the Mark
    // helper.
    m_asker.answers.push_back(true);
    window->MarkPaper(); // returns at once: the animation runs on a timer
    MarkingPanel* panel = window->statusBar()->marking();
    ASSERT_TRUE(panel->running());
    EXPECT_TRUE(panel->isVisibleTo(window));
    EXPECT_EQ(panel->barsShown(), 0);
    m_now += 200ms;
    // Step reads the test clock, so bars follow the time that has passed: 200 ms gives 1 bar.
    panel->Step();
    EXPECT_EQ(panel->barsShown(), 1);
    m_now += 1s;
    panel->Step();
    // 200 ms + 1 s = 1200 ms, and 1200 / 200 gives 6 bars.
    EXPECT_EQ(panel->barsShown(), 6);
    // No input reaches the windows meanwhile, nor may the window be closed.
    QTest::mouseClick(window->toolbar()->button(ToolbarButton::Next), Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier);
    window->close();
    // The Next click and Alt+Right were both ignored, so the paper is still on question 1.
    EXPECT_EQ(window->paper().QSCount(), 1);
    EXPECT_NE(window->life(), practice::WindowLife::Closed);
    EXPECT_FALSE(window->paper().IsMarked());
    // 200 ms + 1 s + 1800 ms = 3 s, the animation's full length, so the next Step ends it and the
    // marking completes.
    m_now += 1800ms;
    panel->Step();
    EXPECT_FALSE(panel->running());
    EXPECT_FALSE(panel->isVisibleTo(window));
    EXPECT_TRUE(window->paper().IsMarked());
    // No answers were typed, so the score is 0.
    EXPECT_EQ(window->toolbar()->score()->text(), QStringLiteral("0"));
    QTest::mouseClick(window->toolbar()->button(ToolbarButton::Next), Qt::LeftButton);
    EXPECT_EQ(window->paper().QSCount(), 2) << "input comes back once it has played";
}

// If the home window closes while the animation plays, the marking the learner confirmed is
// finished and written before the window goes.
TEST_F(PracticeMarking, AWindowReplacedWhileTheAnimationPlaysCompletesTheMarkingFirst) {
    StoreRecord(ResultsFile::First, 101, choiceAnswers(27));
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    m_asker.answers.push_back(true);
    window->MarkPaper();
    ASSERT_TRUE(window->statusBar()->marking()->running());
    m_home->close(); // the program ends: what the learner confirmed is done, not dropped
    // The marks and trend files hold the 90 that 27 of 30 right gives, as if the animation had run
    // to its end.
    const results::Marks marks = results::ReadMarks(File(ResultsFile::Marks), 50);
    EXPECT_EQ(marks.FSE[0], "90");
    EXPECT_EQ(marks.FST[0], "1");
    EXPECT_EQ(ReadBytes(File(ResultsFile::Trend)), "#TRD#>90\r\n");
    // No practice window is left open and every page file it wrote is removed.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(PageFiles().empty());
}

// Without any Step call from the test, the panel's own timer must end the animation once the clock
// shows three seconds have passed.
TEST_F(PracticeMarking, TheAnimationEndsOnItsOwnTimer) {
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    m_asker.answers.push_back(true);
    window->MarkPaper();
    m_now += 3s; // the test's clock has run on; the panel's next timer finds it over
    // EventuallyTrue keeps checking until the panel's timer has had its chance to fire and
    // complete the marking.
    EXPECT_TRUE(orbisk::testing::EventuallyTrue([&] { return window->paper().IsMarked(); }));
}

// Opening a paper that is already marked skips every prompt and shows the stored time, date and
// score.
TEST_F(PracticeMarking, AMarkedPaperReopensInReviewModeWithSaveAndMarkDisabled) {
    MarkFirstAttempt(27, 12min + 5s);
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m_asker.asked.isEmpty()) << "a marked paper asks nothing";
    EXPECT_TRUE(window->paper().IsMarked());
    EXPECT_TRUE(window->sheet()->answerBox(1)->isReadOnly());
    EXPECT_EQ(window->statusBar()->timeTaken()->text(), QStringLiteral("0:12:5"));
    EXPECT_EQ(window->statusBar()->dateCompleted()->text(), m_today);
    EXPECT_EQ(window->toolbar()->score()->text(), QStringLiteral("90"));
    // A Tick is run before the button states are checked.
    window->Tick();
    EXPECT_EQ(window->toolbar()->button(ToolbarButton::Save)->state(), ImageButton::State::Disabled);
    EXPECT_EQ(window->toolbar()->button(ToolbarButton::Mark)->state(), ImageButton::State::Disabled);
    const std::vector<std::string> before = MarkingFiles();
    // Calling MarkPaper directly goes round the disabled button, and the files must still be
    // unchanged.
    window->MarkPaper();
    EXPECT_EQ(MarkingFiles(), before) << "never marked twice";
}

// If the marks file cannot be written, the paper stays unmarked and editable, the trend file is
// left unchanged too, and pressing Mark again once writing works marks it.
TEST_F(PracticeMarking, AMarksFileThatCannotBeWrittenLeavesThePaperUnmarkedAndMarkable) {
    StoreRecord(ResultsFile::First, 101, choiceAnswers(30));
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    const std::string marks = ReadBytes(File(ResultsFile::Marks));
    const std::string trend = ReadBytes(File(ResultsFile::Trend));
    {
        // Writes to the marks file fail only while this guard lives, which ends at the closing
        // brace below.
        orbisk::testing::FailingWrites failing({File(ResultsFile::Marks)});
        Mark(*window);
    }
    // One message is shown, naming the marks file's full path and telling the learner to press
    // Mark.
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QString::fromStdString(File(ResultsFile::Marks).string())));
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("press Mark")));
    EXPECT_FALSE(window->paper().IsMarked());
    EXPECT_TRUE(window->toolbar()->button(ToolbarButton::Mark)->isEnabled());
    EXPECT_FALSE(window->sheet()->answerBox(1)->isReadOnly());
    EXPECT_EQ(ReadBytes(File(ResultsFile::Marks)), marks);
    // The trend file is unchanged even though only the marks file was set to fail.
    EXPECT_EQ(ReadBytes(File(ResultsFile::Trend)), trend);

    // The guard is gone, so this second marking succeeds, and all 30 right gives 100.
    Mark(*window);
    EXPECT_TRUE(window->paper().IsMarked());
    EXPECT_EQ(results::ReadMarks(File(ResultsFile::Marks), 50).FSE[0], "100");
    EXPECT_EQ(ReadBytes(File(ResultsFile::Trend)), "#TRD#>100\r\n");
}

// One row of the home-page table: the name becomes the test name's suffix, then the right answers
// to mark, the score text expected on the home page and whether Try Again shows.
struct HomeRow {
    const char* name;
    int right;
    const char* score;
    bool tryAgain;
};

class HomeAfterMarking : public PracticeMarking, public ::testing::WithParamInterface<HomeRow> {};

// Try Again is offered for 90 and 0 but not for 100.
TEST_P(HomeAfterMarking, ClosingShowsTheNewScoreAndOffersTryAgainUnlessAbove99) {
    MarkFirstAttempt(GetParam().right);
    HomePage* page = m_home->homePage();
    EXPECT_EQ(page->firstScore(1)->text(), QString::fromUtf8(GetParam().score));
    EXPECT_EQ(page->tryAgainButton(1)->isVisibleTo(m_home.get()), GetParam().tryAgain);
}

// The home page and its in-memory marks take the new score at once, while the marked paper is
// still open in review.
TEST_F(PracticeMarking, TheHomeWindowShowsTheNewScoreWhileThePaperStaysOpenInReview) {
    StoreRecord(ResultsFile::First, 101, choiceAnswers(27));
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    Mark(*window);
    ASSERT_EQ(Open(), window);
    EXPECT_EQ(m_home->homePage()->firstScore(1)->text(), QStringLiteral("90"));
    EXPECT_EQ(m_home->marks().FSE[0], "90") << "what the report and the card are made from";
}

// The lambda turns each row's name into the test name's suffix, such as ninety or all_right.
INSTANTIATE_TEST_SUITE_P(PracticeWindow, HomeAfterMarking,
                         ::testing::Values(HomeRow{"ninety", 27, "90", true},
                                           HomeRow{"all_right", 30, "100", false},
                                           HomeRow{"none_right", 0, "0", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Under a German default locale a score is shown with a decimal comma but stored with a point.
TEST_F(PracticeMarking, UnderADecimalCommaAScoreReadsWithACommaAndIsStoredWithAPoint) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The guard puts the C locale back when the test ends, even after a failed assertion, so later
    // tests are not left in German.
    const auto back = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    MarkFirstAttempt(26);
    // 26 of 30 right is 86.666…, stored rounded to one decimal as "86.7".
    EXPECT_EQ(results::ReadMarks(File(ResultsFile::Marks), 50).FSE[0], "86.7");
    EXPECT_EQ(m_home->homePage()->firstScore(1)->text(), QStringLiteral("86,7")) << "as the report writes it";
    PracticeWindow* window = OpenPaper(101);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->toolbar()->score()->text(), QStringLiteral("86,7"));
}

// The second attempt keeps the first attempt's right answers locked and tinted, lets only the
// wrong ones be answered again, writes only the second-attempt marks, and then shows keys just for
// the answers still wrong.
TEST_F(PracticeMarking, TheSecondAttemptCarriesRightAnswersOverAndShowsKeysOfThoseStillWrong) {
    MarkFirstAttempt(26);
    // Snapshot of the trend, first-attempt answer and first-attempt result files, which a second
    // marking must not change.
    const std::vector<std::string> before{ReadBytes(File(ResultsFile::Trend)),
                                          ReadBytes(File(ResultsFile::First)),
                                          ReadBytes(File(ResultsFile::FResults))};
    const results::Marks first = results::ReadMarks(File(ResultsFile::Marks), 50);

    PracticeWindow* window = TryAgain();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("Test2"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Grammar (1) - Paper 1"));
    PracticeStatusBar* status = window->statusBar();
    // The second attempt's status bar has no clock or date widgets at all, rather than hidden
    // ones.
    EXPECT_EQ(status->clock(), nullptr);
    EXPECT_EQ(status->date(), nullptr);
    EXPECT_EQ(status->secondAttempt()->text(), QStringLiteral("Second Attempt"));
    // The 26 answers that were right count as answered, and only questions 27 to 30 remain.
    EXPECT_EQ(status->answered()->text(), QStringLiteral("26"));
    EXPECT_EQ(ListedIn(status->remaining()), orbisk::testing::Texts({"27", "28", "29", "30"}));
    // A carried-over answer: locked, tinted, its first verdict beside it.
    AnswerBox* box = window->sheet()->answerBox(1);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_TRUE(box->isReadOnly());
    // A carried-over answer shows this tint, while a box open for a new answer is white.
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(192, 192, 255));
    EXPECT_TRUE(window->sheet()->frame(1)->firstVerdict()->isVisibleTo(window));
    EXPECT_FALSE(window->sheet()->frame(1)->keyBox()->isVisibleTo(window));
    window->ChooseQuestion(27);
    EXPECT_FALSE(window->sheet()->answerBox(1)->isReadOnly());
    EXPECT_EQ(window->sheet()->answerBox(1)->palette().color(QPalette::Base), QColor(Qt::white));

    // Questions 27 to 29 put right, 30 left unanswered: only it counts as missing.
    for (int q = 27; q <= 29; ++q) {
        Put(*window, 1, QString::number((q - 1) % 4 + 1));
        window->NextQuestion();
    }
    Mark(*window);
    EXPECT_EQ(m_asker.asked.back(),
              QStringLiteral("Marking: You have not answered all the questions.  Do you "
                             "still want to mark your practice? (2)"));
    // 26 carried + 3 new = 29 of 30, which is 96.666… and is stored as "96.7".
    results::Marks marks = results::ReadMarks(File(ResultsFile::Marks), 50);
    EXPECT_EQ(marks.SSE[0], "96.7");
    EXPECT_EQ(marks.SST[0], "1");
    // Copying the first attempt's index-0 SSE and SST over the new ones lets the whole-vector
    // comparisons below check that nothing else in the marks file changed.
    marks.SSE[0] = first.SSE[0];
    marks.SST[0] = first.SST[0];
    EXPECT_EQ(marks.FSE, first.FSE);
    EXPECT_EQ(marks.LTM, first.LTM);
    EXPECT_EQ(marks.CDD, first.CDD);
    EXPECT_EQ(marks.FST, first.FST);
    EXPECT_EQ(marks.SSE, first.SSE);
    EXPECT_EQ(
        (std::vector<std::string>{ReadBytes(File(ResultsFile::Trend)), ReadBytes(File(ResultsFile::First)),
                                  ReadBytes(File(ResultsFile::FResults))}),
        before);
    EXPECT_EQ(window->toolbar()->score()->text(), QStringLiteral("96.7"));

    // The one still wrong shows its key; the right ones show none.
    AnswerFrame* wrong = window->sheet()->frame(1);
    // Still on question 30, where the loop's last Next left the window.
    EXPECT_EQ(window->paper().QSCount(), 30);
    EXPECT_TRUE(wrong->keyBox()->isVisibleTo(window));
    // Question 30's key is 2, by the same 1-to-4 cycle choiceAnswers uses.
    EXPECT_EQ(wrong->keyBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(wrong->secondVerdict()->text(), QStringLiteral("N"));
    EXPECT_FALSE(wrong->firstVerdict()->isVisibleTo(window));
    // Question 29 was put right, so no key is shown and its second verdict is Y.
    window->ChooseQuestion(29);
    EXPECT_FALSE(window->sheet()->frame(1)->keyBox()->isVisibleTo(window));
    EXPECT_EQ(window->sheet()->frame(1)->secondVerdict()->text(), QStringLiteral("Y"));
    EXPECT_EQ(ListedIn(status->remaining()), orbisk::testing::Texts({"30"})) << "the one still wrong";
}

// The second attempt opens with the keyboard in question 1's carried-over box.
TEST_F(PracticeMarking, TypingIntoACarriedOverAnswerSaysWhyItStaysAsItIs) {
    // MarkFirstAttempt(26) makes question 1 right, so the second attempt opens with its "1"
    // carried over and read-only.
    MarkFirstAttempt(26);
    PracticeWindow* window = TryAgain();
    ASSERT_NE(window, nullptr);
    AnswerBox* box = window->sheet()->answerBox(1);
    ASSERT_TRUE(box->isReadOnly());
    // Typing straight into the read-only box leaves the text as it was and stores the kept-answer
    // hint the box last showed.
    QTest::keyClicks(box, QStringLiteral("3"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(box->lastHint(), ToQString(practice::texts::kKeptAnswerHint));
}

// Tab reaches the answer box but not the labels beside it.
TEST_F(PracticeMarking, InReviewAnAnswerBoxTellsAScreenReaderItsVerdictAndTheCorrectAnswer) {
    // With 29 right only question 30 is wrong, and it stays unanswered in the second attempt, so
    // after marking it is still wrong.
    MarkFirstAttempt(29);
    PracticeWindow* window = TryAgain();
    ASSERT_NE(window, nullptr);
    Mark(*window);
    window->ChooseQuestion(30);
    const QString told = window->sheet()->answerBox(1)->accessibleDescription();
    EXPECT_TRUE(told.contains(ToQString(practice::texts::kWrongName))) << told.toStdString();
    // The description pairs the correct-answer name with question 30's key, 2.
    EXPECT_TRUE(told.contains(ToQString(practice::texts::kCorrectAnswerName) + QStringLiteral(": 2")))
        << told.toStdString();
}

/// The rows of @p picture that hold some of @p ink.
int inkedRows(const QImage& picture, const QColor& ink) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A pixel matches when its red and green together differ from the ink's by less than
            // 60 and its blue is below 128.
            if (std::abs(c.green() - ink.green()) + std::abs(c.red() - ink.red()) < 60 && c.blue() < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The parameter is the text size passed to SetTextSize.
class KeyBoxAtSize : public PracticeMarking, public ::testing::WithParamInterface<int> {};

// Letters that reach below the line (g, j, p, q, y) keep their tails in the key box.
TEST_P(KeyBoxAtSize, ShowsTheWholeOfItsTextAtEveryTextSize) {
    // As above, only question 30 is left wrong, so its key box is the one that shows after the
    // second marking.
    MarkFirstAttempt(29);
    PracticeWindow* window = TryAgain();
    ASSERT_NE(window, nullptr);
    Mark(*window);
    window->ChooseQuestion(30);
    window->SetTextSize(GetParam());
    QLabel* key = window->sheet()->frame(1)->keyBox();
    ASSERT_TRUE(key->isVisibleTo(window));
    // These letters all reach below the line, so any clipping at the bottom loses inked rows.
    key->setText(QStringLiteral("gyp"));
    const QColor ink = key->palette().color(QPalette::WindowText);
    const int shown = inkedRows(key->grab(key->contentsRect()).toImage(), ink);
    // Three times the height leaves room for the whole text; if the first count equals the count
    // here, nothing was cut off at the label's real size.
    key->resize(key->width(), key->height() * 3);
    const int whole = inkedRows(key->grab(key->contentsRect()).toImage(), ink);
    // Without ink there would be 0 rows in both counts and the equality would prove nothing.
    ASSERT_GT(whole, 0);
    EXPECT_EQ(shown, whole);
}

// Each size runs as its own test.
INSTANTIATE_TEST_SUITE_P(Sizes, KeyBoxAtSize, ::testing::Values(100, 200));

TEST_F(PracticeMarking, AGroupStillWrongShowsTheAlternativeNobodyGave) {
    // Section 3's paper 103: red, blue or green over three slots, then two pets, then a planet.
    StoreRecord(ResultsFile::First, 103, {"x", "y", "z", "cat", "dog", "Mars"}, 3);
    PracticeWindow* first = OpenPaper(103, 1, 3);
    ASSERT_NE(first, nullptr);
    // The first attempt is marked and closed before the second attempt of the same paper is
    // opened.
    MarkAndClose(*first);
    PracticeWindow* window = OpenPaper(103, 2, 3);
    ASSERT_NE(window, nullptr);
    // Question 1 of this paper shows three answer frames.
    ASSERT_EQ(window->sheet()->shownFrames(), 3);
    Put(*window, 1, QStringLiteral("blue"));
    Put(*window, 2, QStringLiteral("red"));
    // Slot 3 is left empty, so the prompt reads "not answered all".
    Mark(*window);
    EXPECT_TRUE(m_asker.asked.back().contains(QStringLiteral("You have not answered all the questions.")));
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FALSE(window->sheet()->frame(n)->keyBox()->isVisibleTo(window)) << n;
    }
    EXPECT_TRUE(window->sheet()->frame(3)->keyBox()->isVisibleTo(window));
    // Blue and red were entered in the first two slots, and slot 3's key shows green, the one of
    // the three that was not entered.
    EXPECT_EQ(window->sheet()->frame(3)->keyBox()->text(), QStringLiteral("green"));
}

} // namespace
} // namespace orbisk::gui
