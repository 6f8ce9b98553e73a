#pragma once
// Named object pools over a registry of prefab builders.

namespace engine {

class Node;

class PoolManager {
  public:
    // Forgets a node that the world is destroying.
    void ForgetNode(Node* node);
};

}  // namespace engine
