/*
 * Tests how a practice paper is opened from the question bank into a scratch folder, moved through
 * question by question, and stored back to the section's answer and marks files. Each test builds
 * a fresh PracticeFolder, opens a section and paper, then moves, saves or closes it. It then
 * checks both the OpenPaper's answers, sheet and page and the bytes left on disk. On disk there is
 * one page file for the current question only, and answer records are rewritten per paper with the
 * characters the record format cannot hold dropped. Nothing is written for a marked paper or an
 * unchanged answer. Later cases feed damaged tables through a MapResourceSource to check that a
 * refused open throws DataError naming its source and leaves the folder as it was.
 */
#include "PracticeFolder.h"
#include "core/Errors.h"
#include "core/formats/Records.h"
#include "core/practice/PaperLoading.h"
#include "core/product/ResourceIds.h"
#include "core/product/SectionTables.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace orbisk::practice {
namespace {

using namespace orbisk::practice::testing;
using results::ResultsFile;

// Splits a file into its CRLF-terminated lines without the terminators. A last line with no CRLF
// is still returned, a trailing CRLF adds no empty line, and an empty file gives no lines:
// "a\r\nb" gives {"a", "b"}, and "a\r\n" gives {"a"}.
std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const std::string bytes = ReadBytes(path);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        // When find fails, end is npos, so substr has already taken the rest and start jumps to
        // the end to stop the loop.
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// The expected shape of one paper. totalMarks is the sum of the slot weights, so it can exceed the
// slot count, as weighted_answers does with 6 slots worth 11 marks. framesAtFirst is the number of
// frames on question 1's sheet.
struct ShapeCase {
    const char* name;
    int section;
    int paper;
    int questions;
    int slots;
    long long totalMarks;
    const char* caption;
    int framesAtFirst;
    bool sentence;
};

class PaperShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PaperShapes, OpenAtQuestionOneWithOnlyItsPageFileWritten) {
    const ShapeCase& c = GetParam();
    PracticeFolder folder;
    const std::size_t files = folder.Names().size();
    const OpenPaper paper = folder.Open(c.section, c.paper);
    EXPECT_EQ(paper.QuestionCount(), c.questions);
    EXPECT_EQ(paper.AnswerSlots(), c.slots);
    EXPECT_EQ(paper.totalMarks(), c.totalMarks);
    EXPECT_EQ(paper.Caption(), c.caption);
    // A freshly opened paper always stands at question 1; later tests show QSCount tracking the
    // current question.
    EXPECT_EQ(paper.QSCount(), 1);
    EXPECT_EQ(paper.QuestionTitle(), "Question 1");
    EXPECT_FALSE(paper.IsMarked());
    // A fresh folder holds no stored answers, so every slot starts as an empty string.
    EXPECT_EQ(paper.answers(), std::vector<std::string>(static_cast<std::size_t>(c.slots)));
    const AnswerSheet sheet = paper.Sheet();
    EXPECT_EQ(static_cast<int>(sheet.frames.size()), c.framesAtFirst);
    EXPECT_EQ(sheet.sentenceLayout, c.sentence);
    // The one file written is question 1's page, byte for byte.
    const int id = bank::QuestionId(c.section, c.paper, 1);
    // Names lists every file in the folder, so opening adds exactly one file and that file is the
    // page.
    EXPECT_EQ(folder.Names().size(), files + 1);
    EXPECT_EQ(folder.PageFiles(), std::vector<std::string>{QuestionPageName(id)});
    ASSERT_TRUE(paper.Page().ok());
    EXPECT_EQ(paper.Page().path, folder.path() / QuestionPageName(id));
    EXPECT_EQ(ReadBytes(paper.Page().path), *TestBank().pack().Find(id));
}

// A page file already present and made read-only must not make the open fail: it is overwritten
// with the bank's bytes.
TEST(OpenPaper, AReadOnlyLeftoverPageFileIsReplaced) {
    PracticeFolder folder;
    const auto page = folder.path() / QuestionPageName(bank::QuestionId(2, 101, 1));
    orbisk::testing::WriteBytes(page, "left by a copy that was killed");
    std::filesystem::permissions(page, std::filesystem::perms::owner_read);
    const OpenPaper paper = folder.Open(2, 101);
    ASSERT_TRUE(paper.Page().ok());
    EXPECT_EQ(ReadBytes(page), *TestBank().pack().Find(bank::QuestionId(2, 101, 1)));
}

// The slot counts add up per question: sixteen_then_twenty_slots has 16 + 20 + 1 = 37 slots, and
// cloze_128 has five questions of ten frames, 50 in all.
INSTANTIATE_TEST_SUITE_P(
    OpenPaper, PaperShapes,
    ::testing::Values(
        ShapeCase{"choice_101", 2, 101, 30, 30, 30, "Grammar (1) - Paper 1", 1, false},
        ShapeCase{"cloze_128", 2, 128, 5, 50, 50, "Grammar Cloze (2) - Paper 3", 10, false},
        ShapeCase{"comprehension_146", 2, 146, 3, 15, 15, "Comprehension MCQ - Paper 1", 5, false},
        ShapeCase{"word_order_143", 2, 143, 40, 40, 40, "Word Order - Paper 3", 1, true},
        ShapeCase{"sixteen_then_twenty_slots", 3, 101, 3, 37, 37, "Rare Kinds - Paper 1", 16, false},
        ShapeCase{"weighted_answers", 3, 104, 2, 6, 11, "Rare Kinds - Paper 4", 5, false},
        ShapeCase{"eighty_answers", 3, 105, 4, 80, 80, "Rare Kinds - Paper 5", 20, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Offsets are zero-based slot indices, so question q here starts at 10 * (q - 1) and question 5
// starts at 40; there is no question 6.
TEST(OpenPaper, OffsetsNumberSlotsAcrossThePaper) {
    PracticeFolder folder;
    const OpenPaper paper = folder.Open(2, 128); // five questions of ten slots
    const std::map<int, int> offsets{{1, 0}, {2, 10}, {3, 20}, {5, 40}};
    for (const auto& [q, d] : offsets) {
        EXPECT_EQ(paper.AnswerOffset(q), d) << q;
    }
    EXPECT_THROW(paper.AnswerOffset(6), std::out_of_range);
}

TEST(OpenPaper, SheetFramesFollowTheSlotsKinds) {
    PracticeFolder folder;
    // Question 1 of paper 3/101 has 16 slots, so question 2's twenty frames start at offset 16 and
    // end at slot 36, lettered (a) to (t).
    OpenPaper paper = folder.Open(3, 101);
    paper.ChooseQuestion(2, {});
    AnswerSheet sheet = paper.Sheet();
    ASSERT_EQ(sheet.frames.size(), 20U);
    EXPECT_EQ(sheet.offset, 16);
    EXPECT_EQ(sheet.frames.front().partLetter, "(a)");
    EXPECT_EQ(sheet.frames.back().partLetter, "(t)");
    EXPECT_EQ(sheet.frames.back().slot, 36);
    EXPECT_TRUE(sheet.frames.front().partLetterShown);
    EXPECT_EQ(sheet.frames.front().maxLength, 0); // kind T
    EXPECT_FALSE(sheet.frames.front().firstVerdictShown);
    paper.ChooseQuestion(3, {});
    sheet = paper.Sheet();
    ASSERT_EQ(sheet.frames.size(), 1U);
    EXPECT_FALSE(sheet.frames.front().partLetterShown); // "(a)" only for two or more slots
    EXPECT_EQ(sheet.frames.front().maxLength, 1);       // kind Q takes one character

    // Read by question, the expected flags put the instruction on questions 3 and 4 only and
    // sentence layout on question 5 only.
    OpenPaper kinds = folder.Open(3, 102); // N x3, R x2, F, X, L
    const std::vector<std::pair<bool, bool>> instructionAndSentence{
        {false, false}, {false, false}, {true, false}, {true, false}, {false, true}};
    for (int q = 1; q <= 5; ++q) {
        kinds.ChooseQuestion(q, {});
        EXPECT_EQ(kinds.Sheet().showInstruction,
                  instructionAndSentence[static_cast<std::size_t>(q - 1)].first)
            << q;
        EXPECT_EQ(kinds.Sheet().sentenceLayout,
                  instructionAndSentence[static_cast<std::size_t>(q - 1)].second)
            << q;
    }
}

TEST(OpenPaper, MovesStayWithinTheQuestionsAndKeepOnePageFile) {
    PracticeFolder folder;
    // Paper 2/146 has three questions, so moves are bounded by 1 and 3.
    OpenPaper paper = folder.Open(2, 146);
    EXPECT_FALSE(paper.CanGoBack());
    EXPECT_FALSE(paper.PreviousQuestion({"1"}).moved);
    EXPECT_EQ(paper.answers()[0], ""); // a refused move stores nothing
    // The fourth forward move starts from the last question and leaves the paper at 3. After each
    // move only the current question's page exists, so the previous page was removed.
    const std::vector<int> expected{2, 3, 3, 3};
    for (const int q : expected) {
        paper.NextQuestion({});
        EXPECT_EQ(paper.QSCount(), q);
        EXPECT_EQ(folder.PageFiles(),
                  std::vector<std::string>{QuestionPageName(bank::QuestionId(2, 146, q))});
    }
    EXPECT_FALSE(paper.CanGoNext());
    // Both 0 and 4 lie outside 1..3 and are refused.
    EXPECT_FALSE(paper.ChooseQuestion(0, {}).moved);
    EXPECT_FALSE(paper.ChooseQuestion(4, {}).moved);
    const MoveOutcome back = paper.ChooseQuestion(1, {});
    EXPECT_TRUE(back.moved);
    EXPECT_TRUE(back.page.ok());
    EXPECT_EQ(back.page.question, 1);
    EXPECT_EQ(paper.QuestionTitle(), "Question 1");
    // ClosePage removes the page file without closing the paper.
    paper.ClosePage();
    EXPECT_TRUE(folder.PageFiles().empty());
}

// The test stores "2" at question 1, then "a>b#c\r\n" at question 2. The file keeps one CRLF line
// per paper, 50 here, each written as "#<paper>#" followed by ">" and an answer for every slot.
// Paper 101's 30 slots therefore give exactly 30 '>' once the '>', '#', CR and LF in the typed
// answer are dropped, leaving "abc" both in the file and in memory.
TEST(OpenPaper, EveryMoveRewritesTheAnswerFileWithAllItsRecords) {
    PracticeFolder folder;
    OpenPaper paper = folder.Open(2, 101);
    paper.NextQuestion({"2"});
    paper.ChooseQuestion(3, {"a>b#c\r\n"});
    const std::vector<std::string> lines = fileLines(folder.File(ResultsFile::First));
    ASSERT_EQ(lines.size(), 50U);
    EXPECT_EQ(lines[0].substr(0, 13), "#101#>2>abc>>");
    EXPECT_EQ(paper.answers()[1], "abc"); // what the file cannot hold is dropped
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '>'), 30);
    EXPECT_EQ(lines[1].substr(0, 6), "#102#>");
}

// A window never writes a whole file from the copy it read when it opened:
// what was written to other papers since (or an erase) stays.
TEST(OpenPaper, AMoveReplacesOnlyItsOwnPapersRecord) {
    PracticeFolder folder;
    OpenPaper paper = folder.Open(2, 101);
    const auto path = folder.File(ResultsFile::First);
    // Another writer replaces paper 102's record after this window opened. The move must rewrite
    // only paper 101's record and leave that line as written.
    std::vector<std::string> lines = records::ReadPaperRecords(path, 50);
    records::WritePaperRecord(lines, {"written", "since"}, 2, "102", 50, 2, path);
    const std::string since = fileLines(path)[1];
    paper.NextQuestion({"2"});
    EXPECT_EQ(fileLines(path)[1], since);
    EXPECT_EQ(fileLines(path)[0].substr(0, 8), "#101#>2>");
}

// The answer file is replaced by a new file on every write, so its inode tells
// whether a store wrote it.
struct StoreCase {
    const char* name;
    // One way of storing (a move or a save), given the box contents; each case expects it to
    // report no FileFailure.
    std::function<std::optional<FileFailure>(OpenPaper&, const std::vector<std::string>&)> act;
    bool typed; // a new answer in question 2's box, else the box as shown
};

class StoreOnMove : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreOnMove, WritesTheAnswerFileOnlyWhenAnAnswerChanged) {
    PracticeFolder folder;
    OpenPaper paper = folder.Open(2, 101);
    // Storing "2" at question 1 first makes paper 101's record non-empty before the step being
    // measured.
    paper.NextQuestion({"2"});
    const auto path = folder.File(ResultsFile::First);
    // Reads the answer file's current inode; a replaced file gets a new one.
    const auto inode = [&path] {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_ino;
    };
    const auto before = inode();
    // Untyped cases pass question 2's box back exactly as the sheet shows it, so nothing changed
    // and the inode must stay the same. Typed cases put "3" there, and the file must be replaced.
    EXPECT_FALSE(GetParam().act(paper, {GetParam().typed ? "3" : paper.Sheet().frames.front().answer}));
    EXPECT_EQ(inode() != before, GetParam().typed);
    EXPECT_EQ(fileLines(path)[0].substr(0, 10), GetParam().typed ? "#101#>2>3>" : "#101#>2>>>");
}

// Next, back, choosing the current question and save are each tried with the box unchanged; next
// and save are also tried after typing.
INSTANTIATE_TEST_SUITE_P(
    OpenPaper, StoreOnMove, ::testing::ValuesIn([] {
        using Act = std::function<std::optional<FileFailure>(OpenPaper&, const std::vector<std::string>&)>;
        const std::vector<std::pair<const char*, Act>> acts{
            {"next", [](OpenPaper& p, const auto& s) { return p.NextQuestion(s).answersNotWritten; }},
            {"back", [](OpenPaper& p, const auto& s) { return p.PreviousQuestion(s).answersNotWritten; }},
            {"same_question",
             [](OpenPaper& p, const auto& s) { return p.ChooseQuestion(2, s).answersNotWritten; }},
            {"save", [](OpenPaper& p, const auto& s) { return p.SavePaper(s); }}};
        std::vector<StoreCase> cases;
        for (const auto& [name, act] : acts) {
            cases.push_back({name, act, false});
        }
        cases.push_back({"next_after_typing", acts[0].second, true});
        cases.push_back({"save_after_typing", acts[3].second, true});
        return cases;
    }()),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OpenPaper, StoredAnswersComeBackAtQuestionOne) {
    PracticeFolder folder;
    {
        OpenPaper paper = folder.Open(2, 101);
        // Leaving question 1 stores "2", and SavePaper stores "4" for question 3 without moving.
        paper.ChooseQuestion(3, {"2"});
        EXPECT_FALSE(paper.SavePaper({"4"}).has_value());
        EXPECT_EQ(paper.QSCount(), 3);
    }
    // The braces end the first OpenPaper before the paper is reopened.
    EXPECT_TRUE(folder.PageFiles().empty()); // the page went with the paper
    const OpenPaper again = folder.Open(2, 101);
    EXPECT_EQ(again.QSCount(), 1);
    EXPECT_EQ(again.Sheet().frames.front().answer, "2");
    EXPECT_EQ(again.answers()[2], "4");
    // Every question whose slot is still empty remains: all 30 except 1 and 3.
    std::vector<int> others;
    for (int q = 1; q <= 30; ++q) {
        if (q != 1 && q != 3) {
            others.push_back(q);
        }
    }
    EXPECT_EQ(again.RemainingQuestions(), others);
    EXPECT_EQ(again.AnsweredCount(), 2);
}

TEST(OpenPaper, AnswersWrittenByAnInstallWithMoreSlotsAreReadAndKept) {
    PracticeFolder folder;
    // Another install whose paper 101 has 32 answers shares the folder.
    std::string text = orbisk::testing::ReadBytes(folder.File(results::ResultsFile::First));
    // The empty record for 101 is "#101#" with 30 '>'. The replacement holds "2", 29 empty answers
    // and two more values, 32 values in all.
    const std::string empty101 = "#101#" + std::string(30, '>');
    const std::string longer101 = "#101#>2" + std::string(29, '>') + ">extra1>extra2";
    // Only the record text is replaced, so its CRLF stays in place.
    text.replace(text.find(empty101 + "\r\n"), empty101.size(), longer101);
    orbisk::testing::WriteBytes(folder.File(results::ResultsFile::First), text);
    {
        OpenPaper paper = folder.Open(2, 101);
        EXPECT_EQ(paper.answers().size(), 30U);
        EXPECT_EQ(paper.answers().front(), "2");
        EXPECT_EQ(paper.answers().back(), "") << "value 30 stops at its own separator";
        // Saving "3" for question 1 changes only the first answer; the two values past this
        // paper's 30 slots are written back unchanged.
        EXPECT_FALSE(paper.SavePaper({"3"}).has_value());
    }
    const auto lines = records::ReadPaperRecords(folder.File(results::ResultsFile::First), 50);
    EXPECT_EQ(lines[0], "#101#>3" + std::string(29, '>') + ">extra1>extra2");
}

// Each case lists the questions expected on the remaining list, the answered-slot count and
// whether any slot counts as unanswered.
struct CountCase {
    const char* name;
    int section;
    int paper;
    std::map<int, std::string> typed; // slot -> text; every other slot "x"
    std::vector<int> remaining;
    int answered;
    bool unanswered;
};

class AnswerCounts : public ::testing::TestWithParam<CountCase> {};

// Whitespace-only answers, a UTF-8 no-break space included, put their question on the remaining
// list. They still count as answered and do not make HasUnansweredSlot true; only an empty string
// does. In empty_letter_space, question 1 holds "", "a" and " ", so it is listed once and seven of
// eight slots count as answered.
TEST_P(AnswerCounts, TrimForTheRemainingListButNotForTheCount) {
    const CountCase& c = GetParam();
    PracticeFolder folder;
    OpenPaper paper = folder.Open(c.section, c.paper);
    AnswerEveryQuestion(paper, [&](int slot) {
        const auto it = c.typed.find(slot);
        return it == c.typed.end() ? std::string("x") : it->second;
    });
    EXPECT_EQ(paper.RemainingQuestions(), c.remaining);
    EXPECT_EQ(paper.AnsweredCount(), c.answered);
    EXPECT_EQ(paper.HasUnansweredSlot(), c.unanswered);
}

// In paper 2/121, slots 6 and 8 both fall in question 2, so that question is listed once and 18 of
// 20 slots count as answered.
INSTANTIATE_TEST_SUITE_P(
    OpenPaper, AnswerCounts,
    ::testing::Values(
        CountCase{"questions_2_and_5_empty", 2, 101, {{2, ""}, {5, ""}}, {2, 5}, 28, true},
        CountCase{"cloze_slots_6_and_8_list_question_2_once", 2, 121, {{6, ""}, {8, ""}}, {2}, 18, true},
        CountCase{"spaces_remain_but_count_as_answered", 2, 101, {{1, "  "}}, {1}, 30, false},
        CountCase{"no_break_spaces_remain_too", 2, 101, {{1, "\xC2\xA0"}}, {1}, 30, false},
        CountCase{"empty_letter_space", 3, 102, {{1, ""}, {2, "a"}, {3, " "}}, {1}, 7, true},
        CountCase{"all_answered", 2, 146, {}, {}, 15, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OpenPaper, AMarkedPaperOpensInReviewModeAndWritesNoAnswers) {
    PracticeFolder folder;
    // Index 0 of each Marks list belongs to paper 101. FST[0] = "1" makes it open as marked, and
    // FSE, LTM and CDD come back as PScoring, LTime and ETime.
    const auto marksPath = folder.File(ResultsFile::Marks);
    results::Marks marks = results::ReadMarks(marksPath, 50);
    marks.FST[0] = "1";
    marks.FSE[0] = "90";
    marks.LTM[0] = "0:12:5";
    marks.CDD[0] = "08/12/2026";
    results::WriteMarks(marksPath, marks, 50);
    const std::string answersBefore = ReadBytes(folder.File(ResultsFile::First));

    OpenPaper paper = folder.Open(2, 101);
    EXPECT_TRUE(paper.IsMarked());
    EXPECT_EQ(paper.PScoring(), "90");
    EXPECT_EQ(paper.LTime(), "0:12:5");
    EXPECT_EQ(paper.ETime(), "08/12/2026");
    const SheetFrame frame = paper.Sheet().frames.front();
    EXPECT_TRUE(frame.locked);
    EXPECT_TRUE(frame.firstVerdictShown);
    EXPECT_TRUE(paper.Sheet().reviewMode);
    // In review mode SavePaper reports no failure and moves still work, but the typed "3" is never
    // stored, so the answer file stays byte for byte.
    EXPECT_FALSE(paper.SavePaper({"3"}).has_value());
    EXPECT_TRUE(paper.NextQuestion({"3"}).moved);
    EXPECT_EQ(paper.answers()[0], ""); // locked boxes keep their answers
    EXPECT_EQ(ReadBytes(folder.File(ResultsFile::First)), answersBefore);
}

// Paper 101's stored answers with a "#" in answer 2, as a hand edit leaves it.
void storeAnswerTheFileCannotHold(const PracticeFolder& folder) {
    std::vector<std::string> lines = fileLines(folder.File(ResultsFile::First));
    for (std::string& line : lines) {
        if (line.rfind("#101#>", 0) == 0) {
            // Answer 1 becomes "3" and answer 2 becomes "x#y".
            line = "#101#>3>x#y" + std::string(29, '>');
        }
    }
    records::WriteLines(lines, folder.File(ResultsFile::First));
}

// Opening for practice drops the "#" so the answer reads "xy", and saving writes that filtered
// value back.
TEST(OpenPaper, AStoredAnswerTheFileCannotHoldComesWithoutThatCharacterAndStoresAgain) {
    PracticeFolder folder;
    storeAnswerTheFileCannotHold(folder);
    OpenPaper paper = folder.Open(2, 101);
    EXPECT_EQ(paper.answers()[1], "xy");
    EXPECT_FALSE(paper.SavePaper({"4"}).has_value());
    EXPECT_EQ(records::ReadPaperRecords(folder.File(ResultsFile::First), 50)[0].rfind("#101#>4>xy>", 0), 0U);
}

TEST(OpenPaper, ASecondAttemptCarriesARightAnswerTheFileCannotHoldWithoutThatCharacter) {
    PracticeFolder folder;
    storeAnswerTheFileCannotHold(folder);
    // The paper's key for its second slot becomes the stored answer, prefixed with "#". The first
    // results file marks that slot "Y" and paper 101 is marked once, so the second attempt shows
    // the key without the "#" and can still save.
    const std::string key = folder.Open(2, 101).keys()[1];
    std::vector<std::string> lines = fileLines(folder.File(ResultsFile::First));
    for (std::string& line : lines) {
        if (line.rfind("#101#>", 0) == 0) {
            line = "#101#>3>#" + key + std::string(29, '>');
        }
    }
    records::WriteLines(lines, folder.File(ResultsFile::First));
    std::vector<std::string> verdicts(31);
    verdicts[1] = "Y";
    std::vector<std::string> results = fileLines(folder.File(ResultsFile::FResults));
    for (std::string& line : results) {
        if (line.rfind("#101#>", 0) == 0) {
            line = "#101#>>Y" + std::string(29, '>');
        }
    }
    records::WriteLines(results, folder.File(ResultsFile::FResults));
    results::Marks marks = results::ReadMarks(folder.File(ResultsFile::Marks), 50);
    marks.FST[0] = "1";
    marks.FSE[0] = "3.3";
    results::WriteMarks(folder.File(ResultsFile::Marks), marks, 50);
    OpenPaper second = folder.Open(2, 101, Attempt::Second);
    EXPECT_EQ(second.answers()[1], key);
    EXPECT_FALSE(second.SavePaper({"1"}).has_value());
}

// A marked paper shows the stored answer unfiltered, "#" included, and never writes it back.
TEST(OpenPaper, AMarkedPaperShowsAStoredAnswerItNeverWritesBack) {
    PracticeFolder folder;
    storeAnswerTheFileCannotHold(folder);
    results::Marks marks = results::ReadMarks(folder.File(ResultsFile::Marks), 50);
    marks.FST[0] = "1";
    results::WriteMarks(folder.File(ResultsFile::Marks), marks, 50);
    const OpenPaper paper = folder.Open(2, 101);
    EXPECT_TRUE(paper.IsMarked());
    EXPECT_EQ(paper.answers()[1], "x#y");
}

// ---- Papers that cannot be opened ------------------------------------------------

tables::PaperEntry onePaper(int number, std::vector<std::string> kinds, std::vector<std::string> weights) {
    // Builds a one-question section-2 paper with two key answers, so passing one kind or zero
    // weights gives a table that cannot serve it.
    tables::QuestionEntry question{
        bank::QuestionId(2, number, 1), {"1", "2"}, std::move(kinds), std::move(weights), {}};
    return {number, {question}};
}

struct RefusedCase {
    const char* name;
    std::function<void(MapResourceSource&)> damage;
    int paper;
    // Either the resource id the DataError must name, or 0 when it must name the first results
    // file path.
    int tableAtFault; // the resource the error names, 0 for a results file
};

class RefusedPaper : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPaper, SaysWhyAndLeavesTheFolderAsItWas) {
    PracticeFolder folder;
    MapResourceSource source;
    GetParam().damage(source);
    const std::vector<std::string> before = folder.Names();
    const std::string marks = ReadBytes(folder.File(ResultsFile::Marks));
    try {
        OpenPaper::Open(source, folder.Request(2, GetParam().paper));
        FAIL() << "the paper opened";
    } catch (const DataError& error) {
        if (GetParam().tableAtFault != 0) {
            EXPECT_EQ(error.file(), "resource " + std::to_string(GetParam().tableAtFault)) << error.what();
        } else {
            EXPECT_EQ(error.file(), folder.File(ResultsFile::First)) << error.what();
        }
    }
    // The folder's file list and marks file must be unchanged, so a refused open writes nothing.
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(ReadBytes(folder.File(ResultsFile::Marks)), marks);
}

// Writes the five section-2 tables built from papers, plus a page body for paper 101's first
// question so that the page is not what fails.
void putTables(MapResourceSource& source, const std::vector<tables::PaperEntry>& papers) {
    const tables::SectionTablesText text = tables::WriteSectionTables(papers);
    source.Set(ids::TableId(2, ids::Table::Papers), text.papers);
    source.Set(ids::TableId(2, ids::Table::Keys), text.keys);
    source.Set(ids::TableId(2, ids::Table::Kinds), text.kinds);
    source.Set(ids::TableId(2, ids::Table::Weights), text.weights);
    source.Set(ids::TableId(2, ids::Table::Options), text.options);
    source.Set(bank::QuestionId(2, 101, 1), "page");
}

INSTANTIATE_TEST_SUITE_P(
    OpenPaper, RefusedPaper,
    ::testing::Values(
        RefusedCase{"paper_not_in_the_table",
                    [](MapResourceSource& s) {
                        putTables(s, {onePaper(101, {"T", "T"}, {"1", "1"})});
                    },
                    102, 30022},
        RefusedCase{"no_paper_table",
                    [](MapResourceSource& s) {
                        putTables(s, {onePaper(101, {"T", "T"}, {"1", "1"})});
                        s.Remove(ids::TableId(2, ids::Table::Papers));
                    },
                    101, 30022},
        RefusedCase{"kinds_short_of_the_answers",
                    [](MapResourceSource& s) {
                        putTables(s, {onePaper(101, {"T"}, {"1", "1"})});
                    },
                    101, 30024},
        RefusedCase{"answers_worth_no_marks",
                    [](MapResourceSource& s) {
                        putTables(s, {onePaper(101, {"T", "T"}, {"0", "0"})});
                    },
                    101, 30025},
        // Tables fine, but the stored record of paper 101 holds 30 answers where the paper has 31.
        RefusedCase{"answer_record_too_short",
                    [](MapResourceSource& s) {
                        tables::PaperEntry paper{101, {}};
                        paper.questions.push_back({bank::QuestionId(2, 101, 1),
                                                   std::vector<std::string>(31, "a"),
                                                   std::vector<std::string>(31, "T"),
                                                   std::vector<std::string>(31, "1"),
                                                   {}});
                        putTables(s, {paper});
                    },
                    101, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OpenPaper, APageThatCannotBeWrittenNamesItsQuestion) {
    PracticeFolder folder;
    MapResourceSource source;
    // Copies every bank resource into the source, then removes only the first page of paper 2/146.
    for (const int id : TestBank().pack().Ids()) {
        source.Set(id, std::string(*TestBank().pack().Find(id)));
    }
    source.Remove(bank::QuestionId(2, 146, 1));
    // The open still succeeds and reports the failed page with ENOENT and question 1.
    OpenPaper paper = OpenPaper::Open(source, folder.Request(2, 146));
    EXPECT_FALSE(paper.Page().ok());
    EXPECT_EQ(paper.Page().error, ENOENT);
    EXPECT_EQ(paper.Page().question, 1);
    EXPECT_TRUE(folder.PageFiles().empty());
    EXPECT_TRUE(paper.NextQuestion({}).page.ok());
    EXPECT_EQ(folder.PageFiles().size(), 1U);
    // Moving back removes question 2's page even though question 1's cannot be written, so no page
    // is left from the question just left.
    const MoveOutcome back = paper.PreviousQuestion({});
    EXPECT_FALSE(back.page.ok());
    EXPECT_EQ(back.page.questionId, std::to_string(bank::QuestionId(2, 146, 1)));
    EXPECT_TRUE(folder.PageFiles().empty()); // never the previous question's page
}

TEST(OpenPaper, ARequestOutsideTheSectionIsAProgrammingError) {
    PracticeFolder folder;
    PaperRequest request = folder.Request(3, 105);
    // Changing the built request to paper 106 puts it outside section 3, and Open throws
    // invalid_argument rather than DataError.
    request.PaperNum = 106;
    EXPECT_THROW(OpenPaper::Open(TestBank().pack(), request), std::invalid_argument);
}

} // namespace
} // namespace orbisk::practice
