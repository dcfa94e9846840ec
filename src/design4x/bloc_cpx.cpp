/*
 * Computes what the foam block window shows and edits. ValeursBlocCPX and ValeursOuvertureBlocCPX
 * turn the block fields and profile extremes into pairs of control name and text or colour.
 * ChampBoiteBloc maps each box name to the float it edits, so reading, comparing and committing a
 * typed value all go through one lookup, and AppliquerBlocAuto rewrites margins or heights for a
 * preset. The view runs in order: CalculerPerspectiveBloc projects both faces and profiles and
 * fits them to the surface, DessinerProfilsBloc turns those screen points into traces, and
 * AngleApresGlisser turns a drag into a new scroll-bar angle.
 */
#include "design4x/bloc_cpx.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "core/tables_trigo.h"
#include "messages/messages.h"

namespace korvane {

namespace {

using namespace couleurs_bloc;

constexpr const char* kFormat = "0.0#";
constexpr const char* kFormatMemo = "####0.0#";

// Y of point i of a side, 0 for a point the side does not hold.
double YPoint(const Tableau<TypePoint, 1>& points, int32_t nombre, int32_t i) {
    // The point count and the array bound are checked separately, so neither alone lets the read
    // go past the array; an extreme index of 0 reads as height 0.
    if (i < 1 || i > nombre || i > points.UBound()) return 0;
    return points[i].Y;
}

}  // namespace

// Linear search that returns the first pair with this name, so a later pair for the same control
// is never seen.
std::string AffichageBlocCPX::Texte(std::string_view controle) const {
    for (const auto& [nom, texte] : textes)
        if (nom == controle) return texte;
    return {};
}

int32_t AffichageBlocCPX::Fond(std::string_view controle) const {
    for (const auto& [nom, couleur] : fonds)
        if (nom == controle) return couleur;
    return -1;
}

// Exact, case-sensitive names; the pointer aliases b and is valid only while b lives.
float* ChampBoiteBloc(TypeBloc4X& b, std::string_view boite) {
    if (boite == "txtEpaisseurBloc") return &b.Epaisseur;
    if (boite == "txtDistProfilDessous_E") return &b.DistProfilDessousE;
    if (boite == "txtMargeBA_E") return &b.MargeBaE;
    if (boite == "txtMargeBF_E") return &b.MargeBfE;
    if (boite == "txtMargeBA_S") return &b.MargeBaS;
    if (boite == "txtMargeBF_S") return &b.MargeBfS;
    return nullptr;
}

float ValeurChampBloc(const TypeBloc4X& b, std::string_view boite) {
    // The const_cast only lets the shared lookup be reused; the field is only read here, and an
    // unknown name reads as 0.
    const float* champ = ChampBoiteBloc(const_cast<TypeBloc4X&>(b), boite);
    return champ ? *champ : 0.0f;
}

AffichageBlocCPX ValeursBlocCPX(const TypeConception4X& c) {
    const TypeBloc4X& b = c.Bloc;
    const float T = b.Epaisseur;
    const float d = b.DistProfilDessousE;
    const float D = c.DiedreMm;
    // The tip's clearance under its profile is the dihedral plus the root's: T = 40, d = 5, D = 3,
    // profile thicknesses 12 and 10 give sousS = 8, dessusE = 23, dessusS = 22, so the root box
    // and the tip's upper label are highlighted.
    const float sousS = D + d;
    const float dessusE = T - d - c.EpaisseurProfilE;
    const float dessusS = T - sousS - c.EpaisseurProfilS;

    AffichageBlocCPX a;
    // The closer clearance under the profiles, then above them; ties mark the root.
    if (d <= sousS) {
        a.fonds.emplace_back("txtDistProfilDessous_E", Surligne);
        a.fonds.emplace_back("lblDistProfilDessous_S", FondEtiquette);
    } else {
        a.fonds.emplace_back("lblDistProfilDessous_S", Surligne);
        // Each branch colours both controls, so an earlier highlight is cleared; the root
        // clearance is a box and falls back to white, the others to the label colour.
        a.fonds.emplace_back("txtDistProfilDessous_E", FondBoite);
    }
    if (dessusE <= dessusS) {
        a.fonds.emplace_back("lblDistProfilDessus_E", Surligne);
        a.fonds.emplace_back("lblDistProfilDessus_S", FondEtiquette);
    } else {
        a.fonds.emplace_back("lblDistProfilDessus_S", Surligne);
        a.fonds.emplace_back("lblDistProfilDessus_E", FondEtiquette);
    }

    auto texte = [&a](const char* controle, std::string t) { a.textes.emplace_back(controle, std::move(t)); };
    // Box texts are read back from the fields in BoitesBloc order, so the boxes always echo the
    // stored values.
    for (const char* boite : BoitesBloc) texte(boite, Format(ValeurChampBloc(b, boite), kFormat));
    texte("lblEpaisseurBloc_S", Format(T, kFormat));
    texte("lblDistProfilDessus_E", Format(dessusE, kFormat));
    texte("lblDistProfilDessous_S", Format(sousS, kFormat));
    texte("lblDistProfilDessus_S", Format(dessusS, kFormat));

    // Heights of the edges above the block's bottom: the whole-profile extremes.
    const double yBasE = YPoint(c.PointsE, c.NombrePointsE, c.IndexYminE);
    const double yBasS = YPoint(c.PointsS, c.NombrePointsS, c.IndexYminS);
    // The leading edge is the point of largest X and the trailing edge the point of smallest X;
    // their height above the profile's lowest point plus the clearance under it gives the height
    // above the block's bottom, e.g. 2 mm plus d = 5 gives 7, and T - 7 above.
    const double baSousE = std::fabs(YPoint(c.PointsE, c.NombrePointsE, c.IndexXmaxE) - yBasE) + d;
    const double baSousS = sousS + std::fabs(YPoint(c.PointsS, c.NombrePointsS, c.IndexXmaxS) - yBasS);
    const double bfSousE = std::fabs(YPoint(c.PointsE, c.NombrePointsE, c.IndexXminE) - yBasE) + d;
    const double bfSousS = sousS + std::fabs(YPoint(c.PointsS, c.NombrePointsS, c.IndexXminS) - yBasS);
    texte("lblDistBADessous_E", Format(baSousE, kFormat));
    texte("lblDistBADessus_E", Format(T - baSousE, kFormat));
    texte("lblDistBADessous_S", Format(baSousS, kFormat));
    texte("lblDistBADessus_S", Format(T - baSousS, kFormat));
    texte("lblDistBFDessous_E", Format(bfSousE, kFormat));
    texte("lblDistBFDessus_E", Format(T - bfSousE, kFormat));
    texte("lblDistBFDessous_S", Format(bfSousS, kFormat));
    texte("lblDistBFDessus_S", Format(T - bfSousS, kFormat));
    // Length is the chord plus both margins; the same strings are reused in the summary so label
    // and summary match.
    const std::string longueurE = Format(c.CordeE + b.MargeBaE + b.MargeBfE, kFormat);
    const std::string longueurS = Format(c.CordeS + b.MargeBaS + b.MargeBfS, kFormat);
    texte("lblLongueurBloc_E", longueurE);
    texte("lblLongueurBloc_S", longueurS);

    // The summary.
    const double attaque = std::max(b.FaceBlocE[3].X, b.FaceBlocS[3].X);
    const double fuite = std::min(b.FaceBlocE[1].X, b.FaceBlocS[1].X);
    texte("lblMemoBloc_0", "Ecartement = " + Format(c.Ecartement, kFormatMemo) + " mm");
    texte("lblMemoBloc_1", "Epaisseur = " + Format(T, kFormatMemo) + " mm");
    texte("lblMemoBloc_2", "L Emplanture = " + longueurE + " mm");
    texte("lblMemoBloc_3", "L Saumon = " + longueurS + " mm");
    // The tip block's sweep is the design's sweep shifted by the difference of the two leading
    // margins.
    texte("lblMemoBloc_4", "Flèche Saumon = " + Format(c.Fleche + b.MargeBaE - b.MargeBaS, kFormatMemo) + " mm");
    texte("lblMemoBloc_5", Messages[51] + Format(std::fabs(attaque - fuite), kFormatMemo) + " mm");
    return a;
}

AffichageBlocCPX ValeursOuvertureBlocCPX(const TypeConception4X& c) {
    AffichageBlocCPX a;
    const auto epaisseur = [](const Tableau<TypePoint, 1>& p, int32_t n, int32_t iMax, int32_t iMin) {
        // Thickness is the absolute Y gap between the highest and lowest points, read through
        // YPoint so an unset index reads as 0.
        return std::fabs(YPoint(p, n, iMax) - YPoint(p, n, iMin));
    };
    a.textes.emplace_back("lblCorde_E", Format(c.CordeE, kFormat));
    a.textes.emplace_back("lblCorde_S", Format(c.CordeS, kFormat));
    a.textes.emplace_back("lblEpaisseurProfil_E",
                          Format(epaisseur(c.PointsE, c.NombrePointsE, c.IndexYmaxE, c.IndexYminE), kFormat));
    a.textes.emplace_back("lblEpaisseurProfil_S",
                          Format(epaisseur(c.PointsS, c.NombrePointsS, c.IndexYmaxS, c.IndexYminS), kFormat));
    return a;
}

std::optional<float> LireBoiteBloc(const std::string& texte) {
    const std::optional<double> v = LireNombreTolerant(texte);
    // Unreadable text and values outside float's range both give nullopt, so the narrowing cast
    // never overflows.
    if (!v || !TientEnSimple(*v)) return std::nullopt;
    return static_cast<float>(*v);
}

bool BoiteBlocAValider(const TypeBloc4X& b, std::string_view boite, const std::string& texte) {
    const std::optional<float> v = LireBoiteBloc(texte);
    // A value that cannot be held is committed, so that it is refused.
    if (!v) return true;
    // Compared after the same float read the commit uses: 12.3 typed over a stored 12.3f differs
    // by 0 and is not committed, 12.301 differs by about 0.001 and is.
    const float ecart = std::fabs(*v - ValeurChampBloc(b, boite));
    return ecart >= 0.0009f;
}

bool ValiderBoiteBloc(TypeBloc4X& b, std::string_view boite, const std::string& texte) {
    float* champ = ChampBoiteBloc(b, boite);
    const std::optional<float> v = LireBoiteBloc(texte);
    // Nothing is written for an unknown box name or unreadable text; the result says whether the
    // field was written.
    if (!champ || !v) return false;
    *champ = *v;
    return true;
}

void AppliquerBlocAuto(TypeConception4X& c, int16_t index) {
    TypeBloc4X& b = c.Bloc;
    const float F = c.Fleche, G = c.FlecheBF, D = c.DiedreMm;
    switch (index) {
        case 0:
            // Keeps MargeBaS - MargeBaE equal to F and MargeBfS - MargeBfE equal to G, adjusting
            // one side's margin from the other's; e.g. F = 20, MargeBaE = 5 and XmaxE >= XmaxS
            // give MargeBaS = 25.
            if (c.XmaxE < c.XmaxS)
                b.MargeBaE = b.MargeBaS - F;
            else
                b.MargeBaS = F + b.MargeBaE;
            if (c.XminE <= c.XminS)
                b.MargeBfS = G + b.MargeBfE;
            else
                b.MargeBfE = b.MargeBfS - G;
            break;
        case 1:
        case 3: {
            const float m = index == 1 ? 10.0f : 5.0f;
            b.MargeBaE = b.MargeBaS = b.MargeBfE = b.MargeBfS = m;
            break;
        }
        case 2: {
            const float cE = c.CordeE, cS = c.CordeS;
            if (cE == 0 && cS == 0) break;  // no chord: no ratio
            // The smaller chord's margins are scaled by the chord ratio and the larger chord's
            // kept: cE = 200, cS = 100, MargeBaE = 10 give MargeBaS = 5.
            if (cE < cS) {
                b.MargeBaE = b.MargeBaS * cE / cS;
                b.MargeBfE = b.MargeBfS * cE / cS;
            } else {
                b.MargeBaS = b.MargeBaE * cS / cE;
                b.MargeBfS = b.MargeBfE * cS / cE;
            }
            break;
        }
        case 4:
        case 5: {
            const float k = index == 4 ? 5.0f : 10.0f;
            // When the tip's lowest point is below the root's, d = k - D makes the tip's clearance
            // D + d equal k; the thickness then leaves exactly k above whichever profile stands
            // higher.
            b.DistProfilDessousE = c.YminS < c.YminE ? k - D : k;
            const float dd = b.DistProfilDessousE;
            b.Epaisseur = c.YmaxS < c.YmaxE ? c.EpaisseurProfilE + dd + k : D + dd + c.EpaisseurProfilS + k;
            break;
        }
        default: break;
    }
}

// ---- the view -----------------------------------------------------------------

namespace {

// Running bounding box in float: the first point seeds all four bounds, and with no point they
// stay 0 with vide true.
struct Etendue {
    bool vide = true;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    void ajouter(const TypePoint3D& p) {
        const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
        if (vide) {
            xmin = xmax = x;
            ymin = ymax = y;
            vide = false;
            return;
        }
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
};

}  // namespace

PerspectiveBloc CalculerPerspectiveBloc(const TypeConception4X& c, AnglesBloc angles, double W, double H) {
    PerspectiveBloc p;
    const int32_t w = std::clamp(angles.omega, 0, 360);
    // Both angles are clamped to the tables' 0..360 range; the tilt reads entry 360 - alpha, so
    // alpha 217 uses entry 143.
    const int32_t a = std::clamp(360 - angles.alpha, 0, 360);
    const double sinT = TableSinOmega[w], cosT = TableCosOmega[w];
    const double sinP = TableSinAlpha[a], cosP = TableCosAlpha[a];
    const float h = c.Ecartement / 2;
    const auto projeter = [&](double X, double Y, double z) {
        // Screen X mixes chordwise X with span z by omega, screen Y mixes height with the rotated
        // depth by the tilt; depth is not kept, so Z is 0.
        return TypePoint3D{-X * sinT + z * cosT, -X * cosT * sinP + Y * cosP - z * sinT * sinP, 0};
    };
    for (int i = 0; i < 5; ++i) {
        // Face corners are entries 1..5 in the design and 0..4 here.
        p.faceE[i] = projeter(c.Bloc.FaceBlocE[i + 1].X, c.Bloc.FaceBlocE[i + 1].Y, h);
        p.faceS[i] = projeter(c.Bloc.FaceBlocS[i + 1].X, c.Bloc.FaceBlocS[i + 1].Y, -h);
    }
    for (int32_t i = 1; i <= c.NombrePointsE && i <= c.PointsE.UBound(); ++i)
        p.perspectiveE.push_back(projeter(c.PointsE[i].X, c.PointsE[i].Y, h));
    for (int32_t i = 1; i <= c.NombrePointsS && i <= c.PointsS.UBound(); ++i)
        p.perspectiveS.push_back(projeter(c.PointsS[i].X, c.PointsS[i].Y, -h));

    Etendue e;
    for (const TypePoint3D& q : p.faceE) e.ajouter(q);
    for (const TypePoint3D& q : p.faceS) e.ajouter(q);
    for (const TypePoint3D& q : p.perspectiveE) e.ajouter(q);
    for (const TypePoint3D& q : p.perspectiveS) e.ajouter(q);
    p.xmin = e.xmin;
    p.xmax = e.xmax;
    p.ymin = e.ymin;
    p.ymax = e.ymax;
    const float dx = e.xmax - e.xmin, dy = e.ymax - e.ymin;
    p.centreX = (e.xmax + e.xmin) / 2;
    p.centreY = (e.ymax + e.ymin) / 2;
    // The extent is fitted to the surface less 360 twips: W = 5360 with dx = 100 gives 50, H =
    // 3360 with dy = 50 gives 60, so the scale is 50 twips per mm.
    const float parLargeur = static_cast<float>((W - 360) / dx);
    const float parHauteur = static_cast<float>((H - 360) / dy);
    // The ratio of a zero extent is not used; a single point, or none, gets scale 1.
    if (dx == 0 && dy == 0)
        p.echelle = 1;
    else if (dx == 0)
        p.echelle = parHauteur;
    else if (dy == 0)
        p.echelle = parLargeur;
    else
        p.echelle = parLargeur < parHauteur ? parLargeur : parHauteur;  // a tie takes the height's

    const auto ecran = [&](const TypePoint3D& q) {
        // Centres the extent on the surface and flips Y so it grows downwards.
        return TypePoint3D{(q.X - p.centreX) * p.echelle + W / 2, H - ((q.Y - p.centreY) * p.echelle + H / 2), 0};
    };
    for (int i = 0; i < 5; ++i) {
        p.ecranFaceE[i] = ecran(p.faceE[i]);
        p.ecranFaceS[i] = ecran(p.faceS[i]);
    }
    for (const TypePoint3D& q : p.perspectiveE) p.ecranE.push_back(ecran(q));
    for (const TypePoint3D& q : p.perspectiveS) p.ecranS.push_back(ecran(q));
    return p;
}

namespace {

// Twips per pixel, used only to check that coordinates fit int32 pixels.
constexpr double kTwipsParPixel = 15.0;
constexpr int32_t kBleu = couleurs_bloc::Rvb(0, 0, 255);
constexpr int32_t kRouge = couleurs_bloc::Rvb(255, 0, 0);
constexpr int32_t kJaune = couleurs_bloc::Rvb(255, 255, 0);
constexpr int32_t kPaire = couleurs_bloc::Rvb(255, 193, 113);
constexpr int32_t kArete = couleurs_bloc::Rvb(27, 178, 239);

struct ErreurDessin {};

// Drawable means finite, with a pixel value within int32 range.
bool Dessinable(double v) {
    if (!std::isfinite(v)) return false;
    const double pixels = v / kTwipsParPixel;
    return pixels >= std::numeric_limits<int32_t>::min() && pixels <= std::numeric_limits<int32_t>::max();
}

struct Liste {
    std::vector<TraceBloc>& t;
    void ajouter(const TraceBloc& trace) {
        // The throw comes after earlier traces were pushed, which is how the list stops just
        // before the first undrawable coordinate.
        if (!Dessinable(trace.x1) || !Dessinable(trace.y1) || !Dessinable(trace.x2) || !Dessinable(trace.y2))
            throw ErreurDessin{};
        t.push_back(trace);
    }
    void ligne(const TypePoint3D& a, const TypePoint3D& b, int32_t couleur) {
        ajouter({false, a.X, a.Y, b.X, b.Y, couleur, 1});
    }
    void profil(const std::vector<TypePoint3D>& ecran, int32_t couleur) {
        // Consecutive points are joined, so n points give n - 1 lines and fewer than two give
        // none.
        for (std::size_t i = 1; i < ecran.size(); ++i) ligne(ecran[i - 1], ecran[i], couleur);
    }
    void cordes(const std::vector<TypePoint3D>& ecran, const Tableau<TypePoint, 1>& points, int32_t couleur) {
        for (std::size_t i = 0; i < ecran.size(); ++i) {
            // Screen point i is design point i + 1; each point flagged PointCorde gets a 6-pixel
            // dot in the side's colour with a 4-pixel yellow dot over it.
            if ((points[static_cast<int32_t>(i) + 1].Drapeaux & PointCorde) == 0) continue;
            ajouter({true, ecran[i].X, ecran[i].Y, ecran[i].X, ecran[i].Y, couleur, 6});
            ajouter({true, ecran[i].X, ecran[i].Y, ecran[i].X, ecran[i].Y, kJaune, 4});
        }
    }
};

}  // namespace

DessinBloc DessinerProfilsBloc(const TypeConception4X& c, const PerspectiveBloc& p) {
    DessinBloc d;
    Liste l{d.traces};
    try {
        l.profil(p.ecranS, kBleu);
        l.cordes(p.ecranS, c.PointsS, kBleu);
        // Pairing lines only when counts match, and only up to the shorter screen list.
        if (c.NombrePointsE == c.NombrePointsS)
            for (std::size_t i = 0; i < p.ecranE.size() && i < p.ecranS.size(); ++i)
                l.ligne(p.ecranE[i], p.ecranS[i], kPaire);
        l.profil(p.ecranE, kRouge);
        l.cordes(p.ecranE, c.PointsE, kRouge);
        // Each face's corners 0..4 are joined in order, and corners 0..3 are also joined from root
        // to tip.
        for (int i = 0; i < 4; ++i) {
            l.ligne(p.ecranFaceE[i], p.ecranFaceE[i + 1], kArete);
            l.ligne(p.ecranFaceS[i], p.ecranFaceS[i + 1], kArete);
            l.ligne(p.ecranFaceE[i], p.ecranFaceS[i], kArete);
        }
    } catch (const ErreurDessin&) {
        // Traces listed before the failure stay in d.traces.
        d.erreur = true;
    }
    return d;
}

int32_t AngleApresGlisser(int32_t valeur, float depart, float pointeur) {
    // 30 twips per degree: a pointer moving from 600 to 900 adds 10 degrees to valeur, and
    // ArrondiPair rounds the result.
    const float v = static_cast<float>(valeur) - (depart - pointeur) / 30.0f;
    if (v >= 0 && v <= 360) return static_cast<int32_t>(ArrondiPair(v));
    // Out of range it wraps by direction, not by amount: 355 dragged 300 twips forward gives 365,
    // so 0.
    return pointeur - depart <= 0 ? 360 : 0;
}

}  // namespace korvane
