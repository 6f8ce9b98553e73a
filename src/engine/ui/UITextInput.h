#pragma once
// UITextInput: a text field. A press on its hit area selects it; while selected it takes the
// text typed each frame (Input::inputString), Backspace removes the last character and Return
// submits and lets go. A press anywhere else lets go too. Its label shows the value, or the
// default text while the value is empty and the field is not selected.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class UILabel;

class UITextInput : public Component {
  public:
    // Which characters the field accepts.
    enum class Validation { None, Integer, Alphanumeric };

    UILabel* label = nullptr;
    std::string defaultText;
    // Most characters the value may hold (0: no limit).
    int characterLimit = 0;
    Validation validation = Validation::None;
    // Called with the value when Return is pressed in the field, and after every change.
    std::vector<std::function<void(const std::string&)>> onSubmit;
    std::vector<std::function<void(const std::string&)>> onChange;

    const std::string& value() const { return value_; }
    // Sets the value (filtered and cut to the limit, like typed text).
    void SetValue(const std::string& text);
    bool isSelected() const;
    void Select(bool selected);
    // The field that is selected now, or null.
    static UITextInput* Selection();

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // The accepted part of typed text, appended to `into`.
    bool Append(std::u32string& into, const std::u32string& typed) const;
    void Changed();
    void RefreshLabel();

    std::string value_;
};

}  // namespace engine
