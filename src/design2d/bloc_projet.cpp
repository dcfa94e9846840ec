/*
 * Measures the project and fits it into the block. CalculerEncombrement scans the points;
 * CalculerEncombrementProjet stores the result in the XminProjet..YmaxProjet globals.
 * CentrerSelectionDansBloc runs scaling, then horizontal centring, then vertical centring. Because
 * each step moves points, each one first recomputes the project's box. CorrigerDimensionsBloc and
 * TexteDimensionBloc serve the block size fields.
 */
#include "design2d/bloc_projet.h"

#include <algorithm>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "design2d/etat.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

Encombrement2D CalculerEncombrement(const Tableau<TypeSequence, 1>& sequences, int32_t n, int32_t courseX,
                                    int32_t courseY) {
    // n and each point count are clamped to what is actually stored, so counts larger than the
    // storage are not read past.
    n = std::min(n, static_cast<int32_t>(sequences.UBound()));
    bool premier = true;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const TypeSequence& s = sequences[i];
        const int32_t np = std::min(s.NombrePoints, static_cast<int32_t>(s.Points.UBound()));
        for (int32_t j = 1; j <= np; ++j) {
            const TypePoint& p = s.Points[j];
            // The first point found seeds all four extremes, so no sentinel value is needed.
            if (premier) {
                xmin = xmax = p.X;
                ymin = ymax = p.Y;
                premier = false;
                continue;
            }
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
    }
    // When there are no points at all, the box is the machine table; for example, courses 600 and
    // 400 give {0, 600, 0, 400}.
    if (premier) return {0, static_cast<float>(courseX), 0, static_cast<float>(courseY)};
    return {static_cast<float>(xmin), static_cast<float>(xmax), static_cast<float>(ymin), static_cast<float>(ymax)};
}

void CalculerEncombrementProjet() {
    const Encombrement2D e =
        CalculerEncombrement(SequencesTransf, NbSequencesTransf, MachineCourante.CourseX, MachineCourante.CourseY);
    XminProjet = e.Xmin;
    XmaxProjet = e.Xmax;
    YminProjet = e.Ymin;
    YmaxProjet = e.Ymax;
}

namespace {

int32_t NombreSequencesProjet() { return std::min(NbSequencesTransf, static_cast<int32_t>(SequencesTransf.UBound())); }

// Moves every point of the project by (dx, dy) and recomputes the boxes.
void DeplacerProjet(double dx, double dy) {
    const int32_t n = NombreSequencesProjet();
    for (int32_t i = 1; i <= n; ++i) {
        TypeSequence& s = SequencesTransf[i];
        for (TypePoint& p : s.Points) {
            p.X += dx;
            p.Y += dy;
        }
        CalculerEncombrementSequence(s);
    }
}

}  // namespace

ResultatCentrage CentrerSelectionDansBloc(const CasesCentrage& cases) {
    const int32_t n = NombreSequencesProjet();
    // An empty project returns before the else branch, so EchelleProjet2D is left as it was even
    // when scaling is unticked.
    if (n < 1) return ResultatCentrage::Fait;

    if (cases.MettreAEchelle) {
        CalculerEncombrementProjet();
        LargeurProjet = XmaxProjet - XminProjet;
        HauteurProjet = YmaxProjet - YminProjet;
        const float a = BlocX - 2.0f * MargesInterieuresBlocX;
        const float b = BlocY - 2.0f * MargesInterieuresBlocY;
        // This check comes before the divisions below and ends the operation before any centring.
        if (LargeurProjet == 0 || HauteurProjet == 0) {
            MsgBox(MessagesEtTitres[1][16], vbInformation, MessagesEtTitres[2][16]);
            return ResultatCentrage::DimensionNulle;
        }
        // A block no larger than its margins has no room: scaling by k <= 0
        // would turn the project inside out or crush it to a point.
        if (a > 0 && b > 0) {
            // Worked example: a 500 x 300 block with inner margins of 10 gives a = 480 and b =
            // 280. A 240 x 70 project then gives kx = 2 and ky = 4, so k = 2.
            const float kx = a / LargeurProjet;
            const float ky = b / HauteurProjet;
            const float k = ky < kx ? ky : kx;
            const double x0 = XminProjet, y0 = YminProjet;
            for (int32_t i = 1; i <= n; ++i) {
                TypeSequence& s = SequencesTransf[i];
                for (TypePoint& p : s.Points) {
                    // Scaling about (x0, y0) keeps the lower-left corner of the project's box in
                    // place.
                    p.X = (p.X - x0) * k + x0;
                    p.Y = (p.Y - y0) * k + y0;
                }
                CalculerEncombrementSequence(s);
            }
            // The factor accumulates across calls rather than being replaced.
            EchelleProjet2D = EchelleProjet2D * k;
        }
    } else {
        EchelleProjet2D = 1.0f;
    }

    if (cases.CentrerHorizontalement) {
        CalculerEncombrementProjet();
        CentreProjetX = (XminProjet + XmaxProjet) / 2.0f;
        // The block's horizontal middle is shifted by MargeOrigineBloc, while vertically the block
        // starts at 0. For example, BlocX 500, margin 20 and a project centred at 100 give dx =
        // 170.
        const float dx = BlocX / 2.0f + MachineCourante.MargeOrigineBloc - CentreProjetX;
        DeplacerProjet(dx, 0);
    }
    if (cases.CentrerVerticalement) {
        CalculerEncombrementProjet();
        CentreProjetY = (YminProjet + YmaxProjet) / 2.0f;
        const float dy = BlocY / 2.0f - CentreProjetY;
        DeplacerProjet(0, dy);
    }
    return ResultatCentrage::Fait;
}

void CorrigerDimensionsBloc(float& blocX, float& blocY, float margeOrigineBloc, float margeFilBloc) {
    const float s = margeOrigineBloc + blocX + margeFilBloc;
    // The test sums the block width with both margins in float. For example, 50 + 9960 + 10 =
    // 10020 exceeds 9999, so the width becomes 9999. The height test uses no margins.
    if (blocX == 0 || s > 9999.0f) blocX = 9999;
    if (blocY == 0 || blocY > 9999.0f) blocY = 9999;
}

std::string TexteDimensionBloc(float valeur) { return Format(valeur, "#####0"); }

}  // namespace korvane
