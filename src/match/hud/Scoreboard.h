#pragma once

#include <array>

#include "platform/engine/Texture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {

class Image;
class Slider;
class Text;
namespace sim {
struct Frame;
struct Side;
}  // namespace sim

/// The scores, the super meters, the clock with its last seconds, and the badge of a hot ball. The clock also paces the
/// music.
class Scoreboard : public Component {
public:
    struct SideDisplay {
        Ref<Text> name;
        Ref<Text> score;
        /// From 0 to 100.
        Ref<Slider> super;
    };

    void Show(const sim::Frame& frame, const sim::Side& localSide, const sim::Side& remoteSide);

    SideDisplay local;
    SideDisplay remote;
    Ref<Text> matchTimer;
    Ref<Text> endseconds;
    Ref<Image> comboImage;
    /// For the hot values 2, 4, 8, 16 and 20.
    std::array<TexturePtr, 5> comboSprite;

private:
    static void ShowSide(const SideDisplay& display, const sim::Side& side);
    void PaceMusic(float timeLeft);
    void CallOutSeconds(int secs, bool inPlay);
    void ShowCombo(int hotness);

    int lastbgm = 0;
    int oldsecs = 0;
    int currentBall = 0;
    Tween numbertween;
    Tween comboScale;
};

}  // namespace vandoria
