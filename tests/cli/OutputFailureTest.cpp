// A failed write to standard output ends the run at once: the search lets the writer's exception
// pass, so the first failed write stops it. The tasks here have 13 bottles, 229 844 877
// orders that would take minutes to write: a run that went on would meet the test's time limit.
#include "FaultInjection.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

const std::string thirteenBottles = "1 2 3 1 2 3 1 2 3 1 2 3 1\r\n3 5 2\r\n4 1 6\r\n";

struct FailureCase {
    const char* name;
    const char* rule;
    std::vector<std::string> options; // before the task file
    int errorNumber;
    std::string reason; // what the message says of it
};

void PrintTo(const FailureCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OutputFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OutputFailureTest, StopsAtTheFirstFailure) {
    const auto& testCase = GetParam();
    const TempTaskFile task(thirteenBottles);
    std::vector<std::string> arguments = testCase.options;
    arguments.push_back(task.Path());

    // Only the first write fails: the output's first block. The message after it gets through.
    const TFaultInjector injector(
        {.rule = testCase.rule, .call = TCall::Write, .errorNumber = testCase.errorNumber});
    const SolveRun run = RunSolveCommandLine(arguments);
    EXPECT_EQ(injector.Injected(), 1);
    EXPECT_EQ(run.status, 74);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "bottles-solve: не удалось записать стандартный вывод: " + testCase.reason + "\n");
}

const FailureCase failureCases[] = {
    {"DiskFullUnderLog", "a full disk under the log", {}, ENOSPC, "No space left on device"},
    {"ClosedPipeUnderLog", "a closed pipe under the log", {}, EPIPE, "Broken pipe"},
    {"DeviceErrorUnderJson",
     "a device error under the JSON log",
     {"--json"},
     EIO,
     "Input/output error"},
    {"DiskFullUnderResult",
     "a full disk under the result alone",
     {"--best"},
     ENOSPC,
     "No space left on device"},
    {"DiskFullUnderCount",
     "a full disk under the count",
     {"--count"},
     ENOSPC,
     "No space left on device"},
};

INSTANTIATE_TEST_SUITE_P(Table, OutputFailureTest, ::testing::ValuesIn(failureCases), RowName());

TEST(OutputFailure, WhatWasWrittenBeforeTheFailureStays) {
    const TempTaskFile task(thirteenBottles);
    const TFaultInjector injector({.rule = "the second block fails",
                                   .call = TCall::Write,
                                   .errorNumber = ENOSPC,
                                   .passFirst = 1});
    const SolveRun run = RunSolveCommandLine({task.Path()});
    EXPECT_EQ(run.status, 74);
    // The first block: whole lines of the log, as many as fitted in the buffer.
    EXPECT_LE(run.out.size(), TBufferedWriter::DefaultCapacity);
    EXPECT_GT(run.out.size(), TBufferedWriter::DefaultCapacity / 2);
    EXPECT_TRUE(run.out.starts_with("Для перестановки 1 2 3 1 2 3 1 2 3 1 2 3 1 время = "));
    EXPECT_TRUE(run.out.ends_with("\n"));
}

TEST(OutputFailure, InterruptedAndShortWritesAreCompleted) {
    const std::string example = std::string(EXAMPLES_DIR) + "/example.txt";
    const SolveRun plain = RunSolveCommandLine({example});
    for (const TFault& fault :
         {TFault{.rule = "interrupted", .call = TCall::Write, .errorNumber = EINTR, .times = 3},
          TFault{.rule = "short", .call = TCall::Write, .limit = 7}}) {
        SCOPED_TRACE(fault.rule);
        const TFaultInjector injector(fault);
        const SolveRun run = RunSolveCommandLine({example});
        EXPECT_GT(injector.Injected(), 0);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, plain.out);
    }
}

} // namespace

} // namespace bottles
