/*
 * Builds a section's results card as lines of zone items, then either places those items in print
 * zones or renders the card as fixed-width text. ComposeResultsCard makes the lines from the
 * section's marks and config. ZoneResultsCard passes each line through PlaceInZones with a column
 * measure. RenderResultsCard zones the card with the default measure and joins each
 * RenderZonedLine result with a newline.
 */
#include "core/report/ResultsCard.h"

#include "core/product/BankNumbers.h"
#include "core/results/ResultsStore.h"
#include "core/text/TextForms.h"

namespace orbisk::report {

namespace {

// Each blank line is an empty CardLine, which the zoning and rendering treat as a blank print
// line.
void addBlankLines(std::vector<CardLine>& card, int count) {
    for (int i = 0; i < count; ++i) {
        card.emplace_back();
    }
}

} // namespace

std::vector<CardLine> ComposeResultsCard(std::string_view title, const results::Marks& marks,
                                         const config::SectionConfig& section, std::string_view point) {
    const std::string gap(kCardGap);
    std::vector<CardLine> card;
    addBlankLines(card, 2);
    card.push_back({gap, std::string(title)});
    addBlankLines(card, 2);
    // Both limits apply, so a config claiming more topics than bank::kMaxTopics lists only
    // kMaxTopics blocks.
    for (int t = 1; t <= section.topicCount && t <= bank::kMaxTopics; ++t) {
        const auto nameIndex = static_cast<std::size_t>(t - 1);
        addBlankLines(card, 2);
        // A topic with no entry in topicNames gets an empty name item instead of reading past the
        // vector.
        card.push_back({gap, nameIndex < section.topicNames.size() ? section.topicNames[nameIndex] : ""});
        card.push_back({gap, kCardRule});
        card.push_back({gap, "Papers", gap, "First take", "Time taken", "Date", gap, "Second take"});
        card.push_back({gap, gap, gap, "score", gap, gap, gap, "score"});
        card.push_back({gap, kCardRule});
        for (int p = 1; p <= bank::kPapersPerTopic; ++p) {
            // Slots of a topic are consecutive from its first slot, so paper 3 of topic t reads
            // slot FirstSlotOfTopic(t) + 2.
            const int slot = bank::FirstSlotOfTopic(t) + p - 1;
            // The "%" is appended unconditionally, so an empty stored score still prints "%".
            card.push_back({gap, "Paper " + std::to_string(p), gap,
                            text::ScoreAsShown(results::SlotValue(marks.FSE, slot), point) + "%",
                            std::string(results::SlotValue(marks.LTM, slot)),
                            std::string(results::SlotValue(marks.CDD, slot)), gap,
                            text::ScoreAsShown(results::SlotValue(marks.SSE, slot), point) + "%"});
        }
    }
    return card;
}

std::vector<std::vector<ZonedItem>> ZoneResultsCard(const std::vector<CardLine>& card,
                                                    const ColumnMeasure& measure) {
    std::vector<std::vector<ZonedItem>> zoned;
    // There is exactly one zoned line per card line, including blank ones.
    zoned.reserve(card.size());
    for (const CardLine& line : card) {
        zoned.push_back(PlaceInZones(line, measure));
    }
    return zoned;
}

std::string RenderResultsCard(const std::vector<CardLine>& card) {
    std::string text;
    // Uses the default measure, so the text's columns match what ZoneResultsCard gives without a
    // font.
    for (const std::vector<ZonedItem>& line : ZoneResultsCard(card)) {
        text += RenderZonedLine(line);
        text += '\n';
    }
    return text;
}

} // namespace orbisk::report
