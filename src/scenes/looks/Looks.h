#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "scenes/looks/Kits.h"

/// What each number of a footballer's appearance record means. The portraits and the figure both read these tables, so
/// that they show the same person. A slot's `type` picks a shape (negative: none) and its `Material` a colour.
///
/// `number.Material` is the shirt number itself; `Sleeves.type` 0 gives long sleeves, `gloves.type` 0 a goalkeeper's
/// gloves and `shirtProps.type` 0 a captain's armband. `brand` and the name slots show nothing.
namespace vandoria::looks {

/// Indices wrap round, so that every record shows something.
constexpr size_t Wrap(int index, size_t count) {
    return index < 0 ? 0 : static_cast<size_t>(index) % count;
}

template <class T, size_t N>
constexpr const T& Pick(const std::array<T, N>& table, int index) {
    return table[Wrap(index, N)];
}

/// The shape that a slot's `type` names, or nothing for an empty slot.
template <class Shape>
constexpr std::optional<Shape> ShapeOf(int type) {
    if (type < 0) return std::nullopt;
    return static_cast<Shape>(Wrap(type, static_cast<size_t>(Shape::Count)));
}

/// The outline round figures and portraits, and the colour of pupils.
inline constexpr Rgb kInk = 0x1A1433;

/// Widths relative to the middle build.
struct Build {
    float shoulders;
    float jaw;
};

/// `body[0].type`: slim, athletic, burly.
inline constexpr auto kBuilds = std::to_array<Build>({{0.88f, 0.86f}, {1.0f, 1.0f}, {1.14f, 1.14f}});
/// `body[1].Material`.
inline constexpr auto kSkinTones = std::to_array<Rgb>({0xFFD9BD, 0xF7C297, 0xE3A470, 0xC4824E, 0x9A5F38, 0x70432A});
/// `body[2].Material`.
inline constexpr auto kBootColours = std::to_array<Rgb>({0x2B2D42, 0xFFFFFF, 0xFF4D3D, 0xD6FF2E, 0x22C8FF, 0xFF5FD2});
/// `Material` of `hair`, `beard` and `eyebrows`: black, dark brown, chestnut, blond, ginger, silver, blue, pink.
inline constexpr auto kHairColours =
    std::to_array<Rgb>({0x302B45, 0x573625, 0x96592B, 0xFFCF4A, 0xEB6424, 0xDDE2F0, 0x2FA8FF, 0xFF62B8});
/// `Material` of `gloves`, `glasses`, `hats` and `shirtProps`.
inline constexpr auto kPropColours = std::to_array<Rgb>({0xF0435A, 0xFFFFFF, 0xFAC20E, 0x22C8FF});
inline constexpr Rgb kTattooColour = 0x27356B;

/// `hair.type`; without one the head is bald.
enum class HairStyle {
    Crop,         ///< Close to the skull.
    Afro,         ///< A big round cloud.
    Quiff,        ///< A tall wave above the forehead.
    Long,         ///< Parted, down to the shoulders.
    Spikes,       ///< Points in all directions.
    Mohawk,       ///< A crest between shaved sides.
    Bun,          ///< Pulled back to a knot on top.
    SideParting,  ///< A fringe swept to one side.
    Count,
};

/// `beard.type`.
enum class Beard { Stubble, Moustache, Full, Goatee, Count };
/// `eyebrows.type`. Fierce brows slope down to the nose.
enum class Brows { Straight, Fierce, Arched, Count };
/// `mouth.Material`. A grin shows the upper teeth, gritted shows both rows, and a shout is wide open.
enum class Mouth { Grin, Smile, Gritted, Smirk, Shout, Count };
/// `glasses.type`: clear round lenses, dark lenses, or one coloured band across both eyes.
enum class Glasses { Round, Shades, Visor, Count };
/// `hats.type`. A cap or a beanie hides the hair on top of the head.
enum class Hat { Headband, Cap, Beanie, Count };
/// `tatoos.type`, on the neck and the forearms.
enum class Tattoo { Star, Bands, Count };

struct Eyes {
    Rgb iris;
    float openness;  ///< 1 is round; less lowers the upper lid.
};

/// `eyes.Material`.
inline constexpr auto kEyes = std::to_array<Eyes>(
    {{0x7A4420, 0.85f}, {0x54301C, 1.0f}, {0x23A860, 1.0f}, {0x2A8CF0, 0.85f}, {0x5A6A8C, 0.68f}, {0xC9821E, 0.74f}});

}  // namespace vandoria::looks
