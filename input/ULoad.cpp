#include "ULoad.h"

#include "EInOutError.h"
#include "RegularFile.h"
#include "TextReader.h"

#include <utility>

namespace bottles {

namespace {

constexpr int TableTimes = ConveyorCount * BottleTypeCount;

// What the file holds past the point where the load stopped: after a whole table, anything more
// is never read; before it, a mark 26 with more after it cut the reading short.
void NoteRest(TTextReader& reader, TFormatTraps& traps, bool tableWhole) {
    const std::uint64_t line = reader.Line();
    const TTextReader::TRest rest = reader.LookPastEnd();
    if (!rest.more) {
        return;
    }
    if (tableWhole) {
        traps.moreAfterTimes = true;
    } else if (rest.atEndMark) {
        traps.endMarkLine = line;
    }
}

// Without Noting (the plain load) the noting code drops out: the loop runs once per value of a
// bottle line that may be 50 MB long.
template <bool Noting> bool Load(TTextReader& reader, TTask& task, TFormatTraps* traps) {
    int slot = 1;
    if constexpr (Noting) {
        traps->blankFirstLine = reader.Eoln() && !reader.Eof();
    }
    // Eoln holds at the end of the file too, so this also stops there.
    while (!reader.Eoln() && slot <= MaxBottles) {
        const std::int32_t value = Noting ? reader.ReadIntegerNoting() : reader.ReadInteger();
        if constexpr (Noting) {
            if (reader.SkippedCarriageReturn()) {
                traps->bottleLineRanOn = true;
            } else if (reader.SkippedLineFeed()) {
                traps->lineFeedLineEnd = true;
            }
        }
        if (value >= 1 && value <= BottleTypeCount) {
            task.bottles[slot++] = value;
        } else if constexpr (Noting) {
            // A line that ends in blanks at the end of the file reads a 0 that is no number.
            if (reader.ReadToken()) {
                if (traps->skippedValues.size() < TFormatTraps::NamedSkippedValues) {
                    traps->skippedValues.push_back(value);
                }
                ++traps->skippedValueCount;
            }
        }
    }
    task.bottleCount = slot - 1;

    // The bottle line goes on past its 99th bottle.
    [[maybe_unused]] const bool bottleLineGoesOn = Noting && slot > MaxBottles && !reader.Eoln();
    if (reader.Eof()) {
        if constexpr (Noting) {
            NoteRest(reader, *traps, false);
        }
        return false;
    }
    [[maybe_unused]] int timesRead = 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = Noting ? reader.ReadIntegerNoting() : reader.ReadInteger();
            if constexpr (Noting) {
                timesRead += reader.ReadToken() ? 1 : 0;
            }
            // The first time came from the rest of the bottle line when its read crossed no
            // line break.
            if constexpr (Noting) {
                if (conveyor == 1 && type == 1 && bottleLineGoesOn && reader.ReadToken() &&
                    !reader.SkippedCarriageReturn() && !reader.SkippedLineFeed()) {
                    traps->moreThan99Bottles = true;
                }
            }
        }
    }
    if constexpr (Noting) {
        if (timesRead < TableTimes) {
            traps->timesInShortTable = timesRead;
        }
        NoteRest(reader, *traps, timesRead == TableTimes);
    }
    return true;
}

// Thrown from the reader's watch when a stop was requested; it never leaves LoadRegularTaskFile.
struct TLoadStopped {};

// Runs the load and copies the reader's own notes into traps, also when the load fails. A failed
// read of the file says on which line the reading was.
bool LoadNoting(TTextReader& reader, TTask& task, TFormatTraps& traps) {
    const auto note = [&] {
        traps.byteOrderMark = reader.StartsWithByteOrderMark();
        traps.splitToken = reader.FirstSplitToken();
        traps.wrappedHex = reader.FirstWrappedHex();
    };
    try {
        const bool loaded = Load<true>(reader, task, &traps);
        note();
        return loaded;
    } catch (const EInOutError& error) {
        note();
        if (error.Place()) {
            throw;
        }
        throw error.At(TReadPlace(reader.Line()));
    } catch (...) {
        note();
        throw;
    }
}

} // namespace

bool LoadTask(const std::string& fileName, TTask& task) {
    TTextReader reader(fileName);
    return Load<false>(reader, task, nullptr);
}

bool LoadTask(const std::string& fileName, TTask& task, TFormatTraps& traps) {
    TTextReader reader(fileName);
    return LoadNoting(reader, task, traps);
}

bool LoadTaskFromDescriptor(int descriptor, TTask& task, TFormatTraps& traps) {
    TTextReader reader(TTextReader::TOpenDescriptor{descriptor});
    return LoadNoting(reader, task, traps);
}

TLoadOutcome LoadRegularTaskFile(const std::string& fileName, TTask& task, TFormatTraps& traps,
                                 const TLoadControl& control) {
    if (control.stop.stop_requested()) {
        return TLoadOutcome::Stopped;
    }
    const TRegularFile file(fileName);
    TTextReader reader(TTextReader::TOpenDescriptor{file.Descriptor()});
    reader.WatchReads([&control, fileSize = file.Size()](std::uint64_t bytesRead) {
        if (control.progress) {
            control.progress({.bytesRead = bytesRead, .fileSize = fileSize});
        }
        if (control.stop.stop_requested()) {
            throw TLoadStopped{};
        }
    });
    // Into copies, so that a stop or a failure leaves the caller's task as it was.
    TTask loading = task;
    TFormatTraps noted;
    bool loaded = false;
    try {
        loaded = LoadNoting(reader, loading, noted);
    } catch (const TLoadStopped&) {
        return TLoadOutcome::Stopped;
    } catch (...) {
        traps = std::move(noted);
        throw;
    }
    task = loading;
    traps = std::move(noted);
    return loaded ? TLoadOutcome::Loaded : TLoadOutcome::NoTimeTable;
}

} // namespace bottles
