void main() { color = vec4(1.0 - texture(source, uv).rgb, 1); }
