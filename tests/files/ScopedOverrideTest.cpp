// The one way a global seam is overridden: nested overrides, each put back as it ends.
#include "ScopedOverride.h"

#include "SystemCalls.h"

#include <gtest/gtest.h>

namespace bottles {

namespace {

// Checks that a pointer slot, or the object SystemCalls() hands out, is replaced for one block and
// put back when the block ends. The braces matter: they decide when each override's destructor
// runs, so every test looks once inside a block and again after it.
TEST(ScopedOverride, PointsAtTheReplacementWhileItLives) {
    int real = 1;
    int replacement = 2;
    int* slot = &real;
    {
        const TScopedOverride<int> scope(slot, replacement);
        EXPECT_EQ(slot, &replacement);
    }
    EXPECT_EQ(slot, &real);
}

TEST(ScopedOverride, NestedOverridesEndInTurn) {
    int outer = 1;
    int inner = 2;
    // The slot starts null to show that null, too, is put back.
    int* slot = nullptr;
    {
        const TScopedOverride<int> outerScope(slot, outer);
        {
            const TScopedOverride<int> innerScope(slot, inner);
            EXPECT_EQ(slot, &inner);
        }
        EXPECT_EQ(slot, &outer);
    }
    EXPECT_EQ(slot, nullptr);
}

TEST(SystemCallsOverride, AnInnerOverrideGivesTheOuterOneBack) {
    TSystemCalls& real = SystemCalls();
    {
        TSystemCallsOverride outer;
        {
            TSystemCallsOverride inner;
            EXPECT_EQ(&SystemCalls(), &inner);
        }
        EXPECT_EQ(&SystemCalls(), &outer);
    }
    EXPECT_EQ(&SystemCalls(), &real);
}

} // namespace

} // namespace bottles
