#pragma once
// Colours as the windows' code holds them: one integer 0x00BBGGRR (red in the
// low byte), as RGB(r, g, b) builds it.

#include <QColor>

#include <cstdint>

namespace korvane {

constexpr int32_t RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
inline constexpr int32_t vbBlack = 0x000000;
inline constexpr int32_t vbWhite = 0xFFFFFF;
inline constexpr int32_t vbRed = 0x0000FF;
inline constexpr int32_t vbGreen = 0x00FF00;
inline constexpr int32_t vbBlue = 0xFF0000;
inline constexpr int32_t vbYellow = 0x00FFFF;

inline QColor CouleurQt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline int32_t CouleurVB(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace korvane
