#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// The program's own open standard output and error, which a replacement must leave alone
// whatever name leads to their files (-1: none to look at).
struct TOpenOutputs {
    int standardOutput = -1;
    int standardError = -1;
};

// Replaces the file at path whole with content, or leaves everything as it was:
// - a symbolic link is followed (a chain of them too): the file it leads to is replaced, and the
//   link stays a link; but, as the kernel's fs.protected_symlinks has it, a link in a sticky
//   folder that every user may write to (/tmp) is followed only when it is the user's own or
//   that of the folder's owner, and else nothing is written;
// - only a regular file is replaced, or a new one made: a folder, device, FIFO or socket at the
//   path is refused and left untouched, and so is any of taskFiles (the files the program reads
//   from), whatever name or link leads to it, and so is the file behind the standard output or
//   error in outputs;
// - a file that the user may not write is refused, although its folder would let it be replaced;
// - the content goes to a temporary file with a short name in the target's own folder, which is
//   synced, given the old file's permission bits (and its owner and group, where the process may
//   set them) and only then moved over the old file; on any failure it is removed again, and
//   when a signal ends the program while it exists (RemoveOnSignal.h); a file-size limit
//   (ulimit -f) is a failure like a full disk ("File too large"), not the end of the program.
//
// A hard link to the old file keeps the old content: the new file is a new one.
//
// Returns nothing when the file was written, or else why not, in Russian, with the system's own
// message where it gave one ("не удалось записать файл: No space left on device"). The reason does
// not repeat the path; the caller names the file.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view content,
                                       const std::vector<std::string>& taskFiles = {},
                                       TOpenOutputs outputs = {});

} // namespace bottles
