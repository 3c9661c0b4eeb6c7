#pragma once

#include <map>
#include <string>
#include <string_view>

#include "scenes/looks/Kits.h"

namespace vandoria::content {

/// The whole file. Throws `std::runtime_error` when it cannot be read.
std::string Load(const std::string& path);

/// Puts a drawing together from the SVG pieces in tools/content/pieces/, whose `${name}` blanks take colours, numbers
/// or other pieces.
class Stencil {
public:
    void SetNumber(const std::string& name, float number);
    /// Also sets the lighter `nameLight` and the darker `nameShade`.
    void SetColour(const std::string& name, looks::Rgb colour);
    /// An empty `piece` leaves the blank empty.
    void SetPiece(const std::string& name, std::string_view piece);

    /// Throws `std::runtime_error` for a blank that was not set.
    std::string Fill(std::string_view piece) const;

private:
    std::string Expand(std::string_view text) const;

    std::map<std::string, std::string, std::less<>> blanks;
};

}  // namespace vandoria::content
