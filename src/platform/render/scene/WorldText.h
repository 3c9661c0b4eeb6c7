#pragma once

#include <string>

#include "platform/engine/graphics/SpriteRenderer.h"

namespace vandoria {

/// One line of outlined headline letters in the world, turned to the camera.
class WorldText : public SpriteRenderer {
public:
    /// `height` is the font size, in world units.
    explicit WorldText(float height);

    /// What does not fit the longest line is left off.
    void SetText(std::string value);
    const std::string& GetText() const { return text; }

    /// The height of its picture, whatever the text. The letters stand on a line `LetterLine()` above its bottom.
    float PictureHeight() const;
    float LetterLine() const;

private:
    float height;
    std::string text;
};

}  // namespace vandoria
