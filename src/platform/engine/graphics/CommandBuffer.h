#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Texture.h"

namespace vandoria {

/// Texture work of a native library, recorded and then run. Our renderer takes textures as plain data on the main
/// thread, so `Execute` does the work right away, and the renderer takes a changed texture when it next draws it.
class CommandBuffer {
public:
    /// Writes into the texture at that address; the value tells it what to write.
    using TextureUpdate = void (*)(void* texture, uint32_t userValue);

    /// The texture must live until the command has run or been cleared.
    void IssueTextureUpdate(TextureUpdate update, Texture& texture, uint32_t userValue) {
        commands.push_back({update, &texture, userValue});
    }

    void Execute() const {
        for (const Command& command : commands) {
            if (command.update) command.update(command.texture, command.userValue);
        }
    }

    /// Keeps the memory, for the next commands.
    void Clear() { commands.clear(); }
    bool Empty() const { return commands.empty(); }

private:
    struct Command {
        TextureUpdate update;
        Texture* texture;
        uint32_t userValue;
    };

    std::vector<Command> commands;
};

}  // namespace vandoria
