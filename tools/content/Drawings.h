#pragma once

#include <string>

#include "content/Catalogue.h"
#include "scenes/looks/Kits.h"

/// Square drawings, as SVG text.
namespace vandoria::content {

/// A bust on a transparent ground, cut off at the lower edge.
std::string Portrait(const Appearance& appearance);

/// A shield in the kit's colours and pattern, bearing one of pieces/emblems/.
std::string Crest(const looks::Kit& kit, const std::string& emblem);

std::string Sunburst(looks::Rgb colour);
std::string Rosette(looks::Rgb colour);

}  // namespace vandoria::content
