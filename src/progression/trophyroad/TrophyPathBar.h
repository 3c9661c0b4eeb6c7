#pragma once

#include "backend/Records.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Shape.h"
#include "progression/trophyroad/PrizeClaims.h"
#include "progression/trophyroad/PrizeKind.h"

namespace vandoria {

class Button;
class CurrencyFlight;
class Text;
class UIImageFitter;

/// The Description of a catalogue item that has a picture of its own for the trophy road.
struct TeamDescriptionItem {
    /// A content key.
    std::string imageTR;

    void Describe(JsonCursor& json) { json("imageTR", imageTR); }
};

/// One segment of the trophy road: a bar that fills toward a threshold, and the prize that waits there.
class TrophyPathBar : public Component {
public:
    /// The segment runs from `start` to `threshold`, and `valueToReach` is the player's prestige.
    void SetupBar(const std::string& catalogID, int threshold, int start, int valueToReach, int barID, PrizePtr record);
    /// Shows it as locked, ready or claimed at that prestige, and fills it anew.
    void SetValueToReach(int toreach);
    void Claim();

    /// Shown while the prize can be claimed, once it has been, and while it is out of reach.
    Ref<SceneObject> unlockPS, unlockedItem, lockedItem;
    Ref<CurrencyFlight> gemFX, coinFX;
    std::vector<TexturePtr> lootbox, coins, Gems;
    Ref<Image> overBar, underBar;
    /// The picture's height, by kind.
    float coinsize = 260, gemsize = 300, featuresize = 340, lootboxsize = 400;
    float baseUnit = 0;
    Ref<Rect> barParent;
    /// It fits its parent, whose height is set.
    Ref<UIImageFitter> imageFitter;
    ShapeStyle unlocked, locked, ToUnlock;
    Ref<Shape> panel;
    Ref<Button> button;
    Ref<Text> points, nametext, trophyvalue;
    Ref<Rect> arrow;
    std::string UnlockEvent;

    PrizePtr prize;

private:
    void Update() override;

    void SetupPicture(const std::vector<TexturePtr>& pictures, float height);
    void SetupItem();
    void SetBar(const std::string& catalogID, int threshold, int start, int valueToReach, int barID);
    void ShowState();
    Rect& PictureFrame() const;
    void PlayUnlockSound();

    void OnGranted();
    void OnWritten();
    void RevealTeam();
    void Leave(const std::string& pageName);

    PrizeKind kind;
    /// For a catalogue item that can be claimed.
    std::optional<CatalogItem> item;
    int effectiveValue = 0;
    int startValue = 0;
    int prestigeAtSetup = 0;
    int trophy = 0;
    Tween underTween, overTween;
};

}  // namespace vandoria
