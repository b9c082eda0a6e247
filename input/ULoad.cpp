#include "ULoad.h"

#include "TextReader.h"

namespace {
constexpr int MaxFileBottles = BottleSlots - 1;
}

bool LoadTask(const std::string& fileName, TTask& task) {
    TTextReader reader(fileName);

    int slot = 1;
    // Eoln holds at the end of the file too, so this also stops there.
    while (!reader.Eoln() && slot <= MaxFileBottles) {
        const std::int32_t value = reader.ReadInteger();
        if (value >= 1 && value <= BottleTypeCount) {
            task.bottles[slot++] = value;
        }
    }
    task.bottleCount = slot - 1;

    if (reader.Eof()) {
        return false;
    }
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = reader.ReadInteger();
        }
    }
    return true;
}
