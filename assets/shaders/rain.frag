// An overlay of slanting streaks under a darker sky.
uniform float _Time;
uniform float _Intensity;
uniform float _Aspect;

const vec3 kGloom = vec3(0.04, 0.06, 0.16);
const vec3 kWater = vec3(0.78, 0.87, 1.0);
const float kSlant = 0.22;

float Scatter(float n) {
  n = fract(n * 0.1031);
  n *= n + 33.33;
  return fract(n * n * 2.0);
}

// The screen is cut into narrow lanes, down each of which drops fall at a pace of the lane's own.
float Streaks(vec2 p, float lanes, float speed, float dropsInHeight) {
  float lane = floor(p.x * lanes);
  float chance = Scatter(lane + lanes);
  float along = (p.y + _Time * speed * (0.8 + 0.4 * chance)) * dropsInHeight + chance * 17.0;
  float falls = step(Scatter(lane * 7.0 + floor(along) * 13.0), 0.55 * _Intensity);
  float tail = max(1.0 - fract(along) * 4.0, 0.0);
  float across = max(1.0 - abs(fract(p.x * lanes) - 0.5) * 6.0, 0.0);
  return falls * tail * across;
}

void main() {
  vec2 p = vec2(uv.x * _Aspect - uv.y * kSlant + 1.0, uv.y);
  float water = 0.6 * Streaks(p, 55.0, 2.3, 1.7) + 0.35 * Streaks(p, 95.0, 1.5, 3.1);
  float gloom = 0.14 * _Intensity * (1.0 - water);
  color = vec4(kGloom * gloom + kWater * water, gloom + water);
}
