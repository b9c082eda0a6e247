// Two searches on different tasks at once, on two threads, give the logs and results of the
// same searches run one after the other: a search keeps nothing of its own outside its task and
// its log. The tsan preset runs this under ThreadSanitizer.
#include "BestOrderWalk.h"
#include "OrderSearch.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TextBuffer.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace bottles {

namespace {

struct TSearchRun {
    std::string log;
    TSearchResult result;
    TSearchResult walk;
};

TSearchRun SearchAndWalk(const TTask& task) {
    TTextBuffer log;
    TSearchRun run;
    run.result = RunSearch(task, log);
    run.log = std::string(log.View());
    run.walk = RunBestOrderWalk(task);
    return run;
}

void ExpectSameRun(const TSearchRun& together, const TSearchRun& alone) {
    EXPECT_EQ(together.log, alone.log);
    EXPECT_EQ(together.result.text, alone.result.text);
    EXPECT_EQ(together.result.bestOrder, alone.result.bestOrder);
    EXPECT_EQ(together.walk.text, alone.walk.text);
}

TEST(ConcurrentSearch, TwoTasksAtOnceGiveWhatTheyGiveOneAfterTheOther) {
    TRandomTasks random(1216);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TTask first = random.Task({.minBottles = 7, .maxBottles = 8});
        const TTask second = random.Task({.minBottles = 7, .maxBottles = 8});
        const TSearchRun firstAlone = SearchAndWalk(first);
        const TSearchRun secondAlone = SearchAndWalk(second);

        TSearchRun firstTogether;
        TSearchRun secondTogether;
        std::thread worker([&] { secondTogether = SearchAndWalk(second); });
        firstTogether = SearchAndWalk(first);
        worker.join();

        ExpectSameRun(firstTogether, firstAlone);
        ExpectSameRun(secondTogether, secondAlone);
    }
}

} // namespace

} // namespace bottles
