#pragma once

#include <array>
#include <map>
#include <tuple>

#include "platform/render/widgets/FontFile.h"
#include "platform/ui/text/FontMetrics.h"

struct _FcConfig;

namespace vandoria::render {

/// The system's fonts behind each face. It needs no window. A font that is missing is reported once, with the package
/// that has it, and another stands in.
class Fonts final : public FontMetrics {
public:
    /// Lets `Static<Fonts>()` measure the running engine's texts. Call it before any text is laid out.
    static void Install();

    Fonts();

    float Advance(Face face, char32_t character) override;
    float Kerning(Face face, char32_t left, char32_t right) override;
    Coverage Rasterise(Face face, const GlyphRequest& request);

private:
    struct Found {
        const FontFile* file = nullptr;
        std::string family;
    };

    const FontFile* Find(const std::string& family, const std::string& weight, std::string_view package);
    /// The nearest to a fontconfig pattern, among those that have `character` if there are any.
    Found Match(const char* pattern, char32_t character);
    /// None for a character that takes no room, or when the system has no font at all.
    const FontFile* FileFor(Face face, char32_t character);
    const FontFile* Choose(Face face, char32_t character);

    std::shared_ptr<_FcConfig> system;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFile>> files;
    /// By `Face`.
    std::array<const FontFile*, 3> faces{};
    const FontFile* icons = nullptr;
    std::map<std::pair<Face, char32_t>, const FontFile*> chosen;
    std::map<std::tuple<Face, char32_t, char32_t>, float> kernings;
};

}  // namespace vandoria::render
