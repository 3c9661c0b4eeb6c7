#pragma once

#include "backend/cards/SoccerInformations.h"
#include "match/appearance/Customizer.h"

namespace vandoria {

/// A tool for designing cards: it shows `json` on a figure whenever that changes, and at the space key writes back and
/// logs what the figure wears.
class SoccerInfoReader : public Component {
public:
    Ref<Customizer> avatar;
    SoccerInformations infos;
    std::string json;

protected:
    void Update() override;

private:
    void Apply();

    std::string oldjson;
};

}  // namespace vandoria
