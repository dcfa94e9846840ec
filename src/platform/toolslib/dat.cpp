// Airfoil coordinate files (.dat): a title line, then X Y pairs, either in the
// Selig layout (one run from the trailing edge over the upper surface to the
// leading edge and back along the lower surface) or in the Lednicer layout
// (a line with the two point counts, then the upper and the lower surface,
// each from the leading edge to the trailing edge, separated by blank lines).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

// A number as airfoil files write it: "0.0125", "-.5", "1,25", "0.126E-02",
// "0.126D-02" (Fortran), "+1.0". The whole token must be a number.
std::optional<double> NombreDat(std::string_view t) {
    std::string s(t);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    for (char& c : s) {
        if (c == ',') c = '.';
        else if (c == 'D' || c == 'd') c = 'E';
    }
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The pair of numbers a data line holds, or nothing when the line is not one.
std::optional<PointDessin> PaireDat(std::string_view ligne) {
    std::vector<std::string_view> jetons;
    std::size_t i = 0;
    const auto separateur = [](char c) { return c == ' ' || c == '\t' || c == ';' || c == '\r'; };
    while (i < ligne.size()) {
        while (i < ligne.size() && separateur(ligne[i])) ++i;
        const std::size_t d = i;
        while (i < ligne.size() && !separateur(ligne[i])) ++i;
        if (i > d) jetons.push_back(ligne.substr(d, i - d));
    }
    // "x,y" without blanks: a comma between numbers written with points.
    if (jetons.size() == 1) {
        const std::string_view t = jetons[0];
        const std::size_t virgule = t.find(',');
        if (virgule != std::string_view::npos && t.find(',', virgule + 1) == std::string_view::npos) {
            jetons = {t.substr(0, virgule), t.substr(virgule + 1)};
        }
    } else if (jetons.size() == 3 && jetons[1] == ",") {
        jetons = {jetons[0], jetons[2]};
    }
    if (jetons.size() != 2) return std::nullopt;
    const auto x = NombreDat(jetons[0]), y = NombreDat(jetons[1]);
    if (!x || !y) return std::nullopt;
    return PointDessin{*x, *y};
}

// Lines ended by CR LF, LF or a lone CR (older Mac programs), in any mix.
std::vector<std::string_view> LignesDat(std::string_view t) {
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // UTF-8 byte-order mark
    std::vector<std::string_view> lignes;
    std::size_t d = 0;
    while (d < t.size()) {
        const std::size_t f = std::min(t.find_first_of("\r\n", d), t.size());
        lignes.push_back(t.substr(d, f - d));
        d = f + (t.substr(f, 2) == "\r\n" ? 2 : 1);
    }
    return lignes;
}

}  // namespace

bool LireDat(const std::string& octets, Dessin& dessin) {
    const std::vector<std::string_view> lignes = LignesDat(octets);
    std::size_t i = 0;
    const auto vide = [&](std::size_t k) { return Rogner(lignes[k]).empty(); };
    while (i < lignes.size() && vide(i)) ++i;
    if (i == lignes.size()) return false;
    // The title: the first line that is not a pair of numbers.
    if (!PaireDat(lignes[i])) dessin.commentaire = Rogner(lignes[i++]);

    // Runs of point lines, split at blank lines; the first non-blank line
    // that is not a point ends the data.
    std::vector<Polyligne> blocs(1);
    for (; i < lignes.size(); ++i) {
        if (vide(i)) {
            if (!blocs.back().empty()) blocs.emplace_back();
            continue;
        }
        const auto p = PaireDat(lignes[i]);
        if (!p) break;
        blocs.back().push_back(*p);
    }
    if (blocs.back().empty()) blocs.pop_back();
    if (blocs.empty()) return false;

    // Lednicer: a first line of two whole counts, above 1, that the runs hold.
    std::size_t nbPoints = 0;
    for (const Polyligne& b : blocs) nbPoints += b.size();
    const PointDessin entete = blocs[0][0];
    bool lednicer = entete.x >= 2 && entete.y >= 2 && entete.x == std::floor(entete.x) &&
                    entete.y == std::floor(entete.y) && entete.x + entete.y <= 1e7 &&
                    static_cast<std::size_t>(entete.x + entete.y) == nbPoints - 1;
    Polyligne donnees;
    const auto nbExtrados = lednicer ? static_cast<std::size_t>(entete.x) : 0;
    if (lednicer) {
        for (std::size_t b = 0; b < blocs.size(); ++b)
            donnees.insert(donnees.end(), blocs[b].begin() + (b == 0 ? 1 : 0), blocs[b].end());
        // Both surfaces start at the leading edge, near the smallest X (a
        // point may stick out a little before it): a Selig run whose first
        // point happens to look like the counts starts far from there.
        double xMin = donnees[0].x, xMax = xMin;
        for (const PointDessin& q : donnees) {
            xMin = std::min(xMin, q.x);
            xMax = std::max(xMax, q.x);
        }
        const double pres = xMin + (xMax - xMin) / 10;
        lednicer = donnees[0].x <= pres && donnees[nbExtrados].x <= pres;
    }
    Polyligne profil;
    if (lednicer) {
        // Upper surface from the trailing edge to the leading edge, then the
        // lower surface on to the trailing edge: the Selig order.
        profil.assign(donnees.rbegin() + static_cast<std::ptrdiff_t>(donnees.size() - nbExtrados),
                      donnees.rend());
        auto intrados = donnees.begin() + static_cast<std::ptrdiff_t>(nbExtrados);
        if (intrados != donnees.end() && profil.back() == *intrados) ++intrados;
        profil.insert(profil.end(), intrados, donnees.end());
    } else {
        for (const Polyligne& b : blocs) profil.insert(profil.end(), b.begin(), b.end());
    }
    if (profil.size() < 2) return false;
    dessin.Ajouter(profil);
    return true;
}

std::string TexteDat(const std::vector<Polyligne>& polylignes, const std::string& titre) {
    // Shortest text that reads back to the same 32-bit value.
    auto nombre = [](double v) {
        char tampon[32];
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<float>(v));
        return std::string(tampon, r.ptr);
    };
    std::string texte = titre;
    texte += "\r\n";
    for (const Polyligne& p : polylignes)
        for (const PointDessin& q : p) texte += nombre(q.x) + "  " + nombre(q.y) + "\r\n";
    return texte;
}

}  // namespace korvane::outils
