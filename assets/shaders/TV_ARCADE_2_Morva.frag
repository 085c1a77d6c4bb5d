// An overlay of scan lines, a tube's rounded edge and a band of interference.
uniform float _TimeX;
uniform float _Value;   // the size of the interference
uniform float _Value2;  // its speed
uniform float _Value3;  // contrast
uniform float Fade;
uniform vec4 _ScreenResolution;

const vec3 kPhosphor = vec3(0.25, 0.85, 1.0);

void main() {
  // Whole pixels to a line, or the lines would beat against the display's own.
  float pitch = max(floor(_ScreenResolution.y / 180.0), 2.0);
  float line = step(fract(uv.y * _ScreenResolution.y / pitch), 0.5);

  vec2 edge = uv * 2.0 - 1.0;
  edge *= edge;
  edge *= edge;
  float rim = dot(edge, edge);

  float band = max(1.0 - fract(uv.y * 0.5 + _TimeX * _Value2 * 0.3) * 9.0 / max(_Value, 0.01), 0.0);
  vec3 glow = kPhosphor * (0.015 + 0.05 * band * band);
  color = vec4(glow, min((0.09 * line + 0.16 * rim) * _Value3, 1.0)) * Fade;
}
