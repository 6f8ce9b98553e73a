/*
 * Steps a world frame by frame and checks which lifecycle calls its components get and in what
 * order, then how nodes are searched, reparented and carried across scene loads. A recording
 * component writes one-off calls to a journal owned by the test and merely counts the per-frame
 * ones. Adding a component, switching a node or component on or off, and stepping the world each
 * trigger different calls, so the order of statements in a test is what is being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Records every lifecycle call into a shared journal.
class Recorder : public Component {
  public:
    // Keeps the journal pointer without owning it. The tag tells recorders apart when several
    // share one journal.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "r")
        : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted rather than noted, so that comparisons of the whole journal do not depend on how
    // many frames have run.
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

  private:
    void Note(const char* what) { journal_->push_back(tag_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(NodeLifecycle, AwakeEnableOnAddStartBeforeFirstUpdate) {
    Journal j;  // outlives the world, which records teardown into it
    World world;
    Node* n = world.CreateNode("car");
    auto* r = n->AddComponent<Recorder>(&j);
    // On an active node both calls happen inside AddComponent. Start is held back until the world
    // steps.
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
    world.Step(1.f / 30.f);
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start"}));
    // The step that ran Start also ran the first Update.
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    EXPECT_EQ(r->fixedUpdates, 1);  // 1/30 s holds one 0.02 s step
}

TEST(NodeLifecycle, InactiveNodeDefersAwakeUntilActivated) {
    Journal j;  // outlives the world, which records teardown into it
    World world;
    Node* parent = world.CreateNode("parent");
    Node* child = world.CreateNode("child", parent);
    // Has to come before AddComponent, which would otherwise wake the component at once.
    parent->SetActive(false);
    auto* r = child->AddComponent<Recorder>(&j);
    EXPECT_TRUE(j.empty());
    // The child's own flag is untouched. Whether it counts as active also depends on its parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    world.Step(1.f / 30.f);
    EXPECT_EQ(r->updates, 0);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(j.back(), "r:OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "r:OnEnable");
    // OnEnable repeats with each activation, but Awake runs once in a component's life.
    EXPECT_EQ(std::count(j.begin(), j.end(), "r:Awake"), 1);
}

TEST(NodeLifecycle, DestroyHappensAtEndOfFrame) {
    Journal j;  // outlives the world, which records teardown into it
    World world;
    Node* n = world.CreateNode("doomed");
    // The returned pointer is not kept, because the component is torn down before the test ends.
    n->AddComponent<Recorder>(&j);
    world.Step(1.f / 30.f);
    // Only marks the node. The teardown itself waits for the next Step.
    Destroy(n);
    EXPECT_EQ(world.Find("doomed"), nullptr);  // already invisible to look-ups
    EXPECT_EQ(j.back(), "r:Start");            // but not yet torn down
    world.Step(1.f / 30.f);
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_TRUE(world.roots().empty());
}

TEST(NodeLifecycle, ComponentEnableFlagTogglesEnableDisable) {
    Journal j;  // outlives the world, which records teardown into it
    World world;
    auto* r = world.CreateNode("n")->AddComponent<Recorder>(&j);
    // Disabling before the first step catches the component after Awake and OnEnable but before
    // Start.
    r->SetEnabled(false);
    world.Step(1.f / 30.f);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(j.back(), "r:OnDisable");
    r->SetEnabled(true);
    world.Step(1.f / 30.f);
    EXPECT_EQ(r->updates, 1);
    // Start was held back while the component was disabled. It follows the second OnEnable, in the
    // first step that finds the component enabled.
    EXPECT_EQ(j.back(), "r:Start");
}

TEST(NodeHierarchy, FindByPathAndDeepAndComponentsByType) {
    Journal j;  // outlives the world, which records teardown into it
    World world;
    Node* car = world.CreateNode("Car");
    Node* body = world.CreateNode("Carche", car);
    Node* wheel = world.CreateNode("lun_fl", body);
    wheel->AddComponent<Recorder>(&j, "w");
    EXPECT_EQ(car->Find("Carche/lun_fl"), wheel);
    // Find follows a path from the node's direct children, so a bare name does not reach a
    // grandchild. FindDeep searches the levels below as well.
    EXPECT_EQ(car->Find("lun_fl"), nullptr);
    EXPECT_EQ(car->FindDeep("lun_fl"), wheel);
    EXPECT_EQ(world.Find("Car/Carche"), body);
    EXPECT_NE(car->GetComponentInChildren<Recorder>(), nullptr);
    // Switching off the middle node hides the wheel's component as well. Passing true to the
    // searches includes inactive nodes.
    body->SetActive(false);
    EXPECT_EQ(car->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(car->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(car->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(world.Find("lun_fl"), nullptr);  // inactive nodes are not found by name
}

TEST(NodeHierarchy, SetParentKeepsWorldTransform) {
    World world;
    Node* a = world.CreateNode("a");
    a->SetPosition({10.f, 0.f, 0.f});
    a->SetRotation(math::Euler(0.f, 90.f, 0.f));
    Node* b = world.CreateNode("b");
    b->SetPosition({10.f, 0.f, 5.f});
    // `true` keeps the world position, so the local one has to be recomputed for the moved and
    // turned parent.
    b->SetParent(a, true);
    EXPECT_NEAR(glm::distance(b->position(), Vec3(10.f, 0.f, 5.f)), 0.f, 1e-4f);
    // Forward of `a` is world right, so b's local z = 0 and local x = -5 (it lies to a's left).
    EXPECT_NEAR(b->localPosition().x, -5.f, 1e-4f);
    EXPECT_NEAR(b->localPosition().z, 0.f, 1e-4f);
    a->SetPosition({0.f, 0.f, 0.f});
    // Moving `a` by -10 along x takes `b` along, from (10, 0, 5) to (0, 0, 5).
    EXPECT_NEAR(glm::distance(b->position(), Vec3(0.f, 0.f, 5.f)), 0.f, 1e-4f);
    EXPECT_FALSE(a->IsChildOf(b));
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(NodeHierarchy, SceneLoadKeepsOnlyPersistentNodes) {
    World world;
    // Registering only stores the builder under a name. Its nodes appear when that scene is
    // loaded.
    world.scenes().Register("GameScene", [](World& w) { w.CreateNode("Road"); });
    world.scenes().Register("UIScene", [](World& w) { w.CreateNode("Menu"); });
    ASSERT_TRUE(world.scenes().LoadSceneNow("UIScene"));
    Node* keeper = world.CreateNode("Profile");
    // Marks the one node meant to survive the switch. "Menu", built by the scene, and "Temp",
    // added by hand afterwards, both go.
    keeper->DontDestroyOnLoad();
    world.CreateNode("Temp");
    std::string loaded;
    world.scenes().AddSceneLoaded([&](const std::string& s) { loaded = s; });
    // Spread over frames: after one step the load has made progress but is not done, and by the
    // fourth it is.
    auto op = world.scenes().LoadSceneAsync("GameScene", 3);
    world.Step(1.f / 30.f);
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, 0.f);
    // The old scene stays in place while the new one is still loading.
    EXPECT_NE(world.Find("Menu"), nullptr);
    for (int i = 0; i < 3; ++i) world.Step(1.f / 30.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(loaded, "GameScene");
    EXPECT_EQ(world.scenes().activeScene(), "GameScene");
    EXPECT_NE(world.Find("Profile"), nullptr);
    EXPECT_NE(world.Find("Road"), nullptr);
    EXPECT_EQ(world.Find("Menu"), nullptr);
    EXPECT_EQ(world.Find("Temp"), nullptr);
    // An unregistered name still returns an operation, already marked as failed without a step.
    EXPECT_TRUE(world.scenes().LoadSceneAsync("Nowhere")->failed);
}
