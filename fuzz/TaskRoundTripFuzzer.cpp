// Fuzzes the round trip of a task through the program's own file format: any task the editor
// can hold, written by TaskFileBytes (what SaveTaskFile writes), reads back by LoadTask as
// exactly that task, with no trap noted.
//
// The task comes from the input's bytes: the first 24 are the six times (conveyor 1 for types
// 1, 2, 3, then conveyor 2), four bytes each, little-endian, a missing byte reading as 0; every
// byte after them is one bottle, of type byte % 3 + 1, up to 99 bottles. Its bottle list also
// makes the editor's round trip: the text the editor shows for it (SequenceToText) reads back
// (ReadBottleListText) as the same list.
//
// The file is read back three ways that must agree: the plain load, the load that notes traps
// (the only trap of a file without bottles is its empty first line) and the window's load of
// regular files. Writing the task read back gives the same bytes again.
#include "BottleListText.h"
#include "FuzzTaskFile.h"
#include "SequenceToText.h"
#include "TaskFileWriter.h"
#include "ULoad.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bottles {

namespace {

// Written into a task before each load, to see what the load replaced.
constexpr std::int32_t Before = 0x5EED5EED;

void Expect(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

TTask TaskOf(const std::uint8_t* data, std::size_t size) {
    TTask task;
    std::size_t at = 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            std::uint32_t bits = 0;
            for (unsigned shift = 0; shift < 32; shift += 8, ++at) {
                bits |= static_cast<std::uint32_t>(at < size ? data[at] : 0) << shift;
            }
            task.times[conveyor][type] = static_cast<std::int32_t>(bits);
        }
    }
    int count = 0;
    for (; at < size && count < MaxBottles; ++at) {
        task.bottles[++count] = data[at] % BottleTypeCount + 1;
    }
    task.bottleCount = count;
    return task;
}

TTask Unloaded() {
    TTask task;
    task.bottles.items.fill(Before);
    for (auto& row : task.times.items) {
        row.items.fill(Before);
    }
    task.bottleCount = Before;
    return task;
}

// The bottles of the first count slots, the count and the times: what a task file holds.
bool SameTask(const TTask& loaded, const TTask& task) {
    if (loaded.bottleCount != task.bottleCount || loaded.times != task.times) {
        return false;
    }
    for (int slot = 1; slot <= task.Count(); ++slot) {
        if (loaded.bottles[slot] != task.bottles[slot]) {
            return false;
        }
    }
    return true;
}

void CheckEditorText(const TTask& task) {
    const TBottleListText list = ReadBottleListText(SequenceToText(task.bottles, task.Count()));
    Expect(list.reason.empty(), "the editor reads its own text of the list");
    Expect(list.count == task.bottleCount, "with the same count");
    for (int slot = 1; slot <= task.Count(); ++slot) {
        Expect(list.bottles[slot] == task.bottles[slot], "and the same bottles");
    }
}

} // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
    static TFuzzTaskFile file;
    const TTask task = TaskOf(data, size);
    CheckEditorText(task);

    const std::string bytes = TaskFileBytes(task);
    file.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    TTask plain = Unloaded();
    Expect(LoadTask(file.Path(), plain), "the file holds a time table");
    Expect(SameTask(plain, task), "the load gives the task written");

    TTask noting = Unloaded();
    TFormatTraps traps;
    Expect(LoadTask(file.Path(), noting, traps), "the noting load reads the time table too");
    Expect(SameTask(noting, task), "the noting load gives the task written");
    TFormatTraps expected;
    expected.blankFirstLine = task.bottleCount == 0;
    Expect(traps == expected, "the program's own file meets no trap");

    TTask window = Unloaded();
    TFormatTraps windowTraps;
    Expect(LoadRegularTaskFile(file.Path(), window, windowTraps) == TLoadOutcome::Loaded,
           "the window loads the file");
    Expect(SameTask(window, task), "the window's load gives the task written");
    Expect(windowTraps == expected, "and notes no trap either");

    Expect(TaskFileBytes(plain) == bytes, "the task read back writes the same bytes");
    return 0;
}

} // namespace bottles

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bottles::FuzzOneInput(data, size);
}
