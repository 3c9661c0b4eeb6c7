#pragma once

#include "platform/base/Json.h"

namespace vandoria {

/// One slot of a footballer's appearance.
struct PropVariation {
    /// Which of the socket's props; -1 for none.
    int type = -1;
    int Material = 0;

    void Describe(JsonCursor& json) { json("type", type)("Material", Material); }
};

/// What a footballer looks like.
struct CharacterGfx {
    enum BodySlot { kUniform, kSkin, kShoes, kBodySlots };

    /// Always one for each `BodySlot`. The uniform's `type` is the body variation.
    std::vector<PropVariation> body = std::vector<PropVariation>(kBodySlots);
    PropVariation hair, eyebrows, eyes, mouth, beard, number, brand, tatoos, nameProp, gloves, Sleeves;
    PropVariation awaynumber, awaynameProp, glasses, hats, shirtProps;

    void Describe(JsonCursor& json) {
        json("body", body)("hair", hair)("eyebrows", eyebrows)("eyes", eyes)("mouth", mouth)("beard", beard);
        json("number", number)("brand", brand)("tatoos", tatoos)("nameProp", nameProp)("gloves", gloves);
        json("Sleeves", Sleeves)("awaynumber", awaynumber)("awaynameProp", awaynameProp)("glasses", glasses);
        json("hats", hats)("shirtProps", shirtProps);
        if (json.IsReading()) body.resize(kBodySlots);
    }
};

}  // namespace vandoria
