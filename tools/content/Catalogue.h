#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

/// As much of the catalogue as its pictures need.
namespace vandoria::content {

struct Slot {
    int type = -1;
    int material = 0;

    void Describe(JsonCursor& json) { json("type", type)("Material", material); }
};

struct Appearance {
    std::vector<Slot> body;  ///< Build and kit, then skin.
    Slot hair, eyebrows, eyes, mouth, beard, tattoos, gloves, sleeves, glasses, hats, shirtProps;

    void Describe(JsonCursor& json) {
        json("body", body)("hair", hair)("eyebrows", eyebrows)("eyes", eyes)("mouth", mouth)("beard", beard);
        json("tatoos", tattoos)("gloves", gloves)("Sleeves", sleeves)("glasses", glasses)("hats", hats);
        json("shirtProps", shirtProps);
    }
};

/// A card, a collectible or a team.
struct Item {
    struct Details {
        Appearance appearance;
        int homeKit = 0;

        void Describe(JsonCursor& json) { json("gfx", appearance)("Team1ID", homeKit); }
    };

    struct Bundle {
        std::vector<std::string> members;

        void Describe(JsonCursor& json) { json("BundledItems", members); }
    };

    std::string id;
    std::string picture;
    std::string description;
    Details details;
    Bundle bundle;

    void Describe(JsonCursor& json) {
        json("ItemId", id)("ItemImageUrl", picture)("Description", description);
        json("CustomData", details)("Bundle", bundle);
    }
};

struct TeamDescription {
    std::string squadPicture;

    void Describe(JsonCursor& json) { json("imageTR", squadPicture); }
};

}  // namespace vandoria::content
