/*
 * Keeps one set of GL buffers per mesh id and refills it when the mesh's version moves on. Prepare
 * decides whether an upload is due, Upload checks the arrays and packs them into one interleaved
 * buffer, and Sweep and Clear free the GL objects. Entries hold meshes weakly, so the cache never
 * keeps one alive. All of this except the counters needs the GL context to be current.
 */
#include "render/MeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "engine/Log.h"
#include "engine/Mesh.h"

namespace render {
namespace {

// The interleaved vertex as the shaders read it: position, normal, RGBA bytes.
struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};
// 12 + 12 + 4 bytes with no padding; sizeof(Vertex) is also the stride given to GL below.
static_assert(sizeof(Vertex) == 28);

uint8_t ToByte(float v) {
    float c = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    // Adding 0.5 rounds to nearest instead of down: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
    // 255.5, cut to 255.
    return static_cast<uint8_t>(c * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings): c is 0…1
}

void Free(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ebo) glDeleteBuffers(1, &gpu.ebo);
    gpu.vao = gpu.vbo = gpu.ebo = 0;
}

}  // namespace

MeshCache::~MeshCache() {
    Clear();
}

// The pointer stays valid while other meshes are added, as the map doesn't move its elements, but
// not past a Sweep or Clear that drops the entry.
const GpuMesh* MeshCache::Prepare(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh || mesh->empty()) return nullptr;
    auto [it, isNew] = entries_.try_emplace(mesh->id());
    GpuMesh& gpu = it->second;
    if (isNew || gpu.version != mesh->version()) {
        gpu.owner = mesh;
        // Recorded even when Upload refuses the mesh, so bad data is checked and logged once per
        // version, not at every draw.
        gpu.version = mesh->version();
        gpu.drawable = Upload(*mesh, gpu);
        ++uploads_;
    }
    return gpu.drawable ? &gpu : nullptr;
}

bool MeshCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    const auto& p = mesh.positions();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& idx = mesh.indices();
    // The checks come before any GL call: a refused mesh leaves the earlier buffers as they were,
    // and `drawable` keeps them from being used.
    if (n.size() != p.size() || c.size() != p.size()) {
        engine::Log::Warning("Renderer: mesh '" + mesh.name + "' has " + std::to_string(p.size()) +
                             " positions but " + std::to_string(n.size()) + " normals and " +
                             std::to_string(c.size()) + " colours; not drawn");
        return false;
    }
    for (uint32_t i : idx) {
        if (i >= p.size()) {
            engine::Log::Warning("Renderer: mesh '" + mesh.name + "' has an index (" + std::to_string(i) +
                                 ") past its " + std::to_string(p.size()) + " vertices; not drawn");
            return false;
        }
    }
    std::vector<Vertex> vertices(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        Vertex& v = vertices[i];
        for (int k = 0; k < 3; ++k) {
            v.position[k] = p[i][k];
            v.normal[k] = n[i][k];
        }
        for (int k = 0; k < 4; ++k) v.color[k] = ToByte(c[i][k]);
    }
    // Later uploads reuse the same names and only replace the contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    // A mesh that changes after its first upload is likely to change again.
    GLenum usage = mesh.version() > 1 && gpu.indexCount > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 usage);
    // The vertex array remembers this binding, so it must be bound first, and it is unbound below
    // with the index buffer still attached.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 usage);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes back to 0…1, so 255 reads as 1 in the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // Set only on success; a count above zero tells the next upload that this mesh has been sent
    // before.
    gpu.indexCount = static_cast<int>(idx.size());
    return true;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            // erase returns the next entry, so the loop steps forward only when nothing was
            // removed.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear() {
    for (auto& [id, gpu] : entries_) Free(gpu);
    entries_.clear();
}

int MeshCache::TakeUploadCount() {
    int n = uploads_;
    uploads_ = 0;
    return n;
}

}  // namespace render
