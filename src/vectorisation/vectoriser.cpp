#include "vectorisation/vectoriser.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/etat.h"
#include "core/sequences.h"

namespace korvane {

namespace {

// A line fitted to a run: y = a x + b (y-form) or x = c y + d (x-form), and
// the last point of the run.
struct DroiteAjustee {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
    float X = 0;
    float Y = 0;
    int16_t forme = 0;  // 0: y-form, -1: x-form
};
constexpr int16_t FormeY = 0;
constexpr int16_t FormeX = -1;

// True when every point strictly between p[s] and p[s + k] lies within the
// tolerance of that chord and their squared distances add up to no more than
// the limit.
bool CordeValide(const std::vector<PointContour>& p, int32_t s, int32_t k, float t2, double limite) {
    const PointContour& p0 = p[static_cast<std::size_t>(s)];
    const PointContour& pk = p[static_cast<std::size_t>(s + k)];
    const float dx = pk.X - p0.X;
    const float dy = pk.Y - p0.Y;
    const float corde2 = dx * dx + dy * dy;
    float somme = 0;
    for (int32_t j = 1; j < k; ++j) {
        const PointContour& pj = p[static_cast<std::size_t>(s + j)];
        const float ux = pj.X - p0.X;
        const float uy = pj.Y - p0.Y;
        float e;
        if (corde2 <= t2) {
            e = ux * ux + uy * uy;
        } else {
            float t = (ux * dx + uy * dy) / corde2;
            if (t < 0) t = 0;
            if (t > 1) t = 1;
            const float ex = pj.X - (p0.X + t * dx);
            const float ey = pj.Y - (p0.Y + t * dy);
            e = ex * ex + ey * ey;
        }
        if (e > t2) return false;
        somme += e;
        // The limit is compared in double, as (lissage / 10) x T2 is formed.
        if (limite < static_cast<double>(somme)) return false;
    }
    return true;
}

// Least-squares line of the k points from p[s]; false when they have no
// spread at all (the line is then y = 0).
bool AjusterDroite(const std::vector<PointContour>& p, int32_t s, int32_t k, DroiteAjustee& droite) {
    const float nombre = static_cast<float>(k);
    float sx = 0;
    float sy = 0;
    for (int32_t i = s; i < s + k; ++i) {
        sx += p[static_cast<std::size_t>(i)].X;
        sy += p[static_cast<std::size_t>(i)].Y;
    }
    const float mx = sx / nombre;
    const float my = sy / nombre;
    float sxx = 0;
    float syy = 0;
    float sxy = 0;
    for (int32_t i = s; i < s + k; ++i) {
        const float ex = p[static_cast<std::size_t>(i)].X - mx;
        const float ey = p[static_cast<std::size_t>(i)].Y - my;
        sxx += ex * ex;
        syy += ey * ey;
        sxy += ex * ey;
    }
    sxx /= nombre;
    syy /= nombre;
    sxy /= nombre;
    droite = DroiteAjustee{};
    droite.X = p[static_cast<std::size_t>(s + k - 1)].X;
    droite.Y = p[static_cast<std::size_t>(s + k - 1)].Y;
    auto formeY = [&] {
        droite.a = sxy / sxx;
        droite.b = my - mx * droite.a;
        droite.forme = FormeY;
    };
    auto formeX = [&] {
        droite.c = sxy / syy;
        droite.d = mx - my * droite.c;
        droite.forme = FormeX;
    };
    if (sxx != 0 && syy != 0) {
        if (std::fabs(sxy / sxx) <= 1)
            formeY();
        else
            formeX();
    } else if (syy != 0) {
        formeX();
    } else if (sxx != 0) {
        formeY();
    } else {
        return false;
    }
    return true;
}

// Where the previous line lp meets the current line lc; lc's end point when
// they do not meet.
PointContour Intersection(const DroiteAjustee& lp, const DroiteAjustee& lc) {
    const PointContour finLc{lc.X, lc.Y};
    float x = 0;
    float y = 0;
    if (lp.forme == FormeY && lc.forme == FormeY) {
        if (lp.a == lc.a) return finLc;
        x = (lc.b - lp.b) / (lp.a - lc.a);
        y = x * lc.a + lc.b;
    } else if (lp.forme == FormeX && lc.forme == FormeX) {
        if (lp.c == lc.c) return finLc;
        y = (lc.d - lp.d) / (lp.c - lc.c);
        x = y * lc.c + lc.d;
    } else if (lc.forme == FormeY) {  // lp in x-form
        if (lc.a == 0) {
            y = lc.b;
            x = y * lp.c + lp.d;
        } else if (lp.c != 0) {
            const float q = 1 - lp.c * lc.a;
            if (q == 0) return finLc;
            y = (lc.a * lp.d + lc.b) / q;
            x = y * lp.c + lp.d;
        } else {
            x = lp.d;
            y = x * lc.a + lc.b;
        }
    } else {  // lc in x-form, lp in y-form
        if (lp.a == 0) {
            y = lp.b;
            x = y * lc.c + lc.d;
        } else if (lc.c != 0) {
            const float q = 1 - lc.c * lp.a;
            if (q == 0) return finLc;
            y = (lp.a * lc.d + lp.b) / q;
            x = y * lc.c + lc.d;
        } else {
            x = lc.d;
            y = x * lp.a + lp.b;
        }
    }
    return {x, y};
}

}  // namespace

bool SimplifierEtLisserContour(std::vector<PointContour>& contour, float tolerance, int32_t& nombre,
                               int32_t lissage) {
    const int32_t dernier = static_cast<int32_t>(contour.size()) - 1;
    if (dernier < 3) {
        nombre = dernier + 1;
        return true;
    }
    const float t2 = tolerance * tolerance;
    // The slider cannot move during the command: its limit is read once.
    const double limite = static_cast<double>(lissage) / 10.0 * static_cast<double>(t2);
    bool etalees = true;
    std::vector<DroiteAjustee> droites;
    int32_t s = 0;
    for (;;) {
        // The run from p[s] grows while its last chord holds and a point is
        // left after the next one; it ends one point before the chord that
        // stopped it, whether that chord failed or the contour ran out.
        int32_t k = 2;
        for (;;) {
            const bool valide = CordeValide(contour, s, k, t2, limite);
            if (!valide || s + k + 1 > dernier) break;
            ++k;
        }
        DroiteAjustee droite;
        if (!AjusterDroite(contour, s, k, droite)) etalees = false;
        droites.push_back(droite);
        s = s + k - 1;
        if (s > dernier - 2) break;
    }
    const int32_t n = static_cast<int32_t>(droites.size());
    droites.push_back(droites.front());
    const float limiteEcart = 2 * t2;
    std::vector<PointContour> polygone(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const DroiteAjustee& lp = droites[static_cast<std::size_t>(i - 1)];
        const DroiteAjustee& lc = droites[static_cast<std::size_t>(i)];
        PointContour sommet = Intersection(lp, lc);
        const float ex = sommet.X - lp.X;
        const float ey = sommet.Y - lp.Y;
        // Nearly parallel lines meet far away: the run's end point stands in.
        if (ex * ex + ey * ey > limiteEcart) sommet = {lp.X, lp.Y};
        polygone[static_cast<std::size_t>(i)] = sommet;
    }
    polygone[0] = polygone[static_cast<std::size_t>(n)];
    contour = std::move(polygone);
    nombre = n + 1;
    return etalees;
}

namespace {

// Rotates the closed sequence so that it starts at its first point of
// smallest X, then reverses it.
void CommencerAGauche(TypeSequence& seq) {
    const int32_t n = seq.NombrePoints;
    int32_t m = 1;
    float xmin = static_cast<float>(seq.Points[1].X);
    for (int32_t i = 2; i <= n; ++i) {
        const float x = static_cast<float>(seq.Points[i].X);
        if (x < xmin) {
            xmin = x;
            m = i;
        }
    }
    if (m == n) m = 1;
    if (m != 1) {
        auto& points = seq.Points.donnees();
        std::rotate(points.begin(), points.begin() + (m - 1), points.begin() + (n - 1));
        points[static_cast<std::size_t>(n - 1)] = points[0];
    }
    InverserSequence(seq);
    CalculerEncombrementSequence(seq);
}

}  // namespace

ResultatVectorisation VectoriserImage(const ImageBitmap& image, uint8_t seuil, int16_t optionInterieur,
                                      int32_t lissage, const ProgressionConversion& progression) {
    ResultatVectorisation resultat;
    auto interrompre = [&](ErreurVectorisation e) {
        resultat.Statut = StatutVectorisation::Interrompue;
        resultat.Erreur = e;
        return resultat;
    };
    try {
        const LectureNoirBlanc lecture = LireEtConvertirNoirEtBlanc(image, seuil, progression);
        if (lecture == LectureNoirBlanc::Illisible) return interrompre(ErreurVectorisation::ImageIllisible);
        if (lecture == LectureNoirBlanc::Interrompue) resultat.ConversionEchouee = true;
        ErreurVectorisation erreur = ErreurVectorisation::Aucune;
        const int32_t n = TrouverContours(optionInterieur, &erreur);
        if (n < 0) return interrompre(erreur);
        if (n == 0) {
            resultat.Statut = StatutVectorisation::AucunContour;
            return resultat;
        }
        Tableau<TypeSequence, 1> sequences(n);
        Tableau<TypeSequence, 1> affichage(n);
        std::vector<PointContour> points;
        for (int32_t s = 1; s <= n; ++s) {
            const TypeContour& contour = Contours[s];
            points.resize(static_cast<std::size_t>(contour.NombreSommets));
            for (int32_t k = 1; k <= contour.NombreSommets; ++k)
                points[static_cast<std::size_t>(k - 1)] = {contour.Sommets[k].X, contour.Sommets[k].Y};
            int32_t nombre = 0;
            if (!SimplifierEtLisserContour(points, ToleranceVectorisation, nombre, lissage))
                resultat.VariancesNulles = true;
            TypeSequence& seq = sequences[s];
            seq.NombrePoints = nombre;
            seq.Points.ReDim(nombre);
            for (int32_t k = 1; k <= nombre; ++k) {
                seq.Points[k].X = points[static_cast<std::size_t>(k - 1)].X;
                seq.Points[k].Y = points[static_cast<std::size_t>(k - 1)].Y;
            }
            affichage[s].Points.ReDim(nombre);
            CalculerEncombrementSequence(seq);
        }
        for (int32_t s = 1; s <= n; ++s) {
            TypeSequence& seq = sequences[s];
            if (seq.NombrePoints == 2 && seq.Points[1].X == seq.Points[2].X &&
                seq.Points[1].Y == seq.Points[2].Y) {
                seq.NombrePoints = 1;
                seq.Points.ReDimPreserve(1);
                affichage[s].Points.ReDim(1);
            }
        }
        PointsBruts.Erase();
        for (int32_t s = 1; s <= n; ++s)
            if (sequences[s].NombrePoints > 1) CommencerAGauche(sequences[s]);
        SequencesVecto = std::move(sequences);
        SequencesVectoAffichage = std::move(affichage);
        NbSequencesVecto = n;
    } catch (const std::bad_alloc&) {
        return interrompre(ErreurVectorisation::MemoireInsuffisante);
    }
    return resultat;
}

}  // namespace korvane
