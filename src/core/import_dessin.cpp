/*
 * Turns the points that a drawing file read leaves in the shared work array PointsBruts into the
 * sequences of SequencesImportees. LirePointsBruts fills PointsBruts and AvisPointsBruts and trims
 * the file's comment. ImporterFichierDessin then calls ConvertirPointsEnSequences, which cuts the
 * array at changes of CodeSequence and prepares the sequences according to the extension. After
 * that it erases PointsBruts and finishes each sequence: .dat profiles are scaled to a chord of
 * 100, closed contours are started at their leftmost point, and other formats are reversed. The
 * thinning of .dxf, .plt and .eps sequences also overwrites PointsBruts, so the split must be
 * complete before it runs.
 */
#include "core/import_dessin.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/etat.h"
#include "core/sequences.h"
#include "core/simplification.h"
#include "messages/messages.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

namespace {

std::string Minuscules(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Copies points premier to dernier of the 0-based PointsBruts into a 1-based sequence, so premier
// 3 and dernier 5 give points 1 to 3. Only X and Y are taken, and the box is left to the caller.
TypeSequence SequenceDePoints(int premier, int dernier) {
    TypeSequence s;
    s.NombrePoints = dernier - premier + 1;
    s.Points.ReDim(s.NombrePoints);
    for (int i = premier; i <= dernier; ++i) {
        s.Points[i - premier + 1].X = PointsBruts[i].X;
        s.Points[i - premier + 1].Y = PointsBruts[i].Y;
    }
    return s;
}

// A profile listed from its right half is turned to start on its left half:
// mirrored across the middle of its X extent.
void OrienterProfilDat(TypeSequence& s) {
    const int n = s.NombrePoints;
    double somme = 0;
    float xmin = static_cast<float>(s.Points[1].X), xmax = xmin;
    for (int i = 1; i <= n; ++i) {
        somme += s.Points[i].X;
        xmin = std::min(xmin, static_cast<float>(s.Points[i].X));
        xmax = std::max(xmax, static_cast<float>(s.Points[i].X));
    }
    const double moyenne = somme / n;
    const double x1 = s.Points[1].X;
    // A first point right of the mean X marks a profile listed from its right side; a tie is
    // settled by the second point lying to the left. Mirroring with xmin + xmax - x keeps the
    // extent: with X from 0 to 100, a first point at 100 becomes 0. This reads a second point, so
    // the caller passes only sequences of more than one point.
    if (x1 > moyenne || (x1 == moyenne && s.Points[2].X < x1)) {
        for (int i = 1; i <= n; ++i)
            s.Points[i].X = static_cast<double>(xmin) + static_cast<double>(xmax) - s.Points[i].X;
    }
}

// Thins a drawn sequence through the work array PointsBruts.
void AmincirSequence(TypeSequence& s) {
    CalculerEncombrementSequence(s);
    const int n = s.NombrePoints;
    // PointsBruts is reused as the thinning buffer, with indices 0 to n - 1.
    PointsBruts.ReDim(n - 1);
    for (int i = 1; i <= n; ++i) {
        PointsBruts[i - 1].X = static_cast<float>(s.Points[i].X);
        PointsBruts[i - 1].Y = static_cast<float>(s.Points[i].Y);
    }
    const int32_t restant = SimplifierPoints(PointsBruts);
    // Selection is saved before the sequence is replaced by the one rebuilt from the thinned
    // points, and put back afterwards.
    const int16_t selection = s.Selection;
    s = SequenceDepuisPointsBruts(PointsBruts, restant);
    s.Selection = selection;
}

bool DeuxPointsEgaux(const TypeSequence& s) {
    return s.NombrePoints == 2 && s.Points[1].X == s.Points[2].X && s.Points[1].Y == s.Points[2].Y;
}

void CouperAUnPoint(TypeSequence& s) {
    s.NombrePoints = 1;
    // Only the first point is kept.
    s.Points.ReDimPreserve(1);
}

// A closed contour (ends within the tolerance in X and Y) is started at its
// first leftmost point, and closed again with a copy of that point.
void DemarrerAGauche(TypeSequence& s) {
    const int n = s.NombrePoints;
    if (n < 2) return;
    // The contour counts as closed only when both ends differ by less than
    // ToleranceFermetureContour in X and in Y; open contours are left as they are.
    if (!(std::fabs(s.Points[n].X - s.Points[1].X) < ToleranceFermetureContour &&
          std::fabs(s.Points[n].Y - s.Points[1].Y) < ToleranceFermetureContour))
        return;
    int iMin = 1;
    // The strict comparison keeps the first of several equally leftmost points.
    for (int i = 2; i <= n; ++i)
        if (static_cast<float>(s.Points[i].X) < static_cast<float>(s.Points[iMin].X)) iMin = i;
    if (iMin == n) iMin = 1;  // the removed closing point: no rotation
    Tableau<TypePoint, 1> tournes(n);
    // The rotation runs over the n - 1 points without the closing one. With n = 5 and iMin = 3,
    // the new points 1 to 4 are the old 3, 4, 1 and 2, and point 5 becomes a copy of the new point
    // 1. Only X and Y move; the other fields of points 1 to n - 1 stay in place.
    for (int k = 0; k < n - 1; ++k) {
        const TypePoint& source = s.Points[(iMin - 1 + k) % (n - 1) + 1];
        tournes[k + 1].X = source.X;
        tournes[k + 1].Y = source.Y;
    }
    for (int k = 1; k <= n - 1; ++k) {
        s.Points[k].X = tournes[k].X;
        s.Points[k].Y = tournes[k].Y;
    }
    s.Points[n] = s.Points[1];
}

}  // namespace

void ConvertirPointsEnSequences(Tableau<TypeSequence, 1>& seqs, const std::string& extension) {
    // seqs is always emptied first, so an empty PointsBruts (UBound below 0) yields no sequence.
    seqs.Erase();
    const int dernier = PointsBruts.UBound();
    if (dernier < 0) return;

    // When the first and last points share a CodeSequence, the whole array becomes one sequence
    // whatever codes lie between. Otherwise a sequence starts at each change: codes 1, 1, 2, 2, 2
    // give sequences of 2 and 3 points.
    if (PointsBruts[0].CodeSequence == PointsBruts[dernier].CodeSequence) {
        seqs.push_back(SequenceDePoints(0, dernier));
    } else {
        int debut = 0;
        // The loop runs one index past the end so that the last run is flushed.
        for (int i = 1; i <= dernier + 1; ++i) {
            if (i > dernier || PointsBruts[i].CodeSequence != PointsBruts[i - 1].CodeSequence) {
                seqs.push_back(SequenceDePoints(debut, i - 1));
                debut = i;
            }
        }
    }
    for (TypeSequence& s : seqs) s.Selection = 0;

    const std::string ext = Minuscules(extension);
    if (ext == "dat") {
        for (TypeSequence& s : seqs)
            if (s.NombrePoints > 1) OrienterProfilDat(s);
    }
    if (ext == "dxf" || ext == "plt" || ext == "eps") {
        // Every sequence is already copied into seqs here, which matters because AmincirSequence
        // overwrites PointsBruts. Two-point sequences whose points are equal after thinning are
        // then cut to one point.
        for (TypeSequence& s : seqs) AmincirSequence(s);
        for (TypeSequence& s : seqs)
            if (DeuxPointsEgaux(s)) CouperAUnPoint(s);
    } else {
        // Formats that are not thinned get their boxes here.
        for (TypeSequence& s : seqs) CalculerEncombrementSequence(s);
    }
}

int32_t LirePointsBruts(const std::string& fichier, std::string& commentaire) {
    // PointsBruts and the notices are reset before the read. tampon holds 260 spaces for the
    // file's comment.
    PointsBruts.ReDim(1);
    AvisPointsBruts = {};
    std::string tampon(260, ' ');
    AvisDessin avis;
    int32_t resultat = LireFichier(PointsBruts.donnees(), fichier, XMinPointsBruts, XMaxPointsBruts,
                                   YMinPointsBruts, YMaxPointsBruts, tampon, avis);
    // A read that reports success but leaves no point is a failure too.
    if (resultat > EchecOutils && (resultat <= 0 || PointsBruts.empty())) resultat = EchecOutils;
    // On failure PointsBruts is erased, the comment is emptied and AvisPointsBruts stays reset.
    if (resultat <= EchecOutils) {
        PointsBruts.Erase();
        commentaire.clear();
        return resultat;
    }
    AvisPointsBruts = avis;
    const std::size_t d = tampon.find_first_not_of(' ');
    // The comment is tampon without its leading and trailing spaces; a tampon of spaces only gives
    // "".
    commentaire = d == std::string::npos ? std::string() : tampon.substr(d, tampon.find_last_not_of(' ') - d + 1);
    // The count returned never exceeds the number of points held in PointsBruts.
    return std::min(resultat, PointsBruts.Count());
}

int32_t ImporterFichierDessin(const std::string& fichier, const std::string& extension) {
    std::string commentaire;
    const int32_t resultat = LirePointsBruts(fichier, commentaire);
    if (resultat <= EchecOutils) return resultat;

    Tableau<TypeSequence, 1> sequences;
    ConvertirPointsEnSequences(sequences, extension);
    // The work array is released once the sequences hold their own copies.
    PointsBruts.Erase();

    const bool dat = Minuscules(extension) == "dat";
    for (TypeSequence& s : sequences) {
        // Sequences of one point or none are kept as they are.
        if (s.NombrePoints <= 1) continue;
        if (DeuxPointsEgaux(s)) {
            CouperAUnPoint(s);
            continue;
        }
        if (dat) {
            // A profile without width has no chord to scale to 100.
            if (!(s.Largeur > 0)) return -101;
            // Dividing by the width makes the chord 100: with Largeur 0.2, a point at X 0.1 goes
            // to 50. s.Largeur is not recomputed until after the loop, so every point is divided
            // by the same width.
            for (TypePoint& p : s.Points) {
                p.X = p.X / s.Largeur * 100;
                p.Y = p.Y / s.Largeur * 100;
                // Nor can one so thin that its scaled points leave the range
                // of coordinates.
                if (!std::isfinite(static_cast<float>(p.X)) || !std::isfinite(static_cast<float>(p.Y)))
                    return -101;
            }
            CalculerEncombrementSequence(s);
        }
        // Closed contours are given their leftmost start first; then non-.dat sequences are
        // reversed, and the box is recomputed after both.
        DemarrerAGauche(s);
        if (!dat) InverserSequence(s);
        CalculerEncombrementSequence(s);
    }
    // SequencesImportees is replaced only here, so every early return of -101 leaves it as it was.
    SequencesImportees = std::move(sequences);
    return 0;
}

std::string TexteAvisDessin(const AvisDessin& avis) {
    std::string texte;
    const int16_t u = avis.UniteDeclaree;
    // A unit of 0 or millimetres adds no note. Codes 1 to 24 each take their own text, and any
    // other code takes a generic text followed by the number.
    if (u != 0 && u != UniteDeclareeMillimetres) {
        const std::string nom = u > 0 && u <= 24 ? TexteAjoute("unite_dxf_" + std::to_string(u))
                                                 : TexteAjoute("unite_dxf_autre") + " " + std::to_string(u);
        texte = TexteAjoute("dessin_unite_declaree") + " " + nom + TexteAjoute("dessin_unite_lue_mm");
    }
    if (avis.PartiesOmises) {
        // The omitted-parts note follows the unit note after one space; with neither note the text
        // stays empty.
        if (!texte.empty()) texte += ' ';
        texte += TexteAjoute("dessin_parties_omises");
    }
    return texte;
}

}  // namespace korvane
