#include "scenes/looks/Looks.h"

namespace vandoria::looks {

// A random appearance draws its hair colour from 0 to 7.
static_assert(kHairColours.size() == 8);

}  // namespace vandoria::looks
