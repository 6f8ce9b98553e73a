/*
 * Feeds made-up frame times to app::FrameBench and checks the figures it derives. Frames go in
 * through Add in seconds, and Summary gives percentiles, means and the worst frame in
 * milliseconds. Percentile is also called directly on short lists.
 */
#include <gtest/gtest.h>

#include "app/FrameBench.h"

TEST(FrameBench, PercentilesAreNearestRankOverTheFramesInAnyOrder) {
    app::FrameBench bench;
    // 100 frames of 1 … 100 ms, added out of order; draw calls 10 and 30 alternating.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so each value from 1 to 100 occurs exactly once: 1, 38, 75,
        // 12 and so on.
        const int ms = (i * 37) % 100 + 1;
        bench.Add(ms / 1000.0, i % 2 ? 30 : 10, 1000 * (i % 2));
    }
    const app::FrameBenchSummary s = bench.Summary();
    EXPECT_EQ(s.frames, 100);
    EXPECT_NEAR(s.p50Ms, 50.0, 1e-9);
    EXPECT_NEAR(s.p95Ms, 95.0, 1e-9);
    EXPECT_NEAR(s.p99Ms, 99.0, 1e-9);
    EXPECT_NEAR(s.meanMs, 50.5, 1e-9);
    EXPECT_NEAR(s.worstMs, 100.0, 1e-9);
    EXPECT_NEAR(s.drawCalls, 20.0, 1e-9);
    EXPECT_NEAR(s.triangles, 500.0, 1e-9);
}

TEST(FrameBench, FewFramesAndNoFramesGiveSensibleFigures) {
    EXPECT_EQ(app::FrameBench::Percentile({}, 50.0), 0.0);
    EXPECT_EQ(app::FrameBench::Percentile({7.0}, 99.0), 7.0);
    // With three frames p50 is the second and p95 the slowest.
    EXPECT_EQ(app::FrameBench::Percentile({3.0, 1.0, 2.0}, 50.0), 2.0);
    // Nearest rank: 0.95 x 3 = 2.85 rounds up to rank 3, the slowest.
    EXPECT_EQ(app::FrameBench::Percentile({3.0, 1.0, 2.0}, 95.0), 3.0);
    EXPECT_EQ(app::FrameBench().Summary().frames, 0);
}

TEST(FrameBench, TheWorstFrameIsNamedWithWhatItDid) {
    app::FrameBench bench;
    for (int i = 0; i < 10; ++i) {
        app::FrameNote note;
        note.gameSeconds = 8.0 + i;
        note.prefabsBuilt = i == 6 ? 2 : 0;
        note.meshUploads = i == 6 ? 1 : 0;
        bench.Add(i == 6 ? 0.120 : (i == 2 ? 0.040 : 0.010), 10, 100, note);
    }
    const app::FrameBenchSummary s = bench.Summary();
    // Frames are counted from 0, and the note kept is that of frame 6: 8.0 + 6 = 14.0 game
    // seconds.
    EXPECT_EQ(s.worstFrame, 6);
    EXPECT_NEAR(s.worstMs, 120.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.worst.gameSeconds, 14.0);
    EXPECT_EQ(s.overBudget, 2);  // the 120 ms and the 40 ms frame
    EXPECT_EQ(app::FrameBench::Describe(s.worst), "1 mesh uploaded, 2 prefabs built, 0 particles");
}
