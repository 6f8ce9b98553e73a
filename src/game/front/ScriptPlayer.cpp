/*
 * Turns a text script into a list of checked lines and plays them into the running game.
 * ParseScript resolves key, pad, box and item names up front and stops at the first bad line. Feed
 * is then called once per frame with the game time: it finishes taps begun a frame earlier, then
 * runs lines in order until one is not yet due, a wait is not met or a quit has run. Input goes
 * through engine::Input, while clock and give lines act directly on the wall clock and the
 * profile. A failed line leaves its message in error_ and makes Feed return false.
 */
#include "game/front/ScriptPlayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "game/front/ButtonTouch.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"
#include "game/ui/UISceneModuleType.h"

namespace game {
namespace {

using Action = ScriptLine::Action;
using Kind = ScriptLine::Kind;

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Accepts "12.5" as an absolute time and "+0.5" as a relative one. The plus is stripped first
// because from_chars does not take one. The whole word must be consumed, so "12x" fails, and the
// finite check is needed because from_chars also reads "inf" and "nan". The range is 0 to 1e7
// seconds.
bool ParseTime(const std::string& word, ScriptLine& line) {
    std::string_view text = word;
    line.relative = !text.empty() && text.front() == '+';
    if (line.relative) text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0.0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v) || v < 0.0 || v > 1e7)
        return false;
    line.time = v;
    return true;
}

const char* KindWord(Kind kind) {
    switch (kind) {
        case Kind::Key:
            return "key";
        case Kind::Pad:
            return "pad";
        case Kind::Button:
            return "button";
        case Kind::Box:
            return "box";
        case Kind::Top:
            return "top";
        case Kind::Node:
            return "node";
        case Kind::Racing:
            return "racing";
        case Kind::Result:
            return "result";
        case Kind::None:
            break;
    }
    return "";
}

// ParseScript and Describe both put these words in messages, so they should stay the words that
// ParseScript accepts.
const char* ActionWord(Action action) {
    switch (action) {
        case Action::Press:
            return "press";
        case Action::Release:
            return "release";
        case Action::Tap:
            return "tap";
        case Action::Wait:
            return "wait";
        case Action::Clock:
            return "clock";
        case Action::Give:
            return "give";
        case Action::Quit:
            return "quit";
    }
    return "";
}

// "+25h", "-3h", "+90m", "+30s" (whole or decimal numbers) into seconds.
bool ParseClockStep(const std::string& word, ScriptLine& line) {
    // Three characters is the least that can hold a sign, a digit and a unit.
    if (word.size() < 3 || (word[0] != '+' && word[0] != '-')) return false;
    const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(word.back())));
    // Zero marks an unknown unit. With "+90m" the factor is 60 and the step becomes 5400 seconds;
    // "-3h" gives -10800.
    const double perUnit = unit == 'h' ? 3600.0 : unit == 'm' ? 60.0 : unit == 's' ? 1.0 : 0.0;
    if (perUnit == 0.0) return false;
    const std::string number = word.substr(1, word.size() - 2);
    // strtod alone would also take a second sign, an exponent, hex digits or "inf", so only digits
    // and dots get through to it. A word such as "1.2.3" passes here but fails below, where strtod
    // stops at the second dot.
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || !std::isfinite(value)) return false;
    line.clockStep = (word[0] == '-' ? -value : value) * perUnit;
    return true;
}

}  // namespace

std::string ScriptLine::Describe() const {
    std::string text = "line " + std::to_string(lineNumber) + ": " + ActionWord(action);
    if (kind != Kind::None) text += std::string(" ") + KindWord(kind);
    if (!name.empty()) text += " " + name;
    return text;
}

// On failure `out` still holds the good lines before the bad one, so callers must go by the return
// value. `error` is written only on failure. Actions and kinds are matched in any case, while
// names are passed on exactly as written.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        // The cut is made at the first hash wherever it stands, even inside a word, so no name can
        // contain one.
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const std::string where = "script line " + std::to_string(number) + ": ";
        ScriptLine line;
        line.lineNumber = number;
        if (!ParseTime(w[0], line)) {
            error = where + "a line starts with its time in seconds (12.5 or +0.5), not '" + w[0] + "'";
            return false;
        }
        if (w.size() < 2) {
            error = where + "an action follows the time (press, release, tap, wait, clock, give or quit)";
            return false;
        }
        const std::string action = Lower(w[1]);
        if (action == "quit") {
            line.action = Action::Quit;
            if (w.size() != 2) {
                error = where + "quit takes nothing more";
                return false;
            }
            out.push_back(line);
            continue;
        }
        if (action == "clock") {
            line.action = Action::Clock;
            if (w.size() != 3 || !ParseClockStep(w[2], line)) {
                error = where + "clock takes one step: a sign, a number and h, m or s (+25h, -3h, +90m)";
                return false;
            }
            line.name = w[2];
            out.push_back(line);
            continue;
        }
        if (action == "give") {
            line.action = Action::Give;
            game::PlayerData::ItemType item;
            if (w.size() != 4 || !game::PlayerData::ParseItemType(w[2], &item)) {
                error = where + "give takes a profile item and a count (give ColorEgg 10, give Coin 500)";
                return false;
            }
            const std::string& count = w[3];
            int amount = 0;
            // from_chars reports a number too large for an int as an error, and the end check
            // turns down trailing characters such as "10x". A leading plus is not accepted either.
            const auto [end, failed] = std::from_chars(count.data(), count.data() + count.size(), amount);
            if (failed != std::errc() || end != count.data() + count.size() || amount < 1 ||
                amount > 1000000) {
                error = where + "give's count is a whole number from 1 to 1000000, not '" + count + "'";
                return false;
            }
            line.name = w[2];
            // The item type shares the `code` field with keys, pad buttons and boxes; the action
            // and kind tell Run and WaitMet which type to cast it back to.
            line.code = static_cast<int>(item);
            line.amount = amount;
            out.push_back(line);
            continue;
        }
        if (action == "press") {
            line.action = Action::Press;
        } else if (action == "release") {
            line.action = Action::Release;
        } else if (action == "tap" || action == "click") {
            // "click" is only a second spelling; Describe reads it back as "tap".
            line.action = Action::Tap;
        } else if (action == "wait") {
            line.action = Action::Wait;
        } else {
            error = where + "unknown action '" + w[1] + "' (press, release, tap, wait, clock, give or quit)";
            return false;
        }
        // A missing kind becomes an empty string, which matches no branch below and so ends in the
        // "needs ..." messages. Past those branches w[2] therefore exists.
        const std::string kind = w.size() > 2 ? Lower(w[2]) : "";
        if (line.action == Action::Wait) {
            if (kind == "racing" || kind == "result") {
                line.kind = kind == "racing" ? Kind::Racing : Kind::Result;
                if (w.size() != 3) {
                    error = where + "wait " + kind + " takes nothing more";
                    return false;
                }
                out.push_back(line);
                continue;
            }
            if (kind == "box") {
                line.kind = Kind::Box;
            } else if (kind == "top") {
                line.kind = Kind::Top;
            } else if (kind == "button") {
                line.kind = Kind::Button;
            } else if (kind == "node") {
                line.kind = Kind::Node;
            } else {
                error = where + "wait needs box NAME, top NAME, button NAME, node NAME, racing or result";
                return false;
            }
        } else if (kind == "key") {
            line.kind = Kind::Key;
        } else if (kind == "pad") {
            line.kind = Kind::Pad;
        } else if (kind == "button") {
            line.kind = Kind::Button;
        } else {
            error = where + std::string(ActionWord(line.action)) + " needs key NAME, pad NAME or button NAME";
            return false;
        }
        // Words are split at white space, so a name containing a space counts as two and is turned
        // down here.
        if (w.size() != 4) {
            error = where + "one name follows '" + w[2] + "'";
            return false;
        }
        line.name = w[3];
        // Names with a fixed set of values are resolved now, so a typo fails before the game runs.
        // Button and node names stay as text, since they can only be looked up in the world when
        // their line comes due.
        if (line.kind == Kind::Key) {
            engine::KeyCode key = engine::Input::KeyFromName(line.name);
            if (key == engine::KeyCode::None) {
                error = where + "unknown key '" + line.name +
                        "' (Space, Return, Escape, LeftArrow, Alpha1, A ...)";
                return false;
            }
            line.code = static_cast<int>(key);
        } else if (line.kind == Kind::Pad) {
            engine::GamepadButton button = engine::Input::GamepadButtonFromName(line.name);
            // Count, one past the real buttons, is how the lookup says that the name is unknown.
            if (button == engine::GamepadButton::Count) {
                error =
                    where + "unknown gamepad button '" + line.name + "' (A, B, X, Y, Start, DPadLeft ...)";
                return false;
            }
            line.code = static_cast<int>(button);
        } else if (line.kind == Kind::Box || line.kind == Kind::Top) {
            game::UISceneModuleType type;
            if (!game::ParseUISceneModuleType(line.name, &type)) {
                error = where + "unknown box '" + line.name + "' (GameSkill, GamePause, GameEndingScore ...)";
                return false;
            }
            line.code = static_cast<int>(type);
        }
        out.push_back(line);
    }
    return true;
}

// The next script line comes first; a tap's outstanding release is named only when no lines are
// left, and then reads as the tap itself.
std::string ScriptPlayer::Pending() const {
    if (next_ < lines_.size()) return lines_[next_].Describe();
    if (!pendingReleases_.empty()) return pendingReleases_.front().line.Describe();
    return "";
}

// Returns false in every case, so that callers can record the message and leave in one statement.
bool ScriptPlayer::Fail(const ScriptLine& line, const std::string& why) {
    error_ = "script " + line.Describe() + ": " + why;
    return false;
}

// Must be called once per frame, because frame_ counts the calls and taps are timed by it. Due
// releases run before new lines, so a button tapped in the last frame is free again for a line in
// this one. Several lines can run in one call. When a line fails, next_ stays on it.
bool ScriptPlayer::Feed(engine::World& world, double now, const ScriptWorldView& view) {
    ++frame_;
    // The second half of a tap goes one frame after its first half.
    for (size_t i = 0; i < pendingReleases_.size();) {
        if (pendingReleases_[i].frameDue > frame_) {
            ++i;
            continue;
        }
        // Copied out first, since the erase destroys the element. The index does not advance after
        // an erase because the next entry has moved into its place.
        ScriptLine release = pendingReleases_[i].line;
        pendingReleases_.erase(pendingReleases_.begin() + static_cast<std::ptrdiff_t>(i));
        release.action = Action::Release;
        if (!Run(world, release)) return false;
    }
    while (next_ < lines_.size() && !quit_) {
        const ScriptLine& line = lines_[next_];
        // lastTime_ is when the previous line really ran, not when it was due. If a wait is met at
        // 14.2, a following "+0.5" line is due at 14.7.
        const double due = line.relative ? lastTime_ + line.time : line.time;
        // The small tolerance keeps rounding in the summed frame times from delaying a line by a
        // whole frame.
        if (now + 1e-9 < due) break;
        if (line.action == Action::Wait) {
            // The count is taken once, in the first frame the wait is due; -1 means not taken yet.
            // With 2 results printed by then, the wait is met at 3, so earlier results do not
            // satisfy it.
            if (line.kind == Kind::Result && resultsAtWait_ < 0) resultsAtWait_ = view.results;
            // An unmet wait is no error: the script stays on this line and asks again next frame,
            // with no time limit here.
            if (!WaitMet(world, line, view)) break;
            // Clearing the count makes a second result wait take its own, so one result cannot
            // satisfy both.
            resultsAtWait_ = -1;
        } else if (!Run(world, line)) {
            return false;
        }
        lastTime_ = now;
        ++next_;
    }
    return true;
}

// Answers for the current frame only and changes nothing. A result wait relies on Feed having set
// resultsAtWait_ beforehand.
bool ScriptPlayer::WaitMet(engine::World& world, const ScriptLine& line, const ScriptWorldView& view) {
    switch (line.kind) {
        case Kind::Box: {
            const game::UIModuleManager* boxes = game::UIModuleManager::Current();
            const engine::Node* root =
                boxes ? boxes->GetBoxRoot(static_cast<game::UISceneModuleType>(line.code)) : nullptr;
            return root && root->activeInHierarchy();
        }
        case Kind::Top: {
            // The box on top of the scene's boxes, the one Back and the keys go to.
            const game::UIModuleManager* boxes = game::UIModuleManager::Current();
            const auto type = static_cast<game::UISceneModuleType>(line.code);
            const engine::Node* root = boxes ? boxes->GetBoxRoot(type) : nullptr;
            return boxes && boxes->curBoxType == type && root && root->activeInHierarchy();
        }
        case Kind::Button:
            // Uses the same lookups as PressButton, so the wait holds until a touch at the
            // button's centre would reach it, not merely until the button exists.
            return Reachable(world, FindButton(world, line.name)) != nullptr;
        case Kind::Node:
            return world.Find(line.name) != nullptr;
        case Kind::Racing: {
            const game::GameData* race = game::GameData::Instance;
            // A paused race does not count as racing, nor does one whose IsWin is set, so the wait
            // holds through both.
            return game::GlobalConst::SceneName == game::SceneType::GameScene && race && !race->IsPause() &&
                   !race->IsWin;
        }
        case Kind::Result:
            return view.results > resultsAtWait_;
        default:
            return true;
    }
}

// Carries out one line at once. Feed handles waits itself, so the Wait case has nothing to do.
// False means that Fail has set the message.
bool ScriptPlayer::Run(engine::World& world, const ScriptLine& line) {
    switch (line.action) {
        case Action::Quit:
            // Only raises the flag; Feed's loop sees it and runs none of the lines after this one.
            quit_ = true;
            return true;
        case Action::Wait:
            return true;
        case Action::Clock:
            engine::WallClock::Set(engine::WallClock::NowSeconds() + line.clockStep);
            return true;
        case Action::Give: {
            game::PlayerData& profile = game::PlayerData::Instance();
            profile.AddItemNum(static_cast<game::PlayerData::ItemType>(line.code), line.amount);
            // Saved straight away, so the gift is stored before the next line runs. If saving
            // fails the script stops, though the items have already been added in memory.
            if (!profile.SaveData()) return Fail(line, "the profile could not be saved");
            return true;
        }
        case Action::Press:
        case Action::Tap:
        case Action::Release:
            break;
    }
    // A tap counts as a press here; its release is queued below.
    const bool down = line.action != Action::Release;
    if (line.kind == Kind::Key) {
        engine::Input::PushKey(static_cast<engine::KeyCode>(line.code), down);
    } else if (line.kind == Kind::Pad) {
        engine::Input::PushGamepadButton(static_cast<engine::GamepadButton>(line.code), down);
    } else if (down ? !PressButton(world, line) : !ReleaseButton(line)) {
        return false;
    }
    // Reached only when the press succeeded, so a failed tap leaves no release behind. The copy
    // still says Tap; Feed changes it to Release when it comes due.
    if (line.action == Action::Tap) pendingReleases_.push_back({line, frame_ + 1});
    return true;
}

// Held buttons are tracked by name, so pressing one again before its release is an error. Keys and
// pad buttons are not tracked this way.
bool ScriptPlayer::PressButton(engine::World& world, const ScriptLine& line) {
    for (const Held& h : held_)
        if (h.name == line.name) return Fail(line, "the button is held already");
    engine::UIButton* button = FindButton(world, line.name);
    if (!button) return Fail(line, "no button of that name is on screen");
    engine::UIBoxCollider* box = Reachable(world, button);
    if (!box) return Fail(line, "the button is on screen but a touch at its centre does not reach it");
    // Every held button gets a touch of its own, so that two can be held at once.
    int pointer = 1;
    // Takes the lowest free number from 1 up: with touches 1 and 3 held, the new one gets 2.
    while (std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.pointer == pointer; }))
        ++pointer;
    // The position is kept so that the release lands where the press did, even if the button has
    // moved since.
    Held held{line.name, pointer, box->ScreenCenter()};
    engine::Input::PushPointer(held.pointer, engine::PointerPhase::Down, held.position);
    held_.push_back(held);
    return true;
}

// Works from the held list alone, without looking the button up again, so it also succeeds when
// the button has left the screen.
bool ScriptPlayer::ReleaseButton(const ScriptLine& line) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.name == line.name; });
    if (it == held_.end()) return Fail(line, "the button is not held");
    engine::Input::PushPointer(it->pointer, engine::PointerPhase::Up, it->position);
    // Erased last, because the push above still reads the entry. This also frees the touch number
    // for the next press.
    held_.erase(it);
    return true;
}

}  // namespace game
