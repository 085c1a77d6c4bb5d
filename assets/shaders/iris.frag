// An overlay that is black beyond a circle.
uniform float _Radius;   // 1 at the corners
uniform float _Feather;  // the width of the soft edge, outside the radius
uniform vec4 _Corner;    // xy: the direction from the middle to a corner

void main() {
  float reach = length((uv * 2.0 - 1.0) * _Corner.xy);
  color = vec4(0.0, 0.0, 0.0, smoothstep(_Radius, _Radius + _Feather, reach));
}
