// A dying black-and-white set: torn rows, snow and a narrowing picture.
uniform float _TimeX;
uniform float _Distortion;
uniform float _Fade;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const vec3 kTint = vec3(1.0, 0.86, 0.8);

float Snow(vec2 cell) {
  vec2 p = fract(cell * vec2(0.1371, 0.2113));
  p += dot(p, p.yx + 41.7);
  return fract(p.x * p.y);
}

void main() {
  float frame = floor(_TimeX * 20.0);
  float tear = max(1.0 - fract(uv.y + _TimeX * 0.23) * 12.0, 0.0);
  float jitter = Snow(vec2(floor(uv.y * 120.0), frame)) - 0.5;
  float shift = (0.002 * jitter + 0.025 * tear * (tear + jitter)) * _Distortion * _Fade;
  vec3 picture = texture(source, vec2(uv.x + shift, uv.y)).rgb;

  vec2 fromMiddle = uv - 0.5;
  float grey = dot(picture, kLuma) + 0.16 * (Snow(floor(uv * vec2(480.0, 270.0)) + frame * 3.0) - 0.5) + 0.08 * tear;
  vec3 old = kTint * grey * (0.9 - 1.5 * dot(fromMiddle, fromMiddle));
  color = vec4(mix(picture, old, _Fade), 1.0);
}
