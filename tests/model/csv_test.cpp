/*
 * Checks how comma-separated data is read value by value and how it is written. Reader cases are
 * flattened through readAll into one string, so order, quoting, empty values and the error that
 * stopped the reading are compared together. The number test instead calls a single reader
 * repeatedly, each call starting where the previous one stopped. Writer cases chain calls on one
 * CsvWriter and compare its bytes, while formatReal is checked by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/csv_reader.h"
#include "model/csv_writer.h"

namespace swissdraw {
namespace {

// Every value of the data as text, "|"-joined, or the error after the values read so far.
std::string readAll(std::string_view data) {
    CsvReader reader(data);
    std::string out;
    // A final line break adds no value, so "5\r\n" ends as "5|", while an empty line before more
    // data still counts as one.
    while (!reader.onlyBlanksLeft()) {
        const auto value = reader.next();
        if (!value) {
            return out + "!" + reader.error();
        }
        // The prefix keeps a quoted empty text (q:|) apart from a bare empty value (|).
        out += (value->quoted ? "q:" : "") + std::string(value->text) + "|";
    }
    return out;
}

TEST(CsvReader, TakesValuesInOrderAcrossLineBreaks) {
    const struct {
        const char* data;
        const char* values;
    } cases[] = {
        {"1,\"Anna, Berg\",1600\r\n", "1|q:Anna, Berg|1600|"},
        {"  12  ,  abc def \r\n", "12|abc def|"},
        {"1\r\n2\n3\r4", "1|2|3|4|"},
        {"\r\n\r\n5\r\n", "||5|"},                   // an empty line is an empty value
        {"1,\"X\",0,0,0,\r\n2", "1|q:X|0|0|0||2|"},  // a trailing comma gives an empty value
        {"\"\",\"   0\"\r\n", "q:|q:   0|"},
        {"\"open,1\r\n", "!line 1: a text without its closing quote"},
        {"\"a\"b,1\r\n", "!line 1: characters after a quoted text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAll(c.data), c.values) << c.data;
    }
    // The explicit length 10 carries the view past the embedded NUL; a plain literal would end
    // after the "a".
    EXPECT_EQ(readAll(std::string_view("1\r\n\"a\0b\"\r\n", 10)), "1|!line 2: a NUL byte");
    EXPECT_EQ(readAll(std::string(1'000'000, '7') + "\r\n"),
              "!line 1: a value longer than 255 characters");
}

TEST(CsvReader, NumbersFromBareAndQuotedValues) {
    CsvReader reader("\"   0\",,-12,+7,\" 1600\",x1,70000,\r\n3.5");
    int value = -1;
    EXPECT_TRUE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(value, 0);  // empty token
    EXPECT_TRUE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(value, -12);
    EXPECT_TRUE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(value, 1600);
    EXPECT_FALSE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(reader.error(), "line 1: not a whole number");
    // The refused x1 was still consumed, so this call meets 70000 and the next one the empty value
    // after it.
    EXPECT_FALSE(reader.integer(value, -32768, 32767));
    EXPECT_EQ(reader.error(), "line 1: the number 70000 is out of range");
    EXPECT_TRUE(reader.integer(value, 0, 5));  // the empty value before the line break
    double real = 0;
    EXPECT_TRUE(reader.real(real));
    EXPECT_DOUBLE_EQ(real, 3.5);
    EXPECT_FALSE(reader.integer(value, 0, 5));
    EXPECT_EQ(reader.error(), "line 2: the file ends too early");
}

TEST(CsvWriter, QuotesTextsWritesNumbersBareEndsLinesWithCrLf) {
    CsvWriter w;
    w.integer(5).text("Anna \"Bee\" Berg").integer(-3).text("").endLine();
    w.quotedInteger(64).endLine();
    // CR and LF each turn into a blank, so a text cannot split its line in two.
    w.text("a\r\nb").endLine();
    EXPECT_EQ(w.data(), "5,\"Anna 'Bee' Berg\",-3,\r\n\"64\"\r\n\"a  b\"\r\n");
}

// Fifteen significant digits are kept: 0.1 + 0.2 loses its rounding error and gives 0.3, and
// sixteen nines round up to 1.
TEST(CsvWriter, RealsBareWithoutExponentOrTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12, "12"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1.0 / 3, "0.333333333333333"},
        {200.0 / 3, "66.6666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {123456789012, "123456789012"},
        {2e20, "200000000000000000000"},
        {0.9999999999999999, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatReal(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace swissdraw
