#pragma once

#include <string>

/// Each paints one kind of picture into the content store at `folder`, under its content keys.
namespace vandoria::content {

void PaintCards(const std::string& folder);
void PaintTeams(const std::string& folder);
void PaintAvatars(const std::string& folder);
void PaintEvents(const std::string& folder);

}  // namespace vandoria::content
