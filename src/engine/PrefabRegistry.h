#pragma once
// PrefabRegistry: the process-wide catalogue of prefabs, each a name and a function that builds
// the prefab's node tree in a world. Pools build their instances through it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class World;

class PrefabRegistry {
  public:
    // Builds one instance and returns its root node (created in `world`, usually as a root).
    using Builder = std::function<Node*(World&)>;

    // The one registry of the process.
    static PrefabRegistry& Instance();

    // Registers (or replaces) the builder of `name`; an empty name or builder is refused.
    void Register(const std::string& name, Builder builder);
    void Unregister(std::string_view name);
    // Forgets every prefab (tests).
    void Clear() { builders_.clear(); }
    bool Has(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

    // Builds an instance of `name`; an unknown name or a failing builder is logged and gives null.
    Node* Build(std::string_view name, World& world) const;
    // Instances built so far by the whole process (a benchmark tells which frames built some).
    static long BuiltCount() { return built_; }

  private:
    std::map<std::string, Builder, std::less<>> builders_;
    static inline long built_ = 0;
};

}  // namespace engine
