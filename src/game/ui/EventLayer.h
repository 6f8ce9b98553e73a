#pragma once
// EventLayer: which UI render layer accepts touches while a box is on top, and the layer mask it
// stands for. Boxes sit on these render layers, so the top box's mask makes exactly it clickable.

#include <string>

namespace game {

enum class EventLayer {
    Nothing = 0,
    EveryThing = 1,
    UI = 2,
    FirstDialog = 3,
    SecondDialog = 4,
    ThirdDialog = 5,
    FourthDialog = 6,
    Guide = 7,
};

// The 32-bit layer mask: 0, all bits, 0x20, 0x800, 0x1000, 0x2000, 0x4000, 0x20000.
int EventLayerMask(EventLayer layer);
// The render layer of a mask with one bit (UI 5, dialogs 11 … 14, Guide 17); −1 for Nothing and
// EveryThing.
int EventLayerRenderLayer(EventLayer layer);
// The member's name.
std::string EventLayerName(EventLayer layer);
// Names the dialog render layers ("FirstDialog" … "FourthDialog", "Guide") so logs and masks
// can use them; the layer "UI" is built in.
void DefineUILayerNames();

}  // namespace game
