/*
 * Keeps JSON objects on disk as one enciphered line each, with a plain JSON asset as the fallback.
 * Loading reads the stored file, decodes its first line with the device's key and turns to the
 * template when that gives no object. The load result also carries whether the store may be
 * written later; Save does not check this itself, so its callers have to.
 */
#include "game/profile/CipherJsonFile.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "engine/Settings.h"
#include "game/profile/DesCode.h"
#include "game/profile/FileTool.h"
#include "game/profile/GameJson.h"

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    // Blank text ends here, so the search for the last character below always finds one. For "
    // ab\n" the first is 2 and the last 3, giving a length of 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Matches the four letters in any mix of cases; the caller trims blanks beforehand.
bool IsNullText(std::string_view text) {
    if (text.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "null"[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<JsonValue> CipherJsonFile::LoadTemplate(const std::string& name) {
    std::string asset = "Data/" + name;
    auto text = engine::Files::ReadText(engine::Files::AssetPath(asset + ".json"));
    if (!text) {
        engine::Log::Error("the template " + asset + " is missing");
        return std::nullopt;
    }
    std::string error;
    auto value = GameJson::Parse(*text, &error);
    if (!value || !value->IsObject()) {
        engine::Log::Error("the template " + asset + " is not a JSON object" +
                           (error.empty() ? "" : ": " + error));
        return std::nullopt;
    }
    return value;
}

std::optional<JsonValue> CipherJsonFile::DecodeLine(std::string_view line, std::string_view keyText,
                                                    std::string* reason) {
    // Returns std::nullopt so that each failing step can report and leave in one statement. On
    // success the caller's reason is never touched, which Load relies on.
    auto fail = [&](const char* why) {
        if (reason) *reason = why;
        return std::nullopt;
    };
    auto cipher = DesCode::Base64Decode(Trim(line));
    if (!cipher) return fail("is not Base64 text");
    auto plain = DesCode::CbcDecrypt(*cipher, DesCode::KeyBytes(keyText), DesCode::kInitVector);
    if (!plain) return fail("does not decipher with this device's key");
    auto value = GameJson::Parse(*plain);
    if (!value || !value->IsObject()) return fail("does not hold a JSON object");
    return value;
}

std::string CipherJsonFile::EncodeLine(const JsonValue& value, std::string_view keyText) {
    return DesCode::Encrypt(GameJson::Write(value), keyText);
}

// A file that fails to read stays in place, a decodable one is returned at once, and an
// undecodable one is moved aside before the template is used. firstRun is set whenever the end of
// the method is reached, so also after a failed decode.
CipherJsonFile::LoadResult CipherJsonFile::Load(const std::string& name) {
    LoadResult result;
    auto defaults = LoadTemplate(name);
    if (defaults) result.defaults = *defaults;
    const std::string path = FileTool::RootPath() + name;

    engine::Files::ReadResult stored = FileTool::Read(name);
    // Fills the shared result and returns a copy of it, with firstRun still false and saving
    // refused.
    auto keepInPlace = [&](const std::string& why) {
        result.canSave = false;
        result.saveRefusal = name + " was not saved: the stored one could not be read and is kept as it is";
        engine::Notices::Report("the stored " + name + " (" + path + ") " + why +
                                "; it was left as it is, play starts from the template and nothing will be "
                                "saved over it in this run");
        result.live = result.defaults;
        return result;
    };
    // Has to come before the ok() test: a failed read would otherwise pass for an absent file, and
    // the template would be saved over it.
    if (stored.failed()) return keepInPlace("could not be read (" + stored.error + ")");

    // Still empty after the block below when there was nothing to decode; text in it means that a
    // stored line was rejected.
    std::string reason;
    if (stored.ok()) {
        if (std::string_view body = Trim(stored.text); !body.empty() && !IsNullText(body)) {
            // Without a newline, find gives npos and substr takes the whole text.
            std::string_view line = std::string_view(stored.text).substr(0, stored.text.find('\n'));
            auto live = DecodeLine(line, DesCode::PassWord(), &reason);
            if (live) {
                result.live = std::move(*live);
                return result;
            }
            // Without the stored settings the device key may be the one that is wrong.
            if (engine::Settings::ReadFailed())
                return keepInPlace(reason + " while the settings are unreadable");
        }
        // An empty or "null" file holds nothing worth keeping: the first-run path replaces it.
    }
    if (!reason.empty()) {
        // The move must happen before the Save at the end, which writes under this same name.
        auto aside = FileTool::MoveAside(name, kUnreadableSuffix);
        if (aside) {
            result.keptAside = *aside;
            engine::Notices::Report("the stored " + name + " " + reason + "; it was kept as " +
                                    FileTool::RootPath() + *aside + " and play starts from the template");
        } else {
            result.canSave = false;
            result.saveRefusal = name + " was not saved: the unusable stored one could not be moved aside";
            engine::Notices::Report("the stored " + name + " " + reason +
                                    " and could not be moved aside; it will not be overwritten this run");
        }
    }

    result.firstRun = true;
    result.live = result.defaults;
    // Without a template the live object is empty and is not written, so a later run can still
    // start from the defaults. A failed write is reported by Save and does not stop the load.
    if (defaults && result.canSave) Save(name, result.live);
    return result;
}

bool CipherJsonFile::Save(const std::string& name, const JsonValue& live) {
    std::string error;
    if (FileTool::createORwriteFile(name, EncodeLine(live, DesCode::PassWord()), &error)) return true;
    engine::Notices::ReportNotStored("the progress could not be saved to " + FileTool::RootPath() + name +
                                     ": " + error);
    return false;
}

}  // namespace game
