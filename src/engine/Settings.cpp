/*
 * Keeps the settings in one in-memory map that is filled from the settings file on first use. The
 * accessors call EnsureLoaded before touching the map, and a change rewrites the file as a whole
 * through Save and Text. LoadText is the inverse of Text. Two flags beside the map steer this: one
 * stops repeated loading, the other blocks saving after a failed read.
 */
#include "engine/Settings.h"

#include <charconv>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notices.h"

namespace engine {
namespace {

bool gLoaded = false;
// The file exists but could not be read: it is kept as it is, and this run writes nothing over it.
bool gReadFailed = false;
const char* kFileName = "settings.txt";

// Tabs separate the columns and newlines the entries, so neither may appear raw in a key or value.
// The backslash is doubled so that Unescape can tell a real one from the start of an escape.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Works in one forward pass, where a backslash uses up the character after it. Backslash,
// backslash, n therefore becomes a backslash and an n, not a newline.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        char n = s[++i];
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
    }
    return out;
}

}  // namespace

std::map<std::string, Settings::Value>& Settings::Store() {
    static std::map<std::string, Value> store;
    return store;
}

// The map is cleared here because EnsureLoaded leaves it untouched when there is no text to load;
// the old values would otherwise survive.
void Settings::Reload() {
    gLoaded = false;
    gReadFailed = false;
    Store().clear();
    EnsureLoaded();
}

void Settings::EnsureLoaded() {
    if (gLoaded) return;
    // Set before the read, so a failed attempt is not repeated on each access; Reload allows
    // another.
    gLoaded = true;
    const std::string path = Files::DataPath(kFileName);
    Files::ReadResult read = Files::Read(path);
    if (read.failed()) {
        gReadFailed = true;
        Notices::Report("the settings file " + path + " could not be read (" + read.error +
                        "); it was left as it is, and settings changed in this run will not be kept");
        return;
    }
    // Neither failed nor ok: the map stays empty and gReadFailed stays false, so a later Save may
    // write the file.
    if (!read.ok()) return;
    LoadText(read.text);
}

int Settings::LoadText(const std::string& text) {
    gLoaded = true;
    gReadFailed = false;
    Store().clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    int skipped = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        size_t a = line.find('\t');
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        // The type must be exactly one character between the first two tabs. For
        // "volume<TAB>f<TAB>0.5", a is 6 and b is 8, the type is at 7 and the value starts at 9.
        if (b == std::string::npos || b != a + 2 ||
            (line[a + 1] != 's' && line[a + 1] != 'i' && line[a + 1] != 'f')) {
            Log::Warning("settings: line " + std::to_string(lineNo) + " is malformed and was skipped");
            ++skipped;
            continue;
        }
        // When a key occurs twice, the later line wins.
        Store()[Unescape(line.substr(0, a))] = Value{line[a + 1], Unescape(line.substr(b + 1))};
    }
    return skipped;
}

std::string Settings::Text() {
    EnsureLoaded();
    std::string out;
    // The map is ordered by key, so equal settings give equal text whatever order they were set
    // in.
    for (const auto& [k, v] : Store()) out += Escape(k) + "\t" + v.type + "\t" + Escape(v.text) + "\n";
    return out;
}

bool Settings::Save() {
    EnsureLoaded();
    const std::string path = Files::DataPath(kFileName);
    if (gReadFailed) {
        Notices::ReportNotStored("the settings were not saved: " + path +
                                 " could not be read at the start and is kept as it is");
        return false;
    }
    std::string error;
    if (Files::WriteTextAtomic(path, Text(), &error)) return true;
    Notices::ReportNotStored("the settings could not be saved to " + path + ": " + error);
    return false;
}

bool Settings::ReadFailed() {
    EnsureLoaded();
    return gReadFailed;
}

bool Settings::HasKey(const std::string& key) {
    EnsureLoaded();
    return Store().count(key) > 0;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    EnsureLoaded();
    auto it = Store().find(key);
    return it == Store().end() ? fallback : it->second.text;
}

// The stored type is not consulted, and parsing stops at the first character that does not fit:
// "2.75" gives 2. Text with no leading number, or one out of int range, gives the fallback.
int Settings::GetInt(const std::string& key, int fallback) {
    EnsureLoaded();
    auto it = Store().find(key);
    if (it == Store().end()) return fallback;
    int v = 0;
    const std::string& t = it->second.text;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) {
    EnsureLoaded();
    auto it = Store().find(key);
    if (it == Store().end()) return fallback;
    float v = 0.f;
    const std::string& t = it->second.text;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

// Loading must come before the change: otherwise the load inside Save would clear the map and lose
// the new value. If Save fails, the value still holds in memory.
void Settings::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    Store()[key] = Value{'s', value};
    Save();
}

void Settings::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    Store()[key] = Value{'i', std::to_string(value)};
    Save();
}

void Settings::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // such as "0.1" for 0.1f. It adds no terminating null, so the string is built up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    Store()[key] = Value{'f', std::string(buf, r.ptr)};
    Save();
}

void Settings::DeleteKey(const std::string& key) {
    EnsureLoaded();
    Store().erase(key);
    Save();
}

void Settings::DeleteAll() {
    EnsureLoaded();
    Store().clear();
    Save();
}

}  // namespace engine
