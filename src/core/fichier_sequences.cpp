/*
 * Reads 2D contours from two file kinds into sequences: plain text, where each run of numeric
 * "X:Y[:F]" lines is one contour, and INI-style .wvo files with one section per sequence. Each
 * format has a parse step and a load step. The parse step fills a local vector and moves it into
 * the caller's vector only after every point is accepted. The load step computes boxes, lays the
 * contours out and then replaces the caller's Tableau. Coordinates are read tolerantly, and one
 * too large for a double becomes infinity, which ajouterPoint's single-precision check refuses.
 */
#include "core/fichier_sequences.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "platform/text/texte.h"

namespace korvane {

namespace {

// A number read the tolerant way, as typed numbers are; infinity when it does
// not fit a double, so that it fails every range check.
double valeurTolerante(std::string_view champ) {
    return LireNombreTolerant(std::string(champ)).value_or(HUGE_VAL);
}

// SansBlancs strips spaces only, so a line that starts with a tab counts as not numeric and ends
// the current contour, as a blank line does.
bool estLigneNumerique(std::string_view ligne) {
    ligne = SansBlancs(ligne);
    if (ligne.empty()) return false;
    const char c = ligne.front();
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9');
}

// The third field of a point line: a whole number, blanks, tabs and a carriage
// return around it allowed.
std::optional<int16_t> lireDrapeaux(std::string_view champ) {
    // Lines are split on '\n' alone, so a CR LF file leaves '\r' at the end of the last field.
    // LireNombreComplet allows blanks and tabs but not that character, hence the trimming first.
    while (!champ.empty() && (champ.back() == '\r' || champ.back() == ' ' || champ.back() == '\t'))
        champ.remove_suffix(1);
    const auto v = LireNombreComplet(champ);
    return v ? CIntOpt(*v) : std::nullopt;
}

// A point whose coordinates fit the sequence's box; false otherwise.
bool ajouterPoint(TypeSequence& s, double x, double y, int16_t drapeaux) {
    // A coordinate that does not fit a 32-bit float is refused before anything is appended,
    // including the infinity from valeurTolerante, so a failed point leaves the sequence as it
    // was.
    if (!TientEnSimple(x) || !TientEnSimple(y)) return false;
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    s.Points.push_back(p);
    // NombrePoints is kept equal to the element count after each append.
    s.NombrePoints = s.Points.Count();
    return true;
}

// Boxes of sequences moved side by side must still fit.
bool boitesFinies(const TypeSequence& s) { return std::isfinite(s.Largeur) && std::isfinite(s.Hauteur); }

}  // namespace

bool EstLigneNumerique(const std::string& ligne) { return estLigneNumerique(ligne); }

bool AnalyserTexteSequences(const std::string& texte, std::vector<TypeSequence>& sequences,
                            std::string& erreur) {
    std::vector<std::string_view> lignes = DecouperChamps(texte, '\n');
    std::vector<TypeSequence> lues;
    // dansContour is true while the previous line was a point line. A non-numeric line closes the
    // current contour, and the next point line opens a new sequence. Example: the lines "1:2",
    // "3:4", "nom", "5:6" give two sequences of 2 and 1 points.
    bool dansContour = false;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (!estLigneNumerique(lignes[i])) {
            dansContour = false;
            continue;
        }
        if (!dansContour) lues.emplace_back();
        dansContour = true;
        const auto champs = DecouperChamps(lignes[i], ':');
        // A numeric line without ':' is an error; lines are reported counting from 1.
        if (champs.size() < 2) {
            erreur = "ligne " + std::to_string(i + 1) + " : le point n'a pas de coordonnée Y.";
            return false;
        }
        int16_t drapeaux = 0;
        // The third field is read only when there are exactly three fields, so four or more fields
        // give no flag. Only the JonctionSansDecalage bits are kept, and every other bit of the
        // number is dropped.
        if (champs.size() == 3) {
            const auto f = lireDrapeaux(champs[2]);
            if (!f) {
                erreur = "ligne " + std::to_string(i + 1) + " : le troisième champ n'est pas un nombre entier.";
                return false;
            }
            if ((*f & JonctionSansDecalage) == JonctionSansDecalage) drapeaux = JonctionSansDecalage;
        }
        if (!ajouterPoint(lues.back(), valeurTolerante(champs[0]), valeurTolerante(champs[1]), drapeaux)) {
            erreur = "ligne " + std::to_string(i + 1) + " : coordonnée hors limites.";
            return false;
        }
    }
    // sequences is assigned only here, so after any error the caller's vector keeps its former
    // content.
    sequences = std::move(lues);
    return true;
}

int16_t LireFichierTexteSequences(Tableau<TypeSequence, 1>& sequences, const std::string& fichier) {
    std::string texte;
    if (!LireFichierTexte1252(fichier, texte)) return -101;
    std::vector<TypeSequence> lues;
    std::string erreur;
    if (!AnalyserTexteSequences(texte, lues, erreur)) return -101;

    // Side by side, left to right: each contour starts a tenth of the previous
    // one's width to its right, all on the bottom of the first one.
    for (std::size_t k = 0; k < lues.size(); ++k) {
        TypeSequence& s = lues[k];
        CalculerEncombrementSequence(s);
        if (k > 0) {
            const TypeSequence& p = lues[k - 1];
            // Example: the previous contour, already moved, spans X 0 to 50 with Ymin 2, and this
            // one spans X 10 to 30 with Ymin 7. Then dx = 40, marge = 5 and dy = 5, so it lands at
            // X 55 to 75 with Ymin 2. Because p has already been moved, the chain keeps every
            // bottom at the first contour's Ymin.
            const double dx = static_cast<double>(p.Xmax) - s.Xmin;
            const double marge = 0.1 * (static_cast<double>(p.Xmax) - p.Xmin);
            const double dy = static_cast<double>(s.Ymin) - p.Ymin;
            for (TypePoint& pt : s.Points) {
                pt.X = pt.X + dx + marge;
                pt.Y = pt.Y - dy;
            }
            // The box is recomputed after the move because the next contour takes its dx and dy
            // from it.
            CalculerEncombrementSequence(s);
        }
        // This check runs before sequences is touched, so -101 leaves the caller's Tableau
        // unchanged.
        if (!boitesFinies(s)) return -101;
    }
    sequences.Erase();
    for (TypeSequence& s : lues) sequences.push_back(std::move(s));
    return 1;
}

bool AnalyserFichierTrimora(const std::string& chemin, std::vector<TypeSequence>& sequences,
                            std::string& erreur) {
    // A missing key reads as "", the default passed here.
    const auto lire = [&](const std::string& section, const std::string& cle) {
        return LireValeurFichierINI(section, cle, chemin, "");
    };
    // The count is read as the older program wrote it: NombreSequences + 1, rounded.
    const auto n = CLngOpt(valeurTolerante(lire("ParametresSequences", "NombreSequences")) + 1);
    // Example: NombreSequences = 3 gives n = 4, so sections Sequence1 to Sequence3 are read; a
    // stored 0 gives n - 1 = 0 and is refused.
    if (!n || *n - 1 < 1 || *n - 1 > NombreMaxiSequencesFichier) {
        erreur = "le nombre de séquences manque ou n'est pas valable.";
        return false;
    }
    // The vector is sized up front and filled at index i - 1, since sections are numbered from 1.
    std::vector<TypeSequence> lues(static_cast<std::size_t>(*n - 1));
    for (int32_t i = 1; i < *n; ++i) {
        const std::string section = "Sequence" + std::to_string(i);
        const auto m = CLngOpt(valeurTolerante(lire(section, "NombrePoints")));
        if (!m || *m < 1 || *m > NombreMaxiPointsFichier) {
            erreur = "[" + section + "] : le nombre de points manque ou n'est pas valable.";
            return false;
        }
        TypeSequence& s = lues[static_cast<std::size_t>(i - 1)];
        // Points are the keys "1" to NombrePoints of their section. Each value is split on ':'
        // like a text point line, and the flags here are always 0.
        for (int32_t j = 1; j <= *m; ++j) {
            const std::string valeur = lire(section, std::to_string(j));
            const auto champs = DecouperChamps(valeur, ':');
            // An empty value also covers a missing key.
            if (valeur.empty() || champs.size() < 2) {
                erreur = "[" + section + "] point " + std::to_string(j) + " : absent ou incomplet.";
                return false;
            }
            if (!ajouterPoint(s, valeurTolerante(champs[0]), valeurTolerante(champs[1]), 0)) {
                erreur = "[" + section + "] point " + std::to_string(j) + " : coordonnée hors limites.";
                return false;
            }
        }
    }
    sequences = std::move(lues);
    return true;
}

int16_t LireSequencesTrimora(Tableau<TypeSequence, 1>& sequences, const std::string& fichier) {
    std::vector<TypeSequence> lues;
    std::string erreur;
    if (!AnalyserFichierTrimora(fichier, lues, erreur)) return -101;

    TypeSequence toutes;
    // Each sequence gets its own box, and its points are appended in order to the merged copy.
    for (TypeSequence& s : lues) {
        CalculerEncombrementSequence(s);
        for (const TypePoint& p : s.Points) toutes.Points.push_back(p);
    }
    toutes.NombrePoints = toutes.Points.Count();
    CalculerEncombrementSequence(toutes);
    // Moving by 1.1 times the merged width leaves a gap of a tenth of that width: a copy spanning
    // X 0 to 200 moves to 220 to 420.
    const double decalage = 1.1 * static_cast<double>(toutes.Largeur);
    for (TypePoint& p : toutes.Points) p.X = p.X + decalage;
    CalculerEncombrementSequence(toutes);
    // Only the merged box is checked, and a failure returns before sequences is erased.
    if (!boitesFinies(toutes)) return -101;

    sequences.Erase();
    for (TypeSequence& s : lues) sequences.push_back(std::move(s));
    // The merged copy always comes last, after sequences 1 to n.
    sequences.push_back(std::move(toutes));
    return 1;
}

}  // namespace korvane
