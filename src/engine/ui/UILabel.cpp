/*
 * Keeps the widget's size equal to a cached text layout, which is rebuilt when a field differs
 * from its copy; LateUpdate checks again, so fields can be set directly.
 */
#include "engine/ui/UILabel.h"

namespace engine {

void UILabel::SetText(std::string value) {
    text = std::move(value);
    Refresh();
}

const TextLayout& UILabel::Layout() const {
    if (laidSize_ != fontSize || laidText_ != text || laidAlignment_ != alignment ||
        laidMaxWidth_ != maxWidth || laidSpacing_ != lineSpacing || laidPrintAs_ != printAs) {
        std::string shown = text;
        for (char& c : shown) {
            for (const auto& [from, to] : printAs) {
                if (c == from) {
                    c = to;
                    break;
                }
            }
        }
        layout_ = TextMetrics::Instance().Layout(shown, fontSize, alignment, maxWidth, lineSpacing);
        laidPrintAs_ = printAs;
        laidText_ = text;
        laidSize_ = fontSize;
        laidAlignment_ = alignment;
        laidMaxWidth_ = maxWidth;
        laidSpacing_ = lineSpacing;
    }
    return layout_;
}

void UILabel::Refresh() {
    size = Layout().size;
}

void UILabel::Awake() {
    Refresh();
}

void UILabel::LateUpdate() {
    Refresh();
    UIWidget::LateUpdate();
}

}  // namespace engine
