/*
 * Parses published version texts into three 16-bit numbers and compares them with the program's
 * own to decide what the windows show. LireVersionPubliee splits the trimmed text on dots and
 * checks each piece with Piece; VerifierMiseAJour and VersionEnLigne build on it. The
 * published-version address is kept in a function-local string, which DefinirAdresseVersionPubliee
 * replaces.
 */
#include "shell/version.h"

#include <charconv>
#include <limits>
#include <vector>

#include "messages/adresses.h"
#include "messages/messages.h"

namespace korvane {

namespace {

std::string_view SansBlancs(std::string_view s) {
    // Only space, tab, CR and LF count as blanks, so a fetched text ending in a line break still
    // parses.
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

// A whole number of digits only that fits 16 bits.
std::optional<int16_t> Piece(std::string_view s) {
    s = SansBlancs(s);
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A value past int32 fails in from_chars and one past 32767 fails here, so "40000" gives
    // nothing.
    if (erreur != std::errc() || fin != s.data() + s.size() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(v);
}

}  // namespace

VersionKorvane VersionDuProgramme() {
    // The project's version is always three plain numbers.
    const auto v = LireVersionPubliee(VersionProgramme());
    // An unreadable number falls back to 0.0.0.
    return v.value_or(VersionKorvane{});
}

std::optional<VersionKorvane> LireVersionPubliee(std::string_view texte) {
    texte = SansBlancs(texte);
    std::vector<std::string_view> pieces;
    // At most three pieces are taken, and the third runs to the next dot: "5.06.0009.1" gives 5,
    // 06 and 0009 with the rest dropped, while "5.6" gives two pieces and nothing. A trailing dot,
    // as in "5.6.", leaves an empty third piece, which Piece rejects.
    while (pieces.size() < 3) {
        const std::size_t p = texte.find('.');
        pieces.push_back(texte.substr(0, p));
        if (p == std::string_view::npos) break;
        texte.remove_prefix(p + 1);
    }
    if (pieces.size() < 3) return std::nullopt;
    const auto M = Piece(pieces[0]), m = Piece(pieces[1]), r = Piece(pieces[2]);
    if (!M || !m || !r) return std::nullopt;
    return VersionKorvane{*M, *m, *r};
}

bool EstPlusRecente(const VersionKorvane& p, const VersionKorvane& v) {
    if (p.Majeur != v.Majeur) return p.Majeur > v.Majeur;
    if (p.Mineur != v.Mineur) return p.Mineur > v.Mineur;
    // Strictly greater: an equal version is not newer, so 5.6.9 against 5.6.9 shows nothing.
    return p.Revision > v.Revision;
}

std::string TexteVersion(const VersionKorvane& v) {
    return std::to_string(v.Majeur) + "." + std::to_string(v.Mineur) + "." + std::to_string(v.Revision);
}

AffichageVersion VerifierMiseAJour(std::string_view texteTelecharge, const VersionKorvane& programme) {
    const auto publiee = LireVersionPubliee(texteTelecharge);
    if (!publiee) return {true, Titres[250], false};
    if (!EstPlusRecente(*publiee, programme)) return {};
    return {true, Messages[250] + TexteVersion(*publiee), true};
}

std::optional<std::string> VersionEnLigne(std::string_view texteTelecharge) {
    const auto publiee = LireVersionPubliee(texteTelecharge);
    if (!publiee) return std::nullopt;
    return TexteVersion(*publiee);
}

namespace {
std::string& AdresseVersionDefinie() {
    static std::string a;
    return a;
}
}  // namespace

std::string AdresseVersionPubliee() {
    if (!AdresseVersionDefinie().empty()) return AdresseVersionDefinie();
    return "http://" + std::string(SiteWebFrancais) + "/versionkrvn.txt";
}

void DefinirAdresseVersionPubliee(std::string adresse) { AdresseVersionDefinie() = std::move(adresse); }

std::string AdresseSiteWeb(std::string_view langue) {
    return "http://" + std::string(LangueAnglaise(langue) ? SiteWebAnglais : SiteWebFrancais) + "/";
}

std::string AdresseTelechargement(std::string_view langue) {
    if (LangueAnglaise(langue)) return "http://" + std::string(SiteWebAnglais) + "/";
    return "http://" + std::string(SiteWebFrancais) + "/telechargements.html";
}

}  // namespace korvane
