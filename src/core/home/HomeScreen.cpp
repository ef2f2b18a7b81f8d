/*
 * Keeps the home page's choices in HomeState and turns the results files into what the page shows.
 * ChooseTab and PressToolbar record the tab and slot before asking ChoosePageAction for the page
 * switch. LoadSection reads the chosen section's marks and both answer files into members, and
 * TopicChoosing builds paper rows from them, so LoadSection must run first. RefreshContents
 * reloads and chooses again the topic that TopicCount records. OpenPaper, Report and ResultsCard
 * read the chosen section; erasing covers every existing section, and m_told keeps an unreadable
 * marks file from being reported twice in a row.
 */
#include "core/home/HomeScreen.h"

#include "core/Errors.h"
#include "core/formats/Records.h"
#include "core/practice/Marking.h"
#include "core/text/TextForms.h"

namespace orbisk::home {

namespace {

/// The paper records of an answer file, by slot; none when it cannot be read
/// (the practice window tells what is wrong with it when the paper is opened).
std::vector<std::string> answerRecords(const std::filesystem::path& file, int paperCount) {
    // Only DataError is caught and turned into an empty vector; any other exception reaches
    // LoadSection's caller.
    try {
        return records::ReadPaperRecords(file, paperCount);
    } catch (const DataError&) {
        return {};
    }
}

/// An attempt not marked (@p state is not "1", its score is empty) whose
/// stored answers are not all empty.
AttemptProgress progress(std::string_view record, std::string_view state, std::string_view score) {
    // An empty record, a marked state or a stored score each give the zero value, which inProgress
    // reports as not begun.
    if (record.empty() || results::IsMarkedState(state) || !score.empty()) {
        return {};
    }
    AttemptProgress progress;
    // answers counts every value the split returns and answered only the non-empty ones: values
    // "A", "" and " " give answers 3 and answered 2, since a single space is not empty.
    const std::size_t held = records::CountValues(record, 3);
    for (const std::string& answer : records::SplitRecordValues(record, 3, static_cast<int>(held))) {
        ++progress.answers;
        progress.answered += answer.empty() ? 0 : 1;
    }
    // Answers that are all empty give the zero value, so answers is 0 too, as AttemptProgress
    // promises for an attempt not begun.
    return progress.inProgress() ? progress : AttemptProgress{};
}

} // namespace

// Empty or non-numeric text gives no value and so no retry; the comparison is inclusive, so a
// score equal to kSecondTryLimit still offers one.
bool TryAgainOffered(std::string_view firstScore) {
    const auto value = text::ParseStoredScore(firstScore);
    return value && *value <= practice::kSecondTryLimit;
}

HomeScreen::HomeScreen(config::ProductConfig config, std::filesystem::path appFolder)
    : m_config(std::move(config)), m_appFolder(std::move(appFolder)) {
    m_state.lblCOD = m_config.code;
    // FirstSection gives 0 when no section exists, so chosenSection returns nullptr until a
    // section tab is chosen.
    m_state.LChose = m_config.FirstSection();
    m_state.txtTabPos = FirstTab();
}

std::array<bool, bank::kMaxSections> HomeScreen::SectionsShown() const {
    std::array<bool, bank::kMaxSections> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = m_config.sections[i].exists();
    }
    return shown;
}

int HomeScreen::FirstTab() const {
    const int first = m_config.FirstSection();
    // With no section the window opens on Help.
    return first != 0 ? first : kHelpTab;
}

TabFace HomeScreen::Tab(int n) const {
    if (IsSectionTab(n)) {
        const std::string& label = m_config.Section(n).label;
        return {label, texts::SectionTabTooltip(label)};
    }
    // Any tab number that is not a section tab gets the Help caption as both caption and tooltip.
    return {std::string(texts::kHelpTabCaption), std::string(texts::kHelpTabCaption)};
}

PageAction HomeScreen::ChooseTab(int n) {
    m_state.txtTabPos = n;
    m_state.txtToolBarPos = 1;
    m_state.txtReportPos = 1;
    // The Help tab leaves LChose as it was, so the last section stays chosen for the report and
    // results card.
    if (IsSectionTab(n)) {
        m_state.LChose = n;
    }
    return ChoosePageAction(n, m_state.txtToolBarPos);
}

PageAction HomeScreen::PressToolbar(int slot) {
    m_state.txtToolBarPos = slot;
    return ChoosePageAction(m_state.txtTabPos, slot);
}

void HomeScreen::ChooseReportPanel(int n) {
    m_state.txtReportPos = n;
}

// LChose 0 or out of range gives nullptr, which every caller here treats as no section chosen.
const config::SectionConfig* HomeScreen::chosenSection() const {
    return IsSectionTab(m_state.LChose) ? &m_config.Section(m_state.LChose) : nullptr;
}

SectionView HomeScreen::LoadSection() {
    SectionView view;
    const config::SectionConfig* section = chosenSection();
    if (section == nullptr) {
        return view; // keeps the previous section's topics and counts
    }
    // Set before the marks are read, so it holds the section's paper count even when the read
    // fails.
    m_state.TtPapersCon = section->paperCount;
    const auto marksFile =
        results::FilePath(m_appFolder, results::ResultsFile::Marks, m_state.LChose, m_state.lblCOD);
    try {
        m_marks = results::ReadMarks(marksFile, section->paperCount);
        // A successful read clears the file from m_told, so a later failure of it is reported
        // again.
        m_told.erase(marksFile);
    } catch (const DataError& error) {
        // Empty scores rather than another section's, and the file as it is.
        const std::vector<std::string> none(static_cast<std::size_t>(section->paperCount));
        // Six per-paper lists of paperCount empty strings and an empty last member, so
        // TopicChoosing shows blank scores instead of the previous section's.
        m_marks = {none, none, none, none, none, none, {}};
        // insert reports true only the first time a file is added, so repeated failures give no
        // problem.
        if (m_told.insert(marksFile).second) {
            view.problem =
                Problem{marksFile, texts::MarksUnreadable(section->label, marksFile, error.what())};
        }
    }
    using results::ResultsFile;
    // The answer files are read whether or not the marks were.
    m_firstAnswers =
        answerRecords(results::FilePath(m_appFolder, ResultsFile::First, m_state.LChose, m_state.lblCOD),
                      section->paperCount);
    m_secondAnswers =
        answerRecords(results::FilePath(m_appFolder, ResultsFile::Second, m_state.LChose, m_state.lblCOD),
                      section->paperCount);
    view.loaded = true;
    view.topicNames = section->topicNames;
    view.topicCount = section->topicCount;
    // During RefreshContents chooseTopic stays 0 here; RefreshContents picks the earlier topic
    // itself.
    if (!m_state.RefreshLog && section->topicCount > 0) {
        view.chooseTopic = 1;
    }
    return view;
}

void HomeScreen::AlreadyTold(const std::filesystem::path& file) {
    m_told.insert(file);
}

TopicView HomeScreen::TopicChoosing(int t) {
    // OpenPaper later adds its offset to this first slot.
    m_state.TopicCount = bank::FirstSlotOfTopic(t);
    TopicView view;
    view.topic = t;
    for (int k = 1; k <= bank::kPapersPerTopic; ++k) {
        const int slot = bank::PaperSlot(bank::PaperNumber(t, k));
        PaperRow& row = view.papers[static_cast<std::size_t>(k - 1)];
        row.first = std::string(results::SlotValue(m_marks.FSE, slot));
        row.second = std::string(results::SlotValue(m_marks.SSE, slot));
        // Depends only on the first attempt's score.
        row.tryAgain = TryAgainOffered(row.first);
        row.firstProgress = progress(results::SlotValue(m_firstAnswers, slot),
                                     results::SlotValue(m_marks.FST, slot), row.first);
        row.secondProgress = progress(results::SlotValue(m_secondAnswers, slot),
                                      results::SlotValue(m_marks.SST, slot), row.second);
    }
    const config::SectionConfig* section = chosenSection();
    const auto topic = static_cast<std::size_t>(t - 1);
    // The t >= 1 test comes first, so t 0 never indexes with the wrapped value of t - 1; no
    // section or an unnamed topic gives an empty name.
    m_state.SubH1 = section != nullptr && t >= 1 && topic < section->topicNames.size()
                        ? section->topicNames[topic]
                        : std::string();
    view.name = m_state.SubH1;
    return view;
}

SectionView HomeScreen::RefreshContents() {
    // Set only for LoadSection's duration, so topic 1 is not chosen over the current one.
    m_state.RefreshLog = true;
    SectionView view = LoadSection();
    const int topic = bank::TopicOfPaper(bank::PaperOfSlot(m_state.TopicCount));
    // Only a TopicCount that is exactly a topic's first slot re-chooses that topic; otherwise
    // chooseTopic stays 0 and the paper list stays as it is.
    if (topic >= 1 && topic <= bank::kMaxTopics && bank::FirstSlotOfTopic(topic) == m_state.TopicCount) {
        view.chooseTopic = topic;
    }
    m_state.RefreshLog = false;
    return view;
}

practice::PaperRequest HomeScreen::OpenPaper(int offset, int take) {
    m_state.PaperNum = bank::PaperOfSlot(m_state.TopicCount + offset);
    m_state.TakeNum = take;
    practice::PaperRequest request;
    request.appFolder = m_appFolder;
    request.LChose = m_state.LChose;
    request.lblCOD = m_state.lblCOD;
    request.TtPapersCon = m_state.TtPapersCon;
    request.SubH1 = m_state.SubH1;
    request.PaperNum = m_state.PaperNum;
    // TakeNum keeps take as given, but any value other than 2 asks for the first attempt.
    request.TakeNum = take == 2 ? practice::Attempt::Second : practice::Attempt::First;
    return request;
}

std::optional<report::ReportFigures> HomeScreen::Report(std::string_view point) const {
    const config::SectionConfig* section = chosenSection();
    if (section == nullptr) {
        return std::nullopt;
    }
    const auto trendFile =
        results::FilePath(m_appFolder, results::ResultsFile::Trend, m_state.LChose, m_state.lblCOD);
    // The marks come from memory as LoadSection left them; the trend file is read on every call.
    return report::BuildReport(m_marks, *section, trendFile, point);
}

std::optional<std::vector<report::CardLine>> HomeScreen::ResultsCard(std::string_view title,
                                                                     std::string_view point) const {
    const config::SectionConfig* section = chosenSection();
    if (section == nullptr) {
        return std::nullopt;
    }
    return report::ComposeResultsCard(title, m_marks, *section, point);
}

namespace {

// One static empty source, made on first use and shared by EraseResults and CheckErase.
const ResourceSource& templatesOrNone(const ResourceSource* templates) {
    static const MapResourceSource none; // no templates: every file is reported, none written
    return templates != nullptr ? *templates : none;
}

} // namespace

results::ResetReport HomeScreen::EraseResults(const ResourceSource* templates) const {
    // Only the sections that exist are erased.
    return results::ResetResults(m_appFolder, m_config.code, m_config.ExistingSections(),
                                 templatesOrNone(templates));
}

results::ResetReport HomeScreen::CheckErase(const ResourceSource* templates) const {
    return results::CheckReset(m_appFolder, m_config.code, m_config.ExistingSections(),
                               templatesOrNone(templates));
}

} // namespace orbisk::home
