/*
 * Runs spawn pools inside a real world and checks that instances are reused, reset and dropped at
 * the right moments. The fixture registers two builders, one with distinctive transform and layer
 * values and one with a journal of lifecycle calls; tests spawn and return instances, then read
 * counts, parents, build totals and the journal. A returned instance normally waits inactive under
 * the pool's root until the same prefab is spawned again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolItem.h"
#include "engine/PoolManager.h"
#include "engine/Poolable.h"
#include "engine/PrefabRegistry.h"
#include "engine/SceneManager.h"
#include "engine/SpawnPool.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes the lifecycle and pool calls it hears.
class PoolRecorder : public Component, public Poolable {
  public:
    explicit PoolRecorder(Journal* journal) : journal_(journal) {}
    void OnEnable() override { journal_->push_back("OnEnable"); }
    void OnDisable() override { journal_->push_back("OnDisable"); }
    // Adds the node's state at the moment of the call, so a test can tell whether the pool
    // notifies before or after switching the node on or off.
    void OnSpawned() override {
        journal_->push_back(std::string("OnSpawned:") +
                            (node()->activeInHierarchy() ? "active" : "inactive"));
    }
    void OnDespawned() override {
        journal_->push_back(std::string("OnDespawned:") +
                            (node()->activeInHierarchy() ? "active" : "inactive"));
    }

  private:
    Journal* journal_;
};

class PoolTest : public ::testing::Test {
  protected:
    // The registry is reached through a shared instance and the builders capture `this`, so
    // TearDown must remove them before the fixture is gone. Registering builds nothing; a builder
    // runs when a pool needs a new instance.
    void SetUp() override {
        // "Coin": a root with one child; built at scale 2, turned 90°, on layer 3 throughout.
        PrefabRegistry::Instance().Register("Coin", [this](World& w) {
            ++coinBuilds;
            Node* n = w.CreateNode("Coin");
            w.CreateNode("Sparkle", n);
            n->SetLocalScale(Vec3(2.f));
            n->SetLocalEulerAngles(Vec3(0.f, 90.f, 0.f));
            n->SetLocalPosition(Vec3(0.f, 1.f, 0.f));
            n->SetLayerRecursively(3);
            return n;
        });
        PrefabRegistry::Instance().Register("Recorder", [this](World& w) {
            Node* n = w.CreateNode("Recorder");
            n->AddComponent<PoolRecorder>(&journal);
            return n;
        });
    }
    void TearDown() override {
        PrefabRegistry::Instance().Unregister("Coin");
        PrefabRegistry::Instance().Unregister("Recorder");
    }

    Journal journal;  // outlives the world, which may record teardown into it
    int coinBuilds = 0;
    World world;
    // Bound to the world declared above it; moving it ahead of `world` would use the world before
    // it is constructed.
    SpawnPool& pool = world.pools().Get("ItemPool");
};

}  // namespace

TEST_F(PoolTest, SpawnReusesADespawnedInstance) {
    Node* a = pool.Spawn("Coin", Vec3(1.f, 2.f, 3.f), math::Identity());
    Node* b = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.SpawnedCount("Coin"), 2);
    EXPECT_TRUE(pool.Despawn(a));
    EXPECT_EQ(pool.SpawnedCount("Coin"), 1);
    EXPECT_EQ(pool.IdleCount("Coin"), 1);

    Node* c = pool.Spawn("Coin", Vec3(5.f, 0.f, 0.f), math::Identity());
    EXPECT_EQ(c, a);
    EXPECT_EQ(coinBuilds, 2);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_TRUE(pool.IsSpawned(c));
    EXPECT_EQ(pool.IdleCount("Coin"), 0);
    EXPECT_EQ(pool.PrefabOf(c), "Coin");
    ASSERT_NE(c->GetComponent<PoolItem>(), nullptr);
    EXPECT_EQ(c->GetComponent<PoolItem>()->prefabName(), "Coin");
}

TEST_F(PoolTest, SpawnPlacesInWorldSpaceAndDespawnParksUnderThePoolRoot) {
    Node* holder = world.CreateNode("Group");
    // An offset parent tells world from local placement: for world x = 10 under x = 100, the local
    // x has to be −90. Taking the position as local would give 110.
    holder->SetPosition(Vec3(100.f, 0.f, 0.f));
    Quat turn = math::Euler(0.f, 45.f, 0.f);
    Node* n = pool.Spawn("Coin", Vec3(10.f, 0.f, 20.f), turn, holder);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->parent(), holder);
    EXPECT_NEAR(glm::distance(n->position(), Vec3(10.f, 0.f, 20.f)), 0.f, 1e-4f);
    // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(n->rotation(), turn)), 1.f, 1e-5f);
    EXPECT_TRUE(n->activeInHierarchy());

    ASSERT_TRUE(pool.Despawn(n));
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(n->parent(), pool.root());
    EXPECT_EQ(pool.root()->name(), "ItemPool");
    EXPECT_EQ(world.Find("ItemPool"), pool.root());
    EXPECT_FALSE(pool.IsSpawned(n));
    EXPECT_EQ(holder->childCount(), 0);

    // Without a parent a spawned instance stays under the pool's root.
    Node* loose = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    EXPECT_EQ(loose->parent(), pool.root());
}

TEST_F(PoolTest, ReuseRestoresTheBuiltTransformNameAndLayer) {
    Node* parent = world.CreateNode("Slot");
    Node* n = pool.Spawn("Coin", parent);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->localPosition(), Vec3(0.f, 1.f, 0.f));
    const Quat built = n->localRotation();

    // Moves scale, rotation, name and layer away from their built values, the child's layer
    // included, so that anything not reset on reuse shows up below.
    n->SetLocalScale(Vec3(45.f));
    n->SetLocalEulerAngles(Vec3(6.f, 315.f, 0.f));
    n->SetName("LevelItem3");
    n->SetLayerRecursively(15);
    pool.Despawn(n);

    Node* again = pool.Spawn("Coin", parent);
    ASSERT_EQ(again, n);
    EXPECT_EQ(again->localScale(), Vec3(2.f));
    EXPECT_NEAR(std::abs(glm::dot(again->localRotation(), built)), 1.f, 1e-5f);
    EXPECT_EQ(again->name(), "Coin");
    EXPECT_EQ(again->layer(), 3);
    EXPECT_EQ(again->GetChild(0)->layer(), 3);

    // The world-placed spawn keeps the built scale as well.
    again->SetLocalScale(Vec3(9.f));
    pool.Despawn(again);
    Node* third = pool.Spawn("Coin", Vec3(0.f), math::Identity(), parent);
    EXPECT_EQ(third->localScale(), Vec3(2.f));
}

TEST_F(PoolTest, SpawnAndDespawnCallsFollowTheLifecycle) {
    Node* n = pool.Spawn("Recorder", Vec3(0.f), math::Identity());
    ASSERT_NE(n, nullptr);
    // A fresh instance is enabled when built, then told it is spawned.
    EXPECT_EQ(journal, (Journal{"OnEnable", "OnSpawned:active"}));
    journal.clear();
    // The node is switched off before the pool notifies, hence `inactive`. Spawning mirrors this:
    // the node is already active when `OnSpawned` runs, on reuse too.
    pool.Despawn(n);
    EXPECT_EQ(journal, (Journal{"OnDisable", "OnDespawned:inactive"}));
    journal.clear();
    EXPECT_EQ(pool.Spawn("Recorder", Vec3(0.f), math::Identity()), n);
    EXPECT_EQ(journal, (Journal{"OnEnable", "OnSpawned:active"}));
}

TEST_F(PoolTest, AnInstanceParentedInsideAnotherIsNotDespawnedWithIt) {
    SpawnPool& particles = world.pools().Get("CarParticlePool");
    Node* car = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    // The recorder comes from one pool and its parent from another. Returning the car turns the
    // recorder off through the hierarchy, but only its own pool may end its spawn.
    Node* fx = particles.Spawn("Recorder", car);
    journal.clear();
    pool.Despawn(car);
    // Deactivated with its parent, but still out of its own pool and not told otherwise.
    EXPECT_EQ(journal, (Journal{"OnDisable"}));
    EXPECT_TRUE(particles.IsSpawned(fx));
    EXPECT_TRUE(particles.Despawn(fx));
    EXPECT_EQ(fx->parent(), particles.root());
}

TEST_F(PoolTest, UnknownPrefabIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(pool.Spawn("NoSuchModel", Vec3(0.f), math::Identity()), nullptr);
    EXPECT_TRUE(log.Contains("unknown prefab \"NoSuchModel\""));
    EXPECT_EQ(pool.Preload("NoSuchModel", 3), 0);
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(PoolTest, FailingBuildersAreLoggedAndGiveNothing) {
    PrefabRegistry::Instance().Register("Empty", [](World&) -> Node* { return nullptr; });
    // An exception thrown by a builder must not leave Spawn; it becomes a log line with the
    // exception's text and a null result.
    PrefabRegistry::Instance().Register("Throws",
                                        [](World&) -> Node* { throw std::runtime_error("no mesh"); });
    LogCapture log;
    EXPECT_EQ(pool.Spawn("Empty"), nullptr);
    EXPECT_EQ(pool.Spawn("Throws"), nullptr);
    EXPECT_TRUE(log.Contains("\"Empty\" built nothing"));
    EXPECT_TRUE(log.Contains("\"Throws\" failed to build: no mesh"));
    // TearDown removes only the fixture's two names, so these have to go here or they would stay
    // registered for later tests.
    PrefabRegistry::Instance().Unregister("Empty");
    PrefabRegistry::Instance().Unregister("Throws");
}

TEST_F(PoolTest, DespawningWhatThePoolDidNotSpawnWarnsAndChangesNothing) {
    Node* plain = world.CreateNode("Plain");
    SpawnPool& drops = world.pools().Get("DropItemPool");
    Node* other = drops.Spawn("Coin", Vec3(0.f), math::Identity());
    Node* ours = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    pool.Despawn(ours);

    LogCapture log;
    EXPECT_FALSE(pool.Despawn(plain));
    EXPECT_FALSE(pool.Despawn(other));
    EXPECT_FALSE(pool.Despawn(ours));  // already back
    EXPECT_FALSE(pool.Despawn(nullptr));
    // Four calls are refused but only three are logged: a null node is turned down quietly.
    EXPECT_EQ(log.Count("not spawned by this pool"), 3);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_TRUE(drops.IsSpawned(other));
    EXPECT_EQ(pool.IdleCount("Coin"), 1);

    // The manager finds the right pool by itself.
    EXPECT_TRUE(world.pools().Despawn(other));
    EXPECT_EQ(drops.IdleCount("Coin"), 1);
    EXPECT_FALSE(world.pools().Despawn(plain));
}

TEST_F(PoolTest, DelayedDespawnWaitsAndAnEarlierReturnCancelsIt) {
    Node* n = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    // Ten steps of 0.04 stop at 0.4, short of the 0.5 delay; five more reach 0.6 and pass it.
    ASSERT_TRUE(pool.Despawn(n, 0.5f));
    for (int i = 0; i < 10; ++i) world.Step(0.04f);  // 0.4 s
    EXPECT_TRUE(pool.IsSpawned(n));
    for (int i = 0; i < 5; ++i) world.Step(0.04f);
    EXPECT_FALSE(pool.IsSpawned(n));
    EXPECT_EQ(n->parent(), pool.root());

    // Returned early and spawned again: the old timer must not take the new life.
    Node* m = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    ASSERT_EQ(m, n);
    pool.Despawn(m, 0.2f);
    // The direct return must cancel the pending 0.2 timer. The 20 steps below cover 0.8, long
    // enough for it to fire on the reused instance if it were still running.
    pool.Despawn(m);
    ASSERT_EQ(pool.Spawn("Coin", Vec3(0.f), math::Identity()), m);
    for (int i = 0; i < 20; ++i) world.Step(0.04f);
    EXPECT_TRUE(pool.IsSpawned(m));
}

TEST_F(PoolTest, PreloadBuildsIdleInstancesUpToTheCount) {
    Node* out = pool.Spawn("Recorder");
    EXPECT_EQ(pool.Preload("Coin", 3), 3);
    // The count is a target for idle and spawned instances together, and the result is how many
    // were built. Three Coins already exceed a target of 2, so none is added; one Recorder out
    // leaves one to build.
    EXPECT_EQ(pool.Preload("Coin", 2), 0);
    EXPECT_EQ(pool.Preload("Recorder", 2), 1);  // one is out already
    EXPECT_EQ(pool.IdleCount("Coin"), 3);
    EXPECT_EQ(pool.IdleCount(), 4);
    for (int i = 0; i < pool.root()->childCount(); ++i) {
        Node* c = pool.root()->GetChild(i);
        if (c != out) {
            EXPECT_FALSE(c->activeSelf()) << c->name();
        }
    }
    for (int i = 0; i < 3; ++i) pool.Spawn("Coin");
    EXPECT_EQ(coinBuilds, 3);
}

TEST_F(PoolTest, DespawnAllReturnsEverything) {
    SpawnPool& ui = world.pools().Get("UIItemsPool");
    for (int i = 0; i < 3; ++i) pool.Spawn("Coin");
    ui.Spawn("Recorder");
    world.pools().DespawnAll();
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.IdleCount("Coin"), 3);
    EXPECT_EQ(ui.IdleCount("Recorder"), 1);
}

TEST_F(PoolTest, SceneLoadLeavesNoRecordsAndTheNextSpawnBuildsAfresh) {
    world.scenes().Register("UIScene", [](World& w) { w.CreateNode("UICanvas"); });
    world.scenes().Register("GameScene", [](World& w) { w.CreateNode("Road"); });
    ASSERT_TRUE(world.scenes().LoadSceneNow("UIScene"));
    Node* canvas = world.Find("UICanvas");
    Node* keeper = world.CreateNode("Keeper");
    keeper->DontDestroyOnLoad();
    pool.Spawn("Coin", canvas);
    pool.Spawn("Coin", canvas);
    Node* survivor = pool.Spawn("Coin", keeper);
    pool.Despawn(pool.Spawn("Recorder"));
    // Three Coins are out, so this builds two idle ones. With the idle Recorder, three instances
    // wait under the root, which goes with the old scene.
    pool.Preload("Coin", 5);
    std::vector<const Node*> gone{canvas->GetChild(0), canvas->GetChild(1), pool.root()->GetChild(0)};

    ASSERT_TRUE(world.scenes().LoadSceneNow("GameScene"));
    // Only the addresses are compared; the nodes themselves are gone.
    for (const Node* n : gone) EXPECT_FALSE(pool.Owns(n));
    EXPECT_EQ(pool.SpawnedCount("Coin"), 1);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_TRUE(pool.IsSpawned(survivor));
    EXPECT_EQ(world.Find("ItemPool"), nullptr);

    const int before = coinBuilds;
    // No idle instance outlived the load, so this has to build, and the pool also needs a new root
    // to put it under.
    Node* fresh = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(coinBuilds, before + 1);
    EXPECT_EQ(world.Find("ItemPool"), pool.root());
    EXPECT_EQ(fresh->parent(), pool.root());
    // A survivor goes back under the new root.
    EXPECT_TRUE(pool.Despawn(survivor));
    EXPECT_EQ(survivor->parent(), pool.root());
    world.Step(0.02f);
}

TEST_F(PoolTest, AnInstanceDestroyedWithItsParentIsForgottenNotRescued) {
    Node* group = world.CreateNode("Group");
    Node* a = pool.Spawn("Recorder", group);
    pool.Spawn("Coin", group);
    // Destroy takes effect in the next step, so until then the nodes can still be read and `a` can
    // still be returned.
    world.Destroy(group);
    // Returned in the same frame its parent was destroyed: it goes down with the parent.
    EXPECT_TRUE(pool.Despawn(a));
    EXPECT_EQ(a->parent(), group);
    // Keeping `a` as idle would let the next spawn hand out a node that is about to die, so it is
    // neither counted nor moved to the pool's root.
    EXPECT_EQ(pool.IdleCount("Recorder"), 0);
    Node* other = pool.Spawn("Recorder");
    EXPECT_NE(other, a);
    // Carries out the destruction. The Coin was never returned, so its record must disappear along
    // with the node.
    world.Step(0.02f);
    EXPECT_EQ(pool.SpawnedCount("Coin"), 0);
    EXPECT_EQ(pool.SpawnedCount("Recorder"), 1);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_TRUE(pool.IsSpawned(other));
    EXPECT_TRUE(other->GetComponent<PoolRecorder>() != nullptr);
}

TEST_F(PoolTest, ASpawnInTheFrameThePoolRootDiesBuildsUnderANewRoot) {
    Node* idle = pool.Spawn("Coin");
    pool.Despawn(idle);
    Node* oldRoot = pool.root();
    // The idle Coin hangs under this root and will die with it, so a spawn in the same frame must
    // neither reuse that Coin nor attach to this root.
    world.Destroy(oldRoot);
    Node* n = pool.Spawn("Coin");
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, idle);
    EXPECT_NE(pool.root(), oldRoot);
    EXPECT_EQ(n->parent(), pool.root());
    world.Step(0.02f);
    EXPECT_TRUE(pool.IsSpawned(n));
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(world.Find("ItemPool"), pool.root());
    EXPECT_TRUE(pool.Despawn(n));
    EXPECT_EQ(pool.IdleCount("Coin"), 1);
}

TEST_F(PoolTest, ATweenFromTheLastLifeDoesNotMoveTheReusedInstance) {
    Node* n = pool.Spawn("Coin", Vec3(0.f), math::Identity());
    world.tweens().Move(n, Vec3(0.f, 0.f, 50.f), 1.f);
    world.tweens().Scale(n->GetChild(0), 3.f, 1.f);
    world.Step(0.1f);
    pool.Despawn(n);
    ASSERT_EQ(pool.Spawn("Coin", Vec3(7.f, 0.f, 0.f), math::Identity()), n);
    // One full second, more than the 0.9 the old tweens had left, so a surviving move would have
    // pulled the node away from x = 7 by now.
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_NEAR(glm::distance(n->position(), Vec3(7.f, 0.f, 0.f)), 0.f, 1e-4f);
    // The scale tween was on the child, so returning an instance has to end tweens below its root
    // as well.
    EXPECT_FALSE(world.tweens().IsTweening(n->GetChild(0)));
}
