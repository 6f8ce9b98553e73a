#pragma once
// ScriptPlayer: plays a `--script` file into the headless game, so that tests press the real
// keys and the real on-screen buttons. The format (docs/script-format.md):
//
//   # comment
//   TIME ACTION [KIND NAME]
//
// TIME is seconds of game time from the start ("12.5") or after the line before ran ("+0.5";
// after a wait: after it was met). ACTION is press / release / tap with KIND key, pad or button
// (a UI button pressed through the real hit test at its centre), wait with KIND box, button,
// node, racing or result, clock with a step ("+25h", "-3h", "+90m", "+30s": the wall clock moves
// on or back by it), give with a profile item and a count ("give ColorEgg 10": the profile gets
// them and is saved), or quit. Lines run in order, each in the first frame at or after its time.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class World;
}

namespace game {

struct ScriptLine {
    enum class Action { Press, Release, Tap, Wait, Clock, Give, Quit };
    enum class Kind { None, Key, Pad, Button, Box, Top, Node, Racing, Result };

    int lineNumber = 0;
    // Seconds; after the line before when `relative`.
    double time = 0.0;
    bool relative = false;
    Action action = Action::Quit;
    Kind kind = Kind::None;
    std::string name;
    // The key or pad button, resolved when parsed.
    int code = 0;
    // The wall clock's step of a clock line, seconds.
    double clockStep = 0.0;
    // How many of the item (`code`, a profile item type) a give line adds.
    int amount = 0;

    // The line as a person would read it back ("line 4: wait box GameRank").
    std::string Describe() const;
};

// Parses a script; false with a message naming the line on the first bad line.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// What the game is doing, as the waits ask about it.
struct ScriptWorldView {
    // Results printed so far.
    int results = 0;
};

class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

    // Runs the lines due at game time `now`, before the frame; false when a line cannot be
    // carried out (the message is in error()).
    bool Feed(engine::World& world, double now, const ScriptWorldView& view);
    // Every line has run.
    bool Done() const { return next_ >= lines_.size() && pendingReleases_.empty(); }
    // The last line waits for a result: once it has run, the result it waited for is printed.
    bool EndsWaitingForResult() const {
        return !lines_.empty() && lines_.back().action == ScriptLine::Action::Wait &&
               lines_.back().kind == ScriptLine::Kind::Result;
    }
    // A quit line has run.
    bool QuitRequested() const { return quit_; }
    const std::string& error() const { return error_; }
    // The line being waited for or due next ("" when done).
    std::string Pending() const;

  private:
    struct Held {
        std::string name;
        int pointer = 0;
        engine::Vec2 position{0.f};
    };
    struct PendingRelease {
        ScriptLine line;
        int frameDue = 0;
    };

    bool Run(engine::World& world, const ScriptLine& line);
    bool WaitMet(engine::World& world, const ScriptLine& line, const ScriptWorldView& view);
    bool PressButton(engine::World& world, const ScriptLine& line);
    bool ReleaseButton(const ScriptLine& line);
    bool Fail(const ScriptLine& line, const std::string& why);

    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    // When the line before ran (the base of relative times).
    double lastTime_ = 0.0;
    // Results counted when the current wait for a result began.
    int resultsAtWait_ = -1;
    std::vector<Held> held_;
    std::vector<PendingRelease> pendingReleases_;
    int frame_ = 0;
    bool quit_ = false;
    std::string error_;
};

}  // namespace game
