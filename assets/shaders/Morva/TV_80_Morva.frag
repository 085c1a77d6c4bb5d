// An overlay of faint scan lines, dark corners and a ghostly bar that rolls down the screen.
uniform float _TimeX;
uniform float _Fade;
uniform float _Ghost;
uniform float _NumLines;
uniform vec4 _ScreenResolution;

const float kRowsPerLine = 6.0;

// From 0 to 1 and back, once for each whole number.
float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }

void main() {
  vec2 fromMiddle = uv - 0.5;
  float corner = dot(fromMiddle, fromMiddle);
  float lines = Zigzag(uv.y * _NumLines * _ScreenResolution.y / kRowsPerLine);
  float ghost = _Ghost * max(Zigzag(uv.y * 0.5 + _TimeX * 0.06) * 8.0 - 7.0, 0.0);
  color = vec4(vec3(0.012, 0.018, 0.024) * ghost, 0.05 * lines + 1.2 * corner * corner) * _Fade;
}
