/*
 * Computes, without the window, what the design window's point counters and tool buttons show. Two
 * scroll bars address a point as 1000 × block + position, and the rows sit around the current
 * point. Around that it handles flag bits switched on points, controls enabled from the selection
 * counts, row colours from flag bits, synchronisation pairs and the measure texts. Point indexing
 * clamps each count to the array's upper bound. Only BasculerSelectionPointE/S and
 * CalculerActualiserMesure read the global ConceptionCourante; the rest work on their arguments.
 */
#include "design4x/compteurs_cpx.h"

#include <algorithm>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "design4x/etat.h"

namespace korvane {

BarresCompteur BarresPourNombrePoints(int32_t n) {
    BarresCompteur b;
    // Up to 1000 points one bar suffices, and an empty side still gets a 1..1 bar. Past that, bar
    // 1 counts blocks from 0 as (n-1)/1000, so an exact multiple makes no empty block: n = 2000
    // gives max1 = 1, with point 2000 = 1000×1 + 1000, and n = 2500 gives max1 = 2.
    if (n <= PointsParBloc) {
        b.max0 = std::max(n, 1);
        b.max1 = 0;
        b.blocVisible = false;
        b.gauche0 = 2640;
    } else {
        b.max0 = PointsParBloc;
        b.max1 = (n - 1) / PointsParBloc;
        b.blocVisible = true;
        b.gauche0 = 2760;
    }
    return b;
}

int32_t MaxBarrePoint(int32_t n, int32_t valeur1, int32_t max1) {
    // The last block holds what remains, at least 1: n = 2500 with max1 = 2 gives 500, and n =
    // 2000 with max1 = 1 gives 1000.
    if (valeur1 == max1) return std::max(n - PointsParBloc * max1, 1);
    return PointsParBloc;
}

PositionBarres BarresPourPoint(int32_t i, int32_t n) {
    PositionBarres p;
    // Subtracting 1 keeps each thousandth point in its block: i = 1000 gives block 0, point 1000;
    // i = 1001 gives block 1, point 1; i = 0 stays in block 0 as point 0.
    p.bloc = std::max(i - 1, 0) / PointsParBloc;
    p.point = i - PointsParBloc * p.bloc;
    // The last block is found as in BarresPourNombrePoints, so both functions agree on bar 0's
    // bound there.
    const int32_t dernier = std::max(n - 1, 0) / PointsParBloc;
    p.max0 = p.bloc == dernier ? std::max(n - PointsParBloc * dernier, 1) : PointsParBloc;
    return p;
}

bool LigneAgit(int32_t ligne, int32_t point, int32_t n) {
    // Rows 0 and 1 show points before the current one and need a number of at least 1. Rows 3 and
    // 4 show points after it and need one of at most n. Row 2 is the current point itself.
    if (ligne < 2) return point >= 1;
    if (ligne > 2) return point <= n;
    return true;
}

namespace {

Tableau<TypePoint, 1>& Points(TypeConception4X& c, int cote) { return cote == 0 ? c.PointsE : c.PointsS; }
// Clamped so a stored count larger than the array never indexes past its points.
int32_t Nombre(const TypeConception4X& c, int cote) {
    const Tableau<TypePoint, 1>& t = cote == 0 ? c.PointsE : c.PointsS;
    return std::min(cote == 0 ? c.NombrePointsE : c.NombrePointsS, t.UBound());
}

}  // namespace

void BasculerSelectionPoint(TypeConception4X& c, int cote, int32_t i, int16_t masque) {
    if (i < 1 || i > Nombre(c, cote)) return;
    TypePoint& p = Points(c, cote)[i];
    const int autre = 1 - cote;
    // Only a stop-point switch has a partner, and only when the other side reaches number i.
    TypePoint* partenaire = masque == PointArret && i <= Nombre(c, autre) ? &Points(c, autre)[i] : nullptr;
    // A point lacking any bit of masque gets all of them, and one carrying all loses them. The
    // partner is forced to the same stop-point state rather than toggled, so a pair that disagreed
    // comes out matching.
    if ((p.Drapeaux & masque) != masque) {
        p.Drapeaux = static_cast<int16_t>(p.Drapeaux | masque);
        if (partenaire && (partenaire->Drapeaux & PointArret) != PointArret)
            partenaire->Drapeaux = static_cast<int16_t>(partenaire->Drapeaux | PointArret);
    } else {
        p.Drapeaux = static_cast<int16_t>(p.Drapeaux & ~masque);
        if (partenaire && (partenaire->Drapeaux & PointArret) == PointArret)
            partenaire->Drapeaux = static_cast<int16_t>(partenaire->Drapeaux & ~PointArret);
    }
}

void BasculerSelectionPointE(int32_t i) { BasculerSelectionPoint(ConceptionCourante, 0, i, MasqueSelection); }
void BasculerSelectionPointS(int32_t i) { BasculerSelectionPoint(ConceptionCourante, 1, i, MasqueSelection); }

int32_t CompterPointsMarques(const Tableau<TypePoint, 1>& points, int32_t n, int16_t masque) {
    int32_t compte = 0;
    // Counting stops at the array's bound; an n of 0 or less gives 0.
    const int32_t fin = std::min(n, points.UBound());
    for (int32_t i = 1; i <= fin; ++i)
        if ((points[i].Drapeaux & masque) == masque) ++compte;
    return compte;
}

std::vector<EtatControle> ActivationParSelection(bool egaux, bool outils, int32_t nE, int32_t nS, bool insertionCochee) {
    std::vector<EtatControle> e;
    for (const char* nom : {"chkFil", "chkSurface", "chkProfilIntermediaire", "cmdVisu3DOpenGL", "optSelection_3"})
        e.push_back({nom, egaux});

    // The columns: 0 and 0, 1 and 0, 1 and 1, 2 or 3, 4 or more.
    int colonne = 0;
    // For example, nE = 2, nS = 0 falls in column 3, while nE = 3, nS = 5 falls in column 4
    // because either side reaching 4 decides it.
    if (nE == 0 && nS == 0)
        colonne = 0;
    else if ((nE == 1 && nS == 0) || (nE == 0 && nS == 1))
        colonne = 1;
    else if (nE == 1 && nS == 1)
        colonne = 2;
    else if (nE >= 4 || nS >= 4)
        colonne = 4;
    else
        colonne = 3;
    // In column 3 the measure is off when either side has exactly 3 points: nE = 2, nS = 2 keeps
    // it, while nE = 3, nS = 1 turns it off.
    const bool mesure3 = colonne != 3 || (nE != 3 && nS != 3);

    struct Ligne {
        std::vector<const char*> noms;
        bool col[5];
    };
    // Each row holds its controls and their state in the five columns. Every state is also gated
    // by outils, so with another selection kind all these tools are off.
    const Ligne table[] = {
        {{"cmdInsererPoint"}, {false, false, false, true, true}},
        {{"cmdSupprimer"}, {false, true, true, true, true}},
        {{"cmdSymetrie_0", "cmdSymetrie_1"}, {true, false, false, true, true}},
        {{"cmdInverserSelection"}, {true, false, false, true, true}},
        {{"cmdIntersection"}, {false, false, false, true, true}},
        {{"cmdMesurerCPX"}, {false, false, true, mesure3, false}},
        {{"cmdCouper", "cmdCopier", "cmdColler"}, {false, true, true, true, true}},
        {{"txtDeplacer_0", "txtDeplacer_1"}, {false, true, true, true, true}},
        {{"txtDecaler"}, {false, false, false, true, true}},
        {{"txtTourner"}, {false, false, false, true, true}},
        {{"cmdRenumeroter"}, {true, false, false, false, true}},
        {{"txtEtirer_0", "txtEtirer_1"}, {false, false, false, true, true}},
        {{"cmdLisser"}, {false, false, false, true, true}},
    };
    for (const Ligne& l : table)
        for (const char* nom : l.noms) e.push_back({nom, outils && l.col[colonne]});
    // Ticked, the box ends the insertion under way: it is left as it is.
    if (!insertionCochee) e.push_back({"chkInsertionProfils", outils && colonne == 2});
    return e;
}

// Any other bit, including 0, gives the default: system button face with black text.
CouleursLigne CouleursSelection(int16_t bit) {
    switch (bit) {
        case SelectionOutils: return {0x0AB000, TexteBlanc};        // RGB(0, 176, 10)
        case PointAlignement: return {0xE100F0, TexteBlanc};        // RGB(240, 0, 225)
        case PointSynchro: return {0xA9CF00, TexteNoir};            // RGB(0, 207, 169)
        case PointArret: return {0x31A6FF, TexteNoir};              // RGB(255, 166, 49)
        case JonctionSansDecalage: return {0x2A2A2A, TexteBlanc};   // RGB(42, 42, 42)
        case PointCorde: return {0x11EFFF, TexteNoir};              // RGB(255, 239, 17)
        default: return {};
    }
}

CouleursLigne CouleursLignePoint(int16_t drapeaux, int16_t typeSelection, bool cordesCochee) {
    CouleursLigne c;
    if (typeSelection >= 0 && typeSelection <= 4) {
        // Kind t maps to bit 1<<t, so 0..4 give 1, 2, 4, 8, 16. The chord bit 32 is reached only
        // through cordesCochee.
        const int16_t bit = static_cast<int16_t>(1 << typeSelection);
        if ((drapeaux & bit) == bit) c = CouleursSelection(bit);
    }
    // When ticked, the chord test replaces the earlier result entirely: a point marked in the
    // chosen kind but without bit 32 shows the default colours.
    if (cordesCochee) c = (drapeaux & PointCorde) == PointCorde ? CouleursSelection(PointCorde) : CouleursLigne{};
    return c;
}

TextesLigne TextesLigneCompteur(const TypePoint& p, int32_t numero) {
    return {VirguleEnPoint(Format(static_cast<double>(numero), "#####")), VirguleEnPoint(Format(p.X, "#####0.00")),
            VirguleEnPoint(Format(p.Y, "#####0.00"))};
}

std::vector<std::pair<int32_t, int32_t>> PairesSynchro(const TypeConception4X& c) {
    std::vector<std::pair<int32_t, int32_t>> paires;
    const int32_t nE = Nombre(c, 0), nS = Nombre(c, 1);
    // s holds the previous pair's tip number, so each search starts after it and no tip point is
    // paired twice.
    int32_t s = 0;
    for (int32_t e = 1; e <= nE; ++e) {
        if ((c.PointsE[e].Drapeaux & PointSynchro) != PointSynchro) continue;
        ++s;
        while (s <= nS && (c.PointsS[s].Drapeaux & PointSynchro) != PointSynchro) ++s;
        // Once the tip side runs out, later root points stay unpaired. Root marks 3, 7, 9 with tip
        // marks 2, 5 give (3, 2) and (7, 5), then 9 finds none.
        if (s > nS) break;
        paires.emplace_back(e, s);
    }
    return paires;
}

namespace {
std::string Longueur(float v) { return VirguleEnPoint(Format(v, "#####0.0##")); }
}  // namespace

TextesMesure TextesActualiserMesure(int32_t nombreE, int32_t nombreS, int32_t selE, int32_t selS, bool trouveE,
                                    float xminE, float xmaxE, float yminE, float ymaxE, bool trouveS, float xminS,
                                    float xmaxS, float yminS, float ymaxS) {
    // A side with no marked point reports 0 lengths rather than whatever its bounds hold.
    const float dxE = trouveE ? xmaxE - xminE : 0.0f;
    const float dyE = trouveE ? ymaxE - yminE : 0.0f;
    const float dxS = trouveS ? xmaxS - xminS : 0.0f;
    const float dyS = trouveS ? ymaxS - yminS : 0.0f;
    TextesMesure t;
    t.cadreE = "Emplanture - " + std::to_string(nombreE) + " pts";
    t.cadreS = "Saumon - " + std::to_string(nombreS) + " pts";
    t.barreEtat = "Sélec E: " + std::to_string(selE) + " pts" + " - Sélec S: " + std::to_string(selS) + " pts" +
                  " - DxE:" + Longueur(dxE) + "mm - DyE:" + Longueur(dyE) + "mm" + " - DxS:" + Longueur(dxS) +
                  "mm - DyS:" + Longueur(dyS) + "mm";
    return t;
}

TextesMesure CalculerActualiserMesure() {
    // The bounds start at 0 and the found flags at false, so a side left unfound passes zeros
    // through.
    float xminE = 0, xmaxE = 0, yminE = 0, ymaxE = 0, xminS = 0, xmaxS = 0, yminS = 0, ymaxS = 0;
    bool trouveE = false, trouveS = false;
    CalculerEncombrementPointsMarquesCPX(MasqueSelection, xminE, xmaxE, yminE, ymaxE, xminS, xmaxS, yminS, ymaxS,
                                         trouveE, trouveS);
    return TextesActualiserMesure(ConceptionCourante.NombrePointsE, ConceptionCourante.NombrePointsS,
                                  NbPointsSelectionnesE, NbPointsSelectionnesS, trouveE, xminE, xmaxE, yminE, ymaxE,
                                  trouveS, xminS, xmaxS, yminS, ymaxS);
}

}  // namespace korvane
