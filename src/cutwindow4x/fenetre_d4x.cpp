/*
 * Turns the cutting window's sixteen feature flags and option choices into an ordered list of
 * control operations, and holds the window's plain calculations: block alignment along Z, the
 * status line, layout sizes in twips, zoom steps, drag modes, recentring, panning, frame zoom,
 * mouse rotation and fit-button choices. The view functions read and change an EtatVueD4X passed
 * to them, or shift an EcransD4X in place; none of them touches the shared state objects directly.
 * Operations are kept in the order they are issued, so the caller applies enable, frame, front,
 * colour and show steps in exactly the sequence written here.
 */
#include "cutwindow4x/fenetre_d4x.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "core/nombres.h"

namespace korvane {

namespace {

// Builds an indexed control name, e.g. Element("optBFapproche", 2) gives "optBFapproche_2".
std::string Element(const char* nom, int i) { return std::string(nom) + "_" + std::to_string(i); }

// Appends one operation per call, in call order; each holds a control name and an integer,
// booleans stored as 1 or 0 and Devant always 1.
class Operations {
public:
    void Activer(const std::string& c, bool v) { ops.push_back({ActionEtatD4X::Activer, c, v ? 1 : 0}); }
    void Cadre(const std::string& c, bool v) { ops.push_back({ActionEtatD4X::Cadre, c, v ? 1 : 0}); }
    void Devant(const std::string& c) { ops.push_back({ActionEtatD4X::Devant, c, 1}); }
    void Couleur(const std::string& c, int32_t v) { ops.push_back({ActionEtatD4X::CouleurTitre, c, v}); }
    void Montrer(const std::string& c, bool v) { ops.push_back({ActionEtatD4X::Montrer, c, v ? 1 : 0}); }
    // A frame enabled and its direct children with it.
    void CadreEntier(const std::string& c, bool v) {
        Activer(c, v);
        Cadre(c, v);
    }
    std::vector<OperationEtatD4X> ops;
};

}  // namespace

// f[0]..f[15] match the numbered sections below; c only decides which controls inside an enabled
// section are switched off again. The list is built from nothing on each call.
std::vector<OperationEtatD4X> OperationsEtatControlesD4X(const std::array<bool, 16>& f, const ChoixEtatD4X& c) {
    Operations o;
    // 1 board refresh
    o.Activer("cmdRafraichirUsbD4X", f[0]);
    // 2 approach and return
    if (f[1]) {
        o.CadreEntier("frameEntreeBloc", true);
        // The three approach options are enabled only when optEntrerBloc is 0; any other choice
        // disables them.
        for (int i = 0; i < 3; ++i) o.Activer(Element("optBFapproche", i), c.optEntrerBloc == 0);
        o.CadreEntier("frameSortieBloc", true);
        for (int i = 0; i < 3; ++i) o.Activer(Element("optBFretour", i), c.optSortirBloc == 0);
    } else {
        // When the section is off, the frame steps come before the enable steps, the reverse of
        // CadreEntier's order.
        o.Cadre("pctBoutonsTypeBF", false);
        o.Cadre("frameEntreeBloc", false);
        o.Cadre("pctBoutonsTypeBFRetour", false);
        o.Cadre("frameSortieBloc", false);
        o.Activer("frameEntreeBloc", false);
        o.Activer("frameSortieBloc", false);
    }
    // 3 intermediate exits
    if (f[2]) {
        o.CadreEntier("frameSortieIntermediaire", true);
        // optSortieBA 0 disables sliders 1 and 2, 1 disables slider 2 only, 2 keeps both; any
        // other value disables slider 2 only.
        if (c.optSortieBA != 2) {
            o.Activer(Element("hscPositionSortieIntermediaire", 2), false);
            o.Activer(Element("lblNumPtSortieIntermediaire", 2), false);
        }
        if (c.optSortieBA == 0) {
            o.Activer(Element("hscPositionSortieIntermediaire", 1), false);
            o.Activer(Element("lblNumPtSortieIntermediaire", 1), false);
        }
    } else {
        o.Cadre("frameSortieIntermediaire", false);
        o.Activer("frameSortieIntermediaire", false);
    }
    // 4 block position
    if (f[3]) {
        o.CadreEntier(Element("framePositionBlocD4X", 0), true);
        o.CadreEntier(Element("framePositionBlocD4X", 1), true);
        // Position boxes 2 and 3 stay enabled only for option 3, the option in which
        // AlignerBlocZD4X takes offsetBlocZ as given.
        if (c.optAlignementBlocZ != 3) {
            o.Activer(Element("txtPositionBloc", 2), false);
            o.Activer(Element("txtPositionBloc", 3), false);
        }
        // The third frame is not set through CadreEntier because the weight image is brought to
        // front between its enable and frame steps.
        o.Activer(Element("framePositionBlocD4X", 2), true);
        o.Devant("imgEpaisseurLest");
        o.Cadre(Element("framePositionBlocD4X", 2), true);
    } else {
        o.Devant("imgLestDesactive");
        // Each of the three frames gets its frame step before its enable step.
        for (int i = 0; i < 3; ++i) {
            o.Cadre(Element("framePositionBlocD4X", i), false);
            o.Activer(Element("framePositionBlocD4X", i), false);
        }
    }
    // 5, 6, 7 side, trimming, browsing
    o.CadreEntier("frameCote1ou2", f[4]);
    o.CadreEntier("frameDressage", f[5]);
    o.CadreEntier("frameParcourir", f[6]);
    // 8 guillotine
    o.CadreEntier("frameGuillotine", f[7]);
    o.Devant(f[7] ? "imgGuillotine" : "imgGuillotineDesactive");
    // 9 project and parameter buttons: the panel keeps its own state
    o.Cadre("pctBoutonsFichiersEtParametres", f[8]);
    // 10, 11 materials, heat alone; the frame itself is never disabled
    if (f[9]) {
        o.Cadre("frameMateriaux", true);
        // The frame title colour changes with the flag while the frame itself stays enabled either
        // way.
        o.Couleur("frameMateriaux", CouleurTexteFenetreD4X);
        o.Montrer("shapeChauffe", false);
        o.Devant(Element("imgReglageSaignee", 0));
        o.Devant(Element("imgReglageSaignee", 1));
        o.Devant("imgVitesse");
        o.Devant("imgChauffe");
    } else {
        o.Cadre("frameMateriaux", false);
        o.Couleur("frameMateriaux", CouleurTitreGriseD4X);
        o.Devant("imgSaigneeVDdesac");
        o.Devant("imgSaigneeVDsur2desac");
        o.Devant("imgVDdesac");
        // f[10] is read only while materials are off; with materials on, it has no effect.
        if (f[10]) {
            o.Montrer("shapeChauffe", true);
            o.Devant("imgChauffe");
            o.Activer("hscChauffeDecoupe4X", true);
            o.Activer("lblChauffeDecoupe", true);
        } else {
            o.Devant("imgChauffeDesac");
        }
    }
    // 12 material calibration, 13 machine actions
    o.Activer("cmdDefinirMatieres", f[11]);
    // Both machine action buttons follow the same flag.
    o.Activer("cmdNettoyageFil", f[12]);
    o.Activer("cmdMvtManuels", f[12]);
    // 14 view
    if (f[13]) {
        o.Activer("frameVueD4X", true);
        o.Devant("imgAideZoomD4X");
        o.Devant("imgSymboleRotationD4X");
        o.Cadre("frameVueD4X", true);
    } else {
        o.Devant("imgAideVueDesactivee");
        o.Devant("imgRotationsDesactive");
        o.Cadre("frameVueD4X", false);
        o.Activer("frameVueD4X", false);
    }
    // 15 wire offset
    if (f[14]) {
        o.Activer("frameDecalageD4X", true);
        o.Activer("frameAlgo", true);
        o.Activer("frameCoteDecalage", true);
        o.Devant("imgAideCoteDecalage");
        o.Devant("imgAideTypeDecalage");
        o.Cadre("frameCoteDecalage", true);
        o.Cadre("frameAlgo", true);
    } else {
        o.Devant("imgAideCoteDesactive");
        o.Devant("imgAideAlgoDesactive");
        o.Cadre("frameCoteDecalage", false);
        o.Cadre("frameAlgo", false);
        o.Activer("frameDecalageD4X", false);
        o.Activer("frameAlgo", false);
        o.Activer("frameCoteDecalage", false);
    }
    // 16 cut launch
    if (f[15]) {
        // With chkGuillotine set, chkBlocDresse gets no operation at all, so it keeps whatever
        // state it had.
        if (c.chkGuillotine == 0) o.Activer("chkBlocDresse", true);
        o.Activer("cmdDecouperD4X", true);
        o.Activer("chkExportGcode", true);
        o.Devant("imgAideBlocDresse");
    } else {
        o.Activer("chkBlocDresse", false);
        o.Activer("cmdDecouperD4X", false);
        o.Activer("chkExportGcode", false);
        o.Devant("imgAideBlocDresseDesac");
    }
    return o.ops;
}

// False when type is 0, or when type is 1 with cote 2; true for every other pair, e.g. (1, 1) or
// (2, 2).
bool RegleOptionDecalageFilD4X(int16_t type, int16_t cote) {
    return !((type == 1 && cote == 2) || type == 0);
}

// reste = W - d is the room left along Z; option 0 puts it all in box 2, option 1 all in box 3 and
// the offset, option 2 half in each. Example W = 100, d = 60, P = 10: option 0 gives offset 0 and
// ZFaceS 10, option 1 offset 40 and ZFaceS 50, option 2 offset 20 and ZFaceS 30.
AlignementZD4X AlignerBlocZD4X(int16_t option, float W, float P, float d, double offsetBlocZ, bool controler) {
    AlignementZD4X r;
    const float reste = W - d;
    auto boite = [](double v) { return FormatFichier(v, "#####0.0##"); };
    switch (option) {
        case 0:
            r.OffsetBlocZ = 0;
            r.ZFaceS = P;
            r.txtPositionBloc3 = boite(0);
            r.txtPositionBloc2 = boite(reste);
            break;
        case 1:
            r.OffsetBlocZ = reste;
            r.ZFaceS = P + reste;
            r.txtPositionBloc3 = boite(reste);
            r.txtPositionBloc2 = boite(0);
            break;
        case 2:
            r.OffsetBlocZ = reste / 2.0f;
            r.ZFaceS = P + reste / 2.0f;
            r.txtPositionBloc3 = boite(reste / 2.0f);
            r.txtPositionBloc2 = r.txtPositionBloc3;
            break;
        case 3:
            // The sum is compared as the single it is stored in.
            if (controler && static_cast<float>(static_cast<double>(d) + offsetBlocZ) > W) {
                r.debordement = true;
                r.OffsetBlocZ = offsetBlocZ;
                return r;
            }
            r.OffsetBlocZ = offsetBlocZ;
            r.ZFaceS = static_cast<float>(P + offsetBlocZ);
            r.txtPositionBloc3 = boite(offsetBlocZ);
            // Computed in double; without the check it can come out negative.
            r.txtPositionBloc2 = boite(static_cast<double>(reste) - offsetBlocZ);
            r.boitesActives = true;
            break;
        // An unknown option keeps the offset and returns without applique, ZFaceS or box text.
        default:
            r.OffsetBlocZ = offsetBlocZ;
            return r;
    }
    // applique tells the caller that ZFaceS and both boxes were filled.
    r.applique = true;
    return r;
}

// Gives debut, the point and the maximum as "point / maximum", then the speeds Vx2, Vy2, Vx1, Vy1
// in that order, each followed by "mm/s".
std::string LigneEtatD4X(const std::string& debut, int32_t point, int32_t maximum, float vx2, float vy2, float vx1,
                         float vy1) {
    auto v = [](float x) { return Format(x, "###0.0#"); };
    return debut + " " + std::to_string(point) + " /" + " " + std::to_string(maximum) + " - Vx2 : " + v(vx2) +
           "mm/s - Vy2 : " + v(vy2) + "mm/s - Vx1 : " + v(vx1) + "mm/s - Vy1 : " + v(vy1) + "mm/s";
}

// Fixed margins are subtracted from the window size and clamped at 0. Example W = 12000, H = 8000:
// frameVueD4XLeft 9975, picture 5235 by 5855, pctChoixTraitsD4XLeft 4575. The zoom slider is
// centred on the picture.
DispositionD4X CalculerDispositionD4X(int32_t W, int32_t H, int32_t pctLeft, int32_t pctTop, int32_t sliderWidth,
                                      int32_t sliderHeight) {
    DispositionD4X d;
    d.frameVueD4XLeft = std::max(0, W - 2025);
    d.chkBlocDresseLeft = d.frameVueD4XLeft + 40;
    d.imgAideBlocDresseLeft = d.chkBlocDresseLeft + 1710;
    d.cmdStopDecoupeD4XLeft = d.frameVueD4XLeft + 50;
    d.pctDecoupe4XWidth = std::max(0, W - 6765);
    d.pctDecoupe4XHeight = std::max(0, H - 2145);
    d.pctChoixTraitsD4XLeft = std::max(0, d.pctDecoupe4XWidth - 660);
    d.lblStatusBarD4XWidth = d.pctDecoupe4XWidth;
    // The status bar sits 20 twips above the picture's bottom edge, measured from pctTop.
    d.lblStatusBarD4XTop = pctTop + std::max(0, d.pctDecoupe4XHeight - 20);
    d.sliderZoomD4XLeft = pctLeft + d.pctDecoupe4XWidth / 2 - sliderWidth / 2;
    d.sliderZoomD4XTop = pctTop + d.pctDecoupe4XHeight / 2 - sliderHeight / 2;
    return d;
}

// Steps do not cancel: 100 zoomed in and then out gives 99.
float ZoomPasD4X(float zoom, int sens) {
    if (sens > 0) return zoom * 1.1f;
    if (sens < 0) return zoom * 0.9f;
    return zoom;
}

// 1 gives 2, 4 or 6 give 4, 0 gives 1, and any other value, e.g. 2, 3 or 5, gives 0.
int16_t ModeGlisserD4X(int shift) {
    if (shift == 1) return 2;
    if (shift == 4 || shift == 6) return 4;
    if (shift == 0) return 1;
    return 0;
}

// The clicked point's offset from the picture's middle, divided by the zoom, becomes projected
// millimetres; Y is measured from the bottom, using H, because picture Y goes down. Example: half
// width 3000, zoom 10, X 3500 moves CentreVueX by 50.
void RecentrerVueD4X(EtatVueD4X& vue, float X, float Y, float H) {
    vue.CentreVueX += (X - vue.DemiLargeurVue) / vue.ZoomVue;
    vue.CentreVueY += (H - (vue.DemiHauteurVue + Y)) / vue.ZoomVue;
}

// Every point of each picture array is shifted across that array's bounds; the two dimension
// arrays always use indices 1 and 2.
void DecalerImageD4X(EcransD4X& e, double dx, double dy) {
    auto decaler = [&](TableauPlanD4X& t) {
        for (int32_t i = t.LBound(); i <= t.UBound(); ++i) {
            t[i].X -= dx;
            t[i].Y -= dy;
        }
    };
    for (TableauPlanD4X* t : {&e.EcranCadre1, &e.EcranCadre2, &e.EcranPlateau, &e.EcranChiffres, &e.EcranBlocE,
                              &e.EcranBlocS, &e.EcranProfilE, &e.EcranProfilS, &e.EcranTrajetE, &e.EcranTrajetS,
                              &e.EcranChariot2, &e.EcranChariot1})
        decaler(*t);
    for (auto* t : {&e.EcranCoteDepouilleE, &e.EcranCoteDepouilleS})
        for (int i = 1; i <= 2; ++i) {
            (*t)[i].X -= dx;
            (*t)[i].Y -= dy;
        }
}

// decalage is the picture point that ends up at the middle. Dragging right by 100 twips at zoom 10
// moves CentreVueX by -10; dragging down by 100 moves CentreVueY by +10 when HauteurVue is twice
// DemiHauteurVue.
void TerminerPanD4X(EtatVueD4X& vue, float X, float Y, float departX, float departY, float HauteurVue) {
    const float decalageX = vue.DemiLargeurVue - (X - departX);
    const float decalageY = vue.DemiHauteurVue - (Y - departY);
    vue.CentreVueX += (decalageX - vue.DemiLargeurVue) / vue.ZoomVue;
    vue.CentreVueY += (HauteurVue - (decalageY + vue.DemiHauteurVue)) / vue.ZoomVue;
}

bool ZoomCadreD4X(EtatVueD4X& vue, float x1, float y1, float x2, float y2, float H, float LargeurVue,
                  float HauteurVue) {
    // Both corners go from picture twips to projected millimetres, with Y measured from the bottom
    // against H.
    const float X1 = (x1 - vue.DemiLargeurVue) / vue.ZoomVue + vue.CentreVueX;
    const float Y1 = (H - y1 - vue.DemiHauteurVue) / vue.ZoomVue + vue.CentreVueY;
    const float X2 = (x2 - vue.DemiLargeurVue) / vue.ZoomVue + vue.CentreVueX;
    const float Y2 = (H - y2 - vue.DemiHauteurVue) / vue.ZoomVue + vue.CentreVueY;
    // The centre moves to the frame's middle even when the zoom is then refused.
    vue.CentreVueX = (X1 + X2) / 2;
    vue.CentreVueY = (Y1 + Y2) / 2;
    // A frame without width or height divides by zero: caught before.
    if (X1 == X2 || Y1 == Y2) return false;
    // Takes the smaller ratio, so the whole frame fits, leaving 360 twips of margin; e.g. a view
    // 6360 wide on a frame 100 mm wide gives 60 twips per millimetre, unless the height ratio is
    // smaller.
    vue.ZoomVue = std::min((LargeurVue - 360) / std::fabs(X1 - X2), (HauteurVue - 360) / std::fabs(Y1 - Y2));
    return true;
}

// Each 30 twips the mouse moves below depart takes one degree off. Results in 0..360 are rounded
// by ArrondiPair; outside that range the value jumps to the other end: valeur 350, depart 100,
// position 700 gives 370, so 0.
int16_t RotationSourisD4X(int16_t valeur, float depart, float position) {
    const double angle = valeur - (static_cast<double>(depart) - position) / 30.0;
    if (angle >= 0 && angle <= 360) return static_cast<int16_t>(ArrondiPair(angle));
    return position < depart ? 360 : 0;
}

// Index 0 gives {false, false, true}; with a project, 1 and 2 give {true, false, false} and {true,
// true, false}. Without a project, a guillotine gives {true, true, false} and no guillotine gives
// {false, false, true}. An index outside 0..2 gives the default value.
CadrageD4X CadrageBoutonZoomD4X(int16_t index, bool projetCharge, bool guillotine) {
    if (index == 0) return {false, false, true};
    if (index < 0 || index > 2) return {};
    if (projetCharge) return index == 1 ? CadrageD4X{true, false, false} : CadrageD4X{true, true, false};
    if (guillotine) return {true, true, false};
    return {false, false, true};
}

}  // namespace korvane
