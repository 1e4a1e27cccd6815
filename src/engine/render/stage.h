// Knows the cameras, drawers and overlays that are switched on, and turns them into draw lists.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/overlay.h"

namespace engine {

class Stage {
public:
    static Stage& Get();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshDrawer& drawer);
    void Remove(MeshDrawer& drawer);
    void Add(Overlay& overlay);
    void Remove(Overlay& overlay);

    // Something that a camera sees may look different.
    void MarkChanged() { changed_ = true; }
    bool changed() const { return changed_; }

    void ListCameraViews(DrawList& list);
    void ListOverlays(DrawList& list);

private:
    struct Placed {
        int order = 0;
        float z = 0;
        int serial = 0;
        const MeshDrawer* drawer = nullptr;
    };

    void ListView(const Camera& camera, DrawList& list);

    std::vector<Camera*> cameras_;
    std::vector<MeshDrawer*> drawers_;
    std::vector<Overlay*> overlays_;
    std::vector<Overlay*> overlaysToPaint_;
    std::vector<Placed> sorted_;
    bool changed_ = true;
};

}  // namespace engine
