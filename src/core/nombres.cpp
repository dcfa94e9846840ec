/*
 * Converts numbers to and from text under a decimal separator the user picks: it filters keys
 * typed into number boxes, reads typed or file text as doubles, and writes values by a pattern of
 * '0', '#' and '.' or in a short form. The separator is one process-wide string that every
 * formatter and parser here reads. Format goes through decimal digits (15 significant for double,
 * 7 for float) and rounds half away from zero on those digits, not on the binary value.
 * FormatFichier and LireNombreFichier always use ".", whatever the separator.
 */
#include "core/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

// A function-local static, so it exists before any formatter reads it; it starts as ".".
std::string& separateur() {
    static std::string s = ".";
    return s;
}

// ASCII codes the key filters accept besides digits: backspace, tab, Enter, comma, minus and
// point.
constexpr int16_t kRetourArriere = 8, kTab = 9, kEntree = 13, kVirgule = 44, kMoins = 45, kPoint = 46;

bool estCodeChiffre(int16_t c) { return c >= '0' && c <= '9'; }

// The digits of |v| to `significatifs` significant digits, and the power of ten
// of the first one: v ~ 0.d1d2d3... x 10^(exposant+1).
struct Decimal {
    bool negatif = false;
    std::string chiffres;  // no leading zero unless the value is 0
    int exposant = 0;      // of the first digit
};

// Takes the digits that to_chars gives in scientific form with significatifs-1 decimals. At 7
// digits, 123.456 gives "1.234560e+02", so chiffres is "1234560" and exposant is 2. Zero,
// infinities and NaN all come out as the digit 0, with exposant 0 and no sign.
Decimal decimalDe(double v, int significatifs) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) {
        d.chiffres = "0";
        return d;
    }
    d.negatif = v < 0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significatifs - 1);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const auto e = s.find('e');
    std::string_view mantisse = s.substr(0, e);
    // Skips the '+' of a positive exponent, which from_chars does not accept.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), d.exposant);
    for (char c : mantisse)
        if (c != '.') d.chiffres += c;
    return d;
}

// Rounds the decimal half away from zero to `decimales` digits after the point;
// returns the integer digits and the fraction digits.
void arrondirDecimal(const Decimal& d, int decimales, std::string& entier, std::string& fraction) {
    // Place the digits on a fixed grid: position of digit i is 10^(exposant - i).
    std::string tous = d.chiffres;
    int exposant = d.exposant;
    // A value under 1 gets leading zeros so that tous[0] stands for the units. For 0.0456,
    // "4560000" with exposant -2 becomes "004560000" with exposant 0.
    if (exposant < 0) {
        tous.insert(0, static_cast<std::size_t>(-exposant), '0');
        exposant = 0;
    }
    // Now tous[0] is the digit of 10^exposant.
    const int nbEntier = exposant + 1;
    const int garder = nbEntier + decimales;
    if (static_cast<int>(tous.size()) < garder) tous.append(static_cast<std::size_t>(garder - static_cast<int>(tous.size())), '0');
    // Only the first dropped digit decides the rounding. Keeping "004560000" to 2 decimals gives
    // garder 3, and tous[3] is '5', so "004" becomes "005", which is 0.05.
    bool retenue = static_cast<int>(tous.size()) > garder && tous[static_cast<std::size_t>(garder)] >= '5';
    tous.resize(static_cast<std::size_t>(garder));
    for (int i = garder - 1; retenue && i >= 0; --i) {
        if (tous[static_cast<std::size_t>(i)] == '9') {
            tous[static_cast<std::size_t>(i)] = '0';
        } else {
            ++tous[static_cast<std::size_t>(i)];
            retenue = false;
        }
    }
    // A carry through all nines adds a digit. For 9.99 to one decimal, "99" becomes "00" and then
    // "100", so entier is "10" and fraction is "0".
    if (retenue) tous.insert(0, "1");
    const std::size_t n = tous.size() - static_cast<std::size_t>(decimales);
    entier = tous.substr(0, n);
    fraction = tous.substr(n);
    const auto nz = entier.find_first_not_of('0');
    // Every leading zero is stripped, so a value under 1 has an empty integer part here; formater
    // pads it back to the pattern's count of '0'.
    entier = nz == std::string::npos ? "" : entier.substr(nz);
}

// Only the counts of '0' and '#' on each side of the point matter. The integer part gets at least
// as many digits as its '0' count. The fraction is rounded to its '0' plus '#' count, then
// trailing zeros are cut back to its '0' count. So 0.5 gives ".5" with "#.##" and "0.50" with
// "0.00".
std::string formater(const Decimal& d, std::string_view motif) {
    const auto point = motif.find('.');
    const std::string_view partieEntiere = motif.substr(0, point);
    const std::string_view partieDecimale = point == std::string_view::npos ? std::string_view{} : motif.substr(point + 1);
    int minEntier = 0;
    for (char c : partieEntiere)
        if (c == '0') ++minEntier;
    int minDec = 0, maxDec = 0;
    for (char c : partieDecimale) {
        if (c == '0') ++minDec, ++maxDec;
        else if (c == '#') ++maxDec;
    }
    std::string entier, fraction;
    arrondirDecimal(d, maxDec, entier, fraction);
    while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0') fraction.pop_back();
    if (static_cast<int>(entier.size()) < minEntier) entier.insert(0, static_cast<std::size_t>(minEntier) - entier.size(), '0');
    // A value that rounds to zero loses its minus sign: -0.001 with "0.00" gives "0.00".
    const bool zero = entier.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (d.negatif && !zero) out += '-';
    out += entier;
    // Whenever the pattern has a point, the separator is written, even with no fraction digit
    // left: 2 with "#.##" gives "2.".
    if (point != std::string_view::npos && (!fraction.empty() || minDec > 0)) {
        out += SeparateurDecimal();
        out += fraction;
    } else if (point != std::string_view::npos && fraction.empty()) {
        // A pattern whose decimals are all optional and came out as zeros: the runtime keeps the point.
        out += SeparateurDecimal();
    }
    return out;
}

// Writes the value to the given significant digits. An exponent gets a capital E (1e+20 gives
// "1E+20"), and the point becomes the user's separator.
std::string texteCourt(double v, int significatifs) {
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significatifs);
    std::string s(buf, static_cast<std::size_t>(r.ptr - buf));
    const auto e = s.find('e');
    if (e != std::string::npos) {
        // 1e+20 -> 1E+20, 1.5e-07 -> 1.5E-07
        s[e] = 'E';
    }
    const auto p = s.find('.');
    if (p != std::string::npos) s.replace(p, 1, SeparateurDecimal());
    return s;
}

}  // namespace

const std::string& SeparateurDecimal() { return separateur(); }
// The new separator applies to every later Format, NombreEnTexte, NormaliserNombre and
// ValeurNombre. An empty one falls back to ".".
void DefinirSeparateurDecimal(const std::string& sep) { separateur() = sep.empty() ? "." : sep; }

// Each filter sets a refused key code to 0 and leaves an accepted one as it is. This one accepts
// digits, comma, point, backspace and Enter, but not tab.
void FiltrerToucheDecimalPositif(int16_t& c) {
    if (!(estCodeChiffre(c) || c == kVirgule || c == kPoint || c == kRetourArriere || c == kEntree)) c = 0;
}
void FiltrerToucheDecimalSigne(int16_t& c) {
    if (!(estCodeChiffre(c) || c == kVirgule || c == kMoins || c == kPoint || c == kRetourArriere || c == kEntree ||
          c == kTab))
        c = 0;
}
void FiltrerToucheEntierPositif(int16_t& c) {
    if (!(estCodeChiffre(c) || c == kRetourArriere || c == kEntree || c == kTab)) c = 0;
}
void FiltrerToucheEntierSigne(int16_t& c) {
    if (!(estCodeChiffre(c) || c == kMoins || c == kRetourArriere || c == kEntree || c == kTab)) c = 0;
}

// Only the first comma becomes a point. This overload also changes texte in place and returns a
// copy of the result.
std::string VirguleEnPoint(std::string& texte) {
    const auto p = texte.find(',');
    if (p != std::string::npos) texte[p] = '.';
    return texte;
}
std::string VirguleEnPoint(const std::string& texte) {
    std::string t = texte;
    return VirguleEnPoint(t);
}

// Keeps digits, signs, commas, points and the user's separator (all three separators read as a
// point), skips spaces and UTF-8 no-break spaces, and stops at any other character. It then reads
// one sign, digits, and one point followed by digits. "1 234,5 mm" gives 1234.5, and text with no
// digit gives "0". The result is written back by NombreEnTexte with the user's separator.
std::string NormaliserNombre(const std::string& valeur) {
    const std::string& sep = SeparateurDecimal();
    std::string collecte;
    std::size_t i = 0;
    while (i < valeur.size()) {
        const char c = valeur[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
            collecte += c;
            ++i;
        } else if (c == ',' || c == '.') {
            collecte += '.';
            ++i;
        } else if (!sep.empty() && valeur.compare(i, sep.size(), sep) == 0) {
            collecte += '.';
            i += sep.size();
        } else if (c == ' ') {
            ++i;
        } else if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < valeur.size() &&
                   static_cast<unsigned char>(valeur[i + 1]) == 0xA0) {
            i += 2;  // no-break space
        } else {
            break;
        }
    }
    // Optional sign, digits, optionally "." and digits.
    std::size_t j = 0;
    std::string nombre;
    if (j < collecte.size() && (collecte[j] == '-' || collecte[j] == '+')) {
        if (collecte[j] == '-') nombre += '-';
        ++j;
    }
    std::string chiffres;
    while (j < collecte.size() && collecte[j] >= '0' && collecte[j] <= '9') chiffres += collecte[j++];
    std::string decimales;
    if (j < collecte.size() && collecte[j] == '.') {
        ++j;
        while (j < collecte.size() && collecte[j] >= '0' && collecte[j] <= '9') decimales += collecte[j++];
    }
    if (chiffres.empty() && decimales.empty()) return "0";
    nombre += chiffres.empty() ? "0" : chiffres;
    if (!decimales.empty()) nombre += "." + decimales;
    double v = 0;
    std::from_chars(nombre.data(), nombre.data() + nombre.size(), v);
    return NombreEnTexte(v);
}

bool EstChiffre(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool EstSigneMoins(std::string_view c) { return c == "-"; }
bool EstSignePlus(std::string_view c) { return c == "+"; }
bool EstSeparateurDecimal(std::string_view c) { return c == "," || c == "."; }

// A trailing comma or point gets a 0 appended in texte itself. The states are: 0 start, 1 integer
// digits, 2 after a sign, 3 after a separator, 4 decimal digits, 5 refused for good. The columns
// are digit, sign, separator and other. "-.5" and "5," (checked as "5,0") pass; "", "-" and "1e5"
// do not.
bool EstNombreValide(std::string& texte) {
    if (!texte.empty() && (texte.back() == ',' || texte.back() == '.')) texte += '0';
    static constexpr int transitions[6][4] = {
        {1, 2, 3, 5}, {1, 5, 3, 5}, {1, 5, 3, 5}, {4, 5, 5, 5}, {4, 5, 5, 5}, {5, 5, 5, 5},
    };
    int etat = 0;
    for (char ch : texte) {
        const std::string_view c(&ch, 1);
        const int classe = EstChiffre(c) ? 0 : (EstSigneMoins(c) || EstSignePlus(c)) ? 1 : EstSeparateurDecimal(c) ? 2 : 3;
        etat = transitions[etat][classe];
    }
    return etat == 1 || etat == 4;
}

// Every occurrence of the user's separator becomes a point before parsing. A comma is therefore
// read as a decimal point only when it is the separator.
double ValeurNombre(const std::string& texte) {
    std::string t;
    const std::string& sep = SeparateurDecimal();
    for (std::size_t i = 0; i < texte.size();) {
        if (!sep.empty() && texte.compare(i, sep.size(), sep) == 0) {
            t += '.';
            i += sep.size();
        } else {
            t += texte[i++];
        }
    }
    return LireNombreFichier(t);
}

// Skips leading blanks and tabs and one plus sign. from_chars reads as far as it can and ignores
// the rest, so "12.5mm" gives 12.5. Text that does not start with a number, or whose value is out
// of double range, gives 0 and sets ok to false.
double LireNombreFichier(std::string_view texte, bool* ok) {
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
    if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    const bool lu = r.ec == std::errc();
    if (ok) *ok = lu;
    return lu ? v : 0.0;
}

std::string Format(double valeur, std::string_view motif) { return formater(decimalDe(valeur, 15), motif); }
std::string Format(float valeur, std::string_view motif) { return formater(decimalDe(valeur, 7), motif); }

namespace {
// The user's separator back to ".": the form written to files.
std::string enPoint(std::string s) {
    const std::string& sep = SeparateurDecimal();
    if (sep != ".") {
        // Only the first occurrence is replaced; a single formatted number holds at most one
        // separator.
        const auto p = s.find(sep);
        if (p != std::string::npos) s.replace(p, sep.size(), ".");
    }
    return s;
}
}  // namespace

std::string FormatFichier(double valeur, std::string_view motif) { return enPoint(Format(valeur, motif)); }
std::string FormatFichier(float valeur, std::string_view motif) { return enPoint(Format(valeur, motif)); }

std::string NombreEnTexte(double valeur) { return texteCourt(valeur, 15); }
// Widened to double but limited to 7 significant digits, as in the float Format.
std::string NombreEnTexte(float valeur) { return texteCourt(static_cast<double>(valeur), 7); }

}  // namespace korvane
