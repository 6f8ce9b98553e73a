#pragma once
// UILabel: a line or block of text, laid out with the UI font (TextMetrics). The widget's size
// follows the printed text; the renderer draws the glyphs of Layout() where it puts them.

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
  public:
    UILabel() = default;
    explicit UILabel(std::string t) : text(std::move(t)) {}

    std::string text;
    // Height of the font in design units.
    float fontSize = 24.f;
    TextAlignment alignment = TextAlignment::Center;
    // Wrap lines wider than this (0: never wrap).
    float maxWidth = 0.f;
    // Extra space between lines.
    float lineSpacing = 0.f;
    // An outline drawn around the glyphs.
    bool outline = false;
    Vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 1.5f;
    // Characters printed with another character's glyph, the way a number font draws its own
    // separator: each pair maps a character of `text` to the one shown (for example 'I' → '/').
    std::vector<std::pair<char, char>> printAs;

    // Sets the text and resizes the widget to it.
    void SetText(std::string value);
    // The layout of the current text and settings (recomputed when they change).
    const TextLayout& Layout() const;
    // The printed size; also written into `size` by Refresh().
    Vec2 PrintedSize() const { return Layout().size; }
    // Resizes the widget to its text.
    void Refresh();

    void Awake() override;
    void LateUpdate() override;

  private:
    mutable TextLayout layout_;
    mutable std::string laidText_;
    mutable float laidSize_ = -1.f;
    mutable TextAlignment laidAlignment_ = TextAlignment::Center;
    mutable float laidMaxWidth_ = -1.f;
    mutable float laidSpacing_ = 0.f;
    mutable std::vector<std::pair<char, char>> laidPrintAs_;
};

}  // namespace engine
