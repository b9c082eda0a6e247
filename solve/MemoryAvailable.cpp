/*
 * Estimates how many bytes the process can still allocate. The system's figure comes from the text
 * of /proc/meminfo, or from sysconf when that yields nothing, and is then lowered to what a finite
 * address-space limit leaves. Parsing and subtraction are functions of their arguments alone,
 * apart from the system calls.
 */
#include "MemoryAvailable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace bottles {

namespace {

constexpr std::string_view Key = "MemAvailable:";

std::optional<std::uint64_t> SystemMemoryAvailable() {
    std::ifstream file("/proc/meminfo");
    // If the file cannot be opened the text is empty, MemAvailableOf finds nothing and the sysconf
    // figures are used. The extra parentheses keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (const std::optional<std::uint64_t> available = MemAvailableOf(text)) {
        return available;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which the unsigned casts below would turn into a huge amount.
    if (pages <= 0 || pageSize <= 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// Bytes the process has mapped: the first field of /proc/self/statm, in pages.
std::optional<std::uint64_t> AddressSpaceMapped() {
    std::ifstream file("/proc/self/statm");
    std::uint64_t pages = 0;
    if (!(file >> pages)) {
        return std::nullopt;
    }
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo) {
    for (std::size_t start = 0; start < meminfo.size();) {
        // A last line without a line break makes find return npos; the minimum turns that into the
        // end of the text.
        const std::size_t end = std::min(meminfo.find('\n', start), meminfo.size());
        std::string_view line = meminfo.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(Key)) {
            continue;
        }
        line.remove_prefix(Key.size());
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        std::uint64_t kilobytes = 0;
        const auto [rest, error] =
            std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // What follows the number must be exactly " kB", and the number must survive the
        // multiplication by 1024. 21854328 kB gives 22378831872 bytes.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB" ||
            kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
            return std::nullopt;
        }
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::uint64_t AddressSpaceLeft(std::uint64_t limit, std::uint64_t mapped) {
    // Unsigned subtraction would wrap to a huge value if more is mapped than the limit allows.
    return limit > mapped ? limit - mapped : 0;
}

std::uint64_t MemoryAvailable() {
    // An unknown figure counts as 0, so a caller plans with no memory at all.
    std::uint64_t available = SystemMemoryAvailable().value_or(0);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        if (const std::optional<std::uint64_t> mapped = AddressSpaceMapped()) {
            available = std::min(available, AddressSpaceLeft(limit.rlim_cur, *mapped));
        }
    }
    return available;
}

} // namespace bottles
