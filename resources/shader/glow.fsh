#ifdef GL_ES
precision mediump float;
#endif
// A soft halo of u_glowColor around the opaque parts of the picture: the alpha of the
// neighbourhood within u_radius texels, weighted by u_weight, pulsing with u_ctime.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_glowColor;
uniform float u_ctime;
uniform float u_threshold;
uniform float u_weight;
uniform int u_radius;
uniform vec2 u_resolution;

const int kMaxRadius = 16;

void main() {
    vec4 base = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    // Guards: an empty picture or a radius of 0 or less draws the picture alone.
    if (u_radius <= 0 || u_resolution.x <= 0.0 || u_resolution.y <= 0.0) {
        gl_FragColor = base;
        return;
    }
    vec2 texel = vec2(1.0) / u_resolution;
    float sum = 0.0;
    float count = 0.0;
    for (int x = -kMaxRadius; x <= kMaxRadius; ++x) {
        if (x < -u_radius || x > u_radius) continue;
        for (int y = -kMaxRadius; y <= kMaxRadius; ++y) {
            if (y < -u_radius || y > u_radius) continue;
            sum += texture2D(CC_Texture0, v_texCoord + vec2(float(x), float(y)) * texel).a;
            count += 1.0;
        }
    }
    float halo = clamp(sum / max(count, 1.0) * u_weight * 4.0 * u_ctime, 0.0, u_threshold);
    vec4 glow = vec4(u_glowColor.rgb * u_glowColor.a, u_glowColor.a) * halo;
    gl_FragColor = base + glow * (1.0 - base.a);
}
