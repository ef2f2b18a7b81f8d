// Explanations on the answer sheet: shown under an answer once it is known,
// reached by the keyboard and named for screen readers.
#include "PracticeFixture.h"
#include "core/layout/AnswerFrames.h"
#include "core/layout/CornerResize.h"
#include "core/practice/TextSize.h"
#include "gui/practice/AnswerBox.h"
#include "gui/practice/AnswerFrame.h"
#include "gui/practice/AnswerSheetPanel.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace orbisk::gui {
namespace {

using orbisk::testing::PracticeFixture;

// Helpers that answer paper 146, mark it, or put in a chosen explanation, and then read back each
// frame's explanation label and how its text is laid out.
class PracticeExplanation : public PracticeFixture {
protected:
    /// Paper 146, question 1: five items, each explained. Puts every key but
    /// item @p wrong's (none for 0); the other questions stay unanswered.
    static void answerQuestionOne(PracticeWindow& window, int wrong) {
        // The wrong item gets a value that differs from its key: "2" when the key is "1", and "1"
        // otherwise. A key of "3", for example, gives "1".
        const std::vector<std::string>& keys = window.paper().keys();
        for (int n = 1; n <= 5; ++n) {
            const std::string& key = keys[static_cast<std::size_t>(n - 1)];
            Put(window, n, QString::fromStdString(n == wrong ? (key == "1" ? "2" : "1") : key));
        }
    }
    static void answerAllButTheSecond(PracticeWindow& window) { answerQuestionOne(window, 2); }

    /// Puts @p explanation under the first answer of question 1, once all five are marked right.
    PracticeWindow* explained(const QString& explanation) {
        PracticeWindow* window = OpenPaper(146);
        if (window != nullptr) {
            answerQuestionOne(*window, 0);
            Mark(*window);
            practice::SheetFrame frame = window->paper().Sheet().frames.at(0);
            frame.explanation = explanation.toStdString();
            window->sheet()->frame(1)->FillAnswerFrame(frame, false, QStringLiteral("Question 1"));
        }
        return window;
    }

    /// The lines of @p shown, each without the spaces at its ends.
    static QStringList linesOf(const QTextDocument& shown) {
        // Lines come from each block's layout, so the document must already be laid out, as
        // asLaidOut makes sure. Trimming drops the space left at a wrap, which lets the checks see
        // a hyphen that ends a line.
        QStringList lines;
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
            const QTextLayout& layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        }
        return lines;
    }

    /// @p label's text laid out as the label lays it out at @p width: wrapped between words.
    static std::unique_ptr<QTextDocument> asLaidOut(const QLabel& label, int width) {
        // Copies what the label shows: no margin, the label's font, breaks between words, its rich
        // text and the given width.
        auto shown = std::make_unique<QTextDocument>();
        shown->setDocumentMargin(0);
        shown->setDefaultFont(label.font());
        QTextOption wrap = shown->defaultTextOption();
        wrap.setWrapMode(QTextOption::WordWrap);
        shown->setDefaultTextOption(wrap);
        shown->setHtml(label.text());
        shown->setTextWidth(width);
        shown->size(); // lays it out now
        return shown;
    }
    // frame(n) counts from 1. isVisibleTo is relative to the window, so the answer does not depend
    // on whether the window is on screen.
    static QLabel* why(PracticeWindow& window, int n) { return window.sheet()->frame(n)->explanation(); }
    static bool shows(PracticeWindow& window, int n) { return why(window, n)->isVisibleTo(&window); }
};

TEST_F(PracticeExplanation, AfterTheFirstAttemptAQuestionAnsweredRightIsExplainedAndTheKeyboardReachesIt) {
    PracticeWindow* window = OpenPaper(146);
    ASSERT_NE(window, nullptr);
    answerQuestionOne(*window, 0);
    EXPECT_FALSE(shows(*window, 1)) << "nothing while answering";
    Mark(*window);
    ASSERT_TRUE(window->paper().IsMarked());
    EXPECT_TRUE(shows(*window, 1));
    EXPECT_TRUE(why(*window, 1)->text().contains(QStringLiteral("Why 146.1.1: the passage says so.")));
    EXPECT_EQ(why(*window, 1)->font().pointSizeF(), window->sheet()->answerBox(1)->font().pointSizeF());

    // Under its box, inside its frame.
    AnswerFrame* first = window->sheet()->frame(1);
    // The label must sit below its box, end inside its frame, and be at least one line tall.
    EXPECT_GT(why(*window, 1)->y(), first->answerBox()->geometry().bottom());
    EXPECT_LE(why(*window, 1)->geometry().bottom(), first->height());
    EXPECT_GE(why(*window, 1)->height(), QFontMetrics(why(*window, 1)->font()).lineSpacing());

    QLabel* named = qobject_cast<QLabel*>(Named(window, QStringLiteral("Why the answer is right (a)")));
    EXPECT_EQ(named, why(*window, 1));
    EXPECT_EQ(named->accessibleDescription(), QStringLiteral("Why 146.1.1: the passage says so."));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->sheet()->answerBox(1)->setFocus();
    // The frame's picture is taken before and after Tab, and a difference between the two stands
    // for the focus mark.
    const auto look = [&] { return first->grab().toImage(); };
    const QImage before = look();
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), why(*window, 1)) << "Tab goes from the box to its explanation";
    EXPECT_NE(look(), before) << "with a focus mark";
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->sheet()->answerBox(2)) << "and on to the next box";
}

// The explanations of a passage's items quote the words round the others, so
// one wrong item keeps all of its question's explanations back for the retry.
TEST_F(PracticeExplanation, AfterTheFirstAttemptAQuestionWithAWrongAnswerExplainsNone) {
    PracticeWindow* window = OpenPaper(146);
    ASSERT_NE(window, nullptr);
    answerAllButTheSecond(*window);
    Mark(*window);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(shows(*window, n)) << "frame " << n;
    }
    // The wrong item's label must also be empty. Frame 1 must keep the height of a stack of five
    // frames without explanations at the sheet's current growth.
    EXPECT_EQ(why(*window, 2)->text(), QString());
    const double grow = window->sheet()->frameGrowth();
    EXPECT_EQ(window->sheet()->frame(1)->height(),
              layout::ToPixels(layout::StackAnswerFrames(5, false, grow)[0]).height)
        << "no taller than a frame without one";
}

// A long explanation at a large size in a small window: the frame is taller
// than the sheet, and the box that takes the keyboard still comes into view.
TEST_F(PracticeExplanation, AFrameTallerThanTheSheetShowsItsBoxWhenTheBoxTakesTheKeyboard) {
    // Thirty copies of the sentence, the smallest window and the largest text size make frame 1
    // taller than the sheet's viewport.
    PracticeWindow* window = explained(QStringLiteral("Why the passage says so. ").repeated(30));
    ASSERT_NE(window, nullptr);
    window->resize(layout::Px(layout::kMinResizeWidth), layout::Px(layout::kMinResizeHeight));
    window->SetTextSize(practice::kTextSizes.back());
    AnswerSheetPanel& sheet = *window->sheet();
    QWidget* view = sheet.scrollArea()->viewport();
    ASSERT_GT(sheet.frame(1)->height(), view->height());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Putting the focus on box 3 first makes the focus on box 1 a real move, which the sheet must
    // answer by scrolling box 1 back into view.
    sheet.answerBox(3)->setFocus();
    sheet.answerBox(1)->setFocus();
    const AnswerBox* box = sheet.answerBox(1);
    const QPoint top = box->mapTo(view, QPoint());
    EXPECT_GE(top.y(), 0);
    EXPECT_LE(top.y() + box->height(), view->height());
}

TEST_F(PracticeExplanation, AWordWiderThanItsLineBreaksInsteadOfRunningOffTheEdge) {
    const QString word = QStringLiteral("'incomprehensibilities'");
    const QString explanation = QStringLiteral("The passage's word is %1, its longest.").arg(word);
    PracticeWindow* window = explained(explanation);
    ASSERT_NE(window, nullptr);
    window->resize(layout::Px(layout::kMinResizeWidth), layout::Px(layout::kMinResizeHeight));
    window->SetTextSize(practice::kTextSizes.back());
    QLabel* label = why(*window, 1);
    // Asserts first that the word alone is wider than the label, or the test would prove nothing
    // about breaking it.
    ASSERT_GT(QFontMetricsF(label->font()).horizontalAdvance(word), label->width());

    // Lays the label's text out at the label's width. The line holding the word's start must begin
    // with it, and the label must be tall enough for all of its lines.
    const std::unique_ptr<QTextDocument> shown = asLaidOut(*label, label->width());
    EXPECT_LE(shown->idealWidth(), label->width());
    const QStringList lines = linesOf(*shown);
    const auto start = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return line.contains(QStringLiteral("'in")); });
    ASSERT_NE(start, lines.end());
    EXPECT_TRUE(start->startsWith(QStringLiteral("'in"))) << "on a line of its own: " << start->toStdString();
    EXPECT_LE(label->heightForWidth(label->width()), label->height())
        << "and the frame makes room for its lines";
    EXPECT_EQ(label->accessibleDescription(), explanation) << "read out whole";
}

TEST_F(PracticeExplanation, AnEndingWrittenWithItsHyphenIsNotSplitAtTheEndOfALine) {
    PracticeWindow* window =
        explained(QStringLiteral("The subject is singular, so -s. Verbs take -ing: '-self' too."));
    ASSERT_NE(window, nullptr);
    const QLabel& label = *why(*window, 1);
    int lines = 0;
    // Widths from 20 to 400 are 381 layouts, and each gives at least one line. More than 381 lines
    // means that some widths really wrapped, and at none of them may a line end on a hyphen.
    for (int width = 20; width <= 400; ++width) {
        for (const QString& line : linesOf(*asLaidOut(label, width))) {
            ++lines;
            EXPECT_FALSE(line.endsWith(QLatin1Char('-'))) << width << " px: " << line.toStdString();
        }
    }
    EXPECT_GT(lines, 381) << "laid out at every width";
}

TEST_F(PracticeExplanation, AfterTheSecondAttemptAWrongAnswerIsExplainedUnderItsKey) {
    PracticeWindow* window = OpenPaper(146);
    ASSERT_NE(window, nullptr);
    // The first attempt leaves item 2 wrong. The second take opens with no explanation even under
    // the answers carried over, and gets item 2 wrong again.
    answerAllButTheSecond(*window);
    MarkAndClose(*window);
    window = OpenPaper(146, 2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shows(*window, 1)) << "nothing while answering, not even under a carried-over answer";
    Put(*window, 2, window->paper().keys()[1] == "1" ? QStringLiteral("2") : QStringLiteral("1"));
    Mark(*window);
    ASSERT_TRUE(window->paper().IsMarked());
    // Once the second attempt is marked, every item is explained. Item 2's explanation sits below
    // its shown key rather than below its answer box.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(shows(*window, n)) << "frame " << n;
    }
    QLabel* key = window->sheet()->frame(2)->keyBox();
    ASSERT_TRUE(key->isVisibleTo(window));
    EXPECT_GT(why(*window, 2)->y(), key->geometry().bottom());
    EXPECT_EQ(why(*window, 2)->accessibleDescription(), QStringLiteral("Why 146.1.2: the passage says so."));
}

} // namespace
} // namespace orbisk::gui
