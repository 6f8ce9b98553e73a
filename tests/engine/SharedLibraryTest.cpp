/*
 * Loads the system's maths library and a name that does not exist, checking that lookups give a
 * callable function or null and that failures are told through a callback and failure().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SharedLibrary.h"

namespace {

// The callback is a plain function without state of its own, so its reports collect here; a test
// clears them first.
std::vector<std::string> gReports;

void Note(const std::string& why) {
    gReports.push_back(why);
}

}  // namespace

TEST(SharedLibrary, FindsTheFunctionsOfALibraryItLoaded) {
    engine::SharedLibrary library("libm.so.6");
    auto* cosine = library.Function<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(library.failure(), "");
}

TEST(SharedLibrary, SaysWhatIsMissingOnceForEachFailure) {
    gReports.clear();
    engine::SharedLibrary missing("libmecharally-none.so.0", &Note);
    EXPECT_EQ(missing.Function<void()>("anything"), nullptr);
    EXPECT_EQ(missing.Function<void()>("anything"), nullptr);
    ASSERT_EQ(gReports.size(), 1u);
    // rfind from position 0 tests for a prefix, because the rest is the loader's own wording.
    EXPECT_EQ(gReports[0].rfind("cannot load libmecharally-none.so.0: ", 0), 0u) << gReports[0];
    EXPECT_EQ(missing.failure(), gReports[0]);

    engine::SharedLibrary math("libm.so.6", &Note);
    EXPECT_EQ(math.Function<void()>("no_such_function"), nullptr);
    ASSERT_EQ(gReports.size(), 2u);
    EXPECT_EQ(gReports[1], "libm.so.6 has no no_such_function");
    EXPECT_EQ(math.failure(), gReports[1]);
}
