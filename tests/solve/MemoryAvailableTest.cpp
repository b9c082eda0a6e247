// Reading the memory the machine has left from /proc/meminfo's text, and what an address-space
// limit leaves.
#include "MemoryAvailable.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace bottles {

namespace {

// One row: a meminfo text and what must be read from it. The test body uses only text and
// available; name and rule say what the row is about.
struct TMeminfoCase {
    std::string name;
    std::string rule;
    std::string text;
    // In bytes, though the text gives kilobytes. Empty means no figure could be read, which is
    // kept apart from a machine that reports 0.
    std::optional<std::uint64_t> available;
};

class MemAvailable : public testing::TestWithParam<TMeminfoCase> {};

TEST_P(MemAvailable, IsReadFromItsLine) {
    EXPECT_EQ(MemAvailableOf(GetParam().text), GetParam().available);
}

// The adjacent literals join into one string of four lines. The wanted line is neither first nor
// last, so the reader has to find it by its key.
constexpr const char* Meminfo = "MemTotal:       24579124 kB\n"
                                "MemFree:        22431140 kB\n"
                                "MemAvailable:   21854328 kB\n"
                                "Buffers:           38868 kB\n";

// The kB figure is multiplied by 1024, so 7 kB gives 7168. 18014398509481984 is 2^54, and times
// 1024 that is 2^64, one more than 64 bits hold: the result must be empty, not wrapped round to 0.
INSTANTIATE_TEST_SUITE_P(
    MemoryAvailable, MemAvailable,
    testing::Values(TMeminfoCase{"LineAmongOthers", "the line among others, in kilobytes", Meminfo,
                                 21854328ULL * 1024},
                    TMeminfoCase{"LastLineNoBreak", "the last line without a line break",
                                 "MemFree: 1 kB\nMemAvailable: 7 kB", 7168},
                    TMeminfoCase{"Zero", "zero", "MemAvailable:        0 kB\n", 0},
                    TMeminfoCase{"NoSuchLine", "no such line (old kernels)",
                                 "MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
                    TMeminfoCase{"KeyOnlyStartsAlike", "a key that only starts alike",
                                 "MemAvailableX: 5 kB\n", std::nullopt},
                    TMeminfoCase{"NoNumber", "no number", "MemAvailable: many kB\n", std::nullopt},
                    TMeminfoCase{"OtherUnit", "another unit", "MemAvailable: 5 MB\n", std::nullopt},
                    TMeminfoCase{"PastSixtyFourBits", "too large for 64 bits in bytes",
                                 "MemAvailable: 18014398509481984 kB\n", std::nullopt},
                    TMeminfoCase{"EmptyText", "empty text", "", std::nullopt}),
    RowName());

// The limit comes first, then what is already mapped: 8 GiB less 3 GiB leaves 5 GiB. With 2 GiB
// mapped under a limit of 1 GiB the unsigned difference would wrap to a huge number, so 0 is
// expected.
TEST(MemoryAvailable, AddressSpaceLimitLeavesWhatIsNotMappedYet) {
    EXPECT_EQ(AddressSpaceLeft(8ULL << 30, 3ULL << 30), 5ULL << 30);
    EXPECT_EQ(AddressSpaceLeft(1ULL << 30, 1ULL << 30), 0U);
    EXPECT_EQ(AddressSpaceLeft(1ULL << 30, 2ULL << 30), 0U);
}

} // namespace

} // namespace bottles
