/*
 * Moves a machine table between the TypeMachine record and ChampsParametres, the values of the
 * parameter window's controls. AfficherTableDansFormulaire formats each field into its control,
 * with kLigne turning the record's axis order into the window's rows. LireTableDepuisFormulaire
 * runs the other way: it assigns the outputs through AffecterSortiesTable first, then reads each
 * box in the window's order. It stops at the first value its field cannot hold and gathers
 * correction messages in the LectureTable it returns. The remaining functions serve single boxes:
 * key filters, frequency snapping, the usable width and a strict reader for the user's number
 * texts.
 */
#include "machine/formulaire_parametres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The window row of each record axis (X1, Y1, X2, Y2, A); the mapping is its own inverse.
constexpr int kLigne[5] = {0, 2, 1, 3, 4};
// Axis names in record order, so kNomAxe[a] names record axis a in the microsteps-per-turn
// message.
constexpr const char* kNomAxe[5] = {"X1", "Y1", "X2", "Y2", "A"};

// Key codes compared with the typed code: Backspace, comma and full stop.
constexpr int16_t kRetourArriere = 8, kVirgule = 44, kPoint = 46;

// A value shown with a pattern: "." as the separator whatever the user's.
std::string Affiche(float v, std::string_view motif) { return VirguleEnPoint(Format(v, motif)); }
std::string Affiche(double v, std::string_view motif) { return VirguleEnPoint(Format(v, motif)); }

int16_t Case(bool coche) { return coche ? CaseCochee : CaseDecochee; }
// Any value other than CaseCochee reads as unchecked.
bool Coche(int16_t valeur) { return valeur == CaseCochee; }

int DansBornes(double v, const BornesCurseur& b) {
    // Clamps to the slider's range, then truncates toward zero: a stored slope of 0 shows 1, a
    // delay of 200 shows 127.
    return static_cast<int>(std::clamp(v, static_cast<double>(b.Min), static_cast<double>(b.Max)));
}

// An output field (0 none, 1..10) as a list entry; an output the board does not have selects nothing.
int EntreeDeSortie(uint8_t sortie) {
    // Examples: output 0 gives EntreeSansSortie ("-----"), output 3 gives entry 2 ("Out 3"),
    // output 11 gives -1, so nothing is selected.
    if (sortie == 0) return EntreeSansSortie;
    return sortie <= 10 ? sortie - 1 : -1;
}

// The number a box holds, read tolerantly.
double ValeurBoite(const std::string& texte) { return ValeurNombre(NormaliserNombre(texte)); }

std::optional<float> EnSimple(double v) {
    // Written as a negated comparison so that NaN, which compares false, is refused along with the
    // infinities and every magnitude above the largest float.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(v);
}

// The readings of the boxes into their fields: false, the field unchanged,
// when the number is beyond a double (which the tolerant reading would give
// as 0) or beyond the field's type.
bool LireDecimal(const std::string& texte, float& champ) {
    // Either stage failing returns before the assignment, so the record keeps the value it had.
    const auto lu = LireNombreTolerant(texte);
    const auto v = lu ? EnSimple(*lu) : std::nullopt;
    if (!v) return false;
    champ = *v;
    return true;
}

// Same two stages, narrowed by CIntOpt to a 16-bit integer.
bool LireEntier16(const std::string& texte, int16_t& champ) {
    const auto lu = LireNombreTolerant(texte);
    const auto v = lu ? CIntOpt(*lu) : std::nullopt;
    if (!v) return false;
    champ = *v;
    return true;
}

// Same two stages, narrowed by CLngOpt to a 32-bit integer.
bool LireEntier32(const std::string& texte, int32_t& champ) {
    const auto lu = LireNombreTolerant(texte);
    const auto v = lu ? CLngOpt(*lu) : std::nullopt;
    if (!v) return false;
    champ = *v;
    return true;
}

// The window's name of element i of a control array ("txtPasParTour_2").
std::string Element(std::string_view controle, int i) { return std::string(controle) + "_" + std::to_string(i); }

// The boxes of the table's fields, and the key and axis of their names.
struct NomDeBoite {
    std::string controle;
    const char* cle;
    const char* axe;
};

const std::vector<NomDeBoite>& NomsDesBoites() {
    // Built once, on the first call. Entries come per window row (steps per turn, microsteps,
    // per-turn distance), then the four origin distances, which have no A row, then the four speed
    // boxes, then the single-field boxes, whose axis is empty.
    static const std::vector<NomDeBoite> noms = [] {
        std::vector<NomDeBoite> n;
        // Per-axis rows: 0 X1, 1 X2, 2 Y1, 3 Y2, 4 A.
        constexpr const char* kAxeDeLigne[5] = {"X1", "X2", "Y1", "Y2", "A"};
        for (int i = 0; i < 5; ++i) {
            n.push_back({Element("txtPasParTour", i), "param_boite_pas_par_tour", kAxeDeLigne[i]});
            n.push_back({Element("txtMicroPas", i), "param_boite_micropas", kAxeDeLigne[i]});
            // Row 4 is the A axis, whose box holds degrees rather than millimetres per turn.
            n.push_back({Element("txtMmParTour", i), i == 4 ? "param_boite_degres_par_tour" : "param_boite_mm_par_tour",
                         kAxeDeLigne[i]});
        }
        for (int i = 0; i < 4; ++i)
            n.push_back({Element("txtMmFDCOrigine", i), "param_boite_distance_origine", kAxeDeLigne[i]});
        n.push_back({"txtVmaxSansAcc_0", "param_boite_vmax_sans_acc", "XY"});
        n.push_back({"txtVmaxAvecAcc_0", "param_boite_vmax_avec_acc", "XY"});
        n.push_back({"txtVmaxSansAcc_1", "param_boite_vmax_sans_acc", "A"});
        n.push_back({"txtVmaxAvecAcc_1", "param_boite_vmax_avec_acc", "A"});
        const std::pair<const char*, const char*> seules[] = {
            {"txtDimensions_0", "param_boite_course_x"},
            {"txtDimensions_1", "param_boite_course_y"},
            {"txtDimensions_4", "param_boite_marge_fil_plateau"},
            {"txtDimensions_2", "param_boite_marge_fil_bloc"},
            {"txtDimensions_5", "param_boite_position_bloc"},
            {"txtTempoChauffe", "param_boite_prechauffe"},
            {"txtVRapide", "param_boite_v_rapide"},
            {"txtChauffeDecoupeParDefaut", "param_boite_chauffe_decoupe"},
            {"txtVDecoupeParDefaut", "param_boite_v_decoupe"},
            {"txtSaigneeVDParDefaut", "param_boite_saignee_vd"},
            {"txtSaigneeVDsur2ParDefaut", "param_boite_saignee_vd_sur_2"},
            {"txtLargeurEntreChariots", "param_boite_entre_chariots"},
            {"txtEspaceChariot1Plateau", "param_boite_chariot1_plateau"},
            {"txtEspacePlateauChariot2", "param_boite_plateau_chariot2"},
            {"txtLongueurMaxiFil", "param_boite_longueur_fil"},
            {"txtRangementFilSousOrigine", "param_boite_rangement_sous_origine"},
            {"txtPositionPlateau_0", "param_boite_plateau_origine"},
            {"txtPositionPlateau_1", "param_boite_plateau_x1"},
            {"txtPositionPlateau_2", "param_boite_plateau_hauteur"},
            {"txtChauffeNettoyage", "param_boite_chauffe_nettoyage"},
            {"txtDecalageNettoyage", "param_boite_decalage_nettoyage"},
            {"txtAttenteNettoyage", "param_boite_attente_nettoyage"},
            {"txtDimensions_8", "param_boite_rangement_x"},
            {"txtDimensions_9", "param_boite_rangement_y"},
        };
        for (const auto& [controle, cle] : seules) n.push_back({controle, cle, ""});
        return n;
    }();
    return noms;
}

// The text and title come from the numbered tables; the buttons are OK only, plus the given icon.
AvisLecture Avis(int numero, int icone, BoiteCorrigee boite = BoiteCorrigee::Aucune, std::string nouveauTexte = {}) {
    return {numero, Messages[numero], Titres[numero], vbOKOnly + icone, boite, std::move(nouveauTexte)};
}

}  // namespace

std::string NomBoiteTable(std::string_view controle) {
    // Linear search on the exact control name; the first match wins.
    for (const NomDeBoite& n : NomsDesBoites()) {
        if (n.controle != controle) continue;
        std::string nom = TexteAjoute(n.cle);
        // Example: "txtMicroPas_4" gives the microsteps key's text followed by " A"; a box with an
        // empty axis gets no suffix.
        if (*n.axe) nom += std::string(" ") + n.axe;
        return nom;
    }
    // An unknown control yields an empty name, and the refusal text then ends with an empty line.
    return {};
}

std::string TexteRefusBoiteTable(std::string_view controle) {
    return TexteAjoute("param_boite_refusee") + "\r\n" + NomBoiteTable(controle);
}

std::string TexteEntreeSortie(int entree) {
    // Entries 0..9 read "Out 1".."Out 10"; 10, -1 and any other value read "-----".
    if (entree >= 0 && entree < EntreeSansSortie) return "Out " + std::to_string(entree + 1);
    return "-----";
}

void AfficherTableDansFormulaire(TypeMachine& t, ChampsParametres& c) {
    // These arrays follow the record order X1, Y1, X2, Y2, A and are indexed by a; kLigne turns a
    // into the window row i.
    const uint8_t sortieDir[5] = {t.SortieDirX1, t.SortieDirY1, t.SortieDirX2, t.SortieDirY2, t.SortieDirA};
    const uint8_t sortieStep[5] = {t.SortieStepX1, t.SortieStepY1, t.SortieStepX2, t.SortieStepY2, t.SortieStepA};
    const bool invDir[5] = {t.InvSignalSortieDirX1, t.InvSignalSortieDirY1, t.InvSignalSortieDirX2,
                            t.InvSignalSortieDirY2, t.InvSignalSortieDirA};
    const bool invStep[5] = {t.InvSignalSortieStepX1, t.InvSignalSortieStepY1, t.InvSignalSortieStepX2,
                             t.InvSignalSortieStepY2, t.InvSignalSortieStepA};
    const float pasParTour[5] = {t.PasParTourMoteurX1, t.PasParTourMoteurY1, t.PasParTourMoteurX2,
                                 t.PasParTourMoteurY2, t.PasParTourMoteurA};
    const int16_t microPas[5] = {t.MicroPasX1, t.MicroPasY1, t.MicroPasX2, t.MicroPasY2, t.MicroPasA};
    const float mmParTour[5] = {t.MmParTourX1, t.MmParTourY1, t.MmParTourX2, t.MmParTourY2, t.DegParTourA};
    for (int a = 0; a < 5; ++a) {
        const int i = kLigne[a];
        c.comboDirOut[i] = EntreeDeSortie(sortieDir[a]);
        c.chkInversionDir[i] = Case(invDir[a]);
        c.comboStepOut[i] = EntreeDeSortie(sortieStep[a]);
        c.chkInversionPas[i] = Case(invStep[a]);
        // Steps per turn and microsteps are shown without a pattern; only the per-turn distance
        // uses one.
        c.txtPasParTour[i] = NombreEnTexte(pasParTour[a]);
        c.txtMicroPas[i] = std::to_string(microPas[a]);
        c.txtMmParTour[i] = Affiche(mmParTour[a], "#####0.0####");
    }

    c.chkInverserSignalOnMoteurs = Case(t.InversionSignalOnOffMoteurs);
    c.txtVmaxSansAcc[0] = Affiche(t.VmaxSansAccXY, "#####0.0#");
    c.txtVmaxSansAcc[1] = Affiche(t.OmegaMaxSansAccA, "#####0.0#");
    c.txtVmaxAvecAcc[0] = Affiche(t.VmaxAvecAccXY, "#####0.0#");
    c.txtVmaxAvecAcc[1] = Affiche(t.OmegaMaxAvecAccA, "#####0.0#");

    c.slidPenteAcceleration = DansBornes(t.PenteAcceleration, CurseurPenteAcceleration);
    // The label shows the stored slope even when the slider shows a clamped value.
    c.lblPenteAcceleration = std::to_string(t.PenteAcceleration);
    // Example: 27400 Hz becomes 27 kHz after the division and rounding, stays 27 inside 10..50,
    // and snaps to 30.
    c.slidFrequenceQTR5X = FrequenceAccrochee(DansBornes(Round(t.FrequenceInterpolateur / 1000.0), CurseurFrequenceQTR5X));
    c.lblFrequenceQTR5X = std::to_string(c.slidFrequenceQTR5X) + " kHz";
    c.slidChauffeMaxi = DansBornes(t.ChauffeMaxiSur100, CurseurChauffeMaxi);
    c.lblChauffeMaxi = std::to_string(c.slidChauffeMaxi) + " %";
    c.slidAutoMoteursOffTimer = DansBornes(t.DelaiAutoMoteursOff, CurseurAutoMoteursOffTimer);
    c.lblAutoMoteursOffTimer = std::to_string(c.slidAutoMoteursOffTimer) + " s";
    // The check box follows the delay alone: it is checked for any nonzero delay, whatever
    // AutoMoteursOff holds.
    c.chkAutoMoteursOff = Case(t.DelaiAutoMoteursOff != 0);

    // Window order X1, X2, Y1, Y2, unlike the record's field order.
    c.txtNomAxeGcode = {t.NomAxeGcodeX1, t.NomAxeGcodeX2, t.NomAxeGcodeY1, t.NomAxeGcodeY2};
    c.txtVDecoupeParDefaut = Affiche(t.VitesseDecoupeParDefaut, "#####0.0#");
    c.txtSaigneeVDParDefaut = Affiche(t.SaigneeVDParDefaut, "###0.0#");
    // Integer fields are cast to double so the double overload of Affiche formats them.
    c.txtChauffeDecoupeParDefaut = Affiche(static_cast<double>(t.ChauffeParDefaut), "###0.0#");
    c.txtSaigneeVDsur2ParDefaut = Affiche(t.SaigneeVDsur2ParDefaut, "###0.0#");
    c.txtVRapide = Affiche(t.VitesseRapide, "#####0.0#");

    c.txtDimensions[0] = Affiche(static_cast<double>(t.CourseX), "#####0.0##");
    c.txtDimensions[1] = Affiche(static_cast<double>(t.CourseY), "#####0.0##");
    c.chkPriseEnCompteEpaisseurPlateauRotatif = Case(t.TenirCompteEpaisseurPlateauRotatif);
    c.txtDimensions[2] = Affiche(t.MargeFilBloc, "#####0.0#");
    c.txtDimensions[4] = Affiche(t.MargeFilPlateau, "#####0.0#");
    c.txtDimensions[5] = Affiche(t.MargeOrigineBloc, "#####0.0#");
    c.txtTempoChauffe = Affiche(static_cast<double>(t.TempoChauffe), "#####0");

    c.txtLargeurEntreChariots = Affiche(t.EcartementY1Y2, "#####0.0#");
    c.txtEspaceChariot1Plateau = Affiche(t.EcartementY1Plateau, "#####0.0#");
    c.txtEspacePlateauChariot2 = Affiche(t.EcartementPlateauY2, "#####0.0#");
    // Example: 1000 between the carriages, with 100 and 150 to the table, gives a useful width of
    // 750, stored before it is shown.
    t.EcartementUtile = t.EcartementY1Y2 - t.EcartementY1Plateau - t.EcartementPlateauY2;
    c.lblLargeurPlateau = Affiche(t.EcartementUtile, "#####0.0#");

    c.txtLongueurMaxiFil = Affiche(t.LongueurMaxiFil, "#####0.0#");
    c.txtRangementFilSousOrigine = Affiche(t.DistanceRangementFilSousOrigine, "#####0.0#");
    c.txtPositionPlateau[0] = Affiche(t.DistanceOrigineAxePlateauRotatif, "#####0.0#");
    c.txtPositionPlateau[1] = Affiche(t.DistanceX1AxePlateauRotatif, "#####0.0#");
    c.txtPositionPlateau[2] = Affiche(t.HauteurPlateauRotatif, "#####0.0#");
    c.txtChauffeNettoyage = Affiche(static_cast<double>(t.ChauffeNettoyage), "####0");
    c.txtDecalageNettoyage = Affiche(static_cast<double>(t.DecalageNettoyage), "#####0.0#");
    c.txtAttenteNettoyage = Affiche(static_cast<double>(t.AttenteNettoyage), "####0");
    c.chkFinsDeCoursesActives = Case(t.SwitchsActifs);
    c.chkDetectionOrigineParInters = Case(t.OrigineAutomatique);
    // The distances are shown with NombreEnTexte, in window order X1, X2, Y1, Y2.
    c.txtMmFDCOrigine = {NombreEnTexte(t.MmToOrigineX1), NombreEnTexte(t.MmToOrigineX2),
                         NombreEnTexte(t.MmToOrigineY1), NombreEnTexte(t.MmToOrigineY2)};
    c.chkRangementAutomatique = Case(t.ActiverRangementAuto);
    c.txtDimensions[8] = Affiche(static_cast<double>(t.RangementSuivantX), "#####0.0##");
    c.txtDimensions[9] = Affiche(static_cast<double>(t.RangementSuivantY), "#####0.0##");
}

void AffecterSortiesTable(const ChampsParametres& c, TypeMachine& t) {
    // Every output code and every Sortie and inversion field is cleared first, so an output no
    // longer chosen keeps no code from the earlier assignment.
    t.CodeDefinitionSortie.fill(0);
    // By window row (X1, X2, Y1, Y2, A).
    uint8_t* const sortieDir[5] = {&t.SortieDirX1, &t.SortieDirX2, &t.SortieDirY1, &t.SortieDirY2, &t.SortieDirA};
    uint8_t* const sortieStep[5] = {&t.SortieStepX1, &t.SortieStepX2, &t.SortieStepY1, &t.SortieStepY2,
                                    &t.SortieStepA};
    bool* const invDir[5] = {&t.InvSignalSortieDirX1, &t.InvSignalSortieDirX2, &t.InvSignalSortieDirY1,
                             &t.InvSignalSortieDirY2, &t.InvSignalSortieDirA};
    bool* const invStep[5] = {&t.InvSignalSortieStepX1, &t.InvSignalSortieStepX2, &t.InvSignalSortieStepY1,
                              &t.InvSignalSortieStepY2, &t.InvSignalSortieStepA};
    // NumeroAxeSortie takes these in window row order, matching the pointer arrays above.
    constexpr Axe kAxe[5] = {AxeX1, AxeX2, AxeY1, AxeY2, AxeA};
    for (int i = 0; i < 5; ++i) {
        *sortieDir[i] = *sortieStep[i] = 0;
        *invDir[i] = *invStep[i] = false;
    }
    const auto affecter = [&t](int entree, int16_t inversion, uint8_t code, uint8_t& sortie, bool& inverse) {
        // Entries outside 0..9, such as -1 (nothing selected) or 10 ("-----"), store output 0 and
        // write no code.
        const int n = entree >= 0 && entree < EntreeSansSortie ? entree + 1 : 0;
        sortie = static_cast<uint8_t>(n);
        inverse = Coche(inversion);
        // Example: entry 2 is output 3, whose code goes into CodeDefinitionSortie[2]; a checked
        // inversion adds CodeSortieInverse. A later call for the same output overwrites it.
        if (n >= 1) t.CodeDefinitionSortie[static_cast<std::size_t>(n - 1)] = code + (inverse ? CodeSortieInverse : 0);
    };
    for (int i = 0; i < 5; ++i)
        affecter(c.comboDirOut[i], c.chkInversionDir[i], NumeroAxeSortie(kAxe[i]), *sortieDir[i], *invDir[i]);
    // Step codes are the axis number plus CodeSortieStep, written after every direction code.
    for (int i = 0; i < 5; ++i)
        affecter(c.comboStepOut[i], c.chkInversionPas[i], NumeroAxeSortie(kAxe[i]) + CodeSortieStep, *sortieStep[i],
                 *invStep[i]);
}

LectureTable LireTableDepuisFormulaire(ChampsParametres& c, TypeMachine& t) {
    LectureTable r;
    // Every stop returns a copy of r carrying -100 and the messages gathered so far.
    const auto echec = [&r] {
        r.resultat = -100;
        return r;
    };
    // A box whose value its field cannot hold: the reading stops on it, and
    // its message names it.
    const auto refus = [&](std::string controle) {
        // Numero 0 marks a text built here rather than taken from Messages.
        r.avis.push_back({0, TexteRefusBoiteTable(controle), TitreAjoute("param_boite_refusee"), vbOKOnly + vbCritical,
                          BoiteCorrigee::Aucune, {}});
        r.echecSignale = true;
        r.boiteRefusee = std::move(controle);
        return echec();
    };

    // The outputs are assigned before any box is read, so they hold their new values even when a
    // later box stops the reading.
    AffecterSortiesTable(c, t);

    float* const pasParTour[5] = {&t.PasParTourMoteurX1, &t.PasParTourMoteurY1, &t.PasParTourMoteurX2,
                                  &t.PasParTourMoteurY2, &t.PasParTourMoteurA};
    int16_t* const microPas[5] = {&t.MicroPasX1, &t.MicroPasY1, &t.MicroPasX2, &t.MicroPasY2, &t.MicroPasA};
    float* const mmParTour[5] = {&t.MmParTourX1, &t.MmParTourY1, &t.MmParTourX2, &t.MmParTourY2, &t.DegParTourA};
    // Boxes are read by record axis a through kLigne, so the first refused box is found in record
    // order X1, Y1, X2, Y2, A.
    for (int a = 0; a < 5; ++a)
        if (!LireDecimal(c.txtPasParTour[kLigne[a]], *pasParTour[a]))
            return refus(Element("txtPasParTour", kLigne[a]));
    for (int a = 0; a < 5; ++a)
        if (!LireEntier16(c.txtMicroPas[kLigne[a]], *microPas[a]))
            return refus(Element("txtMicroPas", kLigne[a]));
    // The loading of a table refuses microsteps per turn beyond 16 bits: a table
    // saved with them could never be loaded again.
    for (int a = 0; a < 5; ++a) {
        // Checked only after both arrays are read. Example: 16 microsteps × 200 steps gives 3200,
        // which fits; 256 × 200 gives 51200, beyond 16 bits, which stops the reading and names the
        // axis.
        if (!CIntOpt(static_cast<float>(*microPas[a]) * *pasParTour[a])) {
            r.avis.push_back({0, TexteAjoute("param_micropas_par_tour") + "\r\n" + kNomAxe[a],
                              TitreAjoute("param_micropas_par_tour"), vbOKOnly + vbCritical, BoiteCorrigee::Aucune, {}});
            r.echecSignale = true;
            return echec();
        }
    }
    for (int a = 0; a < 5; ++a)
        if (!LireDecimal(c.txtMmParTour[kLigne[a]], *mmParTour[a]))
            return refus(Element("txtMmParTour", kLigne[a]));

    t.InversionSignalOnOffMoteurs = Coche(c.chkInverserSignalOnMoteurs);
    if (!LireDecimal(c.txtVmaxSansAcc[0], t.VmaxSansAccXY))
        return refus("txtVmaxSansAcc_0");
    if (!LireDecimal(c.txtVmaxAvecAcc[0], t.VmaxAvecAccXY))
        return refus("txtVmaxAvecAcc_0");
    if (!LireDecimal(c.txtVmaxSansAcc[1], t.OmegaMaxSansAccA))
        return refus("txtVmaxSansAcc_1");
    if (!LireDecimal(c.txtVmaxAvecAcc[1], t.OmegaMaxAvecAccA))
        return refus("txtVmaxAvecAcc_1");

    t.PenteAcceleration = static_cast<uint8_t>(c.slidPenteAcceleration);
    // Example: a slider at 30 stores 30000.
    t.FrequenceInterpolateur = c.slidFrequenceQTR5X * 1000;
    // ChauffeMaxiSur100 is set here, before the two heat boxes below are checked against it.
    t.ChauffeMaxiSur100 = static_cast<int16_t>(c.slidChauffeMaxi);
    // The product is formed as a 16-bit integer, then halved to even.
    const auto produit = CIntOpt(static_cast<double>(t.ChauffeMaxiSur100) * 255);
    const auto pwm = produit ? CIntOpt(*produit / 100.0) : std::nullopt;
    // This stop adds no message of its own and leaves echecSignale false.
    if (!pwm) return echec();
    t.PWMmaxi0to255 = *pwm;

    t.AutoMoteursOff = Coche(c.chkAutoMoteursOff);
    t.DelaiAutoMoteursOff = static_cast<uint8_t>(c.slidAutoMoteursOffTimer);
    t.NomAxeGcodeX1 = c.txtNomAxeGcode[0];
    t.NomAxeGcodeX2 = c.txtNomAxeGcode[1];
    t.NomAxeGcodeY1 = c.txtNomAxeGcode[2];
    t.NomAxeGcodeY2 = c.txtNomAxeGcode[3];

    const auto course = [&](int element, int32_t& champ, int message, BoiteCorrigee boite) {
        if (!LireEntier32(c.txtDimensions[element], champ)) return false;
        // A zero travel becomes 300. Its box is rewritten by Format without the conversion to "."
        // that Affiche applies, and message 229 or 230 is queued with that text for the box.
        if (champ == 0) {
            champ = 300;
            c.txtDimensions[element] = Format(300.0, "#####0.0##");
            r.avis.push_back(Avis(message, vbExclamation, boite, c.txtDimensions[element]));
        }
        return true;
    };
    if (!course(0, t.CourseX, 229, BoiteCorrigee::Dimensions0))
        return refus("txtDimensions_0");
    if (!course(1, t.CourseY, 230, BoiteCorrigee::Dimensions1))
        return refus("txtDimensions_1");

    // OrigineEnHaut and, further down, OrientationX are written with fixed values whatever the
    // controls hold.
    t.OrigineEnHaut = false;
    t.TenirCompteEpaisseurPlateauRotatif = Coche(c.chkPriseEnCompteEpaisseurPlateauRotatif);
    if (!LireDecimal(c.txtDimensions[4], t.MargeFilPlateau))
        return refus("txtDimensions_4");
    if (!LireDecimal(c.txtDimensions[2], t.MargeFilBloc))
        return refus("txtDimensions_2");
    if (!LireDecimal(c.txtDimensions[5], t.MargeOrigineBloc))
        return refus("txtDimensions_5");
    if (!LireEntier16(c.txtTempoChauffe, t.TempoChauffe))
        return refus("txtTempoChauffe");
    if (!LireDecimal(c.txtVRapide, t.VitesseRapide)) return refus("txtVRapide");

    const auto chauffe = [&](std::string& boite, int16_t& champ, int message, BoiteCorrigee corrigee) {
        if (!LireEntier16(boite, champ)) return false;
        // A heat above the maximum set at ChauffeMaxiSur100 is lowered to it. For example, 120
        // with a maximum of 80 becomes 80, with message 231 for the cutting heat or 233 for
        // cleaning.
        if (champ > t.ChauffeMaxiSur100) {
            champ = t.ChauffeMaxiSur100;
            boite = Format(static_cast<double>(champ), "####0");
            r.avis.push_back(Avis(message, vbExclamation, corrigee, boite));
        }
        return true;
    };
    if (!chauffe(c.txtChauffeDecoupeParDefaut, t.ChauffeParDefaut, 231, BoiteCorrigee::ChauffeDecoupeParDefaut))
        return refus("txtChauffeDecoupeParDefaut");

    // References to each box and its field, read in this order; the first that fails names its
    // control.
    const struct {
        const std::string& texte;
        float& champ;
        const char* controle;
    } decimaux[] = {
        {c.txtVDecoupeParDefaut, t.VitesseDecoupeParDefaut, "txtVDecoupeParDefaut"},
        {c.txtSaigneeVDParDefaut, t.SaigneeVDParDefaut, "txtSaigneeVDParDefaut"},
        {c.txtSaigneeVDsur2ParDefaut, t.SaigneeVDsur2ParDefaut, "txtSaigneeVDsur2ParDefaut"},
        {c.txtLargeurEntreChariots, t.EcartementY1Y2, "txtLargeurEntreChariots"},
        {c.txtEspaceChariot1Plateau, t.EcartementY1Plateau, "txtEspaceChariot1Plateau"},
        {c.txtEspacePlateauChariot2, t.EcartementPlateauY2, "txtEspacePlateauChariot2"},
    };
    for (const auto& d : decimaux)
        if (!LireDecimal(d.texte, d.champ)) return refus(d.controle);
    // Recomputed once the three spacings are read, the same subtraction the display makes.
    t.EcartementUtile = t.EcartementY1Y2 - t.EcartementY1Plateau - t.EcartementPlateauY2;
    if (!LireDecimal(c.txtLongueurMaxiFil, t.LongueurMaxiFil))
        return refus("txtLongueurMaxiFil");
    if (!LireDecimal(c.txtRangementFilSousOrigine, t.DistanceRangementFilSousOrigine))
        return refus("txtRangementFilSousOrigine");
    // Stored as a magnitude: -20 is kept as 20, while the box keeps its text.
    t.DistanceRangementFilSousOrigine = std::fabs(t.DistanceRangementFilSousOrigine);
    float* const plateau[3] = {&t.DistanceOrigineAxePlateauRotatif, &t.DistanceX1AxePlateauRotatif,
                               &t.HauteurPlateauRotatif};
    for (int i = 0; i < 3; ++i)
        if (!LireDecimal(c.txtPositionPlateau[i], *plateau[i]))
            return refus(Element("txtPositionPlateau", i));

    if (!chauffe(c.txtChauffeNettoyage, t.ChauffeNettoyage, 233, BoiteCorrigee::ChauffeNettoyage))
        return refus("txtChauffeNettoyage");

    if (!LireEntier16(c.txtDecalageNettoyage, t.DecalageNettoyage))
        return refus("txtDecalageNettoyage");
    if (!LireEntier16(c.txtAttenteNettoyage, t.AttenteNettoyage))
        return refus("txtAttenteNettoyage");
    t.SwitchsActifs = Coche(c.chkFinsDeCoursesActives);
    t.OrigineAutomatique = Coche(c.chkDetectionOrigineParInters);
    // By window row (X1, X2, Y1, Y2), read in the order X1, Y1, X2, Y2.
    float* const origine[4] = {&t.MmToOrigineX1, &t.MmToOrigineX2, &t.MmToOrigineY1, &t.MmToOrigineY2};
    // Unlike the other boxes, these use the strict user conversion, so an empty or non-numeric
    // text stops the reading.
    for (int i : {0, 2, 1, 3})
        if (!LireDecimalUtilisateur(c.txtMmFDCOrigine[i], *origine[i]))
            return refus(Element("txtMmFDCOrigine", i));
    t.ActiverRangementAuto = Coche(c.chkRangementAutomatique);
    if (!LireEntier32(c.txtDimensions[8], t.RangementSuivantX))
        return refus("txtDimensions_8");
    if (!LireEntier32(c.txtDimensions[9], t.RangementSuivantY))
        return refus("txtDimensions_9");

    t.OrientationX = 0;

    // Run after every box is read, since the limits are the maximum speeds read earlier. The box
    // takes the text of txtVmaxSansAcc[0] as it stands.
    if (t.VitesseDecoupeParDefaut > t.VmaxSansAccXY) {
        c.txtVDecoupeParDefaut = c.txtVmaxSansAcc[0];
        r.avis.push_back(Avis(234, vbInformation, BoiteCorrigee::VDecoupeParDefaut, c.txtVDecoupeParDefaut));
        t.VitesseDecoupeParDefaut = t.VmaxSansAccXY;
    }
    // The box keeps its text: the message comes back at every reading until the user changes it.
    if (t.VitesseRapide > t.VmaxAvecAccXY) {
        r.avis.push_back(Avis(235, vbInformation));
        t.VitesseRapide = t.VmaxAvecAccXY;
    }
    // The kerf is capped at 20, its box rewritten and message 236 queued.
    if (t.SaigneeVDParDefaut > 20) {
        c.txtSaigneeVDParDefaut = Format(20.0, "#####0.0#");
        r.avis.push_back(Avis(236, vbInformation, BoiteCorrigee::SaigneeVDParDefaut, c.txtSaigneeVDParDefaut));
        t.SaigneeVDParDefaut = 20;
    }
    return r;
}

void FiltrerToucheEntierParam(int16_t& c) {
    // Any other code, Enter included, becomes 0, which cancels the key.
    if (!((c >= '0' && c <= '9') || c == kRetourArriere)) c = 0;
}

void FiltrerToucheDecimalParam(int16_t& c) {
    // A comma is first turned into a full stop so it passes the test below.
    if (c == kVirgule) c = kPoint;
    if (!((c >= '0' && c <= '9') || c == kPoint || c == kRetourArriere)) c = 0;
}

int FrequenceAccrochee(int kHz) {
    // The thresholds sit halfway between steps: 24 gives 20, 25 gives 30, and anything from 45 up
    // gives 50.
    if (kHz < 15) return 10;
    if (kHz < 25) return 20;
    if (kHz < 35) return 30;
    if (kHz < 45) return 40;
    return 50;
}

std::optional<float> LargeurUtile(const std::string& entreChariots, const std::string& chariot1Plateau,
                                  const std::string& plateauChariot2) {
    // Each box is read tolerantly through ValeurBoite; only a value beyond a float gives nothing.
    const auto a = EnSimple(ValeurBoite(entreChariots));
    const auto b = EnSimple(ValeurBoite(chariot1Plateau));
    const auto c = EnSimple(ValeurBoite(plateauChariot2));
    if (!a || !b || !c) return std::nullopt;
    // Subtracted in float: "1000", "100" and "150" give 750.
    return *a - *b - *c;
}

std::string TexteNombreSaisi(const std::string& texte, std::string_view motif) {
    return Format(ValeurBoite(texte), motif);
}

bool LireDecimalUtilisateur(const std::string& texte, float& valeur) {
    // The separator may be more than one character; compare matches it whole at the current
    // position.
    const std::string& sep = SeparateurDecimal();
    std::size_t i = 0;
    const auto blancs = [&] {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
    };
    blancs();
    std::string nombre;
    // A '+' is skipped rather than copied because std::from_chars does not accept a leading plus
    // sign.
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        if (texte[i] == '-') nombre += '-';
        ++i;
    }
    bool chiffre = false, point = false;
    while (i < texte.size()) {
        const char ch = texte[i];
        if (ch >= '0' && ch <= '9') {
            nombre += ch;
            chiffre = true;
            ++i;
        } else if (!point && (ch == '.' || texte.compare(i, sep.size(), sep) == 0)) {
            nombre += '.';
            point = true;
            i += ch == '.' ? 1 : sep.size();
        } else {
            break;
        }
    }
    blancs();
    // Fails when no digit was seen, as for "-" or ".", or when anything other than trailing blanks
    // remains, as for "12 mm".
    if (!chiffre || i != texte.size()) return false;
    // "-.5" and "5." are numbers to the user: give the conversion its digits.
    const std::size_t p = nombre.find('.');
    if (p != std::string::npos) {
        if (p + 1 == nombre.size()) nombre += '0';
        // Examples: "5." becomes "5.0", ".5" becomes "0.5" and "-.5" becomes "-0.5".
        if (p == 0 || nombre[p - 1] == '-') nombre.insert(p, "0");
    }
    double v = 0;
    // from_chars also fails when the digits lie outside a double's range.
    if (std::from_chars(nombre.data(), nombre.data() + nombre.size(), v).ec != std::errc()) return false;
    const auto s = EnSimple(v);
    if (!s) return false;
    // valeur is written only on success, so a refused text leaves it as it was.
    valeur = *s;
    return true;
}

}  // namespace korvane
