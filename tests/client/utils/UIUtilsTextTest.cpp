/*
 * Checks the UIUtils text helpers without a stage or harness: chip amounts turned into text, text
 * read back into amounts, and player names cut down for display. The tests with a table run every
 * row through the helper and stream the input into the failure message, so a failing row names
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "utils/UIUtils.h"

namespace okey {
namespace {

TEST(UIUtilsTextTest, ChipAmounts) {
    // Runs ahead of the first formatting call; the parsing and name tests below do without it.
    UIUtils::init();
    struct Case {
        double amount;
        const char* currency;
        const char* plain;
        const char* withM;
    };
    // withM changes form at one million: 999999 keeps its grouped digits, while 1999999 is divided
    // to 1.999999, rounded to the two decimals asked for and shown as "2.00M+". The M form has no
    // thousands separators.
    const Case cases[] = {
        {0, "$0", "0", "0"},
        {12, "$12", "12", "12"},
        {12.5, "$12.5", "12.5", "12.5"},
        {0.25, "$0.25", "0.25", "0.25"},
        {1.005, "$1", "1", "1"},  // below the cent in binary: rounds down
        {2.999, "$3", "3", "3"},
        {1000, "$1,000", "1,000", "1,000"},
        {999999, "$999,999", "999,999", "999,999"},
        {1000000, "$1,000,000", "1,000,000", "1.00M+"},
        {1999999, "$1,999,999", "1,999,999", "2.00M+"},
        {1234567890123, "$1,234,567,890,123", "1,234,567,890,123", "1234567.89M+"},
        {-1500, "-$1,500", "-1,500", "-1,500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIUtils::currency(c.amount), c.currency) << c.amount;
        EXPECT_EQ(UIUtils::currencyPlain(c.amount), c.plain) << c.amount;
        EXPECT_EQ(UIUtils::currencyWithM(c.amount, 2), c.withM) << c.amount;
    }
    // Exact halves round to even, as the en_US formatter does.
    EXPECT_EQ(UIUtils::currencyWithM(2500000, 0), "2M+");
    // 3.5 goes to 4 under half-up rounding as well, so it is the 2.5 case that tells the two rules
    // apart.
    EXPECT_EQ(UIUtils::currencyWithM(3500000, 0), "4M+");
    EXPECT_EQ(UIUtils::currency(std::nan("")), "$0");
}

TEST(UIUtilsTextTest, ParsesEnUsAmounts) {
    struct Case {
        const char* text;
        double value;
    };
    const Case good[] = {{"1,000,000", 1e6}, {"$1,000", 1000}, {"10000", 10000}, {" 12.5 ", 12.5}, {"-$3", -3}};
    for (const Case& c : good) EXPECT_DOUBLE_EQ(UIUtils::parseCurrency(c.text), c.value) << c.text;
    // NaN marks a refusal, which keeps 0 free as a real amount. A group after a comma needs
    // exactly three digits, so both "1,00" and "1,0000" fail.
    for (const char* bad : {"", "abc", "1,00", "1,0000", ",100", "1.", "12 Çip", "$", "1.2.3"})
        EXPECT_TRUE(std::isnan(UIUtils::parseCurrency(bad))) << bad;
}

TEST(UIUtilsTextTest, ShortensByCharacters) {
    EXPECT_EQ(UIUtils::shortenName("Abcdefghij", 10), "Abcdefghij");
    // The limit includes the two dots: 11 characters against 10 leave 8 letters plus "..".
    EXPECT_EQ(UIUtils::shortenName("Abcdefghijk", 10), "Abcdefgh..");
    EXPECT_EQ(UIUtils::shortenName("Şükrüğüşçöı", 10), "Şükrüğüş..");  // 11 letters, 2 bytes each
    EXPECT_EQ(UIUtils::shortenName("Şükrüğüşçö", 10), "Şükrüğüşçö");
}

TEST(UIUtilsTextTest, RemoveSurname) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The last word gives the initial and middle names are dropped. A trailing space leaves that
    // word empty, hence "Ali .".
    const Case cases[] = {
        {"", ""},
        {"Mehmet", "Mehmet"},
        {"Ayşe Kaya", "Ayşe K."},
        {"Ayşe Nur Öztürk", "Ayşe Ö."},
        {"Ali  Veli", "Ali V."},
        {"Ali ", "Ali ."},
        {"Can Şen", "Can Ş."},
    };
    for (const Case& c : cases) EXPECT_EQ(UIUtils::removeSurname(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace okey
