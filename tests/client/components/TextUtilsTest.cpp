// Turkish name forms of the table's messages and the fixed lists of the screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constants/UIConstants.h"
#include "utils/GenelUtils.h"

using okey::GenelUtils;
using okey::UIConstants;

// The last vowel picks the ending's vowel, and a word that ends in a vowel gets a joining y.
// "Onur" has u last and ends in a consonant, so it takes 'a; "Derya" ends in a itself and takes
// 'ya.
TEST(GenelUtils, TheDativeEndingFollowsTheLastVowel) {
    struct Case {
        std::string word, ending;
    };
    const std::vector<Case> cases = {
        {"Ayşe", "'ye"},   {"Derya", "'ya"}, {"Ali", "'ye"},  {"Onur", "'a"},  {"Gül", "'e"},
        {"Göktürk", "'e"}, {"Kıvanç", "'a"}, {"Hakan", "'a"}, {"Emre", "'ye"}, {"Mert", "'e"},
        {"ALTAI", "'ya"},  {"ALİ", "'ye"},   {"Umut", "'a"},  {"Kt", "'e"},    {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GenelUtils::findYKaynasma(c.word), c.ending) << c.word;
}

TEST(GenelUtils, OnlyAShortenedSurnameIsRemoved) {
    struct Case {
        std::string name, first;
    };
    // The last word goes only if it is one character and a dot with a name before it. "Dr." stays
    // because it stands alone, "Veli" because it is not shortened.
    const std::vector<Case> cases = {
        {"Şule Ç.", "Şule"},  // a two-byte initial is one character
        {"Ayşe Nur K.", "Ayşe Nur"},
        {"Mehmet", "Mehmet"},  // one word: nothing to take off
        {"Ali Veli", "Ali Veli"},
        {"Dr.", "Dr."},
        {"Ab", "Ab"},
        {" K.", " K."},  // no name before the initial
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GenelUtils::removeSurname(c.name), c.first) << c.name;
}

TEST(GenelUtils, AGiftMessageNamesAOneWordReceiverWhole) {
    const std::string receiver = GenelUtils::removeSurname("Mehmet");
    EXPECT_EQ(receiver + GenelUtils::findYKaynasma(receiver), "Mehmet'e");
    const std::string other = GenelUtils::removeSurname("Zeynep A.");
    EXPECT_EQ(other + GenelUtils::findYKaynasma(other), "Zeynep'e");
}

// Ids start at 1 and follow the list order, so entry i has id i + 1. With 94 entries, 0 and 95 are
// the nearest ids outside the range and give nullopt.
TEST(UIConstants, CitiesAreListedByTheirId) {
    ASSERT_EQ(UIConstants::CITIES.size(), 94u);
    for (std::size_t i = 0; i < UIConstants::CITIES.size(); ++i) EXPECT_EQ(UIConstants::CITIES[i].data, int(i) + 1);
    EXPECT_EQ(UIConstants::cityLabel(34), "İstanbul");
    EXPECT_EQ(UIConstants::cityLabel(81), "Düzce");
    EXPECT_EQ(UIConstants::cityLabel(82), "Almanya");
    EXPECT_EQ(UIConstants::cityLabel(94), "A.B.D.");
    EXPECT_EQ(UIConstants::cityLabel(0), std::nullopt);
    EXPECT_EQ(UIConstants::cityLabel(95), std::nullopt);
    EXPECT_EQ(UIConstants::PREDEFINED_MESSAGES.front().label, "Merhaba");
    EXPECT_EQ(UIConstants::PREDEFINED_MESSAGES.back().label, "Afiyet olsun");
}
