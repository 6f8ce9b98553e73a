#pragma once
// What one frame cost the renderer: the figures benchmarks and the triangle budget watch.

namespace render {

struct FrameStats {
    // glDraw* calls, the sky and blob shadows included.
    int drawCalls = 0;
    // Triangles submitted by those calls.
    int triangles = 0;
    // Mesh renderers left out because they were outside a camera's view.
    int culled = 0;
    // Meshes uploaded to the GPU this frame (new or changed).
    int meshUploads = 0;
    // Cameras drawn.
    int cameras = 0;
    // Size of the picture drawn, in pixels.
    int width = 0;
    int height = 0;
    // Particles drawn, all cameras together.
    int particles = 0;
    // Copies of the frame the post effect took, and the size of that copy in pixels.
    int postCopies = 0;
    int postWidth = 0;
    int postHeight = 0;
    // Size the 3D view was drawn at (smaller than the picture on low quality, then stretched).
    int sceneWidth = 0;
    int sceneHeight = 0;
};

}  // namespace render
