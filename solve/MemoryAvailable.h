#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bottles {

// The memory a new allocation of this process can still count on, as the plan of a search
// needs it.

// The MemAvailable line of a /proc/meminfo text, in bytes ("MemAvailable:   21854328 kB");
// nothing when the text has no such line or its number is not readable.
std::optional<std::uint64_t> MemAvailableOf(std::string_view meminfo);

// What an address-space limit leaves to take: limit minus what the process has mapped, or 0
// when it has mapped that much already.
std::uint64_t AddressSpaceLeft(std::uint64_t limit, std::uint64_t mapped);

// The memory this process can take now: the system's MemAvailable (from /proc/meminfo, else the
// free physical pages) and no more than the process's address-space limit leaves.
std::uint64_t MemoryAvailable();

} // namespace bottles
