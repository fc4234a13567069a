/*
 * Checks how numbers become text and how text becomes numbers, mostly with tables of inputs and
 * expected results. Writing is tested through the number of significant digits, and reading
 * through texts that start with a number but may go on with something else. What a person types
 * passes through typedNumberText first, which mends a decimal comma, and only then through atof,
 * while text from files goes to atof directly. The remaining tests cover shortening a text without
 * changing its size, recognising a text that is wholly a number, and turning values into pixel
 * positions and two-decimal texts.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qiv {
namespace {

struct FormatCase {
  double value;
  // Significant digits are counted, not decimals: 22.857143 with 6 gives "22.8571".
  int digits;
  const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheNumberText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.digits), c.expected) << c.value << " with " << c.digits;
}

// Rounding comes before the choice of form. 999999.7 with 6 digits rounds to 1000000, which needs
// seven, so it becomes "1.e+006", while 99999.97 rounds to 100000 and still fits. Values that
// round to less than 0.1 take an exponent of at least three digits. Whole numbers keep their
// point, and 0.25 with one digit rounds up to 0.3.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(
        FormatCase{150, 6, "150."}, FormatCase{67.5, 6, "67.5"}, FormatCase{0, 6, "0."},
        FormatCase{0.057, 8, "5.7e-002"}, FormatCase{0.05, 6, "5.e-002"}, FormatCase{45, 6, "45."},
        FormatCase{0.114, 8, "0.114"}, FormatCase{1.545, 8, "1.545"}, FormatCase{22.857143, 6, "22.8571"},
        FormatCase{1863.97, 11, "1863.97"}, FormatCase{600, 9, "600."}, FormatCase{51.4285698, 9, "51.4285698"},
        FormatCase{1501, 6, "1501."}, FormatCase{-67.5, 6, "-67.5"}, FormatCase{-0.057, 8, "-5.7e-002"},
        FormatCase{-1501, 6, "-1501."}, FormatCase{999999.7, 6, "1.e+006"}, FormatCase{99999.97, 6, "100000."},
        FormatCase{9.9999996, 6, "10."}, FormatCase{0.099999999, 6, "0.1"}, FormatCase{123456, 6, "123456."},
        FormatCase{1234567, 6, "1.23457e+006"}, FormatCase{1e300, 6, "1.e+300"}, FormatCase{1.5e-20, 6, "1.5e-020"},
        FormatCase{0.5, 6, "0.5"}, FormatCase{0.1, 6, "0.1"}, FormatCase{0.25, 1, "0.3"},
        // single-precision values as the program holds them
        FormatCase{static_cast<float>(0.057), 8, "5.7e-002"}, FormatCase{static_cast<float>(1.545), 8, "1.545"},
        FormatCase{static_cast<float>(20.7), 6, "20.7"}, FormatCase{static_cast<float>(20.7), 9, "20.7000008"},
        FormatCase{static_cast<float>(0.8), 9, "0.800000012"}, FormatCase{static_cast<float>(15.45), 6, "15.45"}));

struct ReadCase {
  const char* text;
  double expected;
};

class AtofTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AtofTest, ReadsAsTheClassicRunTime) {
  EXPECT_DOUBLE_EQ(atof(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// The longest leading part that forms a number counts, and the rest is ignored: "1e+" has no
// exponent digits and reads 1. Hexadecimal, "inf" and "nan" read 0, unlike strtod of the C
// standard since C99, which accepts them.
INSTANTIATE_TEST_SUITE_P(
    Texts, AtofTest,
    ::testing::Values(ReadCase{"263,7", 263}, ReadCase{"???", 0}, ReadCase{"", 0}, ReadCase{"  \t42.5kg", 42.5},
                      ReadCase{"-1.5e2x", -150}, ReadCase{"+3", 3}, ReadCase{"1e", 1}, ReadCase{"1e+", 1},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{".", 0}, ReadCase{"-", 0},
                      ReadCase{"0x1A", 0}, ReadCase{"inf", 0}, ReadCase{"nan", 0}, ReadCase{"5.7e-002", 0.057},
                      ReadCase{"1e-400", 0}, ReadCase{" - 5", 0}));

TEST(AtofTest, HugeExponentGivesHugeValue) { EXPECT_TRUE(std::isinf(atof("1e999"))); }

// What a person types: a single comma, in a text with no point, is the
// decimal point; the text as mended is what is counted and written.
struct TypedCase {
  const char* typed;
  const char* mended;
  double value;
};

TEST(TypedNumberTextTest, ASingleCommaIsTheDecimalPoint) {
  const TypedCase cases[] = {
      {"68,2", "68.2", 68.2},     {"150,5", "150.5", 150.5}, {"13,3", "13.3", 13.3},
      {"1,5e3", "1.5e3", 1500},   {" 7,5", " 7.5", 7.5},     {"-2,5", "-2.5", -2.5},
      {",5", ".5", 0.5},          {"7,", "7.", 7},           {"7.5", "7.5", 7.5},
      {"150", "150", 150},        {"", "", 0},               {"abc", "abc", 0},
      // More than one comma, or a point beside it: no decimal comma, read as typed.
      {"1,2,3", "1,2,3", 1},      {"1.5,3", "1.5,3", 1.5},   {"1,5.3", "1,5.3", 1},
  };
  for (const TypedCase& c : cases) {
    EXPECT_EQ(typedNumberText(c.typed), c.mended) << '"' << c.typed << '"';
    // The mended text is read by the ordinary atof: " 7,5" becomes " 7.5" and gives 7.5, while
    // "1,2,3" stays as typed and reading stops at the first comma, giving 1.
    EXPECT_DOUBLE_EQ(atof(typedNumberText(c.typed)), c.value) << '"' << c.typed << '"';
  }
  // The files keep the atof rule: the table's "263,7" reads 263.
  EXPECT_EQ(atof("263,7"), 263);
}

TEST(CutNumberTextTest, ACutThatKeepsTheNumberOrNothing) {
  struct Case {
    const char* text;
    const char* cut;  // nullptr: none
  };
  // Only decimals or trailing words may be lost in fitting five characters. "12345.6" can drop its
  // fraction, but "123456." would lose a digit of the whole part, and "1.5e30" would turn into
  // "1.5e3", so both give none.
  const Case cases[] = {
      {"28.7000008", "28.70"}, {"2.46000004", "2.460"}, {"12345.6", "12345"}, {"480.", "480."},
      {"7", "7"},              {"1e30", "1e30"},        {"7 minutes", "7 min"}, {"0.123456789", "0.123"},
      {"1.5e3xyz", "1.5e3"},   {"123456.", nullptr},    {"-12345.6", nullptr},  {"4.09999999e+030", nullptr},
      {"1.5e30", nullptr},     {"3.00000003e-004", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> cut = cutNumberText(c.text, 5);
    // The case without a result is kept apart because a std::string must not be built from a null
    // pointer.
    if (c.cut)
      EXPECT_EQ(cut, std::optional<std::string>(c.cut)) << c.text;
    else
      EXPECT_EQ(cut, std::nullopt) << c.text;
  }
}

TEST(IsNumberTextTest, TheWholeTextIsOneNumber) {
  // Unlike atof, this accepts no spaces before the number and nothing after it.
  for (const char* text : {"5", "-5", "+3.5", "150.", ".5", "-.5", "5.7e-002", "1E+3", "0"})
    EXPECT_TRUE(isNumberText(text)) << '"' << text << '"';
  for (const char* text : {"", "-", "+", ".", " 5", "5 ", "5kg", "1e", "1e+", "--5", "5-3", "=5", "0x1A", "inf"})
    EXPECT_FALSE(isNumberText(text)) << '"' << text << '"';
}

TEST(AtoiTest, ReadsLeadingInteger) {
  EXPECT_EQ(atoi("34"), 34);
  EXPECT_EQ(atoi("  -7years"), -7);
  EXPECT_EQ(atoi("4.9"), 4);
  EXPECT_EQ(atoi("abc"), 0);
  EXPECT_EQ(atoi(""), 0);
  // Values beyond the range of int stop at its ends. The lowest one is written as -2147483647 - 1
  // because 2147483648 alone does not fit an int.
  EXPECT_EQ(atoi("99999999999"), 2147483647);
  EXPECT_EQ(atoi("-99999999999"), -2147483647 - 1);
}

TEST(PixelPositionTest, TruncatesAndKeepsFarValuesAtTheEdgeOfTheCoordinates) {
  // The fraction is dropped toward zero, so -7.9 gives -7. Results stay within plus or minus 2^27,
  // infinity included, and a value that is not a number gives 0.
  EXPECT_EQ(pixelPosition(245.9), 245);
  EXPECT_EQ(pixelPosition(-7.9), -7);
  EXPECT_EQ(pixelPosition(1e38), 1 << 27);
  EXPECT_EQ(pixelPosition(-1e38), -(1 << 27));
  EXPECT_EQ(pixelPosition(-HUGE_VAL), -(1 << 27));
  EXPECT_EQ(pixelPosition(std::nan("")), 0);
}

// Rounding down makes negative values grow in size: -1.234 gives -1.24, while 24.6895 gives 24.68.
// A whole number keeps only its point, and text without a number counts as 0.
TEST(TwoDecimalTextTest, CutsTowardMinusInfinityAtTheSecondDecimal) {
  EXPECT_EQ(twoDecimalText("24.6895"), "24.68");
  EXPECT_EQ(twoDecimalText("-1.234"), "-1.24");
  EXPECT_EQ(twoDecimalText("0.857143"), "0.85");
  EXPECT_EQ(twoDecimalText("80"), "80.");
  EXPECT_EQ(twoDecimalText("abc"), "0.");
}

}  // namespace
}  // namespace qiv
