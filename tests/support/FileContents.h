#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace bottles {

// The bytes of a file a test wrote or had written; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace bottles
