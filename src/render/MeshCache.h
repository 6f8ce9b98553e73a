#pragma once
// MeshCache: the GPU copies of the meshes the scene draws. A mesh is uploaded the first time it
// is drawn and again whenever its version changes; copies of meshes nobody holds any more are
// freed by Sweep().

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace render {

// A mesh ready to draw: its vertex array and index count.
struct GpuMesh {
    unsigned int vao = 0;
    unsigned int vbo = 0;
    unsigned int ebo = 0;
    int indexCount = 0;
    uint32_t version = 0;
    // False when the mesh's data was unusable (mismatched arrays, indices out of range).
    bool drawable = false;
    std::weak_ptr<const engine::Mesh> owner;
};

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The GPU copy of `mesh`, uploaded now if it is new or changed; null when it cannot be drawn.
    const GpuMesh* Prepare(const std::shared_ptr<engine::Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    // Frees everything (before the context goes away).
    void Clear();
    int size() const { return static_cast<int>(entries_.size()); }
    // Uploads since the last call.
    int TakeUploadCount();

  private:
    bool Upload(const engine::Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<uint64_t, GpuMesh> entries_;
    int uploads_ = 0;
};

}  // namespace render
