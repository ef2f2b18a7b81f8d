/*
 * Builds plain sentences that describe the report's figures: one per topic row, one for the trend
 * of first-attempt scores, and one for scores that could not be counted. Topics without a name
 * fall back to "Topic n", both here and for unreadable scores.
 */
#include "core/report/ReportDescriptions.h"

#include "core/text/TextForms.h"

namespace orbisk::report {

namespace {

std::string papers(int count) {
    // Example: 1 gives "1 paper" and 3 gives "3 papers".
    return std::to_string(count) + (count == 1 ? " paper" : " papers");
}

// @p mark: the mean as the row shows it ("85.2%").
std::string describeMean(std::string_view attempts, const ScoreMean& mean, const std::string& mark) {
    if (mean.empty()) {
        // Example: an empty mean for second attempts gives "no second attempts yet".
        return "no " + std::string(attempts) + " yet";
    }
    return std::string(attempts) + " average " + mark + " over " + papers(mean.count());
}

} // namespace

std::string DescribeTopicRow(const TopicFigures& topic) {
    // Example: topic 3 with no name is called "Topic 3"; a topic with no attempt of either kind
    // gets one short sentence instead of two means.
    const std::string name = topic.name.empty() ? "Topic " + std::to_string(topic.topic) : topic.name;
    if (topic.first.empty() && topic.second.empty()) {
        return name + ": no papers taken yet.";
    }
    return name + ": " + describeMean("first attempts", topic.first, topic.firstMark) + "; " +
           describeMean("second attempts", topic.second, topic.secondMark) + ".";
}

std::string DescribeTrend(const std::vector<TrendPoint>& trend, std::string_view point) {
    if (trend.empty()) {
        return "No first-attempt scores yet.";
    }
    // One point reads as the most recent score; several are listed oldest first, each as
    // ScoreAsShown gives it with the point character and "%".
    std::string text = trend.size() == 1 ? "Most recent first-attempt score: "
                                         : "Recent first-attempt scores, oldest first: ";
    for (std::size_t i = 0; i < trend.size(); ++i) {
        text += (i == 0 ? "" : ", ") + text::ScoreAsShown(trend[i].text, point) + "%";
    }
    return text + ".";
}

std::string DescribeUnreadableScores(const ReportFigures& figures) {
    std::string papers;
    for (const UnreadableScore& score : figures.unreadable) {
        // The stored slot leads to its paper and the paper to its topic, whose row supplies the
        // name when it has one.
        const int paper = bank::PaperOfSlot(score.slot);
        const int topic = bank::TopicOfPaper(paper);
        const auto index = static_cast<std::size_t>(topic - 1);
        const std::string name = index < figures.topics.size() && !figures.topics[index].name.empty()
                                     ? figures.topics[index].name
                                     : "Topic " + std::to_string(topic);
        papers += (papers.empty() ? "" : "; ") + name + " paper " +
                  std::to_string(bank::PaperInTopic(paper)) +
                  (score.attempt == 1 ? " (first attempt)" : " (second attempt)");
    }
    // With no unreadable scores the result is empty, so nothing is added to the report.
    return papers.empty() ? std::string()
                          : "Not counted here, because the stored score is not a number: " + papers + ".";
}

} // namespace orbisk::report
