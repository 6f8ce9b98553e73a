// The content check over arbitrary table text: the shipped tables are loaded once, and each
// input replaces one of them (the first byte picks which; the rest is the table's text), so the
// check meets damaged text among otherwise sound tables, as an author's edit would bring it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentTables.h"

namespace {

using game::ContentTables;
using game::TableText;

// Puts a table made from `text` in place of one member, runs `check`, and puts the shipped one back.
template <typename T>
void WithReplaced(std::unique_ptr<T>& slot, std::string_view text, const std::function<void()>& check) {
    std::unique_ptr<T> shipped = std::exchange(slot, std::make_unique<T>(TableText{text}));
    check();
    slot = std::move(shipped);
}

using Swap = std::function<void(ContentTables&, std::string_view, const std::function<void()>&)>;

template <typename T>
Swap Member(std::unique_ptr<T> ContentTables::*member) {
    return [member](ContentTables& t, std::string_view text, const std::function<void()>& check) {
        WithReplaced(t.*member, text, check);
    };
}

const std::vector<Swap>& Swaps() {
    static const std::vector<Swap> swaps = {
        Member(&ContentTables::model),
        Member(&ContentTables::gameLevel),
        Member(&ContentTables::level),
        Member(&ContentTables::mission),
        Member(&ContentTables::itemGroup),
        Member(&ContentTables::propConfig),
        Member(&ContentTables::road),
        Member(&ContentTables::wuJingConfig),
        Member(&ContentTables::wuJingScenepath),
        Member(&ContentTables::reward),
        Member(&ContentTables::buySkill),
        Member(&ContentTables::achievement),
        Member(&ContentTables::dailyMission),
        Member(&ContentTables::signIn),
        Member(&ContentTables::strength),
        Member(&ContentTables::turnplate),
        Member(&ContentTables::luckyNumbers),
        Member(&ContentTables::gamePlayingActivity),
        Member(&ContentTables::clearanceRedPaper),
        Member(&ContentTables::activity),
        Member(&ContentTables::convertCenter),
        Member(&ContentTables::guideText),
    };
    return swaps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ContentTables shipped = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return ContentTables::LoadShipped();
    }();
    if (size == 0) return 0;
    const Swap& swap = Swaps()[data[0] % Swaps().size()];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    swap(shipped, text, [] { game::ContentCheck::Run(shipped); });
    return 0;
}
