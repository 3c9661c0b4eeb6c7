#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Texture.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace StoreStructures {

/// A section of the store, which lists the catalogue's class "store_" + `key`.
struct StoreGroup {
    std::string key;
    Ref<SceneObject> parent;
    Colour color = kWhite;
};

struct StoreItemImage {
    std::string key;
    TexturePtr image;
};

}  // namespace StoreStructures

/// The Description of an item on sale.
struct StoreItemDescription {
    /// Blank for a text that is no such record.
    static StoreItemDescription Read(std::string_view text) {
        return TryFromJson<StoreItemDescription>(text, JsonDialect::Plain).value_or(StoreItemDescription());
    }

    /// A highlight, such as "Best value".
    std::string special;
    /// The key of a `StoreItemImage`.
    std::string image;
    /// "half" and "full" choose larger tiles and pop-ups.
    std::string size;

    void Describe(JsonCursor& json) { json("special", special)("image", image)("size", size); }
};

/// The CustomData of a bundle that gives one of these catalogue items at random. Without the list it is no such bundle.
struct ItemsDrop {
    std::optional<std::vector<std::string>> items;

    void Describe(JsonCursor& json) { json("items", items); }
};

}  // namespace vandoria
