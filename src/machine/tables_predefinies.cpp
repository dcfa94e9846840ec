/*
 * Fills a TypeMachine with one of four built-in tables and recognises built-in and reserved names.
 * AppliquerTablePredefinie first applies the values common to all four tables, then the 4-axis or
 * 2D family block, then the few values that tell the two members of a family apart. The blocks
 * write separate fields, so only the per-table overrides depend on coming last. Derived fields are
 * written as literals that match their sources, so the table needs no recomputation after it is
 * applied.
 */
#include "machine/tables_predefinies.h"

#include <array>
#include <string_view>

namespace korvane {

namespace {

// EstTablePredefinie and AppliquerTablePredefinie compare against these four exact spellings.
constexpr std::string_view kDefaut = "(Defaut)";
constexpr std::string_view kRB2dV12 = "RB2d v12";
constexpr std::string_view kRB2dV10 = "RB2d v10";
constexpr std::string_view kRB4Xm1 = "RB4X-m1";

// Values shared by the two 4-axis tables ("(Defaut)" and "RB4X-m1"); the
// differences are applied afterwards.
void Table4Axes(TypeMachine& m) {
    m.CodeDefinitionSortie = {0, 0, 129, 1, 131, 3, 130, 66, 132, 68};
    m.SortieDirX1 = 4; m.SortieDirY1 = 8; m.SortieDirX2 = 6; m.SortieDirY2 = 10; m.SortieDirA = 0;
    m.SortieStepX1 = 3; m.SortieStepY1 = 7; m.SortieStepX2 = 5; m.SortieStepY2 = 9; m.SortieStepA = 0;
    m.InvSignalSortieDirX1 = false; m.InvSignalSortieDirY1 = true; m.InvSignalSortieDirX2 = false;
    m.InvSignalSortieDirY2 = true; m.InvSignalSortieDirA = false;
    // These values fix the derived fields below: 400 steps × 32 microsteps gives the 12800 in
    // MicroPasParTour for each XY axis.
    m.PasParTourMoteurX1 = m.PasParTourMoteurY1 = m.PasParTourMoteurX2 = m.PasParTourMoteurY2 = 400;
    m.PasParTourMoteurA = 0;
    m.MicroPasX1 = m.MicroPasY1 = m.MicroPasX2 = m.MicroPasY2 = 32;
    m.MicroPasA = 1;
    m.MicroPasParTour = {12800, 12800, 12800, 12800, 0};
    m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 40;
    m.VmaxSansAccXY = 6;
    m.VmaxAvecAccXY = 10;
    m.PenteAcceleration = 6;
    m.ChauffeMaxiSur100 = 80;
    m.PWMmaxi0to255 = 204;
    m.CourseX = 980;
    m.CourseY = 510;
    m.OrigineEnHaut = false;
    m.MargeFilPlateau = 1;
    m.MargeFilBloc = 15;
    m.MargeOrigineBloc = 5;
    m.TempoChauffe = 2;
    m.VitesseRapide = 8;
    // EcartementUtile is the tower gap less both table gaps: 520 − 10 − 10 = 500.
    m.EcartementY1Y2 = 520;
    m.EcartementY1Plateau = 10;
    m.EcartementPlateauY2 = 10;
    m.EcartementUtile = 500;
    m.LongueurMaxiFil = 660;
    m.DistanceRangementFilSousOrigine = 0;
    m.ChauffeNettoyage = 80;
    m.DecalageNettoyage = 30;
    m.SwitchsActifs = false;
    m.OrigineAutomatique = false;
    // With zero distances to the origin, every PasOrigine entry is zero as well.
    m.MmToOrigineX1 = m.MmToOrigineY1 = m.MmToOrigineX2 = m.MmToOrigineY2 = 0;
    m.PasOrigine = {0, 0, 0, 0};
    m.ActiverRangementAuto = false;
    m.RangementSuivantX = 900;
    m.RangementSuivantY = 500;
}

// Values shared by the two 2D tables; they differ in heat limit and preheating.
void Table2D(TypeMachine& m) {
    m.CodeDefinitionSortie = {129, 1, 0, 0, 0, 0, 130, 66, 132, 68};
    m.SortieDirX1 = 2; m.SortieDirY1 = 8; m.SortieDirX2 = 0; m.SortieDirY2 = 10; m.SortieDirA = 0;
    m.SortieStepX1 = 1; m.SortieStepY1 = 7; m.SortieStepX2 = 0; m.SortieStepY2 = 9; m.SortieStepA = 0;
    m.InvSignalSortieDirX1 = false; m.InvSignalSortieDirY1 = true; m.InvSignalSortieDirX2 = false;
    m.InvSignalSortieDirY2 = true; m.InvSignalSortieDirA = false;
    // As in the 4-axis block, 200 steps × 8 microsteps gives the 1600 in MicroPasParTour; 165 − 5
    // − 5 gives EcartementUtile 155.
    m.PasParTourMoteurX1 = m.PasParTourMoteurY1 = m.PasParTourMoteurX2 = m.PasParTourMoteurY2 = 200;
    m.PasParTourMoteurA = 0;
    m.MicroPasX1 = m.MicroPasY1 = m.MicroPasX2 = m.MicroPasY2 = 8;
    m.MicroPasA = 1;
    m.MicroPasParTour = {1600, 1600, 1600, 1600, 0};
    m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 1;
    m.VmaxSansAccXY = 5;
    m.VmaxAvecAccXY = 8;
    m.PenteAcceleration = 7;
    m.CourseX = 304;
    m.CourseY = 256;
    m.OrigineEnHaut = true;
    m.MargeFilPlateau = 2;
    m.MargeFilBloc = 2;
    m.MargeOrigineBloc = 2;
    m.VitesseRapide = 8;
    m.EcartementY1Y2 = 165;
    m.EcartementY1Plateau = 5;
    m.EcartementPlateauY2 = 5;
    m.EcartementUtile = 155;
    // These two tables carry no wire length of their own: the wire spans the
    // towers, as the INI loading assumes for a zero length, and with the origin
    // at the top there is no parking distance below it.
    m.LongueurMaxiFil = 165;
    m.DistanceRangementFilSousOrigine = 0;
    m.DecalageNettoyage = 0;
    m.SwitchsActifs = true;
    m.OrigineAutomatique = true;
    m.MmToOrigineX1 = m.MmToOrigineY1 = m.MmToOrigineX2 = m.MmToOrigineY2 = 1;
    // 1 mm to the origin × 1600 microsteps per turn ÷ 1 mm per turn = 1600 steps per axis.
    m.PasOrigine = {1600, 1600, 1600, 1600};
    m.ActiverRangementAuto = true;
    m.RangementSuivantX = 150;
    m.RangementSuivantY = 0;
}

// Values common to the four tables.
void Commun(TypeMachine& m) {
    // Applied first by every table, so a family block or override may later replace any of these
    // fields.
    m.ParametresFixesCarte = {5, 9, 6, 10, 16};
    m.OrientationX = 0;
    m.InvSignalSortieStepX1 = m.InvSignalSortieStepY1 = m.InvSignalSortieStepX2 =
        m.InvSignalSortieStepY2 = m.InvSignalSortieStepA = false;
    m.DegParTourA = 0;
    m.InversionSignalOnOffMoteurs = true;
    m.OmegaMaxSansAccA = 0;
    m.OmegaMaxAvecAccA = 0;
    m.FrequenceInterpolateur = 50000;
    m.AutoMoteursOff = true;
    m.DelaiAutoMoteursOff = 1;
    m.NomAxeGcodeX1 = "X";
    m.NomAxeGcodeX2 = "A";
    m.NomAxeGcodeY1 = "Y";
    m.NomAxeGcodeY2 = "Z";
    m.TenirCompteEpaisseurPlateauRotatif = false;
    m.ChauffeParDefaut = 65;
    m.VitesseDecoupeParDefaut = 4;
    m.SaigneeVDParDefaut = 1;
    m.SaigneeVDsur2ParDefaut = 2;
    m.DistanceOrigineAxePlateauRotatif = 0;
    m.DistanceX1AxePlateauRotatif = 0;
    m.HauteurPlateauRotatif = 0;
    m.AttenteNettoyage = 6;
}

}  // namespace

bool EstTablePredefinie(const std::string& nom) {
    return nom == kDefaut || nom == kRB2dV12 || nom == kRB2dV10 || nom == kRB4Xm1;
}

bool AppliquerTablePredefinie(TypeMachine& m, const std::string& nom) {
    // Each branch starts from Commun, so a table's values never depend on what m held before,
    // apart from Nom and NumeroTable.
    if (nom == kDefaut) {
        Commun(m);
        Table4Axes(m);
    } else if (nom == kRB2dV12 || nom == kRB2dV10) {
        Commun(m);
        Table2D(m);
        // Only heat differs between v12 and v10: 70 % gives PWM 178, while 80 % gives 204 (80 ×
        // 2.55). The cleaning heat copies the heat limit, and preheating is 2 s or 25 s.
        const bool v12 = nom == kRB2dV12;
        m.ChauffeMaxiSur100 = v12 ? 70 : 80;
        m.PWMmaxi0to255 = v12 ? 178 : 204;
        m.ChauffeNettoyage = m.ChauffeMaxiSur100;
        m.TempoChauffe = v12 ? 2 : 25;
    } else if (nom == kRB4Xm1) {
        Commun(m);
        Table4Axes(m);
        // Starts from the default 4-axis table, then changes outputs 4 and 10, the direction
        // inversions, speeds, Y travel and block margins.
        m.CodeDefinitionSortie = {0, 0, 129, 65, 131, 3, 130, 66, 132, 4};
        m.InvSignalSortieDirX1 = true;
        m.InvSignalSortieDirY1 = true;
        m.InvSignalSortieDirX2 = false;
        m.InvSignalSortieDirY2 = false;
        m.VmaxSansAccXY = 40;
        m.VmaxAvecAccXY = 80;
        m.CourseY = 505;
        m.MargeFilBloc = 20;
        m.MargeOrigineBloc = 10;
        m.VitesseRapide = 20;
    } else {
        return false;
    }
    return true;
}

bool EstNomReserve(const std::string& nom) {
    // Also lists upper-case and lower-case variants. A name such as "(defaut)" is therefore
    // refused as a section name even though EstTablePredefinie does not accept it and no table is
    // applied for it.
    static constexpr std::array<std::string_view, 8> kReserves = {
        "RB2d v10", "RB2d v12", "(Defaut)", "(defaut)", "RB4X-m1", "RB4X-M1", "RB2D V10", "RB2D V12"};
    for (auto r : kReserves)
        if (nom == r) return true;
    return false;
}

}  // namespace korvane
