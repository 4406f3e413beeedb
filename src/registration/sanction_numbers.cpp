/*
 * Issues substitute sanction numbers and decides which substitute, if any, a number text turns
 * into. The deciding functions end in issuers that read a serial from the setup and advance it in
 * the same step, so a call uses up a number even when the caller drops the result.
 */
#include "registration/sanction_numbers.h"

#include "model/numeric_text.h"
#include "model/text.h"

namespace swissdraw {
namespace {

// Pads but does not cut: 7 in three digits gives "007", while 1000 stays "1000".
std::string zeroPadded(int value, size_t digits) {
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

}  // namespace

std::string issueJoeNumber(TournamentSetup& s) {
    return "JOE" + zeroPadded(s.nextJoeNumber++, 3);
}

std::string issueTempNumber(TournamentSetup& s) {
    if (s.nextTempNumber > 99) {
        return issueJoeNumber(s);
    }
    return issueTempNumberUnbounded(s);
}

std::string issueTempNumberUnbounded(TournamentSetup& s) {
    return "TEMP" + zeroPadded(s.nextTempNumber++, 2);
}

std::string sanctionNumberFromText(TournamentSetup& s, const std::string& numberText) {
    const std::string number = trim(numberText);
    if (number == "1") {
        return issueJoeNumber(s);
    }
    if (number == "2") {
        return issueTempNumber(s);
    }
    return number;
}

std::string sanctionNumberAtEnrolment(TournamentSetup& s, const std::string& preRegNumber) {
    const std::string number = trim(preRegNumber);
    if (!allDigits(number)) {
        return issueTempNumberUnbounded(s);
    }
    // Compared by value, so "001" counts as 1 here, whereas sanctionNumberFromText accepts exactly
    // "1".
    if (wholeNumber(number) == 1) {
        return issueJoeNumber(s);
    }
    // The length counts characters, leading zeros included: "12345" stays, "1234" gets a TEMP
    // number.
    if (number != "2" && number.size() >= 5 && number.size() <= 8) {
        return number;
    }
    return issueTempNumberUnbounded(s);
}

}  // namespace swissdraw
