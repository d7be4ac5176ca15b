// Gaussian blur, 5 taps each way, two texels apart.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 resolution;

void main(void) {
    vec2 unit = 2.0 / resolution.xy;
    float weights[3];
    weights[0] = 0.4026;
    weights[1] = 0.2442;
    weights[2] = 0.0545;
    vec4 col = vec4(0.0);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            float w = weights[i < 0 ? -i : i] * weights[j < 0 ? -j : j];
            col += texture2D(CC_Texture0, v_texCoord + vec2(float(i) * unit.x, float(j) * unit.y)) * w;
        }
    }
    gl_FragColor = col * v_fragmentColor;
}
