// Which explanations the answer sheet shows: only where the answers are already known.
#include "PracticeFolder.h"
#include "core/practice/AnswerSheet.h"

#include <gtest/gtest.h>

namespace orbisk::practice {
namespace {

using namespace orbisk::practice::testing;

// One call of ExplanationShows: the attempt, whether the paper is marked, whether the question was
// right, the first attempt's score as text, secondMarked, and the result expected.
struct ShownCase {
    const char* name;
    Attempt attempt;
    bool marked;
    bool questionRight;
    const char* firstScore;
    bool secondMarked;
    bool shown;
};

class ExplanationRule : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ExplanationRule, ShowsOnlyWhereTheAnswerIsKnown) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(ExplanationShows(c.attempt, c.marked, c.questionRight, c.firstScore, c.secondMarked), c.shown);
}

// Taken together, the cases say that nothing shows before marking; a marked first attempt shows
// when the question is right, when firstScore is "99.5" but not "99", or when secondMarked is set;
// a marked second attempt shows right or wrong.
INSTANTIATE_TEST_SUITE_P(
    AnswerSheet, ExplanationRule,
    ::testing::Values(
        ShownCase{"first_answering", Attempt::First, false, false, "", false, false},
        ShownCase{"second_answering_carried_over", Attempt::Second, false, true, "80", false, false},
        ShownCase{"first_marked_question_right", Attempt::First, true, true, "80", false, true},
        ShownCase{"first_marked_question_wrong", Attempt::First, true, false, "80", false, false},
        ShownCase{"first_wrong_at_99", Attempt::First, true, false, "99", false, false},
        ShownCase{"first_wrong_above_99", Attempt::First, true, false, "99.5", false, true},
        ShownCase{"first_wrong_second_marked", Attempt::First, true, false, "80", true, true},
        ShownCase{"second_marked_wrong", Attempt::Second, true, false, "80", false, true},
        ShownCase{"second_marked_right", Attempt::Second, true, true, "80", false, true}),
    [](const auto& test) { return std::string(test.param.name); });

/// Which frames of the sheet show an explanation, and the texts they show.
std::vector<std::string> shownExplanations(const OpenPaper& paper) {
    std::vector<std::string> shown;
    for (const SheetFrame& frame : paper.Sheet().frames) {
        // "-" marks a frame whose explanation is hidden, so each expectation has one entry per
        // frame of the sheet.
        shown.push_back(frame.explanationShown ? frame.explanation : "-");
    }
    return shown;
}

TEST(OpenPaper, TheSheetShowsAQuestionsExplanationsOnceAllItsAnswersAreKnown) {
    PracticeFolder folder;
    // Paper 146, question 2: five items (slots 6-10), items 1, 3 and 5 explained; item 3 answered wrong.
    const auto answers = [](const OpenPaper& paper) {
        return [&paper](int slot) {
            const std::string& key = paper.keys()[static_cast<std::size_t>(slot - 1)];
            // Every slot gets its key except slot 8, the third item of question 2, which gets a
            // wrong option.
            return slot == 8 ? WrongOption(key) : key;
        };
    };
    const std::vector<std::string> none(5, "-");
    OpenPaper first = folder.Open(2, 146);
    AnswerEveryQuestion(first, answers(first));
    first.ChooseQuestion(2, SheetOf(first, 3, answers(first)));
    EXPECT_EQ(shownExplanations(first), none) << "none while answering";
    ASSERT_EQ(first.BeginMarking(SheetOf(first, 2, answers(first))).next, MarkingStart::Next::Confirm);
    ASSERT_TRUE(first.CompleteMarking(Instant{}, "01/01/2030").marked);
    // After marking, question 2 is wrong at slot 8, so on the first attempt none of its five
    // explanations show, even for the items that have one.
    EXPECT_EQ(shownExplanations(first), none) << "the others quote the passage round the wrong item";
    first.ChooseQuestion(1, {});
    EXPECT_EQ(
        shownExplanations(first),
        (std::vector<std::string>{"Why 146.1.1: the passage says so.", "Why 146.1.2: the passage says so.",
                                  "Why 146.1.3: the passage says so.", "Why 146.1.4: the passage says so.",
                                  "Why 146.1.5: the passage says so."}))
        << "question 1 is right throughout";

    // The second attempt starts with the answers carried over, and its explanations stay hidden
    // until it too is marked.
    OpenPaper second = folder.Open(2, 146, Attempt::Second);
    second.ChooseQuestion(2, {});
    EXPECT_EQ(shownExplanations(second), none) << "none while answering, carried-over answers too";
    ASSERT_FALSE(second.BeginMarking(SheetOf(second, 2, answers(second))).failure.has_value());
    ASSERT_TRUE(second.CompleteMarking(Instant{}, "").marked);
    // Once the second attempt is marked, items 1, 3 and 5 show their explanations, and the
    // unexplained items 2 and 4 stay "-".
    EXPECT_EQ(shownExplanations(second), (std::vector<std::string>{"Why 146.2.1: the passage says so.", "-",
                                                                   "Why 146.2.3: the passage says so.", "-",
                                                                   "Why 146.2.5: the passage says so."}));
    OpenPaper again = folder.Open(2, 146);
    again.ChooseQuestion(2, {});
    // The first attempt opened again after the second is marked shows the same frames as the
    // second.
    EXPECT_EQ(shownExplanations(again), shownExplanations(second)) << "the first attempt, no try left";
}

} // namespace
} // namespace orbisk::practice
