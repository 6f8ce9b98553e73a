#pragma once
// IDTool: hero state ids are type × 100 + level; level 0 is a hero not owned yet. Every place
// that builds or takes apart such an id goes through here.

namespace game {

class IDTool {
  public:
    static constexpr int kLevelsPerType = 100;

    static constexpr int GetModelType(int id) { return id / kLevelsPerType; }
    static constexpr int GetModelLevel(int id) { return id % kLevelsPerType; }
    static constexpr int MakeModelId(int type, int level) { return type * kLevelsPerType + level; }
};

}  // namespace game
