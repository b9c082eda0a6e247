// Fuzzes the task editor's reading of the bottle list it is typed (ReadBottleListText).
//
// Each input is the text of the editor's line. It is compared with a plain reference of the
// rules: the words are what blanks separate and the count is those that are 1, 2 or 3; a text is
// a list when every word is one and there are at most 99 of them, and then the list holds exactly
// those types; otherwise the reason names the first word that is no type with its number among
// the words, cut after ten characters with "…", and marks its bytes, or, when every word is one,
// says there are more than 99 and marks them from the 100th on. The editor's text always comes as
// UTF-8 (Qt gives nothing else): for such a text the reason is UTF-8 too, and short enough for the
// line under the field. Other bytes must still be read without a fault and give the same list or
// refusal.
#include "BottleListText.h"
#include "Utf8Text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

// Written out rather than taken from ReadBottleListText, so that a change there shows up here.
constexpr std::size_t ShownCharacters = 10;
constexpr std::string_view Ellipsis = "…";
constexpr std::string_view NotATypeEnd = "» — не 1, 2 или 3";
constexpr std::string_view UseBlanksEnd = "» — типы разделяются пробелами";
constexpr std::string_view TooMany = "больше 99 бутылок";

void Expect(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        const std::size_t wordEnd = end == std::string_view::npos ? text.size() : end;
        if (wordEnd > at) {
            words.push_back(text.substr(at, wordEnd - at));
        }
        at = wordEnd + 1;
    }
    return words;
}

bool IsType(std::string_view word) {
    return word.size() == 1 && word[0] >= '1' && word[0] <= '3';
}

// How the reason shows a word of valid UTF-8.
std::string ShownWord(std::string_view word) {
    if (Utf8CharacterCount(word) <= ShownCharacters) {
        return std::string(word);
    }
    return std::string(Utf8FirstCharacters(word, ShownCharacters)) + std::string(Ellipsis);
}

} // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TBottleListText list = ReadBottleListText(text);
    const std::vector<std::string_view> words = Words(text);

    std::int32_t types = 0;
    const std::string_view* firstBad = nullptr;
    std::size_t badNumber = 0;
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (IsType(words[at])) {
            ++types;
        } else if (firstBad == nullptr) {
            firstBad = &words[at];
            badNumber = at + 1;
        }
    }
    Expect(list.count == types, "the count is the types typed");
    if (firstBad == nullptr && words.size() <= MaxBottles) {
        Expect(list.reason.empty(), "a list of at most 99 types is accepted");
        for (std::size_t at = 0; at < words.size(); ++at) {
            const std::int32_t bottle = list.bottles[static_cast<int>(at) + 1];
            Expect(bottle >= 1 && bottle <= BottleTypeCount, "an accepted list holds types 1..3");
            Expect(bottle == words[at][0] - '0', "an accepted list holds the words typed");
        }
        return 0;
    }

    Expect(!list.reason.empty(), "every refusal gives a reason");
    if (firstBad == nullptr) {
        Expect(list.reason == TooMany, "more than 99 types: the reason says so");
        const auto from = static_cast<std::size_t>(words[MaxBottles].data() - text.data());
        Expect(list.marked == TTextRange{from, text.size() - from}, "the types past 99 are marked");
        return 0;
    }
    const auto badAt = static_cast<std::size_t>(firstBad->data() - text.data());
    Expect(list.marked == TTextRange{badAt, firstBad->size()},
           "the word that is no type is marked");
    const std::string place = "слово " + std::to_string(badNumber) + ": «";
    const bool knownEnd = list.reason.ends_with(NotATypeEnd) || list.reason.ends_with(UseBlanksEnd);
    Expect(list.reason.starts_with(place) && knownEnd, "the reason gives the word's place");
    const bool utf8 = IsValidUtf8(text);
    if (utf8) {
        Expect(IsValidUtf8(list.reason), "the reason of a UTF-8 text is UTF-8");
        // The longest: the place, ten characters and the ellipsis, and the end after the word.
        const std::size_t longest =
            Utf8CharacterCount(place) + ShownCharacters + 1 + Utf8CharacterCount(UseBlanksEnd);
        Expect(Utf8CharacterCount(list.reason) <= longest, "the reason stays short");
        Expect(list.reason.starts_with(place + ShownWord(*firstBad) + "» — "),
               "the reason names the first word that is no type");
    }
    return 0;
}

} // namespace bottles

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bottles::FuzzOneInput(data, size);
}
