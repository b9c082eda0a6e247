#pragma once

#include <cstdint>
#include <string>

namespace bottles {

// A task file open for reading, which is known to be a regular file: the open does not wait (a
// FIFO without a writer, a device) and what the file is comes from the open descriptor, so no
// other file can take the name's place in between. It stays open for the object's lifetime.
//
// A folder, device, FIFO, socket or anything else that is no regular file fails at once with an
// EInOutError of code AccessDenied and a message that says what it is; the other failures of the
// open have the reader's usual codes and messages.
class TRegularFile {
public:
    explicit TRegularFile(const std::string& fileName);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;
    TRegularFile(TRegularFile&&) = delete;
    TRegularFile& operator=(TRegularFile&&) = delete;

    [[nodiscard]] int Descriptor() const { return descriptor_; }
    // Its size when it was opened.
    [[nodiscard]] std::uint64_t Size() const { return size_; }

private:
    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

} // namespace bottles
