// The view through a light amplifier: green, lined and round.
uniform float _TimeX;
uniform float _Greenness;
uniform vec4 _ScreenResolution;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const vec3 kPhosphor = vec3(0.25, 1.15, 0.35);

void main() {
  float light = sqrt(dot(texture(source, uv).rgb, kLuma));
  float lines = 0.93 + 0.07 * sin(uv.y * _ScreenResolution.y * 1.2 + _TimeX * 9.0);
  vec2 fromMiddle = (uv - 0.5) * vec2(_ScreenResolution.x / _ScreenResolution.y, 1.0);
  float lens = 1.0 - smoothstep(0.5, 0.95, length(fromMiddle));
  color = vec4(mix(vec3(1.0), kPhosphor, _Greenness) * light * lines * lens, 1.0);
}
