/*
 * Turns the traced sequences into what the window shows and exports. Every function clamps its
 * count to the array's upper bound and reads sequences from index 1. AjusterVectorisation works on
 * a copy for the preview and leaves the source untouched. MettreAEchelleVectorisation changes the
 * source in place, only once per dejaCalcule flag, and reads its extent from the sequences' boxes.
 * Both refresh each changed sequence's box with CalculerEncombrementSequence.
 * PointsDXFVectorisation then flattens the sequences into import points, and
 * QuestionAvantFermeture decides the prompt from flags the window passes in.
 */
#include "vectorisation/contours_vectorises.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "core/sequences.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

TailleAffichage TailleSurfaceVectorisation(int32_t largeurAffichee, int32_t hauteurAffichee, int32_t largeurZone,
                                           int32_t hauteurZone, int32_t largeurImage, int32_t hauteurImage) {
    // Example: a display of 300 x 200 in a 600 x 500 zone, for a 900 x 600 image. The zone ratio
    // 1.2 <= 1.5, so the surface is 600 wide and 600 * 600 / 900 = 400 high. A zero image side or
    // zone height falls through to the display size.
    if (hauteurAffichee < hauteurZone && largeurAffichee < largeurZone && largeurImage > 0 && hauteurImage > 0 &&
        hauteurZone > 0) {
        const double w = largeurImage, h = hauteurImage;
        if (static_cast<double>(largeurZone) / hauteurZone <= w / h)
            return {largeurZone, CLng(largeurZone * h / w)};
        return {CLng(hauteurZone * w / h), hauteurZone};
    }
    return {largeurAffichee, hauteurAffichee};
}

Tableau<TypeSequence, 1> AjusterVectorisation(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                              int32_t largeur, int32_t hauteur, int32_t marge) {
    Tableau<TypeSequence, 1> copie;
    nombre = std::min(nombre, sequences.UBound());
    // The bounds are seeded from the first point of sequence 1, so a first sequence with no points
    // gives an empty copy even when later ones have points.
    if (nombre < 1 || sequences[1].NombrePoints < 1) return copie;
    float xmin = static_cast<float>(sequences[1].Points[1].X), xmax = xmin;
    float ymin = static_cast<float>(sequences[1].Points[1].Y), ymax = ymin;
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = sequences[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            const float x = static_cast<float>(s.Points[j].X), y = static_cast<float>(s.Points[j].Y);
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
    }
    const float xc = (xmin + xmax) / 2, yc = (ymin + ymax) / 2;
    // Usable size after the margins. Example: a 400 x 300 surface with marge 10 leaves 380 x 280.
    // An extent of 100 x 50 gives s = min(3.8, 5.6) = 3.8, with the centre moved to (200, 150).
    const double lu = largeur - 2.0 * marge, hu = hauteur - 2.0 * marge;
    double s;
    // Each zero extent is handled separately, so there is never a division by zero.
    if (xmax == xmin && ymax == ymin)
        s = 1;
    else if (xmax == xmin)
        s = hu / (static_cast<double>(ymax) - ymin);
    else if (ymax == ymin)
        s = lu / (static_cast<double>(xmax) - xmin);
    else
        s = std::min(lu / (static_cast<double>(xmax) - xmin), hu / (static_cast<double>(ymax) - ymin));
    copie.ReDim(nombre);
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& c = copie[i];
        // The whole sequence is copied first, so only the points and the box differ from the
        // source.
        c = sequences[i];
        for (int32_t j = 1; j <= c.NombrePoints; ++j) {
            c.Points[j].X = (c.Points[j].X - xc) * s + largeur / 2.0;
            c.Points[j].Y = (c.Points[j].Y - yc) * s + hauteur / 2.0;
        }
        if (c.NombrePoints >= 1) CalculerEncombrementSequence(c);
    }
    return copie;
}

bool MettreAEchelleVectorisation(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t courseX,
                                 int32_t courseY, bool& dejaCalcule) {
    if (dejaCalcule) return false;
    nombre = std::min(nombre, sequences.UBound());
    if (nombre < 1) return false;
    // The extent comes from Xmin, Xmax, Ymin and Ymax, so these boxes must be current before the
    // call.
    float xmin = sequences[1].Xmin, xmax = sequences[1].Xmax;
    float ymin = sequences[1].Ymin, ymax = sequences[1].Ymax;
    for (int32_t i = 2; i <= nombre; ++i) {
        xmin = std::min(xmin, sequences[i].Xmin);
        xmax = std::max(xmax, sequences[i].Xmax);
        ymin = std::min(ymin, sequences[i].Ymin);
        ymax = std::max(ymax, sequences[i].Ymax);
    }
    const float dx = std::fabs(xmax - xmin), dy = std::fabs(ymax - ymin);
    float s;
    if (dx == 0 && dy == 0) {
        s = 1;
    } else if (dy == 0) {
        // With dx also zero handled above, only a drawing with width but no height reaches this
        // branch. A drawing with height but no width goes on with r = 0 and takes the height rule.
        s = static_cast<float>(courseX - 14) / dx;
    } else {
        const float r = dx / dy;
        const float q = static_cast<float>(static_cast<double>(courseX) / courseY);
        // Example: courses 300 x 200 and an extent of 100 x 100 give r = 1 and q = 1.5. Since q <
        // r is false, s = (200 - 14) / 100 = 1.86, so the drawing is 186 x 186 inside 286 x 186.
        s = q < r ? static_cast<float>(courseX - 14) / dx : static_cast<float>(courseY - 14) / dy;
    }
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& seq = sequences[i];
        for (int32_t j = 1; j <= seq.NombrePoints; ++j) {
            // Scaling is about the origin, so the drawing's position scales along with its size.
            seq.Points[j].X *= s;
            seq.Points[j].Y *= s;
        }
        // The 2D window reads each box when it mirrors the list.
        if (seq.NombrePoints >= 1) CalculerEncombrementSequence(seq);
    }
    dejaCalcule = true;
    return true;
}

std::vector<TypePointImport> PointsDXFVectorisation(const Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    std::vector<TypePointImport> points;
    nombre = std::min(nombre, sequences.UBound());
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = sequences[i];
        // The tag is taken from the zero-based contour index and the total count, and is shared by
        // every point of that contour.
        const auto tag = EtiquettePolyligne(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(nombre));
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            TypePointImport p;
            p.X = static_cast<float>(s.Points[j].X);
            p.Y = static_cast<float>(s.Points[j].Y);
            p.Code = {'\0', '\0'};
            p.CodeSequence = tag;
            points.push_back(p);
        }
    }
    return points;
}

QuestionFermeture QuestionAvantFermeture(bool modeSplineCoche, const std::string& texteCouleur,
                                         bool vectorisationSauvee, bool courbeExportee) {
    // The unsaved check comes first and needs the exact text. In spline mode only the export flag
    // matters, and the saved flag is ignored.
    if (!modeSplineCoche && texteCouleur == TexteContoursVectorises && !vectorisationSauvee)
        return QuestionFermeture::VectorisationNonSauvee;
    if (modeSplineCoche && !courbeExportee) return QuestionFermeture::CourbeNonExportee;
    return QuestionFermeture::Aucune;
}

}  // namespace korvane
