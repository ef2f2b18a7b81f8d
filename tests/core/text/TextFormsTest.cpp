/*
 * Tests the text forms used to store and show numbers. FormatPercentage writes score over total as
 * a percentage to at most one decimal, rounding exact halves to even. FormatTimeTaken writes
 * hours:minutes:seconds without padding, and ParseStoredNumber and the stricter ParseStoredScore
 * read point-decimal text into an optional double. ScoreAsShown swaps the point for the learner's
 * separator only when the text is a score. One test sets a comma C locale to check that storing
 * and reading ignore it.
 */
#include "core/text/TextForms.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace orbisk::text {
namespace {

struct PercentageCase {
    long long score;
    long long total;
    const char* text;
};

class Percentage : public ::testing::TestWithParam<PercentageCase> {};

// Rounding is done on the exact quotient. For example, 1/16 gives 6.25, a tie that goes to the
// even 6.2, while 3/16 gives 18.75 and goes up to 18.8. 1999/2000 gives 99.95, which goes up to
// 100.0 and is written "100" with no ".0". A double holding 0.15 lies just below the tie and could
// round to 0.1, which is why 3/2000 is a useful case.
TEST_P(Percentage, RoundsHalvesToEvenOnTheExactQuotient) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatPercentage(c.score, c.total), c.text) << c.score << "/" << c.total;
}

INSTANTIATE_TEST_SUITE_P(TextForms, Percentage,
                         ::testing::Values(PercentageCase{26, 30, "86.7"}, PercentageCase{39, 40, "97.5"},
                                           PercentageCase{40, 40, "100"}, PercentageCase{0, 30, "0"},
                                           PercentageCase{27, 30, "90"}, PercentageCase{1, 3, "33.3"},
                                           PercentageCase{2, 3, "66.7"},
                                           // exact ties: 6.25 and 18.75 are halves at the second decimal
                                           PercentageCase{1, 16, "6.2"}, PercentageCase{3, 16, "18.8"},
                                           PercentageCase{5, 16, "31.2"}, PercentageCase{7, 16, "43.8"},
                                           // 0.05 rounds to the even 0.0, 0.15 up to 0.2
                                           PercentageCase{1, 2000, "0"}, PercentageCase{3, 2000, "0.2"},
                                           PercentageCase{1999, 2000, "100"},
                                           PercentageCase{1997, 2000, "99.8"}));

// A zero total or a negative score throws instead of producing text.
TEST(TextForms, APercentageNeedsPositiveTotalMarks) {
    EXPECT_THROW(FormatPercentage(0, 0), std::invalid_argument);
    EXPECT_THROW(FormatPercentage(-1, 10), std::invalid_argument);
}

TEST(TextForms, PercentagesKeepTheirPointUnderACommaLocale) {
    // A desktop set to a comma locale must not change what is stored.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The name is copied at once because the next setlocale call may overwrite the string the
    // returned pointer refers to. If the German locale is missing, setlocale changes nothing, so
    // skipping needs no restore.
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_EQ(FormatPercentage(26, 30), "86.7");
    EXPECT_EQ(ParseStoredNumber("86.7"), 86.7);
    std::setlocale(LC_ALL, saved.c_str());
}

struct TimeCase {
    long long seconds;
    const char* text;
};

class TimeTaken : public ::testing::TestWithParam<TimeCase> {};

// Hours do not wrap at a day, so 25·3600 seconds gives "25:0:0". 725 seconds is 12 minutes and 5
// seconds, giving "0:12:5", and a negative duration gives "0:0:0".
TEST_P(TimeTaken, HasNoLeadingZerosAndCountsHoursPastADay) {
    EXPECT_EQ(FormatTimeTaken(std::chrono::seconds(GetParam().seconds)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(TextForms, TimeTaken,
                         ::testing::Values(TimeCase{0, "0:0:0"}, TimeCase{725, "0:12:5"},
                                           TimeCase{425, "0:7:5"}, TimeCase{3600, "1:0:0"},
                                           TimeCase{86399, "23:59:59"}, TimeCase{25 * 3600, "25:0:0"},
                                           TimeCase{-5, "0:0:0"}));

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

class StoredNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumber, ReadsWithAPoint) {
    // Surrounding spaces are allowed. A comma decimal, letters, empty text and "nan" all give no
    // value.
    EXPECT_EQ(ParseStoredNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(TextForms, StoredNumber,
                         ::testing::Values(NumberCase{"86.7", 86.7}, NumberCase{"100", 100.0},
                                           NumberCase{" 0 ", 0.0}, NumberCase{"", std::nullopt},
                                           NumberCase{"86,7", std::nullopt}, NumberCase{"abc", std::nullopt},
                                           NumberCase{"nan", std::nullopt}, NumberCase{"12.0", 12.0}));

class StoredScore : public ::testing::TestWithParam<NumberCase> {};

// Read as the report reads a score, so the home page and the report agree.
TEST_P(StoredScore, IsDigitsWithAtMostOnePoint) {
    // Only unsigned digits with at most one point are accepted, including a leading point (".5"
    // gives 0.5). Too many digits on either side, as in 1234567 or 0.0000001, is also rejected.
    EXPECT_EQ(ParseStoredScore(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(TextForms, StoredScore,
                         ::testing::Values(NumberCase{" 86.7 ", 86.7}, NumberCase{".5", 0.5},
                                           NumberCase{"-5", std::nullopt}, NumberCase{"+5", std::nullopt},
                                           NumberCase{"5e1", std::nullopt}, NumberCase{"1.2.3", std::nullopt},
                                           NumberCase{".", std::nullopt}, NumberCase{"", std::nullopt},
                                           // Beyond what the report holds exactly.
                                           NumberCase{"1234567", std::nullopt},
                                           NumberCase{"0.0000001", std::nullopt}));

struct ShownCase {
    const char* stored;
    const char* shown; // with a decimal comma
};

class ScoreShown : public ::testing::TestWithParam<ShownCase> {};

// A score is stored with "."; the learner reads it with the desktop's point.
TEST_P(ScoreShown, TakesTheLearnersDecimalPointOnlyWhenItIsAScore) {
    // The "." becomes "," only when the text reads as a score. "1.2.3" and "v1.2" come back
    // unchanged, the trailing space in "12.5 " is kept, and empty stays empty.
    EXPECT_EQ(ScoreAsShown(GetParam().stored, ","), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(TextForms, ScoreShown,
                         ::testing::Values(ShownCase{"96.7", "96,7"}, ShownCase{"100", "100"},
                                           ShownCase{"", ""}, ShownCase{"1.2.3", "1.2.3"},
                                           ShownCase{"v1.2", "v1.2"}, ShownCase{"12.5 ", "12,5 "}));

} // namespace
} // namespace orbisk::text
