#pragma once

#include <string>
#include <string_view>

namespace vandoria {

class Graphic;
class Text;

/// How a form tells the player what it thinks of an entry.
namespace Verdict {

inline constexpr char kBadEmail[] = "Please enter a valid email address.";

/// Green or red.
void Tint(Graphic& frame, bool valid);
void Accept(Graphic& frame, Text& errorLine);
/// `complaint` is in English.
void Refuse(Graphic& frame, Text& errorLine, std::string_view complaint);
/// One of those two. It returns `valid`.
bool Show(Graphic& frame, Text& errorLine, bool valid, std::string_view complaint);
bool ShowForEmail(Graphic& frame, Text& errorLine, std::string_view address);

}  // namespace Verdict
}  // namespace vandoria
