/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * The table is built with the engine's own names on first use and lives in a function-local static
 * that the lookups and edits share. Define finds a free slot and leaves the writing to
 * SetLayerName, which holds the checks on what may be named. Masks are built by MaskBit, which
 * also remembers the unknown names it has already logged.
 */
#include "engine/Layers.h"

#include <array>
#include <set>

#include "engine/Log.h"

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    // The transparent comparator lets find take a string_view without building a std::string.
    std::set<std::string, std::less<>> warnedUnknown;
};

void FillBuiltIns(LayerTable& t) {
    // Clearing first makes this serve as a reset too: user names go, and slots 3, 6 and 7 end up
    // empty.
    for (auto& n : t.names) n.clear();
    t.names[0] = "Default";
    t.names[1] = "TransparentFX";
    t.names[2] = "Ignore Raycast";
    t.names[4] = "Water";
    t.names[5] = "UI";
}

LayerTable& Table() {
    static LayerTable table = [] {
        LayerTable t;
        FillBuiltIns(t);
        return t;
    }();
    return table;
}

int MaskBit(std::string_view name) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) {
        auto& warned = Table().warnedUnknown;
        if (warned.find(name) == warned.end()) {
            warned.emplace(name);
            Log::Warning("layer mask names unknown layer \"" + std::string(name) + "\"");
        }
        return 0;
    }
    // The shift is unsigned because layer 31 lands on the sign bit. Layer 5 gives 32.
    return static_cast<int>(1u << layer);
}

}  // namespace

bool Layers::IsBuiltIn(int layer) {
    // These numbers must match the slots written by FillBuiltIns, or SetLayerName would guard the
    // wrong ones.
    return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table().names[static_cast<size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) mask |= MaskBit(n);
    return mask;
}

int Layers::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& n : names) mask |= MaskBit(n);
    return mask;
}

bool Layers::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount || IsBuiltIn(layer)) {
        Log::Warning("cannot name layer " + std::to_string(layer) + " \"" + std::string(name) + "\"");
        return false;
    }
    if (name.empty()) {
        Log::Warning("empty name for layer " + std::to_string(layer));
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer the name it already has succeeds without a change.
    if (existing == layer) return true;
    if (existing >= 0) {
        Log::Warning("layer name \"" + std::string(name) + "\" already belongs to layer " +
                     std::to_string(existing));
        return false;
    }
    auto& slot = Table().names[static_cast<size_t>(layer)];
    if (!slot.empty()) {
        Log::Warning("layer " + std::to_string(layer) + " is already \"" + slot + "\"");
        return false;
    }
    slot = std::string(name);
    Table().warnedUnknown.erase(slot);
    return true;
}

int Layers::Define(std::string_view name) {
    if (name.empty()) {
        Log::Warning("cannot define a layer with an empty name");
        return -1;
    }
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    // The 27 user slots in the order they are handed out.
    static constexpr int kOrder[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                     22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 3,  6,  7};
    for (int layer : kOrder) {
        if (Table().names[static_cast<size_t>(layer)].empty()) {
            // The result needs no check: the name is new and not empty, and the slot is a free
            // user layer.
            SetLayerName(layer, name);
            return layer;
        }
    }
    Log::Error("no free layer for \"" + std::string(name) + "\"");
    return -1;
}

void Layers::ResetToBuiltIns() {
    FillBuiltIns(Table());
    Table().warnedUnknown.clear();
}

}  // namespace engine
