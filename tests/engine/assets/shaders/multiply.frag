uniform vec4 tint;

void main() { color = texture(source, uv) * tint; }
