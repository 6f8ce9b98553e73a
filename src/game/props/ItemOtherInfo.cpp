/*
 * Converts between the short texts attached to items and the fields of the components they
 * describe. On reading, SetOtherInfoOfTrans picks the component first, then splits and checks the
 * text, and writes fields once everything has passed; CreateOtherInfo produces the same form from
 * the component. The vector pair does the same for three decimals. The file-local parsers are
 * strict: a number with anything but blanks around it is refused.
 */
#include "game/props/ItemOtherInfo.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/props/GuideItem.h"
#include "game/props/RandomProp.h"

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be consumed: " 12\r" gives 12, while "12a" stops at "a" and fails.
// In that failing case `out` already holds 12, so use it only after a true result.
bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits "a&b" into two integers.
bool ParsePair(std::string_view info, int& a, int& b) {
    const size_t amp = info.find('&');
    if (amp == std::string_view::npos) return false;
    // The split is at the first "&", so "1&2&3" leaves "2&3" for the second number and fails.
    return ParseInt(info.substr(0, amp), a) && ParseInt(info.substr(amp + 1), b);
}

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

}  // namespace

ItemOtherInfo& ItemOtherInfo::Instance() {
    static ItemOtherInfo instance;
    return instance;
}

void ItemOtherInfo::SetOtherInfoOfTrans(engine::Node* trans, std::string_view info) const {
    if (!trans || Trim(info).empty()) return;
    GuideItem* guide = trans->GetComponent<GuideItem>();
    RandomProp* box = guide ? nullptr : trans->GetComponent<RandomProp>();
    if (!guide && !box) return;
    int a = 0;
    int b = 0;
    // Both halves must parse even for a GuideItem, which then uses just b.
    if (!ParsePair(info, a, b)) {
        engine::Log::Warning("item \"" + trans->name() + "\": other info \"" + std::string(info) +
                             "\" is not two whole numbers joined by &; ignored");
        return;
    }
    if (guide) {
        // The range is checked before the cast so that curStep can't receive a number outside 0 to
        // UseSpeedup.
        if (b < 0 || b > static_cast<int>(GameGuideStep::UseSpeedup)) {
            engine::Log::Warning("item \"" + trans->name() + "\": tutorial step " + std::to_string(b) +
                                 " does not exist; ignored");
            return;
        }
        guide->curStep = static_cast<GameGuideStep>(b);
        return;
    }
    box->id = a;
    box->propId = b;
}

std::string ItemOtherInfo::CreateOtherInfo(const engine::Node* trans) const {
    if (!trans) return "";
    if (const GuideItem* guide = trans->GetComponent<GuideItem>())
        return std::to_string(guide->id) + "&" + std::to_string(static_cast<int>(guide->curStep));
    if (const RandomProp* box = trans->GetComponent<RandomProp>())
        return std::to_string(box->id) + "&" + std::to_string(box->propId);
    return "";
}

std::string ItemOtherInfo::VectorToString(const engine::Vec3& v) {
    // Rounding to one decimal loses precision: 1.26 is written as 1.3 and reads back as 1.3.
    return OneDecimal(v.x) + "* " + OneDecimal(v.y) + "* " + OneDecimal(v.z);
}

bool ItemOtherInfo::StringToVector(std::string_view text, engine::Vec3& out) {
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t star = text.find('*');
        // The first two parts must be followed by a "*" and the third must not, so both "1*2" and
        // "1*2*3*4" fail.
        if ((i < 2) != (star != std::string_view::npos)) return false;
        if (!ParseFloat(text.substr(0, star), parts[i])) return false;
        text = i < 2 ? text.substr(star + 1) : std::string_view{};
    }
    // Assigned after all three parts have parsed, which keeps `out` untouched on failure.
    out = engine::Vec3(parts[0], parts[1], parts[2]);
    return true;
}

}  // namespace game
