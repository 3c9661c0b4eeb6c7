#pragma once

#include <map>
#include <string>
#include <string_view>

#include "scenes/looks/Looks.h"

namespace vandoria::looks {

template <class Shape>
using Pieces = std::array<std::string_view, static_cast<size_t>(Shape::Count)>;

// The pieces of a face, which the portraits and the figure share.
inline constexpr Pieces<Beard> kBeards{"beards/stubble", "beards/moustache", "beards/full", "beards/goatee"};
inline constexpr Pieces<Brows> kBrows{"brows/straight", "brows/fierce", "brows/arched"};
inline constexpr Pieces<Mouth> kMouths{"mouths/grin", "mouths/smile", "mouths/gritted", "mouths/smirk", "mouths/shout"};
inline constexpr Pieces<Glasses> kGlasses{"glasses/round", "glasses/shades", "glasses/visor"};

/// The whole file. Throws `std::runtime_error` when it cannot be read.
std::string Load(const std::string& path);

/// Puts a drawing together from the SVG pieces in assets/pieces/, whose `${name}` blanks take colours, numbers
/// or other pieces.
class Stencil {
public:
    void SetNumber(const std::string& name, float number);
    /// Also sets the lighter `nameLight` and the darker `nameShade`.
    void SetColour(const std::string& name, Rgb colour);
    /// An empty `piece` leaves the blank empty.
    void SetPiece(const std::string& name, std::string_view piece);

    /// Throws `std::runtime_error` for a blank that was not set.
    std::string Fill(std::string_view piece) const;

private:
    std::string Expand(std::string_view text) const;

    std::map<std::string, std::string, std::less<>> blanks;
};

}  // namespace vandoria::looks
