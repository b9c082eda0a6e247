/*
 * Gives each instance a fresh folder under the system's temporary directory, so equal file names
 * cannot collide.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bottles {

// A task file with exactly the given bytes, removed again when the test is done.
class TempTaskFile {
public:
    explicit TempTaskFile(std::string_view bytes, std::string_view name = "task.txt")
        : folder_(MakeFolder()), path_(folder_ / std::string(name)) {
        // The temporary stream is closed at the end of this statement, before a test can open the
        // path.
        std::ofstream(path_, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempTaskFile() {
        // Without the error code a failed removal would throw out of the destructor and end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempTaskFile(const TempTaskFile&) = delete;
    TempTaskFile& operator=(const TempTaskFile&) = delete;

    [[nodiscard]] std::string Path() const { return path_.string(); }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bottles-XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern then names the created folder.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    // Must stay declared before path_, whose initialiser reads it.
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

} // namespace bottles
