// Hits on a car: the guard (speed-up, robot form, protection), the shield that takes one hit,
// the protection of 3.4 s after a hit, and what each hit does, plays and shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/MeshRenderer.h"
#include "props/PropRace.h"

using game::PropControl;
using game::PropType;
using proptest::PropRace;

namespace {

// One kind of hit as test data: a name for the failure trace, the call that delivers it to a car,
// and how it behaves against the protection.
struct Hit {
    const char* name;
    std::function<void(PropControl&)> apply;
    // The protection after a hit keeps it off (all but fire ball and ink).
    bool blockedWhileProtected;
};

const std::vector<Hit>& Hits() {
    // Built once, on first use, and shared by the tests. The order matters: the sound and tip test
    // picks hits by position, 0 for the missile up to 9 for the ink, so a new entry belongs at the
    // end.
    static const std::vector<Hit> hits = {
        {"missile", [](PropControl& p) { p.MissileHit(); }, true},
        {"fly bomb", [](PropControl& p) { p.FlyBombHit(); }, true},
        {"shell", [](PropControl& p) { p.TurtleShellHit(); }, true},
        {"mine", [](PropControl& p) { p.MineHit(); }, true},
        {"giant car", [](PropControl& p) { p.MushroomHit(); }, true},
        {"gloves", [](PropControl& p) { p.GlovesHit(); }, true},
        {"peel", [](PropControl& p) { p.SlipHit(); }, true},
        {"lightning", [](PropControl& p) { p.LightingHit(); }, true},
        {"fire ball", [](PropControl& p) { p.FireBallHit(); }, false},
        {"ink", [](PropControl& p) { p.CuttleFishHit(); }, false},
    };
    return hits;
}

TEST(PropHitTest, ShieldTakesOneHitAndEndsWithoutProtection) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->UsePropByType(PropType::Shield);
    ASSERT_TRUE(props->isShield);
    // The shield absorbs this missile: it breaks with its own sound, the car does not explode and
    // the hit is not counted. It also leaves no protection behind, unlike a hit that lands.
    const auto sounds = race.SoundsOf([&] { props->MissileHit(); });
    EXPECT_FALSE(props->isShield);
    EXPECT_FALSE(props->isInvincible);
    EXPECT_FALSE(race.Player()->isCarExplode);
    EXPECT_TRUE(PropRace::Has(sounds, "ShieldBroken"));
    EXPECT_EQ(race.data().beHitCount(), 0);
    // Fired with no time passing in between, so it would be blocked if the broken shield had
    // granted even a moment of protection.
    props->MissileHit();
    EXPECT_TRUE(race.Player()->isCarExplode);
    EXPECT_TRUE(props->isInvincible);
    EXPECT_EQ(race.data().beHitCount(), 1);
}

TEST(PropHitTest, SpeedUpAndRobotFormIgnoreEveryHitShieldOrNot) {
    for (PropType form : {PropType::SpeedUp, PropType::ShapeShift}) {
        for (bool shield : {false, true}) {
            for (const Hit& hit : Hits()) {
                SCOPED_TRACE(std::string(hit.name) +
                             (form == PropType::SpeedUp ? " in speed-up" : " in robot form") +
                             (shield ? " with shield" : ""));
                // A new race for each combination, so that no effect or count carries over from
                // the previous hit.
                PropRace race;
                PropControl* props = race.PlayerProps();
                // The shield goes up before the form. It must survive both the change of form and
                // the hit, which shows that the form is checked first and the shield is not spent.
                if (shield) props->UsePropByType(PropType::Shield);
                props->UsePropByType(form);
                hit.apply(*props);
                EXPECT_EQ(race.data().beHitCount(), 0);
                EXPECT_EQ(props->isShield, shield);
                EXPECT_FALSE(props->isInvincible);
                // Matters for the ink, whose visible effect is this sprite; for the other hits it
                // simply stays off.
                EXPECT_FALSE(race.hud->inkSprite->activeSelf());
            }
        }
    }
}

TEST(PropHitTest, AHitProtectsFor3Point4SecondsButFireBallAndInkStillAct) {
    for (const Hit& hit : Hits()) {
        SCOPED_TRACE(hit.name);
        PropRace race;
        PropControl* props = race.PlayerProps();
        props->MissileHit();
        ASSERT_TRUE(props->isInvincible);
        // A pause in the middle does not shorten the protection.
        race.Run(1.f);
        race.data().SetIsPause(true);
        race.Run(2.f);
        race.data().SetIsPause(false);
        // Unpaused time is now 1 + 2.3 = 3.3 s, just inside the 3.4 s of protection. Counting the
        // 2 s pause as well would give 5.3 s and the protection would be over.
        race.Run(2.3f);
        race.Drive(0, 30.f);
        hit.apply(*props);
        if (hit.blockedWhileProtected) {
            // Still the first missile alone; the second hit was kept off. Fire ball and ink get
            // through and raise the count to 2.
            EXPECT_EQ(race.data().beHitCount(), 1);
        } else {
            EXPECT_EQ(race.data().beHitCount(), 2);
        }
        // Brings the unpaused time to 3.5 s. That the protection is over also shows that the hit
        // at 3.3 s did not start it afresh.
        race.Run(0.2f);
        EXPECT_FALSE(props->isInvincible);
        hit.apply(*props);
        // The protection is gone, so this hit lands whatever its kind: 1 + 1 = 2 for those blocked
        // before, 2 + 1 = 3 for fire ball and ink.
        EXPECT_EQ(race.data().beHitCount(), hit.blockedWhileProtected ? 2 : 3);
    }
}

TEST(PropHitTest, FireBallAndInkHalveAnOpponentsSpeedAndGiveNoProtection) {
    for (const Hit& hit : Hits()) {
        if (hit.blockedWhileProtected) continue;
        SCOPED_TRACE(hit.name);
        PropRace race;
        race.Drive(1, 40.f);
        hit.apply(*race.Props(1));
        // 40 is halved to 20. The ink slows an opponent just as the fire ball does, and the sprite
        // on the player's screen stays off because the player was not the one hit.
        EXPECT_FLOAT_EQ(race.Car(1)->speed, 20.f);
        EXPECT_FALSE(race.Props(1)->isInvincible);
        EXPECT_FALSE(race.hud->inkSprite->activeSelf());
        EXPECT_EQ(race.data().beHitCount(), 0);
    }
}

TEST(PropHitTest, EachHitOnThePlayerPlaysItsSoundAndShowsItsTip) {
    // Expected outcome for one entry of Hits(), where hit is its position in that list. tipType is
    // read when tip is true; otherwise the test wants no tip at all.
    struct Case {
        size_t hit;
        const char* sound;  // "" for none
        bool tip;
        PropType tipType;
        std::function<bool(PropRace&)> effect;
    };
    auto exploded = [](PropRace& r) { return r.Player()->isCarExplode; };
    auto stunned = [](PropRace& r) { return r.Player()->isLighting; };
    const Case cases[] = {
        {0, "Bomb", true, PropType::Missile, exploded},
        {1, "", true, PropType::FlyBmob, exploded},
        {2, "ShellHit", false, PropType::GreenTurtleShell, exploded},
        {3, "Bomb", true, PropType::Mine, exploded},
        {4, "", true, PropType::Mushroom, stunned},
        {5, "Bang", true, PropType::Gloves, stunned},
        {6, "BananaSlip", true, PropType::BananaPeel, [](PropRace& r) { return r.Player()->isSliping; }},
        {7, "Lighting", true, PropType::Lighting, stunned},
        {8, "", true, PropType::FireBall, [](PropRace& r) { return r.Player()->speed == 15.f; }},
        {9, "CuttleFish", true, PropType::CuttleFish,
         [](PropRace& r) { return r.hud->inkSprite->activeSelf(); }},
    };
    for (const Case& c : cases) {
        const Hit& hit = Hits()[c.hit];
        SCOPED_TRACE(hit.name);
        PropRace race;
        // Gives the car a speed to lose: the fire ball case expects exactly 15, half of 30.
        race.Drive(0, 30.f);
        const auto sounds = race.SoundsOf([&] { hit.apply(*race.PlayerProps()); });
        // An empty string skips the sound check, so those rows make no claim about what is played.
        if (*c.sound) {
            EXPECT_TRUE(PropRace::Has(sounds, c.sound));
        }
        EXPECT_TRUE(c.effect(race));
        EXPECT_EQ(race.data().beHitCount(), 1);
        if (c.tip) {
            EXPECT_EQ(race.tips->beHits, std::vector<PropType>{c.tipType});
        } else {
            EXPECT_TRUE(race.tips->beHits.empty());
        }
        // The two properties go together: the hits that the protection keeps off are also the ones
        // that grant it, so one flag serves for both.
        EXPECT_EQ(race.PlayerProps()->isInvincible, hit.blockedWhileProtected);
    }
}

TEST(PropHitTest, InkStaysUntilTheFullTimeAfterTheLaterHit) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->CuttleFishHit();
    race.Run(2.f);
    // Lands because ink gives no protection. The first ink alone would be gone after about 3 s;
    // now the sprite is still on at 4.9 s and off at 5.1 s, about 3 s after the second hit.
    props->CuttleFishHit();
    race.Run(2.9f);
    EXPECT_TRUE(race.hud->inkSprite->activeSelf());
    race.Run(0.2f);
    EXPECT_FALSE(race.hud->inkSprite->activeSelf());
}

TEST(PropHitTest, BlinkFadesTheCarsMaterialsFromPoint8To2Point6Seconds) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    engine::Node* model = props->carTrans;
    ASSERT_NE(model, nullptr);
    // The renderers the blink looks for: the driver's skin, the body and its wheels (the models
    // may come dressed already).
    const std::string name = model->name();
    std::vector<engine::MeshRenderer*> renderers;
    // Returns the node's renderer, adding one when it has none, so the test works for bare and
    // dressed models alike.
    auto renderer = [](engine::Node* n) {
        auto* r = n->GetComponent<engine::MeshRenderer>();
        return r ? r : n->AddComponent<engine::MeshRenderer>();
    };
    // The parts are found by names built from the model's own: the driver has the same name, the
    // body has "che" appended, and wheels are children of the body with "lun" in their name.
    engine::Node* driver = model->Find(name);
    ASSERT_NE(driver, nullptr);
    ASSERT_GT(driver->childCount(), 0);
    renderers.push_back(renderer(driver->GetChild(0)));
    engine::Node* body = model->Find(name + "che");
    ASSERT_NE(body, nullptr);
    renderers.push_back(renderer(body));
    int wheels = 0;
    for (int i = 0; i < body->childCount(); ++i) {
        if (body->GetChild(i)->name().find("lun") == std::string::npos) continue;
        renderers.push_back(renderer(body->GetChild(i)));
        ++wheels;
    }
    // Makes sure the name filter matched. With no wheels found, the fade checks would pass without
    // looking at them.
    ASSERT_EQ(wheels, 4);
    // Starts from 1, so a result of 1 means that no material is below full opacity. The
    // counterpart below starts from 0 and reports the most opaque one.
    auto minAlpha = [&] {
        float a = 1.f;
        for (auto* r : renderers) a = std::min(a, r->material.color.a);
        return a;
    };
    auto maxAlpha = [&] {
        float a = 0.f;
        for (auto* r : renderers) a = std::max(a, r->material.color.a);
        return a;
    };
    props->SlipHit();
    // 0.7 s after the hit the fade has not begun. The next run reaches 1.05 s, well inside the
    // fade.
    race.Run(0.7f);
    EXPECT_FLOAT_EQ(minAlpha(), 1.f);
    race.Run(0.35f);
    // Every material fades together.
    EXPECT_LT(maxAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(minAlpha(), maxAlpha());
    // At 2.75 s the blink is over and the materials are opaque again, but the protection outlasts
    // it. The last run goes to 3.55 s, past its 3.4 s.
    race.Run(1.7f);
    EXPECT_FLOAT_EQ(minAlpha(), 1.f);
    EXPECT_TRUE(props->isInvincible);
    race.Run(0.8f);
    EXPECT_FALSE(props->isInvincible);
}

}  // namespace
