#pragma once
// Byte packing (least significant byte first), number bases, and the ceiling
// that turns a duration into whole interpolator ticks.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// b0 + 256 b1 + 65536 b2 + 16777216 b3, as a signed 32-bit value (two's complement).
int32_t OctetsEnLong(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
inline uint8_t Octet0(int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFF); }
inline uint8_t Octet1(int32_t v) { return static_cast<uint8_t>((static_cast<uint32_t>(v) >> 8) & 0xFF); }
inline uint8_t Octet2(int32_t v) { return static_cast<uint8_t>((static_cast<uint32_t>(v) >> 16) & 0xFF); }
inline uint8_t Octet3(int32_t v) { return static_cast<uint8_t>((static_cast<uint32_t>(v) >> 24) & 0xFF); }

// One digit: "0".."9", "A".."Z" below base 36; its decimal number from base 36 up.
std::string ChiffreEnCaractere(int32_t chiffre, int32_t base);
// A single letter (either case) gives 10..35; anything else is read as a decimal
// whole number. std::nullopt for a text that is neither.
std::optional<int32_t> CaractereEnChiffre(const std::string& texte);
// The number written in the base (digits separated by "." from base 36 up).
std::string EntierEnBase(int32_t nombre, int32_t base);
// Reads a text in the base; digits are not checked against the base.
// std::nullopt when a digit cannot be read or the value leaves 32 bits.
std::optional<int32_t> BaseEnEntier(const std::string& texte, int32_t base);
// From base source to base cible: the number as text (base 10 gives decimal digits).
std::optional<std::string> ConvertirBase(const std::string& valeur, int32_t baseSource, int32_t baseCible);

// The smallest whole number not below x.
inline double ArrondiSuperieur(double x) { return -std::floor(-x) + 0.0; }

}  // namespace korvane
