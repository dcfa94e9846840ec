#pragma once
// Number readings and small text helpers shared by the readers of the older
// design and contour files (.cpx, .kv, .txt, .wvo). Nothing here depends on the
// C locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class InterfaceFenetreCPX;

// Bounds on what an outside file may ask us to build: a count above them marks
// a broken file, not a big design.
inline constexpr int32_t NombreMaxiPointsFichier = 1'000'000;
inline constexpr int32_t NombreMaxiSequencesFichier = 100'000;

// The runtime's reading of a leading number: blanks, tabs and line feeds are
// skipped wherever they stand, then an optional sign, digits, an optional "."
// with decimals and an optional exponent; the reading stops at the first other
// character ("12,5" gives 12, "" gives 0). std::nullopt when the value is too
// large for a double.
std::optional<double> LireValeurEnTete(std::string_view texte);

// A whole text that must be one number: surrounding blanks and tabs allowed,
// an optional sign, digits with "." or the user's decimal separator, an
// optional exponent. std::nullopt for anything else, an empty text included.
std::optional<double> LireNombreComplet(std::string_view texte);
// The same, for a 32-bit float field: std::nullopt too when it does not fit.
std::optional<float> LireSimpleComplet(std::string_view texte);

// The tolerant reading of typed numbers (NormaliserNombre, then the value):
// std::nullopt when the number does not fit a double, which that reading would
// otherwise give as 0.
std::optional<double> LireNombreTolerant(const std::string& texte);
// The same reading for a value kept in a 32-bit float or computed in one:
// std::nullopt too when the number does not fit a single.
std::optional<double> LireSimpleTolerant(const std::string& texte);

// True when v fits a 32-bit float, the type of every box and dimension.
bool TientEnSimple(double v);

// Splits at every occurrence of sep (an empty text gives one empty field).
std::vector<std::string_view> DecouperChamps(std::string_view texte, char sep);

// Removes leading and trailing blanks (spaces only).
std::string_view SansBlancs(std::string_view texte);

// The first n characters of a UTF-8 text; tronque is set when something was cut.
std::string PremiersCaracteres(const std::string& texte, std::size_t n, bool* tronque = nullptr);

// A comment read from a design file, cut to 256 characters with a warning
// when it is longer.
void LimiterCommentaireLu(std::string& commentaire);

// The display options of the design window after a design file was read: wire
// and surface views and the breakpoint selection only when the two profiles
// pair up, the block, the points and the profiles of both sides shown.
void AfficherConceptionLue(int32_t nombrePointsE, int32_t nombrePointsS);
// The same on the window f.
void AfficherConceptionLue(InterfaceFenetreCPX& f, int32_t nombrePointsE, int32_t nombrePointsS);

}  // namespace korvane
