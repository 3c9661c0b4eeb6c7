layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;

uniform mat4 toClip;
uniform vec4 tint;
// 0 adds to what is behind, and 1 covers it.
uniform float cover;
// In the mesh's own space.
uniform vec3 towardLight;

out vec4 paint;
out vec2 spot;
out float lit;

const float kShadeBegins = 0.05;
const float kEdgeSharpness = 18.0;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vec4 straight = colour * tint;
    paint = vec4(straight.rgb, cover) * straight.a;
    spot = uv;
    lit = (dot(normalize(normal), towardLight) - kShadeBegins) * kEdgeSharpness + 0.5;
}
