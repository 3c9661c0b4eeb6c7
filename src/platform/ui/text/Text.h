#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/TextStyle.h"

namespace vandoria {

class Paragraph;
struct Typesetting;

/// Words in a rectangle; RichText.h lists the tags. `colour` is that of the letters: the outline, the shadow and
/// coloured spans take only its alpha.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    TextStyle style;

    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    /// Without its tags, and neither in capitals nor cut short.
    std::string PlainText() const;

    /// The id of the link at that screen point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// Valid until the next call on this text.
    const Typesetting& SetIn(Vec2 size) const;
    float Measure(Axis axis, float width) const override;
    void Accept(GraphicVisitor& visitor) const override { visitor.Visit(*this); }

private:
    struct Cache;
    Cache& Prepared() const;

    std::string text;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace vandoria
