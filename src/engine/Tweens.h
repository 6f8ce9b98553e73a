#pragma once
// Tweens: shortcuts to the tween manager of the current world, for game code.
//
//   Tweens::MoveLocal(row, Vec3(0.f, y, z), 0.3f).SetEase(Ease::OutBack).SetDelay(i * 0.15f);
//
// Without a current world the calls log an error and return an empty (inactive) handle.

#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Node;

class Tweens {
  public:
    static Tween Move(Node* node, const Vec3& to, float duration);
    static Tween MoveLocal(Node* node, const Vec3& to, float duration);
    static Tween Scale(Node* node, const Vec3& to, float duration);
    static Tween Scale(Node* node, float to, float duration);
    static Tween Rotate(Node* node, const Vec3& eulerTo, float duration);
    static Tween RotateLocal(Node* node, const Vec3& eulerTo, float duration);
    static Tween Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                    float duration);
    static Tween To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to,
                    float duration);
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(const Vec3& from, const Vec3& to, float duration,
                       std::function<void(const Vec3&)> onValue);

    // Kills the tweens with this id; with `complete` they jump to their end first.
    static int Kill(std::string_view id, bool complete = false);
    // Kills the tweens that animate or are linked to `target`.
    static int KillTweensOf(const Node* target, bool complete = false);
    static bool IsTweening(std::string_view id);
    static void PauseAll();
    static void ResumeAll();
};

}  // namespace engine
