// A colour with straight alpha, each channel from 0 to 1.
#pragma once

// Arithmetic runs channel by channel, alpha included, and clamps nothing, so results can leave the
// 0 to 1 range.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  // Alpha scales too: White() * 0.5f is 0.5 in all four channels, while WithAlpha(0.5f) keeps the
  // colour white.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};
