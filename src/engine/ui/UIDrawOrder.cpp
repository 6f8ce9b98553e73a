/*
 * Builds the frame's flat draw list in two stages. Visible widgets and playing UI effects are
 * gathered once from the world, then each camera picks those on its layers, sorts them by a tuple
 * key and appends them with their clip state. An object drawn by two cameras is therefore listed
 * twice. Items hold raw pointers, so the list must not outlive the components or cameras.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::vector<UIDrawItem> UIDrawOrder::Collect(World& world) {
    std::vector<UIDrawItem> out;
    std::vector<UIWidget*> widgets;
    for (UIWidget* w : world.FindObjectsOfType<UIWidget>())
        if (w->IsVisible()) widgets.push_back(w);
    std::vector<const ParticleSystem*> systems;
    for (const ParticleSystem* ps : world.FindObjectsOfType<ParticleSystem>())
        if (ps->IsActiveAndEnabled() && !ps->IsDestroyed() && ps->isPlaying() &&
            UIRoot::Contains(ps->node()) && UIPanel::AlphaAbove(ps->node()) > 0.f)
            systems.push_back(ps);
    std::vector<UICamera*> cameras = UIEventSystem::Instance().Cameras(world);
    // Cameras() gives the highest depth first, as hit testing needs; drawing back to front needs
    // the opposite.
    std::reverse(cameras.begin(), cameras.end());
    for (UICamera* camera : cameras) {
        struct Entry {
            std::tuple<int, int, size_t> key;
            UIWidget* widget;
            const ParticleSystem* particles;
        };
        std::vector<Entry> entries;
        for (size_t i = 0; i < widgets.size(); ++i) {
            UIWidget* w = widgets[i];
            if (!camera->Draws(w->node()->layer())) continue;
            // The index i breaks ties, since std::sort does not keep equal elements in order.
            entries.push_back(Entry{{w->SortingOrder(), w->depth, i}, w, nullptr});
        }
        // Effects go over the widgets of their panel, in the order they were made.
        for (size_t i = 0; i < systems.size(); ++i) {
            const ParticleSystem* ps = systems[i];
            if (!camera->Draws(ps->node()->layer())) continue;
            const UIPanel* panel = ps->node()->GetComponentInParent<UIPanel>();
            // INT_MAX as depth sorts an effect after its panel's widgets: (2, 5, 0) < (2, INT_MAX,
            // 0) < (3, 0, 1). Panels sharing a sorting order also share this top place.
            entries.push_back(Entry{{panel ? panel->sortingOrder : 0, INT_MAX, i}, nullptr, ps});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        for (const Entry& e : entries) {
            UIDrawItem item;
            item.widget = e.widget;
            item.particles = e.particles;
            item.camera = camera;
            // Exactly one of widget and particles is set, so a null widget means an effect.
            item.clipped = e.widget ? e.widget->ClipRect(&item.clip)
                                    : UIPanel::ClipAbove(e.particles->node(), &item.clip);
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace engine
