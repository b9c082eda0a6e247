#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bottles {

// One task file per fuzzing process, rewritten with each input, so that the reader opens the bytes
// by file name as it opens any task file.
class TFuzzTaskFile {
public:
    TFuzzTaskFile();
    ~TFuzzTaskFile();
    TFuzzTaskFile(const TFuzzTaskFile&) = delete;
    TFuzzTaskFile& operator=(const TFuzzTaskFile&) = delete;

    // Replaces the whole content of the file with size bytes from data.
    void Write(const std::uint8_t* data, std::size_t size);
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
    int file_ = -1;
};

} // namespace bottles
