in vec2 pictureUv;
in vec4 tint;

uniform sampler2D picture;
uniform vec2 maskCentre;
// From the mask's centre to the centres of its corners.
uniform vec2 maskReach;
uniform float maskRadius;

out vec4 result;

void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(picture, pictureUv);
#endif
#ifdef ROUNDED
    float fromCore = length(max(abs(gl_FragCoord.xy - maskCentre) - maskReach, 0.0));
    result *= clamp(maskRadius + 0.5 - fromCore, 0.0, 1.0);
#endif
}
