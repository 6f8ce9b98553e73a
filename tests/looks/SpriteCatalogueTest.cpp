// The sprite catalogue: every sprite name the game can ask for (the names list, the shipped
// tables, the race boxes and the menu scene's templates) has a shape, every shape is one the
// renderer can draw, and a labelled gallery of all of them is drawn offscreen (kept as
// sprite-gallery.png in MR_LOOKS_DIR, else the build tree's pictures folder) with each one visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LookScene.h"
#include "ProcessReset.h"
#include "TestOutput.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/data/ContentTables.h"
#include "game/data/Names.h"
#include "game/flow/LoadingPage.h"
#include "game/flow/RaceBoxes.h"
#include "game/menu/UISceneBuilder.h"
#include "game/models/SpriteModels.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleManager.h"

namespace {

using engine::ShapeKind;
using engine::SpriteLibrary;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Registers the game's sprites before handing out the shared library, so a test gets the shapes
// through this call even when it is run alone. Each test that asks for the library registers
// again, so registration has to stand being repeated in one process.
const SpriteLibrary& Library() {
    game::SpriteModels::Register();
    return SpriteLibrary::Instance();
}

// Every sprite named in a table cell the game shows, with where it was found.
std::vector<std::pair<std::string, std::string>> TableSprites() {
    // The tables must outlive the loops below, because the column list holds only raw pointers
    // into them. The names and places found are stored as strings, so the result stays valid after
    // the tables are gone.
    const game::ContentTables t = game::ContentTables::LoadShipped();
    // Pairs a table with those of its columns that hold sprite names. A table that gains an icon
    // column is checked only once the column is added here.
    const std::pair<const game::IData*, std::vector<const char*>> columns[] = {
        {t.model.get(), {"PlayerIcon", "RoleIcon", "LevelSkillIcon"}},
        {t.level.get(), {"LevelIcon"}},
        {t.mission.get(), {"Icon"}},
        {t.propConfig.get(), {"IconName"}},
        {t.reward.get(), {"IconName"}},
        {t.achievement.get(), {"IconName"}},
        {t.dailyMission.get(), {"missionIcon"}},
        {t.strength.get(), {"TypeName"}},
        {t.turnplate.get(), {"SpriteName"}},
        {t.convertCenter.get(), {"TargetIcon", "MaterialIcon"}},
        {t.activity.get(), {"IconName"}},
    };
    std::vector<std::pair<std::string, std::string>> found;
    // Adds one entry per row and listed column, so a table of 10 rows with 3 columns gives 30
    // entries. Repeated names are kept, so that a failure points at the very cell, and blank cells
    // are not skipped either.
    for (const auto& [table, names] : columns) {
        for (const std::string& row : table->GetRowIds()) {
            for (const char* column : names) {
                found.emplace_back(table->GetProperty(column, row),
                                   table->GetFileName() + " row " + row + " " + column);
            }
        }
    }
    return found;
}

TEST(SpriteCatalogue, EveryNameOfTheNamesListHasAShape) {
    const SpriteLibrary& library = Library();
    for (const auto* list : {&game::names::kSprites}) {
        for (std::string_view name : *list) EXPECT_TRUE(library.Contains(name)) << name;
    }
    for (std::string_view name : game::names::kUISprites) EXPECT_TRUE(library.Contains(name)) << name;
}

TEST(SpriteCatalogue, EverySpriteTheShippedTablesNameHasAShape) {
    const SpriteLibrary& library = Library();
    const auto found = TableSprites();
    // Without this floor an empty result would pass, since the loop below would have nothing to
    // check.
    ASSERT_GT(found.size(), 60u) << "the tables were not read";
    for (const auto& [name, where] : found)
        EXPECT_TRUE(library.Contains(name)) << where << ": \"" << name << "\"";
}

// Builds the boxes and templates in one local world, then walks the sprites under each root and
// looks up their names. The templates go through the process-wide prefab registry, which is why
// the test notes its names first and tidies up at the end.
TEST(SpriteCatalogue, EverySpriteTheRaceBoxesAndTheMenuTemplatesDrawHasAShape) {
    const SpriteLibrary& library = Library();
    engine::World world;
    std::vector<engine::Node*> roots;
    using Build = engine::Node* (*)(engine::World&);
    for (Build build : {&game::RaceBoxes::BuildGamePlayerUI, &game::RaceBoxes::BuildGameSkill,
                        &game::RaceBoxes::BuildHintInGame, &game::RaceBoxes::BuildGameResume,
                        &game::RaceBoxes::BuildGamePause, &game::RaceBoxes::BuildGameReborn,
                        &game::RaceBoxes::BuildGameRank, &game::RaceBoxes::BuildGameEndingScore,
                        &game::RaceBoxes::BuildGamePassedGfit})
        roots.push_back(build(world));
    // The menu scene's templates are registered for this test only: a race scene built later
    // must not find them.
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // This copy has to be taken before the templates are registered: the clean-up at the end tells
    // the added names from the older ones by comparing with it.
    const std::vector<std::string> before = prefabs.Names();
    game::UISceneBuilder::RegisterTemplates();
    for (const char* name :
         {game::UIModuleManager::kBackdropTemplate, game::GameUIManager::kDialogBoxTemplate,
          game::PublicSceneObject::kFocusPointTemplate, game::LoadingPage::kTemplateName}) {
        engine::Node* root = engine::PrefabRegistry::Instance().Build(name, world);
        ASSERT_NE(root, nullptr) << name;
        roots.push_back(root);
    }
    int sprites = 0;
    for (engine::Node* root : roots) {
        for (const engine::UISprite* s : root->GetComponentsInChildren<engine::UISprite>(true)) {
            ++sprites;
            EXPECT_TRUE(library.Contains(s->spriteName))
                << root->name() << ": " << s->node()->name() << " draws \"" << s->spriteName << "\"";
        }
    }
    // Guards against a pass over nothing: if the builders made few or no sprites, the loop above
    // would hardly test anything.
    EXPECT_GT(sprites, 50);
    // The countdown shows the other ticks by name as it runs.
    for (const char* tick : {"Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go"})
        EXPECT_TRUE(library.Contains(tick)) << tick;
    // Removes only names that were not in the earlier copy, so prefabs registered before this test
    // remain. A template that was already registered under the same name counts as older and stays
    // too.
    for (const std::string& name : prefabs.Names())
        if (std::find(before.begin(), before.end(), name) == before.end()) prefabs.Unregister(name);
    // The event system is one instance for the whole process, while the boxes and dialogs built
    // here belong to this test, so it is reset before the next test uses it.
    engine::UIEventSystem::Instance().Reset();
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The range test is written as a negation so that a NaN channel is refused: both comparisons are
// false for NaN, whereas asking for "below 0 or above 1" would let it pass.
bool Colour(Vec4 c) {
    for (int i = 0; i < 4; ++i)
        if (!(c[i] >= 0.f && c[i] <= 1.f)) return false;
    return true;
}

TEST(SpriteCatalogue, EveryShapeIsOneTheRendererDraws) {
    const SpriteLibrary& library = Library();
    const std::vector<std::string> names = library.Names();
    ASSERT_GT(names.size(), 120u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::SpriteShape* shape = library.Find(name);
        ASSERT_NE(shape, nullptr);
        EXPECT_FALSE(shape->layers.empty());
        EXPECT_LE(shape->layers.size(), 16u) << "too many layers for one icon";
        // The aspect is width over height. It must be positive and finite because the gallery
        // multiplies and divides by it to size the widget.
        EXPECT_TRUE(shape->aspect > 0.f && std::isfinite(shape->aspect));
        for (size_t i = 0; i < shape->layers.size(); ++i) {
            const engine::ShapeLayer& l = shape->layers[i];
            SCOPED_TRACE("layer " + std::to_string(i));
            EXPECT_TRUE(Finite(l.center) && Finite(l.halfSize));
            EXPECT_TRUE(Colour(l.fill) && Colour(l.fillBottom) && Colour(l.outline));
            EXPECT_GE(l.outlineWidth, 0.f);
            EXPECT_GE(l.softness, 0.f);
            // Every layer stays near the unit box (a soft edge or shadow may reach a little out);
            // an arc only where it is drawn.
            if (l.kind == ShapeKind::Ring && l.sweep < 360.f) {
                // Samples 13 points, both ends included, so a sweep of 180 degrees is tested every
                // 15. With centre (0, -0.4), half size 0.8 and an arc from 60 to 120 degrees, the
                // full ring would reach down to -1.2, yet the arc stays within x ±0.4 and y 0.29
                // to 0.4 and passes.
                for (int k = 0; k <= 12; ++k) {
                    const float a = glm::radians(l.startAngle + l.sweep * static_cast<float>(k) / 12.f);
                    const Vec2 p = l.center + Vec2(std::cos(a), std::sin(a)) * l.halfSize;
                    EXPECT_TRUE(std::fabs(p.x) <= 0.62f && std::fabs(p.y) <= 0.62f)
                        << "the arc leaves the box";
                }
            } else {
                // Centre offset plus half extent gives the farthest reach on the axis, whichever
                // side it lies on. The unit box ends at 0.5, so 0.12 is left for overhang: centre
                // 0.1 with half size 0.5 reaches 0.6 and passes, centre 0.2 reaches 0.7 and fails.
                EXPECT_LE(std::fabs(l.center.x) + std::fabs(l.halfSize.x), 0.62f);
                EXPECT_LE(std::fabs(l.center.y) + std::fabs(l.halfSize.y), 0.62f);
            }
            switch (l.kind) {
                // Polygons and lines get their form from their vertices, so these two cases leave
                // without asking for a positive half size.
                case ShapeKind::Polygon:
                    EXPECT_GE(l.vertices.size(), 3u);
                    EXPECT_LE(l.vertices.size(), 8u);
                    break;
                case ShapeKind::Line:
                    EXPECT_EQ(l.vertices.size(), 2u);
                    EXPECT_GT(l.thickness, 0.f);
                    break;
                // Only the height is required of a text layer; its half width may be zero.
                case ShapeKind::Text:
                    EXPECT_FALSE(l.text.empty());
                    EXPECT_GT(l.halfSize.y, 0.f);
                    break;
                case ShapeKind::Ring:
                    EXPECT_GT(l.thickness, 0.f);
                    EXPECT_GT(l.sweep, 0.f);
                    // A ring also needs both half sizes above zero, since they are its radii in
                    // the arc test above, so it goes on into the common check.
                    [[fallthrough]];
                default:
                    EXPECT_GT(l.halfSize.x, 0.f);
                    EXPECT_GT(l.halfSize.y, 0.f);
            }
            // Runs for every kind, and does nothing for a layer without vertices. The vertices are
            // held to the box as they stand, without adding the layer's centre.
            for (const Vec2& v : l.vertices)
                EXPECT_TRUE(Finite(v) && std::fabs(v.x) <= 0.62f && std::fabs(v.y) <= 0.62f);
        }
    }
}

// The gallery: pages of 8 × 4 labelled cells on a grey ground, drawn by the real renderer and
// stacked into one picture.
class SpriteGallery : public ::testing::Test {
  protected:
    // The figures depend on one another: 8 columns of 160 fill the width of 1280 and 4 rows of 180
    // fill the height of 720. Changing one means changing its partners, or cells leave the picture
    // and the pixel checks read the wrong place.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;
    static constexpr float kCellW = 160.f;
    static constexpr float kCellH = 180.f;
    static constexpr float kSprite = 112.f;
    static constexpr const char* kGround = "sprite_gallery_ground";

    void SetUp() override {
        testprocess::ResetUi(kWidth, kHeight);
        engine::SpriteShape ground;
        engine::ShapeLayer l;
        // Top and bottom share one colour, so the ground is flat. The pixel checks below repeat
        // these three numbers as their reference, so they must be changed together.
        l.fill = l.fillBottom = Vec4(0.42f, 0.45f, 0.52f, 1.f);
        ground.layers.push_back(l);
        SpriteLibrary::Instance().Register(kGround, ground);
    }
    void TearDown() override { testprocess::ResetUi(); }

    // The widget size of a sprite in its cell, at its designed aspect.
    static Vec2 CellSize(const engine::SpriteShape& shape) {
        // Sprites are 112 high unless that makes them wider than 148, in which case the width is
        // fixed and the height follows. Aspect 1 gives 112 x 112; aspect 2 would be 224 wide and
        // becomes 148 x 74. The clamp keeps the division away from zero.
        const float aspect = std::clamp(shape.aspect, 0.1f, 40.f);
        Vec2 size(kSprite * aspect, kSprite);
        if (size.x > kCellW - 12.f) size = Vec2(kCellW - 12.f, (kCellW - 12.f) / aspect);
        return size;
    }
    // A UI root with its camera over the grey ground, filling the picture.
    static engine::Node* Canvas(engine::World& world) {
        engine::Node* root = world.CreateNode("UIRoot");
        root->AddComponent<engine::UIRoot>();
        world.CreateNode("Camera", root)->AddComponent<engine::UICamera>();
        auto* ground = world.CreateNode("Ground", root)->AddComponent<engine::UISprite>(kGround);
        // The ground is as large as the picture, and the pixel checks count one canvas unit as one
        // pixel. The negative depth puts it behind the sprites.
        ground->size = Vec2(kWidth, kHeight);
        ground->depth = -10;
        return root;
    }
    // The centre of cell `i` of a page, in canvas units.
    static Vec2 CellCenter(int i) {
        // Cells run left to right, then down, with the canvas origin in the middle and y upwards.
        // Cell 0 is at (-560, 282) and cell 9, column 1 of row 1, at (-400, 102). The extra 12
        // lifts the sprite to leave room for its label below.
        const int col = i % kColumns;
        const int row = i / kColumns;
        return Vec2(-kWidth * 0.5f + kCellW * (static_cast<float>(col) + 0.5f),
                    kHeight * 0.5f - kCellH * (static_cast<float>(row) + 0.5f) + 12.f);
    }
};

TEST_F(SpriteGallery, EverySpriteIsDrawnVisiblyInALabelledGrid) {
    looktest::OffscreenView view(kWidth, kHeight);
    ASSERT_TRUE(view.Ready()) << view.why();
    const SpriteLibrary& library = Library();
    std::vector<std::string> names;
    // The ground is registered in the same library, but drawn on itself it could never differ from
    // the plain colour, so it is left out.
    for (const std::string& n : library.Names())
        if (n != kGround) names.push_back(n);
    const int perPage = kColumns * kRows;
    // Rounds up, so a part-filled last page is still drawn: 130 names give (130 + 31) / 32 = 5
    // pages.
    const int pages = (static_cast<int>(names.size()) + perPage - 1) / perPage;
    render::Image gallery;
    gallery.width = kWidth;
    gallery.height = kHeight * pages;
    gallery.pixels.assign(static_cast<size_t>(gallery.width) * gallery.height * 4, 0);
    for (int page = 0; page < pages; ++page) {
        // A new world for each page keeps the sprites of the page before out of the picture.
        engine::World world;
        engine::Node* root = Canvas(world);
        std::vector<std::pair<std::string, Vec2>> cells;
        for (int i = 0; i < perPage && page * perPage + i < static_cast<int>(names.size()); ++i) {
            const std::string& name = names[static_cast<size_t>(page * perPage + i)];
            const Vec2 at = CellCenter(i);
            engine::Node* n = world.CreateNode(name, root);
            n->SetLocalPosition(Vec3(at, 0.f));
            auto* sprite = n->AddComponent<engine::UISprite>(name);
            sprite->size = CellSize(*library.Find(name));
            engine::Node* text = world.CreateNode("Label", root);
            text->SetLocalPosition(Vec3(at + Vec2(0.f, -kSprite * 0.5f - 16.f), 0.f));
            auto* label = text->AddComponent<engine::UILabel>();
            label->fontSize = 14.f;
            label->maxWidth = kCellW - 6.f;
            label->depth = 5;
            label->SetText(name);
            cells.emplace_back(name, at);
        }
        world.Step(1.f / 30.f);
        const render::Image image = view.Draw(world);
        ASSERT_EQ(image.width, kWidth);
        // Each sprite must change a good part of its square from the plain ground.
        for (const auto& [name, at] : cells) {
            // Must be the size the widget was given above, as the sample points are fractions of
            // it. They span 0.45 either side of the centre, about 19 steps per axis, and skip the
            // outer rim.
            const Vec2 size = CellSize(*library.Find(name));
            int changed = 0;
            int total = 0;
            for (float y = -0.45f; y <= 0.45f; y += 0.05f) {
                for (float x = -0.45f; x <= 0.45f; x += 0.05f) {
                    const Vec2 p = at + Vec2(x, y) * size;
                    const int px = static_cast<int>(p.x + kWidth * 0.5f);
                    // Canvas y points up and picture rows count down, hence the subtraction: the
                    // centre of cell 0, (-560, 282), is pixel (80, 78).
                    const int py = static_cast<int>(kHeight * 0.5f - p.y);
                    const Vec3 c = looktest::Color(image, px, py);
                    ++total;
                    if (glm::length(c - Vec3(0.42f, 0.45f, 0.52f)) > 0.06f) ++changed;
                }
            }
            // With 19 by 19 samples the total is 361 and 361 / 12 is 30, so at least 31 must
            // differ. The share is low so that thin or hollow icons pass.
            EXPECT_GT(changed, total / 12) << name << " hardly shows in the gallery";
        }
        // Pages have the gallery's full width, so a page is one unbroken run of bytes, 4 per
        // pixel, and page 1 starts at byte 1280 * 720 * 4 = 3686400.
        std::copy(image.pixels.begin(), image.pixels.end(),
                  gallery.pixels.begin() + static_cast<std::ptrdiff_t>(page) * kWidth * kHeight * 4);
    }
    // An empty variable counts as unset, and the null test must come before the first character is
    // read.
    const char* dir = std::getenv("MR_LOOKS_DIR");
    const std::filesystem::path base =
        dir && *dir ? std::filesystem::path(dir) : testoutput::PictureDirectory();
    EXPECT_TRUE(gallery.WritePng((base / "sprite-gallery.png").string()));
}

// Panels, plates and buttons at the sizes the boxes give them, wide and square: each keeps round
// corners (the widget's corner pixel shows the ground) and is filled in the middle.
TEST_F(SpriteGallery, PanelsAndButtonsKeepRoundCornersAtTheSizesTheBoxesUse) {
    looktest::OffscreenView view(kWidth, kHeight);
    ASSERT_TRUE(view.Ready()) << view.why();
    // Called only to register the sprites; the returned library is not needed here.
    Library();
    const std::pair<const char*, Vec2> samples[] = {
        {"ui_dialog_panel", {420.f, 260.f}}, {"ui_dialog_panel", {640.f, 110.f}},
        {"score_panel", {190.f, 210.f}},     {"ui_button", {320.f, 80.f}},
        {"ui_button", {100.f, 100.f}},       {"ui_button", {220.f, 76.f}},
        {"hud_tip_panel", {380.f, 72.f}},    {"hud_rank_panel", {170.f, 96.f}},
        {"rank_row", {780.f, 70.f}},         {"hud_mission_slot", {310.f, 44.f}},
        {"score_bar_light", {460.f, 56.f}},  {"hud_opponent_tip", {210.f, 70.f}},
    };
    engine::World world;
    engine::Node* root = Canvas(world);
    // Laid out in rows, left to right.
    std::vector<std::pair<Vec2, Vec2>> placed;
    // The cursor is the top left corner of the next panel, starting 20 units in from the edges.
    Vec2 cursor(-kWidth * 0.5f + 20.f, kHeight * 0.5f - 20.f);
    float rowHeight = 0.f;
    for (const auto& [name, boxSize] : samples) {
        // Two thirds of the boxes' sizes, so that all fit on one screen.
        const Vec2 size = boxSize * (2.f / 3.f);
        // Starts a new row when the panel would pass the right margin at 620. The first five fit;
        // the sixth, 146.7 wide from x 613.3, would end at 760, so it moves to x -620 and y 340 -
        // 173.3 - 24 = 142.7, below the tallest panel of the first row.
        if (cursor.x + size.x > kWidth * 0.5f - 20.f) {
            cursor = Vec2(-kWidth * 0.5f + 20.f, cursor.y - rowHeight - 24.f);
            rowHeight = 0.f;
        }
        const Vec2 at = cursor + Vec2(size.x * 0.5f, -size.y * 0.5f);
        engine::Node* n = world.CreateNode(name, root);
        n->SetLocalPosition(Vec3(at, 0.f));
        n->AddComponent<engine::UISprite>(name)->size = size;
        // Stored in the order of the samples, since the checks below use one index for both lists.
        placed.emplace_back(at, size);
        cursor.x += size.x + 24.f;
        rowHeight = std::max(rowHeight, size.y);
    }
    world.Step(1.f / 30.f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath("sprite-stretch")));
    const Vec3 plain(0.42f, 0.45f, 0.52f);
    auto pixel = [&](Vec2 p) {
        return looktest::Color(image, static_cast<int>(p.x + kWidth * 0.5f),
                               static_cast<int>(kHeight * 0.5f - p.y));
    };
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [at, size] = placed[i];
        SCOPED_TRACE(std::string(samples[i].first) + " " +
                     std::to_string(static_cast<int>(samples[i].second.x)) + "x" +
                     std::to_string(static_cast<int>(samples[i].second.y)));
        EXPECT_GT(glm::length(pixel(at) - plain), 0.1f) << "the middle is not filled";
        // Two units in from the top left corner on both axes. A circular corner leaves this point
        // uncovered once its radius exceeds about 6.8 units, so a square or barely rounded corner
        // fails.
        const Vec2 corner = at + Vec2(-size.x * 0.5f + 2.f, size.y * 0.5f - 2.f);
        EXPECT_LT(glm::length(pixel(corner) - plain), 0.08f) << "the corner is not rounded";
    }
}

}  // namespace
