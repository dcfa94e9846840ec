/*
 * Parses numbers from file text in three ways: a lenient leading-number read using ".", a strict
 * whole-text read that also accepts the locale separator, and a tolerant read built on
 * ValeurNombre. The first two share lireNombre, which builds a canonical string for
 * std::from_chars. The file also splits and trims fields, and cuts text to a count of UTF-8
 * characters. It limits a read comment and sets the design window's display controls after a
 * design is read.
 */
#include "core/fichier_outils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Converts "[-]digits[.digits][e[+-]digits]" (already checked). A value too
// small for a double reads as 0, a value too large gives std::nullopt.
std::optional<double> convertir(const std::string& nombre, bool exposantNegatif) {
    // For example "1e-400" is out of range with a negative exponent and reads as 0, while "1e400"
    // gives std::nullopt.
    double v = 0;
    const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (exposantNegatif) return 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The leading number of s: an optional sign, digits, a decimal separator ("."
// or sep) with decimals, an exponent. lu is where the reading stopped. An
// exponent without digits ends the number before its "e" (strict: the reading
// stops at the "e", so the whole text is not a number).
struct NombreLu {
    std::optional<double> valeur;  // std::nullopt: no digit, or too large for a double
    std::size_t lu = 0;
    bool chiffres = false;
};

NombreLu lireNombre(std::string_view s, std::string_view sep) {
    NombreLu r;
    std::size_t i = 0;
    std::string nombre;
    // A "+" is dropped rather than copied, because std::from_chars does not accept a leading plus.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') nombre += '-';
        ++i;
    }
    std::string chiffres, decimales;
    while (i < s.size() && estChiffre(s[i])) chiffres += s[i++];
    std::size_t longueurSep = 0;
    // A "." is always taken as the separator, and sep only otherwise. With sep ",", the text
    // "1,5e3" is rebuilt as "1.5e3", read as 1500, with lu 5.
    if (i < s.size() && s[i] == '.')
        longueurSep = 1;
    else if (!sep.empty() && s.substr(i, sep.size()) == sep)
        longueurSep = sep.size();
    if (longueurSep > 0) {
        i += longueurSep;
        while (i < s.size() && estChiffre(s[i])) decimales += s[i++];
    }
    r.lu = i;
    // A text with no digit on either side, such as "-" or ".", has no value, though lu still
    // covers the sign and separator.
    if (chiffres.empty() && decimales.empty()) return r;
    r.chiffres = true;
    nombre += chiffres.empty() ? "0" : chiffres;
    if (!decimales.empty()) nombre += "." + decimales;
    bool exposantNegatif = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exposant;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) {
            exposantNegatif = s[j] == '-';
            if (exposantNegatif) exposant += '-';
            ++j;
        }
        std::string chiffresExposant;
        while (j < s.size() && estChiffre(s[j])) chiffresExposant += s[j++];
        if (!chiffresExposant.empty()) {
            nombre += "e" + exposant + chiffresExposant;
            r.lu = j;
        } else {
            // Without exponent digits, as in "2e", lu stays before the "e" and the number is read
            // without it.
            exposantNegatif = false;
        }
    }
    r.valeur = convertir(nombre, exposantNegatif);
    return r;
}

}  // namespace

std::optional<double> LireValeurEnTete(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    // Blanks are removed anywhere, not only at the ends, so "1 2" reads as 12. A text with no
    // leading digit, an empty one included, reads as 0 rather than failing.
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    const NombreLu r = lireNombre(s, ".");
    if (!r.chiffres) return 0.0;
    return r.valeur;
}

std::optional<double> LireNombreComplet(std::string_view texte) {
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
    // Only end blanks are trimmed, and the number must fill the whole text: "12abc", "2e" and ""
    // all give std::nullopt.
    const NombreLu r = lireNombre(texte, SeparateurDecimal());
    if (!r.chiffres || r.lu != texte.size()) return std::nullopt;
    return r.valeur;
}

std::optional<float> LireSimpleComplet(std::string_view texte) {
    const auto v = LireNombreComplet(texte);
    if (!v || !TientEnSimple(*v)) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<double> LireNombreTolerant(const std::string& texte) {
    const double v = ValeurNombre(NormaliserNombre(texte));
    if (v != 0) return v;
    // 0 while the whole part, as the tolerant reading scans it (blanks and
    // no-break spaces skipped, one sign), holds a non-zero digit: too large to read.
    bool signe = false;
    // For example, when the reading gives 0, "-0.00" stays 0 because the scan meets only zeros
    // before the ".".
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == ' ') continue;
        if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < texte.size() &&
            static_cast<unsigned char>(texte[i + 1]) == 0xA0) {
            ++i;
            continue;
        }
        if ((c == '-' || c == '+') && !signe) {
            signe = true;
            continue;
        }
        if (!estChiffre(c)) break;
        signe = true;  // a sign after the first digit ends the number
        if (c != '0') return std::nullopt;
    }
    return v;
}

std::optional<double> LireSimpleTolerant(const std::string& texte) {
    const std::optional<double> v = LireNombreTolerant(texte);
    if (!v || !TientEnSimple(*v)) return std::nullopt;
    return v;
}

// Infinity and NaN both fail the comparison.
bool TientEnSimple(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

std::vector<std::string_view> DecouperChamps(std::string_view texte, char sep) {
    // At least one field is returned: "" gives one empty field, and "a::" gives "a", "" and "".
    std::vector<std::string_view> champs;
    for (;;) {
        const auto p = texte.find(sep);
        champs.push_back(texte.substr(0, p));
        if (p == std::string_view::npos) break;
        texte.remove_prefix(p + 1);
    }
    return champs;
}

// Trims spaces only; tabs stay.
std::string_view SansBlancs(std::string_view texte) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    return texte;
}

std::string PremiersCaracteres(const std::string& texte, std::size_t n, bool* tronque) {
    std::size_t caracteres = 0;
    // With n 2, "aéb" stops at the "b" and returns the three bytes of "aé" with tronque true. A
    // text of exactly n characters comes back whole with tronque false.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
            if (caracteres == n) {
                if (tronque) *tronque = true;
                return texte.substr(0, i);
            }
            ++caracteres;
        }
    }
    if (tronque) *tronque = false;
    return texte;
}

void LimiterCommentaireLu(std::string& commentaire) {
    bool tronque = false;
    std::string coupe = PremiersCaracteres(commentaire, 256, &tronque);
    if (!tronque) return;
    // The warning is shown before the cut, and a comment within the limit is left as it is.
    MsgBox("Commentaire trop long, il sera limité à 256 caractères.", vbOKOnly + vbExclamation,
           "Taiile du commentaire");
    commentaire = std::move(coupe);
}

void AfficherConceptionLue(int32_t nombrePointsE, int32_t nombrePointsS) {
    AfficherConceptionLue(FenetreCPX(), nombrePointsE, nombrePointsS);
}

void AfficherConceptionLue(InterfaceFenetreCPX& f, int32_t nombrePointsE, int32_t nombrePointsS) {
    // With unequal counts, the wire and surface boxes and selection option 3 are disabled but keep
    // their values. With equal counts they are enabled and both boxes checked. The block view, and
    // the points and profile of both sides, are always switched on.
    const bool apparies = nombrePointsE == nombrePointsS;
    f.DefinirActif(ControleCPX::chkFil, 0, apparies);
    f.DefinirActif(ControleCPX::chkSurface, 0, apparies);
    if (apparies) {
        f.DefinirValeur(ControleCPX::chkFil, 0, 1);
        f.DefinirValeur(ControleCPX::chkSurface, 0, 1);
    }
    f.DefinirActif(ControleCPX::optSelection, 3, apparies);
    f.DefinirValeur(ControleCPX::chkVoirBlocCPX, 0, 1);
    for (int16_t cote = 0; cote <= 1; ++cote) {
        f.DefinirValeur(ControleCPX::chkAfficherPoints, cote, 1);
        f.DefinirValeur(ControleCPX::chkAfficherProfil, cote, 1);
    }
}

}  // namespace korvane
