#pragma once
// UIModuleInfo: what the box table says about each box id: the canvas it is created under in
// each scene, the input layer set when it becomes the top box, and the backdrop behind it.

#include <vector>

#include "game/ui/EventLayer.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

// The four parent nodes of boxes, drawn in this order; None: the scene's manager holds no box.
enum class UICanvasSlot { None, Base, First, Second, Third };

// The backdrop behind a box: the decorated picture, the dark sheet, both, or as it was.
enum class BackdropKind { Unchanged, Image, Dark, Both };

struct UIModuleInfo {
    UISceneModuleType type;
    UICanvasSlot menuCanvas;
    UICanvasSlot raceCanvas;
    // False: the input layer stays as it is.
    bool setsInputLayer;
    EventLayer inputLayer;
    BackdropKind backdrop;
    // 0: clear (transparent, order 0); 1 … 4: order 20 × level on render layer 10 + level.
    int backdropLevel;
};

// The table row of a box id; null for values the table does not use.
const UIModuleInfo* FindUIModuleInfo(UISceneModuleType type);
// Every row, in id order.
const std::vector<UIModuleInfo>& AllUIModuleInfo();

}  // namespace game
