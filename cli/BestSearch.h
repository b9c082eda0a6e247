#pragma once

#include "BestOrderWalk.h"

#include <string>
#include <string_view>

// What bottles-solve --best tells on standard error when the exact walk cannot answer the task
// (one line, without the program and file name); empty when it can.
std::string_view WalkFallbackNotice(TWalkPremise premise);

// The result text of the full search for the current task, with BestTime and BestOrder as the
// search leaves them: from the exact walk when the task allows it, otherwise from the full search
// with its log discarded.
std::string RunBestSearch();
