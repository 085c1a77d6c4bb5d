uniform float height;

void main() { color = vec4(0, 1, 0, 1) * step(uv.y, height); }
