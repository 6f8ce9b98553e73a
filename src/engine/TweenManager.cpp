#include "engine/TweenManager.h"

namespace engine {

void TweenManager::Update(float, float) {}
void TweenManager::KillTarget(Node*) {}
void TweenManager::KillAll(bool) {}

}  // namespace engine
