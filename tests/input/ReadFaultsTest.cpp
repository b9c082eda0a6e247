// What the user sees when the system's file calls fail under the reader: each row injects one
// failure through the system-call seam. A failed load ends with the message and leaves the task
// as it was; one that is only interrupted or gets short reads reads the file as usual.
#include "EInOutError.h"
#include "FaultInjection.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "TextReader.h"
#include "ULoad.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace bottles {

namespace {

// A bottle line longer than the reader's buffer (values outside 1..3, which are dropped, then
// the bottles 1 2 3), so that a read in the middle of the file can fail, then the times.
std::string LongerThanBufferTaskFile() {
    std::string bytes;
    for (int value = 0; value < 3000; ++value) {
        bytes += "7 ";
    }
    return bytes + "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
}

struct ReadFaultCase {
    TFault fault;
    std::string message; // empty: the file reads as it would without the fault
};

void PrintTo(const ReadFaultCase& testCase, std::ostream* out) {
    *out << testCase.fault.rule;
}

class ReadFaults : public ::testing::TestWithParam<ReadFaultCase> {};

TEST_P(ReadFaults, FailWithMessageOrRetry) {
    const ReadFaultCase& testCase = GetParam();
    const TempTaskFile file(LongerThanBufferTaskFile());
    TTask expected;
    ASSERT_TRUE(LoadTask(file.Path(), expected));
    const TTask before = MakeTask(ExampleTimes(), {3, 3});

    TTask task = before;
    std::string message;
    int injected = 0;
    {
        TFaultInjector injector(testCase.fault);
        try {
            LoadTask(file.Path(), task);
        } catch (const EInOutError& error) {
            message = error.what();
        }
        injected = injector.Injected();
    }

    EXPECT_GE(injected, 1) << "the fault was met";
    EXPECT_EQ(message, testCase.message);
    if (testCase.message.empty()) {
        EXPECT_EQ(task, expected);
    } else {
        EXPECT_EQ(task.bottleCount, before.bottleCount);
        EXPECT_EQ(task.times, before.times);
    }
}

const ReadFaultCase readFaultCases[] = {
    {{.name = "ReadFailsMidFile",
      .rule = "a read that fails with EIO in the middle of the file",
      .call = TCall::Read,
      .errorNumber = EIO,
      .passFirst = 1},
     "I/O error 30"},
    {{.name = "FirstReadFails",
      .rule = "the first read fails with EIO",
      .call = TCall::Read,
      .errorNumber = EIO},
     "I/O error 30"},
    {{.name = "InterruptedReadsRetried",
      .rule = "reads interrupted by a signal are retried",
      .call = TCall::Read,
      .errorNumber = EINTR,
      .passFirst = 1,
      .times = 3},
     ""},
    {{.name = "OneByteReads",
      .rule = "reads of one byte at a time",
      .call = TCall::Read,
      .limit = 1},
     ""},
    {{.name = "TooManyOpenFiles",
      .rule = "too many open files",
      .call = TCall::Open,
      .errorNumber = EMFILE},
     "Too many open files"},
    {{.name = "NoPermission",
      .rule = "no permission to open",
      .call = TCall::Open,
      .errorNumber = EACCES},
     "File access denied"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadFaults, ::testing::ValuesIn(readFaultCases), FaultRowName());

// The place of an error, from the load that notes the traps.
std::optional<TReadPlace> PlaceOfLoad(const std::string& bytes, const TFault& fault,
                                      std::string& message) {
    const TempTaskFile file(bytes);
    const TFaultInjector injector(fault);
    TTask task;
    TFormatTraps traps;
    try {
        LoadTask(file.Path(), task, traps);
    } catch (const EInOutError& error) {
        message = error.what();
        return error.Place();
    }
    return std::nullopt;
}

// A read that fails says the line the reading had reached: here the first buffer's line feeds,
// each a line of its own, after the bottle line.
TEST(ReadFaultPlace, FailedReadNamesTheLineReached) {
    const std::string bottleLine = "1 2 3\r\n";
    std::string message;
    const auto place = PlaceOfLoad(
        bottleLine + std::string(2 * TTextReader::BufferSize, '\n'),
        {.rule = "EIO on the second read", .call = TCall::Read, .errorNumber = EIO, .passFirst = 1},
        message);
    EXPECT_EQ(message, "I/O error 30");
    EXPECT_EQ(place, TReadPlace(2 + TTextReader::BufferSize - bottleLine.size()));
}

// CR LF is one line break also when a read ends between the two.
TEST(ReadFaultPlace, CrLfAcrossReadsIsOneBreak) {
    std::string message;
    const auto place = PlaceOfLoad(
        "1\r\n\r\n\r\nx", {.rule = "one-byte reads", .call = TCall::Read, .limit = 1}, message);
    EXPECT_EQ(message, "Invalid numeric input");
    EXPECT_EQ(place, TReadPlace(4, "x"));
}

} // namespace

} // namespace bottles
