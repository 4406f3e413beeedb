/*
 * Cuts one text into values at commas and line breaks and converts them on request. next() does
 * the cutting; text(), wholeNumber() and real() take one value each through it, integer() by way
 * of wholeNumber(). The position, the line counter and the pending-comma flag carry over from call
 * to call, so fields must be asked for in file order. A failed read leaves its message in error_
 * and the caller's variable unchanged.
 */
#include "model/csv_reader.h"

#include <charconv>

namespace swissdraw {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::optional<long long> parseWholeNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) {
        return 0;
    }
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign alone is refused here, while a blank text has already become 0. At most 18 digits,
    // leading zeros included, keep the value below 10^18, so neither the multiplication nor the
    // negation can overflow.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Returns false so that a reading method can end with it. The line is the one the value began on,
// even when next() has already stepped past its line break.
bool CsvReader::fail(const std::string& what) {
    error_ = "line " + std::to_string(valueLine_) + ": " + what;
    return false;
}

void CsvReader::skipBlanks() {
    while (pos_ < data_.size() && isBlank(data_[pos_])) {
        ++pos_;
    }
}

bool CsvReader::atLineBreak() const {
    return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

// Call only when atLineBreak() holds: the character at pos_ is read without a bounds check. CR LF
// counts as one line, as does a lone CR or LF.
void CsvReader::skipLineBreak() {
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') {
            ++pos_;
        }
    } else {
        ++pos_;
    }
    ++currentLine_;
}

std::optional<CsvValue> CsvReader::next() {
    valueLine_ = currentLine_;
    // After a trailing comma one empty value is still due at the end of the data: "5," gives 5,
    // then an empty value, and the third call fails.
    if (pos_ >= data_.size() && !afterComma_) {
        fail("the file ends too early");
        return std::nullopt;
    }
    afterComma_ = false;
    skipBlanks();
    CsvValue value;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        // A quoted text ends at the next quote of the same line; the format has no escapes.
        size_t close = pos_ + 1;
        while (close < data_.size() && data_[close] != '"' && data_[close] != '\r' &&
               data_[close] != '\n') {
            ++close;
        }
        if (close >= data_.size() || data_[close] != '"') {
            fail("a text without its closing quote");
            return std::nullopt;
        }
        // The view points into the caller's data and is valid only as long as that data is.
        value.text = data_.substr(pos_ + 1, close - pos_ - 1);
        value.quoted = true;
        pos_ = close + 1;
        skipBlanks();
        if (pos_ < data_.size() && data_[pos_] != ',' && !atLineBreak()) {
            fail("characters after a quoted text");
            return std::nullopt;
        }
    } else {
        const size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineBreak()) {
            ++pos_;
        }
        value.text = trimBlanks(data_.substr(start, pos_ - start));
    }
    if (value.text.size() > kMaxValueLength) {
        fail("a value longer than " + std::to_string(kMaxValueLength) + " characters");
        return std::nullopt;
    }
    if (value.text.find('\0') != std::string_view::npos) {
        fail("a NUL byte");
        return std::nullopt;
    }
    // The delimiter is consumed with its value. A line break leaves afterComma_ false, so a final
    // line break adds no value.
    if (pos_ < data_.size()) {
        if (data_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else {
            skipLineBreak();
        }
    }
    return value;
}

bool CsvReader::text(std::string& out) {
    const auto value = next();
    if (!value) {
        return false;
    }
    out.assign(value->text);
    return true;
}

bool CsvReader::wholeNumber(long long& out, long long min, long long max) {
    const auto value = next();
    if (!value) {
        return false;
    }
    const auto number = parseWholeNumber(value->text);
    if (!number) {
        return fail("not a whole number");
    }
    if (*number < min || *number > max) {
        return fail("the number " + std::to_string(*number) + " is out of range");
    }
    out = *number;
    return true;
}

bool CsvReader::integer(int& out, long long min, long long max) {
    long long number = 0;
    if (!wholeNumber(number, min, max)) {
        return false;
    }
    // The cast keeps the number only when the caller's min and max lie within int.
    out = static_cast<int>(number);
    return true;
}

bool CsvReader::real(double& out) {
    const auto value = next();
    if (!value) {
        return false;
    }
    const std::string_view text = trimBlanks(value->text);
    if (text.empty()) {
        out = 0;
        return true;
    }
    const char* first = text.data();
    // from_chars takes a minus sign but no plus.
    if (*first == '+') {
        ++first;
    }
    double number = 0;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), number);
    // The whole text must be used up: "1.5x" stops at the x and is refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return fail("not a number");
    }
    out = number;
    return true;
}

bool CsvReader::onlyBlanksLeft() const {
    // A value is still owed after a comma, even with no characters left.
    if (afterComma_) {
        return false;
    }
    for (size_t i = pos_; i < data_.size(); ++i) {
        const char c = data_[i];
        if (!isBlank(c) && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

}  // namespace swissdraw
