/*
 * Small rules behind the answer sheet: part letters, what an answer box keeps, which box the
 * keyboard goes to, which box an option click fills, when an explanation shows and what an empty
 * box hints. The keyboard functions look frames up by number through frameOf and read each frame's
 * locked flag, so they agree on which boxes can be typed in.
 */
#include "core/practice/AnswerSheet.h"

#include "core/formats/Records.h"
#include "core/practice/Marking.h"
#include "core/practice/PracticeTexts.h"
#include "core/product/AnswerKinds.h"
#include "core/text/TextForms.h"

#include <stdexcept>

namespace orbisk::practice {

std::string PartLetter(int frame) {
    // Example: frame 3 gives 'a' + 2, so "(c)". Numbers outside 1..kSheetFrames throw rather than
    // yield a character past the part letters.
    if (frame < 1 || frame > kSheetFrames) {
        throw std::out_of_range("the answer sheet has frames 1 to " + std::to_string(kSheetFrames) +
                                ", not " + std::to_string(frame));
    }
    return std::string("(") + static_cast<char>('a' + frame - 1) + ")";
}

std::string StorableAnswer(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        // Each char is tested alone as a one-character value, so what is kept never depends on its
        // neighbours, and the kept characters stay in order.
        if (records::IsStorableValue(std::string_view(&c, 1))) {
            kept += c;
        }
    }
    return kept;
}

std::string QuestionTitle(int question) {
    return "Question " + std::to_string(question);
}

namespace {

const SheetFrame* frameOf(const AnswerSheet& sheet, int frame) {
    // Frame n sits at index n - 1. Any number outside the sheet, such as 0 after Up from frame 1,
    // gives nullptr.
    if (frame < 1 || frame > static_cast<int>(sheet.frames.size())) {
        return nullptr;
    }
    return &sheet.frames[static_cast<std::size_t>(frame - 1)];
}

} // namespace

int FrameToFocus(const AnswerSheet& sheet) {
    for (const SheetFrame& frame : sheet.frames) {
        if (!frame.locked) {
            return frame.frame;
        }
    }
    // With every box locked, as in review mode, focus still goes to frame 1.
    return sheet.frames.empty() ? 0 : 1;
}

EnterMove AfterEnter(const AnswerSheet& sheet, int frame) {
    // Only frames after frame are searched, and locked ones are skipped. Example: frames 1..3 with
    // 2 locked, so Enter in 1 goes to 3 and Enter in 3 leaves the question.
    for (int next = frame + 1; next <= static_cast<int>(sheet.frames.size()); ++next) {
        if (!frameOf(sheet, next)->locked) {
            return {EnterMove::To::Frame, next};
        }
    }
    return {sheet.lastQuestion ? EnterMove::To::Stay : EnterMove::To::NextQuestion, 0};
}

int FrameAfterArrow(const AnswerSheet& sheet, int frame, bool down) {
    const int next = frame + (down ? 1 : -1);
    return frameOf(sheet, next) != nullptr ? next : frame;
}

std::optional<int> FrameForOption(const AnswerSheet& sheet, int answer, int option) {
    const SheetFrame* frame = frameOf(sheet, answer);
    // On success the frame number equals the answer number. Example: answer 2 showing 4 options
    // takes option 3 but not option 5.
    if (sheet.reviewMode || frame == nullptr || frame->locked || !kinds::TakesOneCharacter(frame->kind) ||
        option < 1 || option > frame->options) {
        return std::nullopt;
    }
    return answer;
}

bool ExplanationShows(Attempt attempt, bool marked, bool questionRight, std::string_view firstScore,
                      bool secondMarked) {
    if (!marked) {
        return false;
    }
    if (attempt == Attempt::Second || secondMarked || questionRight) {
        return true;
    }
    const auto score = text::ParseStoredScore(firstScore);
    // A missing or unreadable first score is never above the limit, so on its own it shows
    // nothing.
    return score && *score > kSecondTryLimit;
}

std::string AnswerHint(std::string_view kind, int options, std::string_view key) {
    // The kind tests run in order, and the first that holds wins. Example: a one-character kind
    // with 4 options gives kOptionRangeHint followed by "4".
    if (kinds::TakesOneCharacter(kind)) {
        return options >= 2 ? std::string(texts::kOptionRangeHint) + std::to_string(options)
                            : std::string(texts::kOptionNumberHint);
    }
    if (kinds::IsSentence(kind)) {
        return std::string(texts::kSentenceHint);
    }
    if (kinds::IsNumeric(kind)) {
        return std::string(texts::kNumberHint);
    }
    if (kinds::IsGrouped(kind)) {
        return std::string(texts::kGroupHint);
    }
    if (kinds::UsesSpacingRule(kind)) {
        return std::string(texts::kSpacingHint);
    }
    if (kinds::ComparedAsText(kind)) {
        const bool oneWord = text::TrimSpaces(key).find(' ') == std::string_view::npos;
        return std::string(oneWord ? texts::kOneWordHint : texts::kFewWordsHint);
    }
    return {};
}

} // namespace orbisk::practice
