#pragma once

#include <vector>

#include "backend/cards/TeamInfo.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class Group;
class Image;
class Text;

/// Introduces the two sides before the kick-off, and keeps their names and flags right wherever else they show.
class StartMatchPanel : public Component {
public:
    struct SideLabels {
        /// The name that the others copy.
        Ref<Text> refname;
        std::vector<Ref<Text>> names;
        std::vector<Ref<Text>> teams;
        std::vector<Ref<Image>> flags;
    };

    /// Shows the panel, and hides it again in time for the countdown.
    void Present();

    Ref<Group> startPanel;
    SideLabels local;
    SideLabels remote;

private:
    void Update() override;
    static void Show(const SideLabels& labels, const TeamPtr& team);
};

}  // namespace vandoria
