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
    double v = 0;
    const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (exposantNegatif) return 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> LireValeurEnTete(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    std::size_t i = 0;
    std::string nombre;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') nombre += '-';
        ++i;
    }
    std::string chiffres, decimales;
    while (i < s.size() && estChiffre(s[i])) chiffres += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && estChiffre(s[i])) decimales += s[i++];
    }
    if (chiffres.empty() && decimales.empty()) return 0.0;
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
        if (!chiffresExposant.empty()) nombre += "e" + exposant + chiffresExposant;
    }
    return convertir(nombre, exposantNegatif);
}

std::optional<double> LireNombreComplet(std::string_view texte) {
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
    const std::string& sep = SeparateurDecimal();

    std::size_t i = 0;
    std::string nombre;
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) {
        if (texte[i] == '-') nombre += '-';
        ++i;
    }
    std::string chiffres, decimales;
    while (i < texte.size() && estChiffre(texte[i])) chiffres += texte[i++];
    std::size_t longueurSep = 0;
    if (i < texte.size() && texte[i] == '.')
        longueurSep = 1;
    else if (!sep.empty() && texte.substr(i, sep.size()) == sep)
        longueurSep = sep.size();
    if (longueurSep > 0) {
        i += longueurSep;
        while (i < texte.size() && estChiffre(texte[i])) decimales += texte[i++];
    }
    if (chiffres.empty() && decimales.empty()) return std::nullopt;
    nombre += chiffres.empty() ? "0" : chiffres;
    if (!decimales.empty()) nombre += "." + decimales;
    bool exposantNegatif = false;
    if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
        ++i;
        std::string exposant;
        if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) {
            exposantNegatif = texte[i] == '-';
            if (exposantNegatif) exposant += '-';
            ++i;
        }
        std::string chiffresExposant;
        while (i < texte.size() && estChiffre(texte[i])) chiffresExposant += texte[i++];
        if (chiffresExposant.empty()) return std::nullopt;
        nombre += "e" + exposant + chiffresExposant;
    }
    if (i != texte.size()) return std::nullopt;
    return convertir(nombre, exposantNegatif);
}

std::optional<float> LireSimpleComplet(std::string_view texte) {
    const auto v = LireNombreComplet(texte);
    if (!v || !TientEnSimple(*v)) return std::nullopt;
    return static_cast<float>(*v);
}

bool TientEnSimple(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

std::vector<std::string_view> DecouperChamps(std::string_view texte, char sep) {
    std::vector<std::string_view> champs;
    for (;;) {
        const auto p = texte.find(sep);
        champs.push_back(texte.substr(0, p));
        if (p == std::string_view::npos) break;
        texte.remove_prefix(p + 1);
    }
    return champs;
}

std::string_view SansBlancs(std::string_view texte) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    return texte;
}

std::string PremiersCaracteres(const std::string& texte, std::size_t n, bool* tronque) {
    std::size_t caracteres = 0;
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
    MsgBox("Commentaire trop long, il sera limité à 256 caractères.", vbOKOnly + vbExclamation,
           "Taiile du commentaire");
    commentaire = std::move(coupe);
}

void AfficherConceptionLue(int32_t nombrePointsE, int32_t nombrePointsS) {
    InterfaceFenetreCPX& f = FenetreCPX();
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
