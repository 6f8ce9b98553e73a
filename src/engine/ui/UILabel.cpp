#include "engine/ui/UILabel.h"

namespace engine {

void UILabel::SetText(std::string value) {
    text = std::move(value);
    Refresh();
}

const TextLayout& UILabel::Layout() const {
    if (laidSize_ != fontSize || laidText_ != text || laidAlignment_ != alignment ||
        laidMaxWidth_ != maxWidth || laidSpacing_ != lineSpacing) {
        layout_ = TextMetrics::Instance().Layout(text, fontSize, alignment, maxWidth, lineSpacing);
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
