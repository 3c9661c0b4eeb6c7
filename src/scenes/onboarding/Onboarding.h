#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

/// The player's name and picture, and his first team.
void BuildProfileCreationPages(const Node& pages);
/// His age, and what he agrees to.
void BuildConsentPages(const Node& pages);
/// The ways to sign in and to register.
void BuildAccountPages(const Node& pages);

/// The hidden form that asks for an e-mail address.
SceneObject& AddContactMailForm(const Node& page);

}  // namespace vandoria
