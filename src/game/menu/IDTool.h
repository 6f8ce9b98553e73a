#pragma once
// IDTool: hero state ids are type × 100 + level; level 0 is a hero not owned yet.

namespace game {

class IDTool {
  public:
    static constexpr int kLevelsPerType = 100;

    static int GetModelType(int id) { return id / kLevelsPerType; }
    static int GetModelLevel(int id) { return id % kLevelsPerType; }
    static int MakeModelId(int type, int level) { return type * kLevelsPerType + level; }
};

}  // namespace game
