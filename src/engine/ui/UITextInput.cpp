/*
 * Typed text reaches the value through one filter: while selected, the field decodes its UTF-8
 * value to code points each frame, appends what the validation accepts and encodes the result
 * back. The selection is a single pointer held by UIEventSystem, so choosing one field replaces
 * another. After a change the label is refreshed before the handlers run.
 */
#include "engine/ui/UITextInput.h"

#include "engine/ui/Input.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"

namespace engine {

UITextInput* UITextInput::Selection() {
    return UIEventSystem::Instance().selection();
}

bool UITextInput::isSelected() const {
    return Selection() == this;
}

void UITextInput::Select(bool selected) {
    UIEventSystem& events = UIEventSystem::Instance();
    // Letting go clears the shared selection only if this field holds it, so a late call cannot
    // deselect another field.
    if (selected)
        events.Select(this);
    else if (events.selection() == this)
        events.Select(nullptr);
    RefreshLabel();
}

bool UITextInput::Append(std::u32string& into, const std::u32string& typed) const {
    bool changed = false;
    for (char32_t c : typed) {
        if (c < 0x20 || c == 0x7F) continue;
        // The limit counts code points, not bytes, and includes what `into` already holds.
        if (characterLimit > 0 && static_cast<int>(into.size()) >= characterLimit) break;
        bool ok = true;
        switch (validation) {
            case Validation::None:
                break;
            case Validation::Integer:
                // A minus is accepted only as the first character: "-5" stays whole, while "5-"
                // becomes "5".
                ok = (c >= U'0' && c <= U'9') || (c == U'-' && into.empty());
                break;
            case Validation::Alphanumeric:
                ok = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
                break;
        }
        if (!ok) continue;
        into.push_back(c);
        changed = true;
    }
    return changed;
}

void UITextInput::SetValue(const std::string& text) {
    std::u32string filtered;
    Append(filtered, TextMetrics::DecodeUtf8(text));
    std::string next = TextMetrics::EncodeUtf8(filtered);
    if (next == value_) return;
    value_ = std::move(next);
    Changed();
}

void UITextInput::Changed() {
    RefreshLabel();
    // Iterating over a copy lets a handler add or remove handlers without invalidating this loop.
    auto handlers = onChange;
    for (auto& fn : handlers)
        if (fn) fn(value_);
}

void UITextInput::RefreshLabel() {
    if (!label) return;
    std::string shown = value_.empty() && !isSelected() ? defaultText : value_;
    if (label->text != shown) label->SetText(shown);
}

void UITextInput::Update() {
    if (!isSelected()) return;
    std::u32string text = TextMetrics::DecodeUtf8(value_);
    bool changed = Append(text, TextMetrics::DecodeUtf8(Input::inputString()));
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) {
        text.pop_back();
        changed = true;
    }
    if (changed) {
        value_ = TextMetrics::EncodeUtf8(text);
        Changed();
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        Select(false);
        auto handlers = onSubmit;
        for (auto& fn : handlers)
            if (fn) fn(value_);
    }
}

void UITextInput::LateUpdate() {
    // The selection can also change without Select, as in OnDisable, so the choice between value
    // and default text is repeated each frame.
    RefreshLabel();
}

void UITextInput::OnDisable() {
    if (isSelected()) UIEventSystem::Instance().Select(nullptr);
}

}  // namespace engine
