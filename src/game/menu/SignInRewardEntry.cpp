/*
 * Turns a sign-in day's table text into checked entries, then into concrete grants, then into
 * profile changes. ForDay pairs the id list with the amount list and sends each pair through
 * Parse, so an entry that comes out holds ids the tables knew at that moment. Resolve decides
 * between the car and the fallback from the owned list it is handed and changes nothing. Give is
 * the step that writes to the profile, and it credits on each call.
 */
#include "game/menu/SignInRewardEntry.h"

#include <charconv>

#include "engine/Log.h"
#include "game/data/ModelData.h"
#include "game/data/RewardData.h"
#include "game/data/SignInData.h"
#include "game/profile/IDTool.h"

namespace game {
namespace {

// The whole text has to be one number: "12" gives 12, while "", "12a", " 12", "0" and a value too
// large for int give nothing.
std::optional<int> ParsePositive(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

bool RewardKnown(int id) {
    PlayerData::ItemType type{};
    return RewardData::Instance().TryGetItemType(id, type);
}

}  // namespace

std::string SignInRewardEntry::Grant::CountText() const {
    return "+" + std::to_string(amount);
}

std::string SignInRewardEntry::Grant::HintText() const {
    return name + " x" + std::to_string(amount);
}

std::optional<SignInRewardEntry> SignInRewardEntry::Parse(const std::string& text, int amount, int day) {
    auto bad = [&](const std::string& why) {
        engine::Log::Warning("SignIn: day " + std::to_string(day) + " reward \"" + text + "\" " + why +
                             "; it is left out");
        return std::nullopt;
    };
    if (amount <= 0) return bad("has no amount above 0");
    SignInRewardEntry entry;
    entry.amount = amount;
    const size_t hat = text.find('^');
    if (hat == std::string::npos) {
        std::optional<int> id = ParsePositive(text);
        if (!id) return bad("is not a reward id");
        if (!RewardKnown(*id)) return bad("names no reward of the reward table");
        entry.rewardId = *id;
        return entry;
    }
    // For "501^2" hat is 3, so the parts are "501" and "2". A second '^' would stay in the second
    // part and fail to parse.
    std::optional<int> model = ParsePositive(text.substr(0, hat));
    std::optional<int> fallback = ParsePositive(text.substr(hat + 1));
    if (!model || !fallback) return bad("is not \"model^reward\"");
    if (IDTool::GetModelLevel(*model) == 0 || ModelData::Instance().GetName(*model).empty())
        return bad("names no car of the model table");
    // The fallback is checked for every car entry, because whether it is needed is known only in
    // Resolve, when the owned cars are at hand.
    if (!RewardKnown(*fallback)) return bad("names no reward of the reward table");
    entry.modelId = *model;
    entry.rewardId = *fallback;
    return entry;
}

std::vector<SignInRewardEntry> SignInRewardEntry::ForDay(int day) {
    const SignInData& table = SignInData::Instance();
    const std::vector<std::string> ids = table.GetRewardId(day);
    const std::vector<int> counts = table.GetRewardCount(day);
    if (ids.size() != counts.size())
        engine::Log::Warning("SignIn: day " + std::to_string(day) + " has " + std::to_string(ids.size()) +
                             " rewards but " + std::to_string(counts.size()) + " amounts");
    std::vector<SignInRewardEntry> out;
    // Stops at the shorter list: three ids with two amounts give at most two entries, as an id
    // without an amount cannot be paid.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        if (std::optional<SignInRewardEntry> e = Parse(ids[i], counts[i], day)) out.push_back(*e);
    return out;
}

bool SignInRewardEntry::OwnsModelType(const std::vector<int>& ownedModels) const {
    const int type = IDTool::GetModelType(modelId);
    // Compares types, not ids, so another car of the same type counts as owned; an owned id of
    // level 0 does not.
    for (int owned : ownedModels)
        if (IDTool::GetModelType(owned) == type && IDTool::GetModelLevel(owned) > 0) return true;
    return false;
}

SignInRewardEntry::Grant SignInRewardEntry::Resolve(const std::vector<int>& ownedModels) const {
    Grant g;
    // The table's amount belongs to the fallback. "501^2" with amount 300 gives one car 501, or
    // 300 of reward 2 when the type is owned.
    if (IsModel() && !OwnsModelType(ownedModels)) {
        const ModelData& models = ModelData::Instance();
        g.modelId = modelId;
        g.amount = 1;
        g.icon = models.GetPlayerIcon(modelId);
        g.name = models.GetName(modelId);
        return g;
    }
    // g.modelId stays 0 on this path, which is how Give tells an item from a car.
    const RewardData& rewards = RewardData::Instance();
    g.item = rewards.GetItemType(rewardId);
    g.amount = amount;
    g.icon = rewards.GetIconName(rewardId);
    g.name = rewards.GetName(rewardId);
    return g;
}

void SignInRewardEntry::Give(const Grant& grant) {
    PlayerData& profile = PlayerData::Instance();
    if (grant.modelId > 0) {
        profile.UpdateModelState(grant.modelId);
    } else {
        profile.AddItemNum(grant.item, grant.amount);
    }
}

}  // namespace game
