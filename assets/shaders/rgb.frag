// A gain for each colour channel.
uniform vec4 _Gain;

void main() { color = vec4(texture(source, uv).rgb * _Gain.rgb, 1.0); }
