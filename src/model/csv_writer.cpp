/*
 * Builds the file's bytes in one string, value by value. Each value method first calls separate(),
 * which puts a comma before all but the first value of a line; endLine() resets that. The methods
 * that write return the writer, so a line can be one chain of calls.
 */
#include "model/csv_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace swissdraw {

std::string formatReal(double value) {
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    // Digits after the period so that 15 significant digits are shown, then the zeros dropped.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 1234.5 has exponent 3, so 11 decimals are written and the zeros stripped back to "1234.5".
    // From 10^14 up no decimals are written.
    const int decimals = std::clamp(14 - exponent, 0, 40);
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Without a period the zeros belong to the number: stripping 10^15 would leave "1".
    if (decimals > 0) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A negative value too small for 40 decimals, such as -1e-50, is stripped down to "-0".
    if (text == "-0") {
        return "0";
    }
    return text;
}

void CsvWriter::separate() {
    if (lineStarted_) {
        data_ += ',';
    }
    lineStarted_ = true;
}

CsvWriter& CsvWriter::text(std::string_view value) {
    separate();
    // The comma is already written, so the empty field keeps its place.
    if (value.empty()) {
        return *this;
    }
    data_ += '"';
    // Appended whole and mended in place: a character at a time costs most of a large file's save.
    const size_t start = data_.size();
    data_.append(value);
    for (size_t i = start; i < data_.size(); ++i) {
        char& c = data_[i];
        if (c == '"') {
            c = '\'';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    data_ += '"';
    return *this;
}

CsvWriter& CsvWriter::quotedInteger(long long value) {
    separate();
    data_ += '"';
    data_ += std::to_string(value);
    data_ += '"';
    return *this;
}

CsvWriter& CsvWriter::integer(long long value) {
    separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    data_.append(buffer, result.ptr);
    return *this;
}

CsvWriter& CsvWriter::real(double value) {
    separate();
    data_ += formatReal(value);
    return *this;
}

CsvWriter& CsvWriter::endLine() {
    data_ += "\r\n";
    lineStarted_ = false;
    return *this;
}

}  // namespace swissdraw
