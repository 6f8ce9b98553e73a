/*
 * Swaps scenes by clearing the old nodes and running the builder registered under the new name. A
 * requested load sits in a single pending slot while Update counts its frames down, and EndOfFrame
 * swaps once none are left. LoadSceneNow bypasses the slot and leaves a waiting load in it.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, int frames) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        op->failed = true;
        op->isDone = true;
        return op;
    }
    if (pending_) {
        Log::Warning("scene \"" + pending_->sceneName + "\" load replaced by \"" + name + "\"");
        pending_->failed = true;
        pending_->isDone = true;
    }
    pending_ = op;
    framesTotal_ = frames < 0 ? 0 : frames;
    framesLeft_ = framesTotal_;
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        return false;
    }
    Swap(name);
    return true;
}

void SceneManager::Update() {
    if (!pending_ || framesLeft_ <= 0) return;
    --framesLeft_;
    // With 4 frames this gives 0.225, 0.45, 0.675 and 0.9. A load of 0 frames has already
    // returned, so the divisor is at least 1.
    pending_->progress =
        0.9f * static_cast<float>(framesTotal_ - framesLeft_) / static_cast<float>(framesTotal_);
}

void SceneManager::EndOfFrame() {
    if (!pending_ || framesLeft_ > 0) return;
    // The slot is emptied first, so a load requested by the builder or a callback is kept for a
    // later EndOfFrame.
    auto op = std::move(pending_);
    pending_.reset();
    Swap(op->sceneName);
    op->progress = 1.f;
    op->isDone = true;
}

void SceneManager::Swap(const std::string& name) {
    world_.DestroySceneNodes();
    active_ = name;
    // Copy: the builder may register scenes.
    Builder b = builders_[name];
    b(world_);
    // Looping over a copy lets a callback add or remove callbacks; one removed during the round is
    // still called in it.
    auto callbacks = loaded_;
    for (auto& [h, cb] : callbacks) cb(name);
}

int SceneManager::AddSceneLoaded(LoadedCallback cb) {
    int h = nextHandle_++;
    loaded_[h] = std::move(cb);
    return h;
}

void SceneManager::RemoveSceneLoaded(int handle) {
    loaded_.erase(handle);
}

}  // namespace engine
