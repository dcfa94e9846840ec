#include "cut4x/decoupe_d4x.h"

#include <algorithm>
#include <utility>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_outils.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr const char* kProcedure = "CalculerDecoupeD4X";

// Both sides hold at least `minimum` points, the same count, within their arrays.
void VerifierPoints(const TypeConception4X& k, int32_t minimum) {
    if (k.NombrePointsE < minimum || k.NombrePointsS != k.NombrePointsE ||
        k.PointsE.UBound() < k.NombrePointsE || k.PointsS.UBound() < k.NombrePointsS)
        throw ErreurCalculD4X(kProcedure, "Indice hors limites");
}

void MiroirConception(TypeConception4X& k) {
    for (int i = 1; i <= k.NombrePointsE; ++i) {
        TypePoint& e = k.PointsE[i];
        TypePoint& s = k.PointsS[i];
        std::swap(e.X, s.X);
        std::swap(e.Y, s.Y);
        std::swap(e.Drapeaux, s.Drapeaux);
    }
    TypeBloc4X& b = k.Bloc;
    b.DistProfilDessousE = EnSimple(static_cast<double>(b.DistProfilDessousE) + k.DiedreMm);
    std::swap(b.MargeBaE, b.MargeBaS);
    std::swap(b.MargeBfE, b.MargeBfS);
}

void DefinirZ(TypeConception4X& k, double zE, double zS) {
    for (int i = 1; i <= k.NombrePointsE; ++i) k.PointsE[i].Z = zE;
    for (int i = 1; i <= k.NombrePointsS; ++i) k.PointsS[i].Z = zS;
}

// Open AvisParcoursUnique guards, and whether one of them has said 128.
int AvisUniquesOuverts = 0;
bool AvisParcoursDit = false;
// Message 128 has been said since the last path that fitted, or since
// OublierAvisParcoursD4X: the same path computed again with another speed,
// kerf or heat (whose offset may add or take a point) says nothing.
bool ParcoursTropLongDit = false;

// The most points the browser's bar reaches.
constexpr int32_t PointsParcoursMaxi = 32767;

// The browser's range: the whole path, or its first 32767 points when it is
// longer, as message 128 then tells, once for a path: computed again (a
// speed, kerf or heat change, a placement), it says nothing.
void LimiterParcours() {
    const int32_t n = TrajetD4X.NombrePointsE;
    FenetreDecoupeD4X().DefinirMaxParcourir(std::min(n, PointsParcoursMaxi));
    if (n <= PointsParcoursMaxi) {
        ParcoursTropLongDit = false;
        return;
    }
    if (ParcoursTropLongDit || (AvisUniquesOuverts > 0 && AvisParcoursDit)) return;
    ParcoursTropLongDit = true;
    AvisParcoursDit = AvisUniquesOuverts > 0;
    MsgBox(Messages[128], vbOKOnly + vbInformation, Titres[128]);
}

// The groove-bottom marks when no offset is applied: half a kerf under each
// side's lowest point, and the block's underside.
void CotesDessousSansDecalage() {
    const double h = SaigneeUtilisee / 2;
    const auto cote = [&](const TypePoint& p, TableauFixe<TypePoint3D, 2>& c) {
        c[1] = {p.X, p.Y - h, p.Z};
        c[2] = {p.X, ParametresDecoupe4X.OffsetBlocY, p.Z};
    };
    cote(TrajetD4X.PointsE[TrajetD4X.IndexYminE], CoteDessousEmplantureD4X);
    cote(TrajetD4X.PointsS[TrajetD4X.IndexYminS], CoteDessousSaumonD4X);
}

// A computation that was refused leaves no path: nothing of an earlier
// computation, of this design or of another, is left to draw, browse, check,
// cut or export.
void OublierTrajetsD4X() {
    TrajetD4X = {};
    TrajetMachineD4X = {};
    TrajetApprocheD4X = {};
    TrajetRetourD4X = {};
}

// An overflow of the computation has been said since the last computation
// that went through, or since OublierAvisParcoursD4X: the computations that
// meet it again (a bar's step, another option) say nothing.
bool DepassementDit = false;

// A computation that left the range of a single is an impossible calculation:
// said once, and no path to draw, browse, cut or export.
void RefuserDepassement() {
    OublierTrajetsD4X();
    if (DepassementDit) return;
    DepassementDit = true;
    MsgBox(TexteAjoute("d4x_calcul_depassement"), vbOKOnly + vbExclamation, TitreAjoute("d4x_calcul_depassement"));
}

// The design's cut was refused (a kerf offset, or a span or a speed the
// projection cannot divide by): only the guillotine can be computed until the
// design is taken in again, and the window keeps only what needs no path.
void PasserEnEtatRestreint() {
    ProjetD4XCharge = false;
    OublierTrajetsD4X();
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    f.ActualiserEtatControlesD4X(EtatControlesDecalageRefuse);
    f.ActiverEnregistrementD4X(false);
    f.CalculerPerspectiveD4X(false, false, true);
    f.DefinirStatusBarD4X("");
    f.DessinerDecoupeD4X();
}

// The carriages' path without a design: its points a single cannot hold
// overflowed, as the derived dimensions of a design's path find them.
void VerifierTrajetMachineSansConception() {
    const TypeConception4X& m = TrajetMachineD4X;
    for (int i = 1; i <= m.NombrePointsE; ++i)
        if (!TientEnSimple(m.PointsE[i].X) || !TientEnSimple(m.PointsE[i].Y)) throw DepassementCapacite();
    for (int i = 1; i <= m.NombrePointsS; ++i)
        if (!TientEnSimple(m.PointsS[i].X) || !TientEnSimple(m.PointsS[i].Y)) throw DepassementCapacite();
}

StatutCalculD4X Calculer(const OptionsDecoupeD4X& o) {
    if (!ProjetD4XCharge) {
        if (o.chkGuillotine != 1) return StatutCalculD4X::Inchange;
        // No design: the guillotine spans the usable width between the plates.
        ConceptionD4X.Ecartement = MachineCourante.EcartementUtile;
        if (!ProjectionPossibleD4X()) return StatutCalculD4X::Refuse;
        if (!CalculerGuillotineD4X(o)) return StatutCalculD4X::Refuse;
        const double zS = MachineCourante.EcartementY1Plateau;
        DefinirZ(TrajetD4X, static_cast<double>(MachineCourante.EcartementY1Plateau) +
                                MachineCourante.EcartementUtile, zS);
        CalculerTrajectoiresMachineD4X(o.chkDresser == 1);
        VerifierTrajetMachineSansConception();
        FenetreDecoupeD4X().DefinirMaxParcourir(TrajetD4X.NombrePointsE);
        return StatutCalculD4X::Calcule;
    }

    ConceptionD4X = ConceptionCourante;
    VerifierPoints(ConceptionD4X, 2);
    if (o.optCoteD4X == 1) MiroirConception(ConceptionD4X);
    CalculerDimensionsProfilsCPX(ConceptionD4X);
    PositionnerTrajectoireD4X();

    if (o.chkDresser != 0 || o.chkGuillotine != 0) {
        if (o.chkDresser == 1) {
            if (!ProjectionPossibleD4X()) return StatutCalculD4X::Refuse;
            CalculerTrajetDressageD4X(o);
            CalculerDimensionsProfilsCPX(TrajetD4X);
            CalculerApprocheSortieD4X(o);
            AssemblerTrajetD4X();
            CalculerTrajectoiresMachineD4X(true);
        } else if (o.chkGuillotine == 1) {
            if (!ProjectionPossibleD4X()) return StatutCalculD4X::Refuse;
            if (!CalculerGuillotineD4X(o)) return StatutCalculD4X::Refuse;
            DefinirZ(TrajetD4X, ZFaceEmplantureD4X, ZFaceSaumonD4X);
            CalculerTrajectoiresMachineD4X(o.chkDresser == 1);
        }
        LimiterParcours();
        return StatutCalculD4X::Calcule;
    }

    if (!ProjectionPossibleD4X()) {
        PasserEnEtatRestreint();
        return StatutCalculD4X::ConceptionRefusee;
    }
    TrajetD4X = ConceptionD4X;

    if (o.optCoteDecalageFilD4X != 2) {
        if (o.optTypeDecalageFilD4X == 0) {
            DecalageSimple(TrajetD4X, o);
        } else if (o.optTypeDecalageFilD4X == 1) {
            DecalageVariable(TrajetD4X, o);
        }
        if (!ProjetD4XCharge) {
            PasserEnEtatRestreint();
            return StatutCalculD4X::DecalageRefuse;
        }
    } else {
        CalculerDimensionsProfilsCPX(TrajetD4X);
        CotesDessousSansDecalage();
    }

    CalculerDimensionsProfilsCPX(TrajetD4X);
    CalculerApprocheSortieD4X(o);
    AssemblerTrajetD4X();
    if (o.optSortieBA != 0) AjouterSortiesIntermediairesD4X(o);
    CalculerTrajectoiresMachineD4X(o.chkDresser == 1);
    LimiterParcours();
    return StatutCalculD4X::Calcule;
}

}  // namespace

AvisParcoursUnique::AvisParcoursUnique() {
    if (AvisUniquesOuverts++ == 0) AvisParcoursDit = false;
}

AvisParcoursUnique::~AvisParcoursUnique() { --AvisUniquesOuverts; }

void OublierAvisParcoursD4X() {
    ParcoursTropLongDit = false;
    DepassementDit = false;
}

ResultatCalculD4X CalculerDecoupeD4X(const OptionsDecoupeD4X& options) {
    ResultatCalculD4X r;
    if (OngletActif != "D4X") return r;
    OptionDecalageFilD4X = options.optTypeDecalageFilD4X == 1 &&
                           (options.optCoteDecalageFilD4X == 0 || options.optCoteDecalageFilD4X == 1);
    try {
        r.Statut = Calculer(options);
        if (r.Statut == StatutCalculD4X::Refuse) OublierTrajetsD4X();
        if (r.Statut != StatutCalculD4X::Inchange) DepassementDit = false;
    } catch (const DepassementCapacite&) {
        // A value out of all proportion (a guillotine's height at a shallow
        // angle, a ballast, a position) took a point or a dimension beyond a
        // single: nothing to cut, never the crash handler.
        RefuserDepassement();
        r.Statut = StatutCalculD4X::Refuse;
    } catch (const ErreurCalculD4X& e) {
        r = {StatutCalculD4X::Plantage, e.what(), e.Procedure};
    } catch (const std::exception& e) {
        r = {StatutCalculD4X::Plantage, e.what(), kProcedure};
    }
    // Unchanged paths keep the design they were computed from.
    if (r.Statut == StatutCalculD4X::Plantage) {
        EmpreinteTrajets.Valide = false;
    } else if (r.Statut != StatutCalculD4X::Inchange) {
        EmpreinteTrajets.Valide = true;
        EmpreinteTrajets.ConceptionPresente = ConceptionPresente;
        EmpreinteTrajets.Conception = ConceptionCourante;
    }
    return r;
}

bool TrajetsAJourD4X() {
    EmpreinteTrajetsD4X& e = EmpreinteTrajets;
    if (!e.Valide || e.ConceptionPresente != ConceptionPresente) return false;
    // The names of the files (a save under another name) take no part in the cut.
    TypeConception4X& k = e.Conception;
    k.CheminFichier = ConceptionCourante.CheminFichier;
    k.NomFichierE = ConceptionCourante.NomFichierE;
    k.NomFichierS = ConceptionCourante.NomFichierS;
    return k == ConceptionCourante;
}

void PositionnerTrajectoireD4X() {
    TypeConception4X& k = ConceptionD4X;
    const TypeBloc4X& b = k.Bloc;
    const float dx = static_cast<float>(std::min(b.FaceBlocE[1].X, b.FaceBlocS[1].X));
    const double y0 = b.FaceBlocE[1].Y;
    const double ox = ParametresDecoupe4X.OffsetBlocX;
    const double oy = ParametresDecoupe4X.OffsetBlocY;
    for (int i = 1; i <= k.NombrePointsE; ++i) {
        for (TypePoint* p : {&k.PointsE[i], &k.PointsS[i]}) {
            p->X = p->X - dx + ox;
            p->Y = p->Y - y0 + oy;
        }
        k.PointsE[i].Z = ZFaceEmplantureD4X;
        k.PointsS[i].Z = ZFaceSaumonD4X;
    }
    CalculerDimensionsProfilsCPX(k);
}

void CalculerTrajetDressageD4X(const OptionsDecoupeD4X& o) {
    const float h = SaigneeUtilisee / 2;
    const TypeBloc4X& b = ConceptionD4X.Bloc;
    const double haut = b.FaceBlocE[2].Y;
    const double ys = o.chkSurfacer != 0
                          ? haut + h
                          : haut + ParametresDecoupe4X.EpaisseurLests + MachineCourante.MargeFilBloc;
    const bool decaler = static_cast<float>(ParametresDecoupe4X.OffsetBlocX) > h;

    TrajetD4X = ConceptionD4X;
    const auto face = [&](Tableau<TypePoint, 1>& pts, const TableauFixe<TypePoint3D, 5>& f, double z) {
        const double x1 = decaler ? f[1].X - h : f[1].X;
        const double x4 = f[3].X + h;
        pts.ReDim(6);
        const double xy[6][2] = {{x1, ys}, {x1, 0}, {x1, ys}, {x4, ys}, {x4, 0}, {x4, ys}};
        for (int i = 1; i <= 6; ++i) {
            pts[i].X = xy[i - 1][0];
            pts[i].Y = xy[i - 1][1];
            pts[i].Z = z;
        }
        pts[3].Rapide = o.chkSurfacer == 0;
    };
    face(TrajetD4X.PointsE, b.FaceBlocE, ZFaceEmplantureD4X);
    face(TrajetD4X.PointsS, b.FaceBlocS, ZFaceSaumonD4X);
    TrajetD4X.NombrePointsE = 6;
    TrajetD4X.NombrePointsS = 6;
}

void AssemblerTrajetD4X() {
    const int32_t nA = TrajetApprocheD4X.PointsE.UBound();
    const int32_t nR = TrajetRetourD4X.PointsE.UBound();
    const int32_t n = TrajetD4X.NombrePointsE;
    if (nA < 1 || nR < 1 || TrajetApprocheD4X.PointsS.UBound() != nA ||
        TrajetRetourD4X.PointsS.UBound() != nR)
        throw ErreurCalculD4X(kProcedure, "Indice hors limites");
    VerifierPoints(TrajetD4X, 1);
    TrajetApprocheD4X.NombrePoints = nA;
    TrajetRetourD4X.NombrePoints = nR;

    // The joined path is built in a working array that keeps its storage
    // between calls, then swapped with the side: an automatic placement joins
    // the path once per candidate.
    static std::vector<TypePoint> v;
    const auto joindre = [&](Tableau<TypePoint, 1>& pts, const Tableau<TypePoint, 1>& approche,
                             const Tableau<TypePoint, 1>& retour) {
        v.clear();
        v.reserve(static_cast<std::size_t>(nA + n + nR - 2));
        v.insert(v.end(), approche.begin(), approche.end() - 1);
        v.insert(v.end(), pts.begin(), pts.begin() + n);
        v.insert(v.end(), retour.begin() + 1, retour.end());
        std::swap(pts.donnees(), v);
    };
    joindre(TrajetD4X.PointsE, TrajetApprocheD4X.PointsE, TrajetRetourD4X.PointsE);
    joindre(TrajetD4X.PointsS, TrajetApprocheD4X.PointsS, TrajetRetourD4X.PointsS);
    TrajetD4X.NombrePointsE = TrajetD4X.PointsE.UBound();
    TrajetD4X.NombrePointsS = TrajetD4X.PointsS.UBound();
    CalculerDimensionsProfilsCPX(TrajetD4X);
}

void AjouterSortiesIntermediairesD4X(const OptionsDecoupeD4X& o) {
    const int32_t a = o.hscPositionSortieIntermediaire[1];
    const int32_t b = o.hscPositionSortieIntermediaire[2];
    const int32_t p1 = std::min(a, b);
    const int32_t p2 = std::max(a, b);
    const double xE = static_cast<double>(static_cast<float>(ConceptionD4X.Bloc.FaceBlocE[3].X)) + 10.0;
    const double xS = static_cast<double>(static_cast<float>(ConceptionD4X.Bloc.FaceBlocS[3].X)) + 10.0;

    const auto inserer = [&](int32_t k) {
        if (k < 1 || k > TrajetD4X.NombrePointsE || k > TrajetD4X.NombrePointsS)
            throw ErreurCalculD4X(kProcedure, "Indice hors limites");
        const auto cote = [&](Tableau<TypePoint, 1>& pts, double x, double z) {
            TypePoint sortie;
            sortie.X = x;
            sortie.Y = pts[k].Y;
            sortie.Z = z;
            sortie.Drapeaux = PointArret;
            const TypePoint retour = pts[k];
            std::vector<TypePoint>& v = pts.donnees();
            v.insert(v.begin() + k, {sortie, retour});
        };
        cote(TrajetD4X.PointsE, xE, ZFaceEmplantureD4X);
        cote(TrajetD4X.PointsS, xS, ZFaceSaumonD4X);
        TrajetD4X.NombrePointsE += 2;
        TrajetD4X.NombrePointsS += 2;
    };

    inserer(OptionDecalageFilD4X ? 2 * p1 + 3 : p1 + 4);
    if (o.optSortieBA == 2) inserer(OptionDecalageFilD4X ? 2 * p2 + 5 : p2 + 6);
    CalculerDimensionsProfilsCPX(TrajetD4X);
}

}  // namespace korvane
