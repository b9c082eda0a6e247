#pragma once

#include "BufferedWriter.h"

#include <optional>
#include <string>

// A file written in full or not at all: the text goes to a new file beside the target, which
// replaces the target only when everything has been written and synced. A file that is never
// committed (an error, an exception) is removed again, and the target stays as it was.
class TAtomicFile {
public:
    explicit TAtomicFile(std::string path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Whether the new file could be created; the reason is in Error() otherwise.
    [[nodiscard]] bool IsOpen() const { return writer_.has_value(); }
    TBufferedWriter& Writer() { return *writer_; }

    // Writes out the buffer, syncs and closes the new file and moves it over the target.
    // False (with Error() set) when any of it failed; the target is then untouched.
    bool Commit();
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    void Fail(const char* what, int errorNumber);
    void Discard();

    std::string path_;
    std::string temporaryPath_;
    int fileDescriptor_ = -1;
    std::optional<TBufferedWriter> writer_;
    std::string error_;
};
