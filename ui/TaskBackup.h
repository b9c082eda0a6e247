#pragma once

#include "TaskTypes.h"

#include <cstdint>

// A copy of the task that a load may overwrite (Times, Bottles, BottleCount), put back when the
// object goes out of scope unless Keep() was called. The Open command uses it so that a load that
// returns false or fails leaves the data Solve uses as the window shows it.
class TTaskBackup {
public:
    TTaskBackup();
    ~TTaskBackup();

    TTaskBackup(const TTaskBackup&) = delete;
    TTaskBackup& operator=(const TTaskBackup&) = delete;
    TTaskBackup(TTaskBackup&&) = delete;
    TTaskBackup& operator=(TTaskBackup&&) = delete;

    // The new task stays.
    void Keep() { keep_ = true; }

private:
    TTimeTable times_;
    TBottleArray bottles_;
    std::int32_t bottleCount_;
    bool keep_ = false;
};
