uniform sampler2D picture;
uniform vec3 light;
uniform vec3 ambient;

in vec4 paint;
in vec2 spot;
in float lit;

out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    result *= texture(picture, spot);
#endif
#ifdef CUTOUT
    if (result.a < 0.5) discard;
    result /= result.a;
#endif
#ifdef TOON
    result.rgb *= mix(ambient, light, clamp(lit, 0.0, 1.0));
#endif
}
