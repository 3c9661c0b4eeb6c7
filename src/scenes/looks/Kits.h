#pragma once

#include <array>
#include <cstdint>

namespace vandoria::looks {

/// A colour as 0xRRGGBB, in sRGB.
using Rgb = uint32_t;

/// Stripes run down the shirt, hoops round it, and the sash from the right shoulder to the left hip.
enum class KitPattern { Plain, Stripes, Hoops, Sash };

struct Kit {
    KitPattern pattern;
    Rgb shirt;  ///< Also the sleeves.
    Rgb trim;   ///< The pattern, the collar and the cuffs.
    Rgb shorts;
    Rgb socks;
    Rgb number;
};

/// By kit id, which is `body[0].Material` of an appearance. Any two home kits may meet, so no two are alike.
inline constexpr auto kKits = std::to_array<Kit>({
    // 0 to 15: each team's home kit, then its away kit.
    {KitPattern::Stripes, 0x1E6BFF, 0xFFFFFF, 0x14286E, 0x1E6BFF, 0xFAC20E},
    {KitPattern::Plain, 0xFFD23F, 0x1E6BFF, 0xFFFFFF, 0xFFD23F, 0x14286E},
    {KitPattern::Plain, 0xFF7A1A, 0x3A2330, 0x3A2330, 0xFF7A1A, 0xFFFFFF},
    {KitPattern::Sash, 0x3F4254, 0xFF7A1A, 0x3F4254, 0x3F4254, 0xFFFFFF},
    {KitPattern::Hoops, 0x12CFCF, 0xFFFFFF, 0x0A5C78, 0x12CFCF, 0x0A3550},
    {KitPattern::Plain, 0x0A3F66, 0xFF8A73, 0xFF8A73, 0x0A3F66, 0xFFFFFF},
    {KitPattern::Sash, 0xF6F8FF, 0x12874A, 0x12874A, 0xF6F8FF, 0x0B3D26},
    {KitPattern::Hoops, 0x7A4426, 0xF2D9A6, 0x4A2816, 0x7A4426, 0xFFFFFF},
    {KitPattern::Stripes, 0xFFD91A, 0x262838, 0x262838, 0xFFD91A, 0xFFFFFF},
    {KitPattern::Plain, 0xC9D6F2, 0x262838, 0xC9D6F2, 0x262838, 0x262838},
    {KitPattern::Plain, 0xFF5FB4, 0xFFFFFF, 0xFFFFFF, 0xFF5FB4, 0xFFFFFF},
    {KitPattern::Stripes, 0x1D2260, 0x62E0FF, 0x1D2260, 0x1D2260, 0xFFFFFF},
    {KitPattern::Hoops, 0x7B3FE4, 0x2A1763, 0x2A1763, 0x7B3FE4, 0xFFE9A8},
    {KitPattern::Plain, 0xFFF1C4, 0x7B3FE4, 0x7B3FE4, 0xFFF1C4, 0x2A1763},
    {KitPattern::Sash, 0xE5243F, 0xFFC93C, 0x8C1028, 0xE5243F, 0xFFFFFF},
    {KitPattern::Stripes, 0xFFF8EA, 0xFFC93C, 0xFFF8EA, 0xFFF8EA, 0x8C1028},
    // 16 to 23: goalkeepers.
    {KitPattern::Plain, 0xB8F02B, 0x14286E, 0x14286E, 0xB8F02B, 0x14286E},
    {KitPattern::Plain, 0x59C8FF, 0x3A2330, 0x3A2330, 0x59C8FF, 0x3A2330},
    {KitPattern::Plain, 0xFF8A73, 0x0A5C78, 0x0A5C78, 0xFF8A73, 0xFFFFFF},
    {KitPattern::Plain, 0xB5338A, 0xFFFFFF, 0x4D1440, 0xB5338A, 0xFFFFFF},
    {KitPattern::Plain, 0x9AA7C7, 0xFFD91A, 0x262838, 0x9AA7C7, 0x262838},
    {KitPattern::Plain, 0x6FF2C5, 0x1D2260, 0x1D2260, 0x6FF2C5, 0x1D2260},
    {KitPattern::Plain, 0xFFB02E, 0x2A1763, 0x2A1763, 0xFFB02E, 0x2A1763},
    {KitPattern::Plain, 0x2B2D42, 0xFFC93C, 0x2B2D42, 0x2B2D42, 0xFFC93C},
    // 24 and 25: the gold and neon collectibles.
    {KitPattern::Sash, 0xFFC21F, 0xFFF4C2, 0x2B2D42, 0xFFC21F, 0x2B2D42},
    {KitPattern::Hoops, 0x231A4F, 0x3DFFD0, 0xFF3DCB, 0x231A4F, 0xFF3DCB},
});

}  // namespace vandoria::looks
