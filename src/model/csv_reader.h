#pragma once
// Reader of the comma-separated format of the tournament files. Values are taken in order whatever
// the line breaks: a value is a text in double quotes (no escapes; it may hold commas) or a bare
// token up to the next comma or line end, blanks around it ignored. An empty token reads as an
// empty text or the number 0; a quoted text read into a number field is converted as a number.

#include <optional>
#include <string>
#include <string_view>

namespace swissdraw {

struct CsvValue {
    std::string_view text;  // without the quotes; bare tokens without surrounding blanks
    bool quoted = false;
};

// Converts a value's text to a whole number: blanks around it ignored, an optional sign, digits;
// an empty text is 0. Nothing when the text is not a whole number or does not fit a long long.
std::optional<long long> parseWholeNumber(std::string_view text);

class CsvReader {
  public:
    explicit CsvReader(std::string_view data) : data_(data) {}

    // The next value; nothing at the end of the data or when the value cannot be read (error()
    // then says why).
    std::optional<CsvValue> next();
    // The next value as text, as a whole number within [min, max], or as a real number. False with
    // error() set when the value is missing or does not fit.
    bool text(std::string& out);
    bool integer(int& out, long long min, long long max);
    bool wholeNumber(long long& out, long long min, long long max);
    bool real(double& out);

    // True when nothing but blanks and line breaks is left.
    bool onlyBlanksLeft() const;
    // Line (from 1) of the value read last.
    int line() const { return valueLine_; }
    // What went wrong with the last read, with its line: "line 4: not a number".
    const std::string& error() const { return error_; }

    // Longest value accepted; anything longer marks a damaged file.
    static constexpr size_t kMaxValueLength = 255;

  private:
    bool fail(const std::string& what);
    void skipBlanks();
    bool atLineBreak() const;
    void skipLineBreak();

    std::string_view data_;
    size_t pos_ = 0;
    int currentLine_ = 1;
    int valueLine_ = 0;
    bool afterComma_ = false;  // a comma was the last delimiter: one more value follows it
    std::string error_;
};

}  // namespace swissdraw
