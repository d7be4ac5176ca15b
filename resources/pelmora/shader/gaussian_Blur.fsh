// Gaussian blur, 9 taps each way.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 resolution;

void main(void) {
    vec2 unit = 1.0 / resolution.xy;
    float weights[5];
    weights[0] = 0.2270270270;
    weights[1] = 0.1945945946;
    weights[2] = 0.1216216216;
    weights[3] = 0.0540540541;
    weights[4] = 0.0162162162;
    vec4 col = texture2D(CC_Texture0, v_texCoord) * weights[0] * weights[0];
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            if (i == 0 && j == 0) continue;
            float w = weights[i < 0 ? -i : i] * weights[j < 0 ? -j : j];
            col += texture2D(CC_Texture0, v_texCoord + vec2(float(i) * unit.x, float(j) * unit.y)) * w;
        }
    }
    gl_FragColor = col * v_fragmentColor;
}
