// Brightness, then saturation, then contrast about middle grey.
uniform float _Brightness;
uniform float _Contrast;
uniform float _Saturation;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main() {
  vec3 lit = texture(source, uv).rgb * _Brightness;
  vec3 saturated = mix(vec3(dot(lit, kLuma)), lit, _Saturation);
  color = vec4(mix(vec3(0.5), saturated, _Contrast), 1.0);
}
