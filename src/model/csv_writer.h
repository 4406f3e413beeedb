#pragma once
// Writer of the comma-separated format of the tournament files: texts in double quotes, numbers
// bare, values of a line separated by commas, lines ended by CR LF.

#include <string>
#include <string_view>

namespace swissdraw {

// A real number as the files hold it: integers bare, fractions with a period and a leading 0, up
// to 15 significant digits, no exponent, no trailing zeros.
std::string formatReal(double value);

class CsvWriter {
  public:
    // A text in double quotes; an empty text is written as an empty field. The format has no
    // escapes: a double quote becomes an apostrophe and a line break a blank, so the file stays
    // readable.
    CsvWriter& text(std::string_view value);
    // A whole number written as a quoted text ("64").
    CsvWriter& quotedInteger(long long value);
    CsvWriter& integer(long long value);
    CsvWriter& real(double value);
    CsvWriter& endLine();

    const std::string& data() const { return data_; }
    void reserve(size_t bytes) { data_.reserve(bytes); }

  private:
    void separate();

    std::string data_;
    bool lineStarted_ = false;
};

}  // namespace swissdraw
