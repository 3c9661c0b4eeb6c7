#pragma once

#include "backend/cards/CardInfo.h"
#include "platform/ui/Widget.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {

/// Keeps the image of its object on a card's portrait, which may arrive after the card.
class CardPicture : public Widget {
public:
    void Show(CardPtr shown) {
        card = std::move(shown);
        Update();
    }

private:
    void Update() override {
        if (card) Object().Get<Image>()->texture = card->cardImage;
    }

    CardPtr card;
};

}  // namespace vandoria
