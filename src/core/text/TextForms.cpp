/*
 * Converts between the number forms that results files store and the text the windows show:
 * percentages and elapsed times are formatted, while stored numbers, scores and whole numbers are
 * parsed. ParseScoreMillionths is the exact score reader. ParseStoredScore and ScoreAsShown build
 * on it, and every parser first passes its text through TrimSpaces, so surrounding spaces never
 * affect a result.
 */
#include "core/text/TextForms.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace orbisk::text {

std::string FormatPercentage(long long score, long long totalMarks) {
    if (totalMarks <= 0) {
        throw std::invalid_argument("a percentage needs positive total marks");
    }
    if (score < 0) {
        throw std::invalid_argument("a score cannot be negative");
    }
    // Tenths of a percent: 1000 * score / total, rounded half to even on the exact quotient.
    const long long numerator = 1000 * score;
    // For example, 26 of 30 gives a numerator of 26000, tenths 866 and remainder 20. Twice the
    // remainder, 40, exceeds 30, so tenths becomes 867. For an exact half, 5 of 2000 gives tenths
    // 2 with twice the remainder equal to 2000; because 2 is even, it stays 0.2.
    long long tenths = numerator / totalMarks;
    const long long twiceRemainder = 2 * (numerator % totalMarks);
    if (twiceRemainder > totalMarks || (twiceRemainder == totalMarks && tenths % 2 != 0)) {
        ++tenths;
    }
    // Tenths 867 yields "86" then ".7", while tenths 1000 yields "100" with no point.
    std::string result = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        result += '.';
        result += static_cast<char>('0' + tenths % 10);
    }
    return result;
}

std::string FormatTimeTaken(std::chrono::seconds elapsed) {
    long long total = elapsed.count();
    if (total < 0) {
        total = 0;
    }
    // For example, 3725 seconds reads 1:2:5.
    return std::to_string(total / 3600) + ":" + std::to_string(total / 60 % 60) + ":" +
           std::to_string(total % 60);
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // An all-space or empty text gives an empty view, which the parsers then reject.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseStoredNumber(std::string_view text) {
    text = TrimSpaces(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // Only one leading plus is dropped, because from_chars does not take a plus sign.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, and isfinite rejects "inf" and "nan", which
    // from_chars would otherwise read.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ParseScoreMillionths(std::string_view text) {
    constexpr int kMaxWholeDigits = 6;
    constexpr int kExactDecimals = 6;
    constexpr long long kPerPoint = 1'000'000;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    text = TrimSpaces(text);
    // Without a point, whole is the entire text and fraction is empty; "5." leaves fraction empty
    // and ".5" leaves whole empty.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A lone "." or blank text lands here and is rejected.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    long long millionths = 0;
    int wholeDigits = 0;
    for (const char c : whole) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        // Leading zeros do not count towards the limit.
        if (wholeDigits > 0 || c != '0') {
            ++wholeDigits;
        }
        if (wholeDigits > kMaxWholeDigits) {
            return std::nullopt;
        }
        millionths = millionths * 10 + (c - '0');
    }
    // The whole part is scaled to millionths before the decimals are added.
    millionths *= kPerPoint;
    long long place = kPerPoint;
    int decimals = 0;
    for (const char c : fraction) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        ++decimals;
        if (decimals > kExactDecimals) {
            // Digits past the sixth can hold no millionth, so only zeros are accepted there.
            if (c != '0') {
                return std::nullopt;
            }
            continue;
        }
        // Place steps down from 100000 for the first decimal, so "86.7" is 86000000 + 7 * 100000.
        place /= 10;
        millionths += (c - '0') * place;
    }
    return millionths;
}

std::optional<double> ParseStoredScore(std::string_view text) {
    const std::optional<long long> millionths = ParseScoreMillionths(text);
    if (!millionths) {
        return std::nullopt;
    }
    return static_cast<double>(*millionths) / 1'000'000.0;
}

std::string NoBreakSpacesAsSpaces(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The UTF-8 form of U+00A0 is two bytes, so i skips one extra; U+202F is three bytes, so i
        // skips two.
        if (text.substr(i, 2) == "\xC2\xA0") {
            plain += ' ';
            i += 1;
        } else if (text.substr(i, 3) == "\xE2\x80\xAF") {
            plain += ' ';
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string ScoreAsShown(std::string_view stored, std::string_view point) {
    std::string shown(stored);
    // Only the first point is replaced, and only when the whole text reads as a score; for
    // example, "86.7" with "," becomes "86,7".
    if (const std::size_t at = shown.find('.'); at != std::string::npos && ParseScoreMillionths(stored)) {
        shown.replace(at, 1, point);
    }
    return shown;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
    text = TrimSpaces(text);
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    // The integer from_chars accepts a leading minus but not a plus, and out-of-range text gives
    // an error, so both cases return empty.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace orbisk::text
