#include "engine/PoolManager.h"

namespace engine {

void PoolManager::ForgetNode(Node*) {}

}  // namespace engine
