// One axis of a Gaussian blur.
uniform vec4 _Step;  // xy: the distance between two samples

void main() {
  vec2 d = _Step.xy;
  vec3 sum = 0.312 * texture(source, uv).rgb;
  sum += 0.236 * (texture(source, uv + d).rgb + texture(source, uv - d).rgb);
  sum += 0.108 * (texture(source, uv + 2.0 * d).rgb + texture(source, uv - 2.0 * d).rgb);
  color = vec4(sum, 1.0);
}
