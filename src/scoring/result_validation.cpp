#include <cctype>
#include <optional>
#include <string>

#include "scoring/scoring.h"

namespace swissdraw {
namespace {

// A value as the boxes or the import file give it. The keyboard counts the digits typed, because
// its boxes hold one or two characters.
struct EnteredValue {
    long value = 0;
    int digits = 0;
};

// A whole number with blanks around it and an optional sign. A diskette value may carry a fraction,
// of which only the whole part counts.
std::optional<EnteredValue> readWholeNumber(const std::string& text, ResultSource source) {
    size_t pos = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    EnteredValue v;
    while (pos <= end && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        if (v.value < 1000000) {
            v.value = v.value * 10 + (text[pos] - '0');
        }
        ++v.digits;
        ++pos;
    }
    if (source == ResultSource::Diskette && pos <= end && text[pos] == '.') {
        ++pos;
        while (pos <= end && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        }
    }
    if (v.digits == 0 || pos <= end) {
        return std::nullopt;
    }
    if (negative) {
        v.value = -v.value;
    }
    return v;
}

ResultCheck refuse(ResultField field) {
    return {false, field};
}

bool within(const EnteredValue& v, long low, long high, int maxDigits) {
    return v.value >= low && v.value <= high && v.digits <= maxDigits;
}

ResultCheck checkPointSystem(const Tournament& t, const EnteredValue& a, const EnteredValue& b,
                             ResultSource source) {
    const bool keyboard = source == ResultSource::Keyboard;
    if (t.validationActive) {
        // One digit per box on the keyboard; the pair table has no value above 9 anyway.
        const int maxDigits = keyboard ? 1 : 10;
        if (!within(a, 0, 9, maxDigits)) {
            return refuse(ResultField::First);
        }
        if (!within(b, 0, 9, maxDigits)) {
            return refuse(ResultField::Second);
        }
        if (!isValidResultPair(static_cast<int>(a.value), static_cast<int>(b.value))) {
            return refuse(ResultField::Second);
        }
        return {true, ResultField::None};
    }
    // The points for one match never exceed 20 on the keyboard; the import file holds one digit.
    const long high = keyboard ? 20 : 9;
    const int maxDigits = keyboard ? 2 : 10;
    if (!within(a, 0, high, maxDigits)) {
        return refuse(ResultField::First);
    }
    if (!within(b, 0, high, maxDigits)) {
        return refuse(ResultField::Second);
    }
    return {true, ResultField::None};
}

// Duels won in a best-of-three match: 0, 1 or 2 each, and not both 2.
ResultCheck checkDuelsWon(const EnteredValue& a, const EnteredValue& b, ResultSource source) {
    const int maxDigits = source == ResultSource::Keyboard ? 1 : 10;
    if (!within(a, 0, 2, maxDigits)) {
        return refuse(ResultField::First);
    }
    if (!within(b, 0, 2, maxDigits)) {
        return refuse(ResultField::Second);
    }
    if (a.value == 2 && b.value == 2) {
        return refuse(ResultField::Second);
    }
    return {true, ResultField::None};
}

ResultCheck checkDrawnDuels(long a, long b, long drawn, long limit) {
    if (drawn < 0 || drawn > limit || a + b + drawn > limit) {
        return refuse(ResultField::Draws);
    }
    return {true, ResultField::None};
}

}  // namespace

bool isValidResultPair(int a, int b) {
    // Every (player one, player two) split of three duels at 3 points won, 1 drawn, 0 lost.
    static constexpr int kPairs[19][2] = {{0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7},
                                          {2, 2}, {2, 5}, {3, 0}, {3, 3}, {3, 6}, {4, 1}, {4, 4},
                                          {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
    for (const auto& pair : kPairs) {
        if (pair[0] == a && pair[1] == b) {
            return true;
        }
    }
    return false;
}

ResultCheck resultIsValid(const Tournament& t, const std::string& first, const std::string& second,
                          const std::string& draws, ResultSource source) {
    const auto a = readWholeNumber(first, source);
    if (!a) {
        return refuse(ResultField::First);
    }
    const auto b = readWholeNumber(second, source);
    if (!b) {
        return refuse(ResultField::Second);
    }
    // A letter in the draws box (such as "U" for an unfinished duel) means no draws.
    const long drawn = readWholeNumber(draws, source).value_or(EnteredValue{}).value;

    switch (scoringSystem(t.setup)) {
        case ScoringSystem::Points:
            return checkPointSystem(t, *a, *b, source);
        case ScoringSystem::PointConversion: {
            const ResultCheck duels = checkDuelsWon(*a, *b, source);
            if (!duels.valid) {
                return duels;
            }
            const long limit = source == ResultSource::Keyboard ? t.setup.duelsPerMatch : 3;
            return checkDrawnDuels(a->value, b->value, drawn, limit);
        }
        case ScoringSystem::Uk: {
            if (source == ResultSource::Diskette) {
                return refuse(ResultField::None);  // the import file has no UK layout
            }
            const ResultCheck duels = checkDuelsWon(*a, *b, source);
            if (!duels.valid) {
                return duels;
            }
            return checkDrawnDuels(a->value, b->value, drawn, 3);
        }
    }
    return refuse(ResultField::None);
}

}  // namespace swissdraw
