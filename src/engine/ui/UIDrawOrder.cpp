/*
 * Builds the back-to-front draw list by filtering the visible widgets through each camera's layers
 * and sorting them per camera. A widget appears once for each camera that draws its layer.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::vector<UIDrawItem> UIDrawOrder::Collect(World& world) {
    std::vector<UIDrawItem> out;
    std::vector<UIWidget*> widgets;
    for (UIWidget* w : world.FindObjectsOfType<UIWidget>())
        if (w->IsVisible()) widgets.push_back(w);
    std::vector<UICamera*> cameras = UIEventSystem::Instance().Cameras(world);
    // The event system's list is turned round so that the camera pointers try first is drawn last,
    // on top.
    std::reverse(cameras.begin(), cameras.end());
    for (UICamera* camera : cameras) {
        struct Entry {
            // The index settles ties in sorting order and depth, which std::sort alone would leave
            // in unspecified order.
            std::tuple<int, int, size_t> key;
            UIWidget* widget;
        };
        std::vector<Entry> entries;
        for (size_t i = 0; i < widgets.size(); ++i) {
            UIWidget* w = widgets[i];
            if (!camera->Draws(w->node()->layer())) continue;
            entries.push_back(Entry{{w->SortingOrder(), w->depth, i}, w});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        for (const Entry& e : entries) {
            UIDrawItem item;
            item.widget = e.widget;
            item.camera = camera;
            item.clipped = e.widget->ClipRect(&item.clip);
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace engine
