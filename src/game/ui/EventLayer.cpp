/*
 * Maps each EventLayer value to a render layer number, a bit mask and a name.
 * EventLayerRenderLayer is the single table of numbers, which both the mask and the layer naming
 * draw on.
 */
#include "game/ui/EventLayer.h"

#include "engine/Layers.h"
#include "engine/Log.h"

namespace game {

int EventLayerRenderLayer(EventLayer layer) {
    switch (layer) {
        case EventLayer::UI:
            return 5;
        case EventLayer::FirstDialog:
            return 11;
        case EventLayer::SecondDialog:
            return 12;
        case EventLayer::ThirdDialog:
            return 13;
        case EventLayer::FourthDialog:
            return 14;
        case EventLayer::Guide:
            return 17;
        // These two stand for no single layer, so they fall through to -1, as does a value outside
        // the enum.
        case EventLayer::Nothing:
        case EventLayer::EveryThing:
            break;
    }
    return -1;
}

int EventLayerMask(EventLayer layer) {
    if (layer == EventLayer::Nothing) return 0;
    if (layer == EventLayer::EveryThing) return ~0;
    int renderLayer = EventLayerRenderLayer(layer);
    // FirstDialog has render layer 11, so its mask is 1 << 11 = 2048. The check keeps -1 out of
    // the shift and gives an unknown value an empty mask.
    return renderLayer < 0 ? 0 : static_cast<int>(1u << renderLayer);
}

std::string EventLayerName(EventLayer layer) {
    switch (layer) {
        case EventLayer::Nothing:
            return "Nothing";
        case EventLayer::EveryThing:
            return "EveryThing";
        case EventLayer::UI:
            return "UI";
        case EventLayer::FirstDialog:
            return "FirstDialog";
        case EventLayer::SecondDialog:
            return "SecondDialog";
        case EventLayer::ThirdDialog:
            return "ThirdDialog";
        case EventLayer::FourthDialog:
            return "FourthDialog";
        case EventLayer::Guide:
            return "Guide";
    }
    return std::to_string(static_cast<int>(layer));
}

void DefineUILayerNames() {
    for (EventLayer l : {EventLayer::FirstDialog, EventLayer::SecondDialog, EventLayer::ThirdDialog,
                         EventLayer::FourthDialog, EventLayer::Guide}) {
        int renderLayer = EventLayerRenderLayer(l);
        std::string name = EventLayerName(l);
        // A layer that already has the right name is skipped, so calling this again is harmless.
        if (engine::Layers::LayerToName(renderLayer) == name) continue;
        // A refused name only brings a warning and the loop goes on; the masks are built from
        // numbers and do not depend on it.
        if (!engine::Layers::SetLayerName(renderLayer, name))
            engine::Log::Warning("UI layer " + std::to_string(renderLayer) + " could not be named " + name +
                                 "; it is already \"" + engine::Layers::LayerToName(renderLayer) + "\"");
    }
}

}  // namespace game
