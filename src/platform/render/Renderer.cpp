#include "platform/render/Renderer.h"

#include "platform/render/Frame.h"
#include "platform/render/ScreenCopy.h"
#include "platform/render/scene/ScenePass.h"
#include "platform/render/widgets/WidgetPass.h"

namespace vandoria::render {
namespace {

void BeginFrame(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

struct Renderer::Passes {
    TextureCache textures;
    ScenePass scene;
    WidgetPass widgets;
    ScreenCopy screenCopy;
};

Renderer::Renderer() : passes(new Passes) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    frameWidth = width;
    frameHeight = height;
    statistics = {};
    BeginFrame(width, height);

    const Frame frame{width, height, passes->textures, statistics};
    passes->scene.Draw(frame);
    passes->widgets.Draw(frame);
    passes->screenCopy.Draw(frame);
    frame.textures.EndFrame();
}

void Renderer::Finish() const {
    glFinish();
}

Texture Renderer::ReadFrame() const {
    const size_t rowSize = static_cast<size_t>(frameWidth) * 4;
    std::vector<uint8_t> bottomUp(rowSize * frameHeight);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Texture picture{.width = frameWidth, .height = frameHeight};
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= rowSize) {
        picture.pixels.insert(picture.pixels.end(), end - rowSize, end);
    }
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace vandoria::render
