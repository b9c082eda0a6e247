/*
 * The constructor copies the task globals; the destructor assigns them back, also when an
 * exception unwinds the scope.
 */
#include "TaskBackup.h"

#include "TaskData.h"
#include "UCommon.h"

TTaskBackup::TTaskBackup() : times_(Times), bottles_(Bottles), bottleCount_(BottleCount) {}

TTaskBackup::~TTaskBackup() {
    if (!keep_) {
        Times = times_;
        Bottles = bottles_;
        BottleCount = bottleCount_;
    }
}
