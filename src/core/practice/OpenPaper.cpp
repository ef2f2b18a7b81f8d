/*
 * Holds one learner's attempt at one paper. Open reads the bank's tables and the stored attempt
 * records into vectors of answers, verdicts, keys and kinds, all indexed by slot counted from 1
 * across the paper. m_offsets turns a question into its first slot. The window then works one
 * question at a time: Sheet builds what to show, and StoreAnswerSheet takes the typed texts back.
 * Moving to another question or saving stores the sheet first, then writes the answers file only
 * when m_answers differs from m_written, the answers the file is known to hold.
 */
#include "core/practice/OpenPaper.h"

#include "core/Errors.h"
#include "core/formats/Records.h"
#include "core/io/FileIO.h"
#include "core/practice/Marking.h"
#include "core/practice/PaperLoading.h"
#include "core/product/AnswerKinds.h"
#include "core/product/Explanations.h"
#include "core/text/TextForms.h"

#include <algorithm>
#include <stdexcept>

namespace orbisk::practice {

std::string PaperCaption(const PaperRequest& request) {
    // The paper number shown is PaperInTopic of PaperNum, after the SubH1 text.
    return request.SubH1 + " - Paper " + std::to_string(bank::PaperInTopic(request.PaperNum));
}

OpenPaper::OpenPaper(const ResourceSource& resources, PaperRequest request)
    : m_resources(&resources), m_request(std::move(request)), m_page(resources, m_request.appFolder) {}

OpenPaper OpenPaper::Open(const ResourceSource& resources, PaperRequest request) {
    // Example: with TtPapersCon 10, a request whose PaperSlot is 11 throws before anything is
    // read.
    if (request.TtPapersCon < 1 || request.PaperSlot() < 1 || request.PaperSlot() > request.TtPapersCon) {
        throw std::invalid_argument("paper " + std::to_string(request.PaperNum) + " lies outside papers " +
                                    std::to_string(bank::kFirstPaper) + ".." +
                                    std::to_string(bank::PaperOfSlot(request.TtPapersCon)));
    }
    OpenPaper paper(resources, std::move(request));
    const PaperRequest& r = paper.m_request;

    tables::PaperTables bank = ReadPaperTables(resources, r.LChose, r.PaperNum);
    paper.m_questionIds = std::move(bank.questionIds);
    paper.m_answerCounts = std::move(bank.answerCounts);
    paper.m_keys = std::move(bank.keys);
    paper.m_kinds = std::move(bank.kinds);
    paper.m_weights = std::move(bank.weights);
    paper.m_optionCounts = std::move(bank.optionCounts);
    paper.m_totalMarks = bank.totalMarks;
    int offset = 0;
    // Running sums of the answer counts. Example: counts [2, 3, 1] give offsets [0, 2, 5], so
    // question 3's one slot is slot 6.
    for (const int count : paper.m_answerCounts) {
        paper.m_offsets.push_back(offset);
        offset += count;
    }

    // Question 1's page; should the records below be unreadable, the page goes
    // with the paper and the folder is left as it was.
    paper.m_page.Show(1, paper.m_questionIds.front());
    paper.readExplanations();

    AttemptRecords stored = ReadAttemptRecords(r, paper.AnswerSlots());
    paper.m_answers = std::move(stored.answers);
    paper.m_results = std::move(stored.results);
    paper.m_firstAnswers = std::move(stored.firstAnswers);
    paper.m_firstResults = std::move(stored.firstResults);
    const results::Marks& marks = stored.marks;

    // The marks vectors are indexed by the paper's slot counted from 0.
    const auto slot = static_cast<std::size_t>(r.PaperSlot() - 1);
    // A first attempt also notes whether the second attempt is marked, which decides whether its
    // explanations show for every slot.
    if (r.TakeNum == Attempt::First) {
        paper.m_marked = results::IsMarkedState(marks.FST[slot]);
        paper.m_pscoring = marks.FSE[slot];
        paper.m_ltime = marks.LTM[slot];
        paper.m_etime = marks.CDD[slot];
        paper.m_secondMarked = results::IsMarkedState(marks.SST[slot]);
    } else {
        // A right first answer always comes back, whatever a saved second attempt holds.
        for (std::size_t i = 0; i < paper.m_answers.size(); ++i) {
            if (paper.m_firstResults[i] == kRight) {
                paper.m_answers[i] = paper.m_firstAnswers[i];
                paper.m_results[i] = std::string(kRight);
            }
        }
        paper.m_marked = results::IsMarkedState(marks.SST[slot]);
        paper.m_pscoring = marks.SSE[slot];
    }
    // A stored answer holding a character the file cannot hold (a "#" put in
    // by hand) comes without it, as the answer box takes it: stored with it,
    // every later store of the paper would fail. A marked paper writes no
    // answers, so its review shows them as they were stored.
    if (!paper.m_marked) {
        for (std::string& answer : paper.m_answers) {
            answer = StorableAnswer(answer);
        }
    }
    // What the file holds, as far as this window is concerned: a second
    // attempt's carried-over answers come back at every opening, so they are
    // written with the learner's first change, and a Retry opened and closed
    // untouched leaves the file as it was (the home window then shows no
    // second attempt begun).
    paper.m_written = paper.m_answers;
    return paper;
}

int OpenPaper::AnswerOffset(int q) const {
    // Throws for a question outside 1..QuestionCount, which also guards every vector index Sheet
    // and StoreAnswerSheet derive from it.
    if (q < 1 || q > QuestionCount()) {
        throw std::out_of_range("question " + std::to_string(q) + " lies outside 1.." +
                                std::to_string(QuestionCount()));
    }
    return m_offsets[static_cast<std::size_t>(q - 1)];
}

std::string OpenPaper::QuestionTitle() const {
    return practice::QuestionTitle(m_question);
}

int OpenPaper::RightCount() const {
    return static_cast<int>(std::count(m_results.begin(), m_results.end(), kRight));
}

std::string OpenPaper::RightOutOf() const {
    // Stays empty until the attempt is marked. Example: 7 right out of 12 slots gives "7 / 12".
    if (!m_marked) {
        return {};
    }
    return std::to_string(RightCount()) + " / " + std::to_string(AnswerSlots());
}

bool OpenPaper::IsCarriedOver(int slot) const {
    // Only a second attempt carries answers over, and a slot outside the paper is never carried
    // over.
    return attempt() == Attempt::Second && slot >= 1 && slot <= AnswerSlots() &&
           m_firstResults[static_cast<std::size_t>(slot - 1)] == kRight;
}

bool OpenPaper::IsLocked(int slot) const {
    return m_marked || IsCarriedOver(slot);
}

std::string OpenPaper::keyShown(int slot) const {
    // The slot is counted from 1 and is not checked, so the caller must pass one inside the paper.
    const std::string& key = m_keys[static_cast<std::size_t>(slot - 1)];
    const std::string& kind = m_kinds[static_cast<std::size_t>(slot - 1)];
    // A continuation key is no answer of its own, so even a first-alternative kind sends it on to
    // the grouped rule below.
    if (kinds::ShowsFirstAlternative(kind) && key != kinds::kGroupContinuation) {
        return FirstAlternative(key);
    }
    if (kinds::IsGrouped(kind)) {
        return ShowGroupedKey(m_answers, m_keys, slot);
    }
    return key;
}

void OpenPaper::readExplanations() {
    // Reads the explanations for the question on show, so it must follow every change of
    // m_question. The result holds one entry per slot of the question, since Sheet indexes it by
    // frame.
    const int slots = m_answerCounts[static_cast<std::size_t>(m_question - 1)];
    const auto id = text::ParseWholeNumber(m_questionIds[static_cast<std::size_t>(m_question - 1)]);
    // A question id that is no number has no page either; its slots explain nothing.
    m_explanations = id && *id > 0 && *id <= 999999
                         ? explain::ReadExplanations(*m_resources, static_cast<int>(*id), slots)
                         : std::vector<std::string>(static_cast<std::size_t>(slots));
}

AnswerSheet OpenPaper::Sheet() const {
    // Builds a fresh sheet from the current vectors each time, so it reflects every answer stored
    // and every verdict held.
    AnswerSheet sheet;
    sheet.question = m_question;
    sheet.offset = AnswerOffset(m_question);
    sheet.answerCount = m_answerCounts[static_cast<std::size_t>(m_question - 1)];
    sheet.reviewMode = m_marked;
    sheet.lastQuestion = m_question == QuestionCount();
    const int shown = std::min(sheet.answerCount, kSheetFrames);
    const auto firstOfQuestion = m_results.begin() + sheet.offset;
    // Looks at every slot of the question, frames beyond the sheet's last included.
    const bool questionRight = std::all_of(firstOfQuestion, firstOfQuestion + sheet.answerCount,
                                           [](const std::string& verdict) { return verdict == kRight; });
    for (int n = 1; n <= shown; ++n) {
        const int slot = sheet.offset + n;
        const auto i = static_cast<std::size_t>(slot - 1);
        SheetFrame frame;
        frame.frame = n;
        frame.slot = slot;
        frame.partLetter = PartLetter(n);
        // A single-slot question hides frame 1's part letter, while later frames always show
        // theirs.
        frame.partLetterShown = n > 1 || sheet.answerCount > 1;
        frame.kind = m_kinds[i];
        frame.options = m_optionCounts[i];
        frame.answer = m_answers[i];
        frame.maxLength = kinds::TakesOneCharacter(m_kinds[i]) ? 1 : 0;
        frame.locked = IsLocked(slot);
        // A locked box takes no typing, so it gets no hint.
        if (!frame.locked) {
            frame.hint = AnswerHint(m_kinds[i], m_optionCounts[i], m_keys[i]);
        }
        if (attempt() == Attempt::First) {
            frame.firstVerdict = m_results[i];
            frame.firstVerdictShown = m_marked;
        } else {
            // A second attempt tints and locks the answers carried over from a right first answer.
            // Before marking it shows their first verdict, and after marking it shows the key only
            // beside a wrong second answer.
            const bool carried = m_firstResults[i] == kRight;
            frame.tinted = carried;
            frame.firstVerdict = m_firstResults[i];
            frame.firstVerdictShown = !m_marked && carried;
            frame.secondVerdict = m_results[i];
            frame.secondVerdictShown = m_marked;
            frame.key = keyShown(slot);
            frame.keyShown = m_marked && m_results[i] == kWrong;
        }
        frame.explanation = m_explanations[static_cast<std::size_t>(n - 1)];
        frame.explanationShown =
            !frame.explanation.empty() &&
            ExplanationShows(attempt(), m_marked, questionRight, m_pscoring, m_secondMarked);
        if (kinds::ShowsInstructionPicture(m_kinds[i])) {
            sheet.showInstruction = true;
        }
        sheet.frames.push_back(std::move(frame));
    }
    // The enlarged layout follows the kind of the question's first slot, the one at index offset.
    sheet.sentenceLayout = shown >= 1 && kinds::IsSentence(m_kinds[static_cast<std::size_t>(sheet.offset)]);
    return sheet;
}

void OpenPaper::StoreAnswerSheet(const std::vector<std::string>& sheet) {
    const int d = AnswerOffset(m_question);
    // Works on the question on show, so m_question must not change between Sheet and this call.
    const int k = std::min(m_answerCounts[static_cast<std::size_t>(m_question - 1)], kSheetFrames);
    // A sheet shorter than the frames leaves the remaining slots as they were, and extra entries
    // are ignored. Example: offset 5, frame 2 writes slot 7, index 6.
    const int n = std::min(k, static_cast<int>(sheet.size()));
    for (int frame = 1; frame <= n; ++frame) {
        const int slot = d + frame;
        // A locked slot keeps its stored answer whatever the window sends.
        if (!IsLocked(slot)) {
            m_answers[static_cast<std::size_t>(slot - 1)] =
                StorableAnswer(sheet[static_cast<std::size_t>(frame - 1)]);
        }
    }
}

template <typename SlotTest> std::vector<int> OpenPaper::questionsWhere(SlotTest test) const {
    std::vector<int> questions;
    for (int q = 1; q <= QuestionCount(); ++q) {
        const int d = m_offsets[static_cast<std::size_t>(q - 1)];
        for (int n = 1; n <= m_answerCounts[static_cast<std::size_t>(q - 1)]; ++n) {
            // Each question is listed once, at its first matching slot, in ascending order, and
            // all of its slots are tested, frames beyond the sheet included.
            if (test(static_cast<std::size_t>(d + n - 1))) {
                questions.push_back(q);
                break;
            }
        }
    }
    return questions;
}

std::vector<int> OpenPaper::RemainingQuestions() const {
    // An answer of spaces alone, no-break ones too, leaves its question to do.
    return questionsWhere([this](std::size_t i) {
        return text::TrimSpaces(text::NoBreakSpacesAsSpaces(m_answers[i])).empty();
    });
}

std::vector<int> OpenPaper::WrongQuestions() const {
    return questionsWhere([this](std::size_t i) { return m_results[i] == kWrong; });
}

OpenPaper::QuestionList OpenPaper::ListedQuestions() const {
    if (m_marked) {
        return {true, WrongQuestions()};
    }
    return {false, RemainingQuestions()};
}

int OpenPaper::AnsweredCount() const {
    // Any non-empty string counts here, a box of spaces too, although RemainingQuestions treats
    // such a box as still to do.
    return static_cast<int>(
        std::count_if(m_answers.begin(), m_answers.end(), [](const std::string& a) { return !a.empty(); }));
}

bool OpenPaper::HasUnansweredSlot() const {
    for (int slot = 1; slot <= AnswerSlots(); ++slot) {
        // A carried-over slot is never counted as unanswered, even when its answer is empty.
        if (m_answers[static_cast<std::size_t>(slot - 1)].empty() && !IsCarriedOver(slot)) {
            return true;
        }
    }
    return false;
}

results::ResultsFile OpenPaper::answersFile() const {
    return attempt() == Attempt::First ? results::ResultsFile::First : results::ResultsFile::Second;
}

std::optional<FileFailure> OpenPaper::writeAnswers() {
    const results::ResultsFile file = answersFile();
    const std::filesystem::path path = m_request.File(file);
    try {
        // Read afresh, so that only this paper's record changes.
        files::WriteFileAtomically(path, records::ReplacePaperRecordText(
                                             path, m_request.PaperSlot(), std::to_string(m_request.PaperNum),
                                             m_request.TtPapersCon, AnswerSlots(), m_answers));
        // m_written changes only after a successful write, so after a failure the answers still
        // differ from it and the next move or save tries again.
        m_written = m_answers;
        return std::nullopt;
    } catch (const Error& error) {
        // Only Error is caught; the failure names the file and path for the window to report.
        return FileFailure{file, path, error.what()};
    }
}

MoveOutcome OpenPaper::moveTo(int q, const std::vector<std::string>& sheet) {
    if (q < 1 || q > QuestionCount()) {
        // A question outside the paper moves nothing and stores nothing; the current page comes
        // back.
        return {false, std::nullopt, m_page.current()};
    }
    // The sheet is stored before m_question changes, because StoreAnswerSheet writes into the
    // slots of the question on show.
    StoreAnswerSheet(sheet);
    MoveOutcome outcome;
    outcome.moved = true;
    if (!m_marked && m_answers != m_written) {
        // A failed write is reported in the outcome but does not stop the move.
        outcome.answersNotWritten = writeAnswers();
    }
    m_question = q;
    outcome.page = m_page.Show(q, m_questionIds[static_cast<std::size_t>(q - 1)]);
    readExplanations();
    return outcome;
}

MoveOutcome OpenPaper::NextQuestion(const std::vector<std::string>& sheet) {
    return moveTo(m_question + 1, sheet);
}

MoveOutcome OpenPaper::PreviousQuestion(const std::vector<std::string>& sheet) {
    return moveTo(m_question - 1, sheet);
}

MoveOutcome OpenPaper::ChooseQuestion(int q, const std::vector<std::string>& sheet) {
    return moveTo(q, sheet);
}

std::optional<FileFailure> OpenPaper::SavePaper(const std::vector<std::string>& sheet) {
    StoreAnswerSheet(sheet);
    // A marked attempt writes nothing, and unchanged answers need no write.
    if (m_marked || m_answers == m_written) {
        return std::nullopt; // the file holds these answers already
    }
    return writeAnswers();
}

std::string OpenPaper::ClockText(Instant now) const {
    // The time since m_clockStart is cut down to whole seconds before it is formatted.
    return text::FormatTimeTaken(std::chrono::floor<std::chrono::seconds>(now - m_clockStart));
}

} // namespace orbisk::practice
