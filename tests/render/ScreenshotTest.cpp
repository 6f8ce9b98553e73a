/*
 * Draws worlds into PNG files through render::RenderToPng and judges each call by its return code,
 * its error text and what is on disk. A successful picture is read back twice, first as raw header
 * bytes and then as pixels decoded by stb_image. The other tests provoke a refusal or a failure
 * and expect a matching code with a reason. Two things outlive a single test: the static engine
 * clock and the SDL_VIDEODRIVER environment variable, so tests that depend on them reset or
 * restore them.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestOutput.h"
#include "TestScene.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "render/Frontend.h"

using namespace rtest;
using engine::Vec3;
using engine::Vec4;

namespace {

std::string TempFile(const std::string& name) {
    return (testoutput::PictureDirectory() / name).string();
}

// Moves its node along +x at one unit per second of game time.
class Slide : public engine::Component {
  public:
    void Update() override { node()->Translate(Vec3(engine::Time::deltaTime, 0.f, 0.f), true); }
};

// Puts back the video driver a test changed.
class VideoDriverOverride {
  public:
    explicit VideoDriverOverride(const char* value) {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        // Kept apart from old_ because a variable set to an empty string must come back empty, not
        // unset.
        had_ = old != nullptr;
        // Copied before setenv runs, since the pointer from getenv may no longer be valid once the
        // variable changes.
        if (old) old_ = old;
        setenv("SDL_VIDEODRIVER", value, 1);
    }
    ~VideoDriverOverride() {
        had_ ? setenv("SDL_VIDEODRIVER", old_.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    }

  private:
    bool had_ = false;
    std::string old_;
};

}  // namespace

TEST(Screenshot, WritesAValidPngOfTheLastFrameTopRowFirst) {
    engine::Time::Reset();
    engine::World world;
    AddCamera(world, Vec3(0.f, 2.f, -10.f));
    AddSun(world);
    AddGround(world, 400.f, 0.f, kGreen);
    // The box starts left of centre and slides right: after 30 frames at 1/30 s it has moved 1 unit.
    auto* box = AddBox(world, Vec3(-1.f, 2.f, 0.f), Vec3(1.f), kRed);
    box->node()->AddComponent<Slide>();
    std::string file = TempFile("shot.png");
    // A picture left by an earlier run would otherwise satisfy the checks below.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_EQ(render::RenderToPng(world, file, 30, 200, 100, &error), render::kRenderOk) << error;

    // The PNG signature and the IHDR size.
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then width at 16 and height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_EQ(in.gcount(), 24);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(std::memcmp(header, signature, 8), 0);
    // PNG stores integers with the highest byte first: 0, 0, 0, 200 gives 200.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 200);
    EXPECT_EQ(be32(20), 100);

    // Decoded: sky in the first row, ground in the last, and the box centred after its slide.
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, which is why at() steps 4 bytes
    // a pixel: (100, 50) starts at byte (50 * 200 + 100) * 4 = 40400.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    auto at = [&](int x, int y) {
        const unsigned char* p =
            pixels + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return render::Rgba{p[0], p[1], p[2], p[3]};
    };
    render::Rgba top = at(100, 0), bottom = at(100, 99), centre = at(100, 50);
    EXPECT_GT(top.b, top.g);
    EXPECT_GT(bottom.g, bottom.b + 30);
    EXPECT_GT(centre.r, centre.g * 2);
    EXPECT_EQ(centre.a, 255);
    stbi_image_free(pixels);
}

TEST(Screenshot, RefusesBadRequestsWithAReason) {
    engine::World world;
    struct Case {
        std::string file;
        int frames, width, height;
    };
    // Each row spoils one argument: empty name, no frames, no width, excessive height.
    const Case cases[] = {{"", 1, 64, 64},
                          {TempFile("x.png"), 0, 64, 64},
                          {TempFile("x.png"), 1, 0, 64},
                          {TempFile("x.png"), 1, 64, 100000}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(render::RenderToPng(world, c.file, c.frames, c.width, c.height, &error),
                  render::kRenderBadRequest);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Screenshot, UnwritableFileIsReportedAndNothingIsLeftBehind) {
    engine::World world;
    AddCamera(world, Vec3(0.f));
    // A plain file where the folder should be.
    std::string notADir = TempFile("plain-file");
    // The temporary stream closes at the end of this statement, so the file exists before the
    // render starts.
    std::ofstream(notADir) << "x";
    std::string error;
    EXPECT_EQ(render::RenderToPng(world, notADir + "/shot.png", 1, 32, 32, &error),
              render::kRenderWriteFailed);
    EXPECT_NE(error.find("could not write"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(notADir));
}

TEST(Screenshot, NoVideoDriverFailsCleanlyWithTheReason) {
    // Needs a name: an unnamed temporary would restore the variable before RenderToPng starts SDL.
    VideoDriverOverride driver("no-such-driver");
    engine::World world;
    AddCamera(world, Vec3(0.f));
    engine::LogCapture log;
    std::string error;
    EXPECT_EQ(render::RenderToPng(world, TempFile("never.png"), 1, 32, 32, &error), render::kRenderNoContext);
    EXPECT_NE(error.find("could not start SDL video"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("Screenshot:"));
    EXPECT_FALSE(std::filesystem::exists(TempFile("never.png")));
}
