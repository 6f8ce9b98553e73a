/*
 * Checks how a World lists its components by type and in which order its per-frame passes call
 * them. The first test makes 600 seeded random edits and compares the lists after each one with a
 * plain walk of the hierarchy. The others call World::Step by hand and compare a journal of
 * strings with the exact expected sequence. The helper components write to that journal through a
 * borrowed pointer, so each test declares the journal before the World and it outlives them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 30.f;

class Marker : public Component {
  public:
    explicit Marker(int markerId) : id(markerId) {}
    int id;
};
// A marker of a class of its own, found as a marker too.
class SpecialMarker : public Marker {
  public:
    using Marker::Marker;
};
// Unrelated to Marker, so it must not turn up in a marker list. It overrides no hook, which the
// call order test below relies on.
class Other : public Component {};

// What the world's lists must give: a walk of the whole hierarchy, roots first and then depth
// first, with a type test on every component.
template <class T>
std::vector<T*> Walk(const World& world, bool includeInactive) {
    std::vector<T*> out;
    // The order of this walk matters as much as its content, since the results are compared as
    // vectors, element by element.
    for (const auto& root : world.roots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Journals the per-frame calls of the components that override them.
class Ticker : public Component {
  public:
    Ticker(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Update() override {
        // Written before the callback runs, so the entry stands whatever the callback then changes
        // in the world.
        journal_->push_back(tag_ + ":Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal_->push_back(tag_ + ":Late"); }
    std::function<void()> onUpdate;

  private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

}  // namespace

TEST(WorldRegistry, ListsByTypeFollowTheHierarchyThroughEveryChange) {
    // A seeded run of random edits; after each, every list is compared with a full walk.
    World world;
    // The fixed seed makes a failing step come back on the next run. The distributions may map the
    // same numbers differently in another standard library, so the step number holds for one
    // toolchain only.
    std::mt19937 random(12345);
    std::vector<Node*> nodes;
    auto pick = [&]() -> Node* {
        // Without this the upper bound size() - 1 would wrap round for an empty vector. Every case
        // that uses the picked node therefore tests for null, except creation, where null means a
        // new root.
        if (nodes.empty()) return nullptr;
        return nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(random)];
    };
    int nextId = 0;
    // The lists exist from the start for markers, and come later for the others.
    EXPECT_TRUE(world.FindObjectsOfType<Marker>().empty());
    for (int step = 0; step < 600; ++step) {
        // Ten equally likely values, two of which create a node, so creation comes up twice as
        // often as any other edit.
        const int op = std::uniform_int_distribution<int>(0, 9)(random);
        Node* n = pick();
        switch (op) {
            case 0:
            case 1:
                // About one node in three becomes a root even when a parent was picked, which
                // keeps several roots in play.
                nodes.push_back(world.CreateNode("n" + std::to_string(step), random() % 3 ? n : nullptr));
                break;
            case 2:
                if (n) n->AddComponent<Marker>(nextId++);
                break;
            case 3:
                if (n) n->AddComponent<SpecialMarker>(nextId++);
                break;
            case 4:
                if (n) n->AddComponent<Other>();
                break;
            case 5:
                // Only a node being its own parent is ruled out here. The new parent may lie below
                // n, so SetParent has to cope with that without closing a loop, or the walks would
                // not end. One move in four makes n a root.
                if (Node* to = pick(); n && to != n) n->SetParent(random() % 4 ? to : nullptr);
                break;
            case 6:
                if (n) n->SetActive(!n->activeSelf());
                break;
            case 7:
                if (n && !n->components().empty())
                    world.Destroy(n->components()[random() % n->components().size()].get());
                break;
            case 8:
                // The extra one in three means that only about one step in thirty destroys a whole
                // node, so the hierarchy can grow.
                if (n && random() % 3 == 0) world.Destroy(n);
                break;
            case 9:
                world.Step(kFrame);
                // Nodes destroyed at the end of the frame (with their subtrees) are gone.
                std::erase_if(nodes, [&](Node* m) {
                    for (const auto& root : world.roots()) {
                        std::vector<const Node*> stack{root.get()};
                        while (!stack.empty()) {
                            const Node* k = stack.back();
                            stack.pop_back();
                            if (k == m) return false;
                            for (int i = 0; i < k->childCount(); ++i) stack.push_back(k->GetChild(i));
                        }
                    }
                    return true;
                });
                break;
        }
        // This also runs between a Destroy and the next Step, so the lists and the walk must agree
        // on components that are still waiting to be removed.
        ASSERT_EQ(world.FindObjectsOfType<Marker>(), Walk<Marker>(world, false)) << "step " << step;
        ASSERT_EQ(world.FindObjectsOfType<Marker>(true), Walk<Marker>(world, true)) << "step " << step;
        // These types are first asked for at step 300, so their lists must be filled from a
        // hierarchy that is already populated, while the marker list began with an empty world.
        if (step >= 300) {
            ASSERT_EQ(world.FindObjectsOfType<SpecialMarker>(true), Walk<SpecialMarker>(world, true))
                << "step " << step;
            ASSERT_EQ(world.FindObjectsOfType<Other>(), Walk<Other>(world, false)) << "step " << step;
            const auto walked = Walk<Marker>(world, false);
            ASSERT_EQ(world.FindObjectOfType<Marker>(), walked.empty() ? nullptr : walked.front());
        }
    }
    // Guards against a run in which the comparisons passed only because there was hardly anything
    // to list.
    EXPECT_GT(world.FindObjectsOfType<Marker>(true).size(), 10u);
}

TEST(WorldRegistry, ThePerFrameHooksRunInTheOrderTheComponentsCame) {
    std::vector<std::string> j;
    World world;
    Node* a = world.CreateNode("a");
    Node* b = world.CreateNode("b");
    // The first ticker goes on b, although a was created earlier, so the expected order can only
    // come from the order of adding and not from the hierarchy.
    auto* first = b->AddComponent<Ticker>(&j, "1");
    a->AddComponent<Other>();  // no hooks: never called
    b->AddComponent<Ticker>(&j, "2");
    auto* third = a->AddComponent<Ticker>(&j, "3");
    world.Step(kFrame);
    EXPECT_EQ(j,
              (std::vector<std::string>{"1:Update", "2:Update", "3:Update", "1:Late", "2:Late", "3:Late"}));
    // One added during the pass starts with the next frame; a disabled one is skipped.
    j.clear();
    first->onUpdate = [&] {
        a->AddComponent<Ticker>(&j, "4");
        first->onUpdate = nullptr;
    };
    third->SetEnabled(false);
    world.Step(kFrame);
    // Ticker 4 is missing from the late pass too, although it already existed when that pass
    // began.
    EXPECT_EQ(j, (std::vector<std::string>{"1:Update", "2:Update", "1:Late", "2:Late"}));
    j.clear();
    world.Step(kFrame);
    EXPECT_EQ(j,
              (std::vector<std::string>{"1:Update", "2:Update", "4:Update", "1:Late", "2:Late", "4:Late"}));
}

namespace {

class Waiter : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    Routine Go() {
        // The condition holds from the outset, so the frame number written next tells which pass
        // first tested it.
        co_await WaitUntil{[] { return true; }};
        journal->push_back(tag + ":" + std::to_string(Time::frameCount));
    }
    Routine Kick(Waiter* other) {
        // Puts the start of the other routine inside the pass of the next frame instead of in the
        // test body.
        co_await NextFrame{};
        other->StartRoutine(other->Go());
    }
};

}  // namespace

TEST(WorldRegistry, ARoutineStartedDuringThePassStepsInItWhenItsComponentComesLater) {
    std::vector<std::string> j;
    World world;
    Node* n = world.CreateNode("n");
    auto* before = n->AddComponent<Waiter>();
    auto* kicker = n->AddComponent<Waiter>();
    auto* after = n->AddComponent<Waiter>();
    for (Waiter* w : {before, kicker, after}) w->journal = &j;
    before->tag = "before";
    after->tag = "after";
    world.Step(kFrame);
    kicker->StartRoutine(kicker->Kick(after));
    kicker->StartRoutine(kicker->Kick(before));
    // The frame counter is static and may have advanced in earlier tests, so the expectation is
    // relative to it. If it stands at 1 here, the journal must read "after:2" and then "before:3":
    // the pass has yet to reach the later component, but is already past the earlier one.
    const int frame = Time::frameCount + 1;
    world.Step(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"after:" + std::to_string(frame)}));
    world.Step(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"after:" + std::to_string(frame),
                                           "before:" + std::to_string(frame + 1)}));
}

TEST(WorldRegistry, AComponentEnabledOrDisabledDuringThePassIsCalledAsItsPlaceSays) {
    std::vector<std::string> j;
    World world;
    Node* n = world.CreateNode("n");
    auto* a = n->AddComponent<Ticker>(&j, "a");
    auto* b = n->AddComponent<Ticker>(&j, "b");
    auto* c = n->AddComponent<Ticker>(&j, "c");
    auto* d = n->AddComponent<Ticker>(&j, "d");
    // Lets all four start, so that the switching below acts on components that have already run.
    world.Step(kFrame);
    d->SetEnabled(false);
    j.clear();
    // b turns c off and d (already started) back on: c is skipped, d comes after it.
    b->onUpdate = [&] {
        c->SetEnabled(false);
        d->SetEnabled(true);
        b->onUpdate = nullptr;
    };
    // c, back on from d's call, is behind the pass already.
    d->onUpdate = [&] {
        c->SetEnabled(true);
        a->SetEnabled(false);
        d->onUpdate = nullptr;
    };
    world.Step(kFrame);
    // In the update pass a and b run, c is off when its turn comes, and d runs because b turned it
    // on. By the late pass d has turned c on and a off, which leaves b, c and d.
    EXPECT_EQ(j,
              (std::vector<std::string>{"a:Update", "b:Update", "d:Update", "b:Late", "c:Late", "d:Late"}));
}
