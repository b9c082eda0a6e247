/*
 * Checks the text of a bottle order, which is its first n slots as decimal numbers with single
 * blanks between them. A table covers short and unusual inputs, and a second test uses a list
 * filled up to slot 100.
 */
#include "SequenceToText.h"

#include <gtest/gtest.h>
#include <vector>

namespace bottles {

namespace {

struct TextCase {
    const char* rule;
    std::vector<int> slots;
    int n;
    const char* text;
};

TEST(SequenceToText, OneBlankBetweenValuesNoneAtTheEnds) {
    const TextCase cases[] = {
        {"three values, two blanks", {3, 1, 2}, 3, "3 1 2"},
        {"one value, no blank", {2}, 1, "2"},
        {"repeated types", {1, 1, 2, 2}, 4, "1 1 2 2"},
        {"only the first n slots", {1, 2, 3, 1}, 2, "1 2"},
        {"values printed as stored, negative and zero", {-2, 0, 17}, 3, "-2 0 17"},
        {"32-bit extremes", {-2147483647 - 1, 2147483647}, 2, "-2147483648 2147483647"},
        {"empty list gives the empty text", {3, 1}, 0, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.rule);
        TBottleArray seq;
        // Slots count from 1, so the first listed value goes to slot 1.
        int slot = 1;
        for (const int value : testCase.slots) {
            seq[slot++] = value;
        }
        EXPECT_EQ(SequenceToText(seq, testCase.n), testCase.text);
    }
}

TEST(SequenceToText, AllHundredSlots) {
    TBottleArray seq;
    seq.items.fill(1);
    seq[100] = 3;
    const std::string text = SequenceToText(seq, 100);
    // A hundred one-digit numbers and the 99 blanks between them.
    EXPECT_EQ(text.size(), 199U);
    EXPECT_EQ(text.substr(text.size() - 3), "1 3");
}

} // namespace

} // namespace bottles
