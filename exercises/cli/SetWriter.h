#pragma once

#include "ReplaceFile.h"
#include "SetFiles.h"

#include <optional>
#include <string>
#include <vector>

namespace bottles {

// Why a set's files were not written: the path the message names and the reason, in Russian.
struct TSetWriteFailure {
    std::string path;
    std::string reason;
};

// The path of a set's file in folder.
std::string SetFilePath(const std::string& folder, const std::string& name);

// Whether the set's files can go into folder, checked before any is written, so that a set
// that cannot be written changes nothing: folder is a folder or not there yet; without force no
// file of the set's names is there (a link counts, even a broken one); with force those there
// are regular files, or lead to them, that the user may write.
std::optional<TSetWriteFailure> CheckSetFolder(const std::string& folder,
                                               const std::vector<TSetFile>& files, bool force);

// Makes folder (and the folders above it) when it is not there and writes files in their order,
// each whole or not at all (ReplaceFile.h), never over the files behind outputs. Stops at the
// first file that fails: the files before it are written, the rest not.
std::optional<TSetWriteFailure>
WriteSetFiles(const std::string& folder, const std::vector<TSetFile>& files, TOpenOutputs outputs);

} // namespace bottles
