// A machine table shown in the parameter window's fields and read back, without
// the window: the fields as plain values.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/nombres.h"
#include "machine/charger_machine.h"
#include "machine/ecarts_tables.h"
#include "machine/etat.h"
#include "machine/formulaire_parametres.h"
#include "machine/ini_de_test.h"
#include "machine/tables_predefinies.h"
#include "messages/messages.h"

namespace korvane {
namespace {

// The user's separator in a number text written with ".".
std::string L(std::string t) {
    // Each "." becomes the first character of the current separator, so L("300.0") gives "300,0"
    // under "," and stays unchanged under ".".
    std::replace(t.begin(), t.end(), '.', SeparateurDecimal()[0]);
    return t;
}

// The record is returned even when the name is unknown. EXPECT_TRUE records that as a failure
// without stopping the test.
TypeMachine Predefinie(const std::string& nom) {
    TypeMachine m;
    m.Nom = nom;
    EXPECT_TRUE(AppliquerTablePredefinie(m, nom));
    return m;
}

// ---------------------------------------------------------------------------
// Every field shown and read back.

struct AllerRetour : test::IniDeTest, ::testing::WithParamInterface<std::string> {};

// Each table is shown in the fields, then read back into a copy of itself. The result must equal
// the original except for the fields the form does not carry or recomputes. The whole test runs
// once per separator.
TEST_P(AllerRetour, ChaqueTableRevientEgaleAuxExceptionsPres) {
    DefinirSeparateurDecimal(GetParam());
    Fixture("machine/parametres.ini");
    MachineCourante.Nom = "Essai";
    // ChargerMachine must return 1 here, or the loop would compare against a table that was never
    // loaded.
    ASSERT_EQ(ChargerMachine("Essai"), 1);
    const TypeMachine essai = MachineCourante;

    // Four predefined tables plus the one loaded from the INI fixture, each copied into the list.
    for (const TypeMachine& origine : {Predefinie("(Defaut)"), Predefinie("RB4X-m1"), Predefinie("RB2d v12"),
                                       Predefinie("RB2d v10"), essai}) {
        SCOPED_TRACE(origine.Nom);
        TypeMachine montree = origine;
        ChampsParametres champs;
        AfficherTableDansFormulaire(montree, champs);
        // Reading starts from the original, so fields the reading never writes (name, number,
        // derived fields) stay equal and do not show as differences.
        TypeMachine relue = origine;
        const LectureTable lecture = LireTableDepuisFormulaire(champs, relue);
        EXPECT_EQ(lecture.resultat, 1);
        EXPECT_TRUE(lecture.avis.empty());

        // The expected differences: orientation and top origin come back as 0 and false. The
        // useful width is recomputed as Y1–Y2 spacing minus both plate distances. Automatic motor
        // off follows whether the delay is non-zero, not the stored flag.
        TypeMachine attendue = origine;
        attendue.OrientationX = 0;
        attendue.OrigineEnHaut = false;
        attendue.EcartementUtile = origine.EcartementY1Y2 - origine.EcartementY1Plateau - origine.EcartementPlateauY2;
        attendue.AutoMoteursOff = origine.DelaiAutoMoteursOff != 0;
        // This table's values carry more decimals than the field patterns keep, so they return
        // rounded.
        if (origine.Nom == "Essai") {
            // The patterns keep five decimals of the screw pitch and two of the speed.
            attendue.MmParTourX1 = 1.23457f;
            attendue.VmaxSansAccXY = 12.35f;
        }
        // An empty string means every listed field matched. Otherwise the message names each
        // differing field with both values.
        EXPECT_EQ(test::EcartsTables(relue, attendue), "");
        EXPECT_EQ(montree.EcartementUtile, attendue.EcartementUtile);
    }
    // The INI table's own exceptions did happen.
    EXPECT_FALSE(essai.AutoMoteursOff);
    // The loaded table itself already holds a useful width of 500, so the recomputation shown
    // above is exercised on real data.
    EXPECT_EQ(essai.EcartementUtile, 500.0f);
}

// Every AllerRetour test runs once with "." and once with "," as the user's decimal separator.
INSTANTIATE_TEST_SUITE_P(Separateurs, AllerRetour, ::testing::Values(".", ","));

// Field rows run X1, X2, Y1, Y2, A while the record's names run X1, Y1, X2, Y2. The values differ
// per axis so that any swap of rows 1 and 2 shows: Y1's 300 must land at index 2.
TEST(FormulaireParametres, LesAxesVontDansLeursLignes) {
    DefinirSeparateurDecimal(",");
    TypeMachine m = Predefinie("(Defaut)");
    m.PasParTourMoteurX1 = 200.5f, m.PasParTourMoteurY1 = 300, m.PasParTourMoteurX2 = 400, m.PasParTourMoteurY2 = 100;
    m.MicroPasX1 = 1, m.MicroPasY1 = 2, m.MicroPasX2 = 3, m.MicroPasY2 = 4, m.MicroPasA = 5;
    m.MmParTourX1 = 1.5f, m.MmParTourY1 = 2, m.MmParTourX2 = 3, m.MmParTourY2 = 4, m.DegParTourA = 7.25f;
    m.NomAxeGcodeX1 = "U", m.NomAxeGcodeX2 = "V", m.NomAxeGcodeY1 = "W", m.NomAxeGcodeY2 = "Q";
    m.MmToOrigineX1 = 1.5f, m.MmToOrigineX2 = 2, m.MmToOrigineY1 = 3, m.MmToOrigineY2 = 4;
    m.DistanceOrigineAxePlateauRotatif = 35, m.DistanceX1AxePlateauRotatif = 250, m.HauteurPlateauRotatif = 22.5f;
    ChampsParametres c;
    AfficherTableDansFormulaire(m, c);
    // Rows X1, X2, Y1, Y2, A; plain values in the user's form, patterns with ".".
    EXPECT_EQ(c.txtPasParTour, (std::array<std::string, 5>{"200,5", "400", "300", "100", "0"}));
    EXPECT_EQ(c.txtMicroPas, (std::array<std::string, 5>{"1", "3", "2", "4", "5"}));
    EXPECT_EQ(c.txtMmParTour, (std::array<std::string, 5>{"1.5", "3.0", "2.0", "4.0", "7.25"}));
    EXPECT_EQ(c.txtNomAxeGcode, (std::array<std::string, 4>{"U", "V", "W", "Q"}));
    EXPECT_EQ(c.txtMmFDCOrigine, (std::array<std::string, 4>{"1,5", "2", "3", "4"}));
    EXPECT_EQ(c.txtPositionPlateau, (std::array<std::string, 3>{"35.0", "250.0", "22.5"}));
    // Each combo holds the output number minus one, so index 3 is Out 4.
    EXPECT_EQ(c.comboDirOut, (std::array<int, 5>{3, 5, 7, 9, EntreeSansSortie}));  // Out 4, Out 6, Out 8, Out 10, -----
    EXPECT_EQ(c.chkInversionDir, (std::array<int16_t, 5>{0, 0, 1, 1, 0}));
    // Restored by hand because a plain TEST has no TearDown to do it.
    DefinirSeparateurDecimal(".");
}

// ---------------------------------------------------------------------------
// The cases of the fields, as one table run under both separators.

struct CasChamps {
    // Shown through SCOPED_TRACE, so each failure names its case.
    const char* nom;
    std::function<void(TypeMachine&)> table;        // the record shown (from "(Defaut)")
    std::function<void(ChampsParametres&)> saisie;  // then changed in the fields
    // Receives the fields as first shown, the fields after typing plus any corrections the reading
    // wrote into them, the record read, and the reading's result.
    std::function<void(const ChampsParametres& montres, const ChampsParametres& apres, const TypeMachine& relue,
                       const LectureTable& lecture)>
        verifier;
};

// A reading stopped on a box: the box, then the name its single message
// gives after the refusal's text ("" when it is not so).
std::string BoiteNommee(const LectureTable& l) {
    // Returns "" unless the reading signalled a failure with exactly one notice, whose text starts
    // with the refusal text and CRLF, whose title is the refusal title, and whose buttons are OK
    // plus critical. rfind(debut, 0) == 0 is a starts-with test.
    const std::string debut = TexteAjoute("param_boite_refusee") + "\r\n";
    if (!l.echecSignale || l.avis.size() != 1 || l.avis[0].texte.rfind(debut, 0) != 0 ||
        l.avis[0].titre != TitreAjoute("param_boite_refusee") || l.avis[0].boutons != vbOKOnly + vbCritical)
        return "";
    // The refused box's name, a space, then whatever follows the CRLF, e.g. "txtTempoChauffe "
    // followed by the preheat text.
    return l.boiteRefusee + " " + l.avis[0].texte.substr(debut.size());
}

// Message numbers in the order they were raised, so a case can compare the whole list, e.g. {229,
// 230}.
std::vector<int> NumerosAvis(const LectureTable& l) {
    std::vector<int> n;
    for (const AvisLecture& a : l.avis) n.push_back(a.numero);
    return n;
}

// Every case starts from "(Defaut)". It changes either the record before showing (table) or the
// fields after showing (saisie). An empty std::function is skipped by the runner.
const CasChamps kCasChamps[] = {
    {"direction X2 sur Out 4, inversée",
     [](TypeMachine& m) { m.SortieDirX1 = 0, m.SortieDirX2 = 4, m.InvSignalSortieDirX2 = true; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // Output 4 shows as combo index 3, and its code sits at index 3 of CodeDefinitionSortie
         // (output number minus one).
         EXPECT_EQ(c.comboDirOut[1], 3);
         EXPECT_EQ(c.chkInversionDir[1], CaseCochee);
         EXPECT_EQ(r.SortieDirX2, 4);
         EXPECT_TRUE(r.InvSignalSortieDirX2);
         EXPECT_EQ(r.CodeDefinitionSortie[3], 67);
     }},
    {"pas Y1 sur Out 7, inversé", {},
     [](ChampsParametres& c) { c.comboStepOut[2] = 6, c.chkInversionPas[2] = CaseCochee; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         EXPECT_EQ(r.SortieStepY1, 7);
         EXPECT_TRUE(r.InvSignalSortieStepY1);
         // Out 7 was picked as combo index 6, and its code lands at index 6.
         EXPECT_EQ(r.CodeDefinitionSortie[6], 194);
     }},
    {"----- et aucune entrée : pas de sortie, l'inversion suit sa case", {},
     [](ChampsParametres& c) {
         // The "-----" entry and no selection at all (-1) both give output 0. The inversion box is
         // still read even though no output uses it.
         c.comboDirOut[4] = EntreeSansSortie, c.chkInversionDir[4] = CaseCochee;
         c.comboStepOut[4] = -1;
     },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         EXPECT_EQ(r.SortieDirA, 0);
         EXPECT_TRUE(r.InvSignalSortieDirA);
         EXPECT_EQ(r.SortieStepA, 0);
         for (uint8_t code : r.CodeDefinitionSortie) EXPECT_NE(code & 7, 5);
     }},
    {"une sortie partagée garde la dernière fonction", {},
     [](ChampsParametres& c) { c.comboDirOut[0] = 2, c.comboStepOut[3] = 2, c.chkInversionPas[3] = CaseCochee; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // Both combos picked Out 3. The record keeps X1's direction on 3, but the single code for
         // index 2 comes from the later row, the inverted Y2 step.
         EXPECT_EQ(r.SortieDirX1, 3);
         EXPECT_EQ(r.CodeDefinitionSortie[2], 196);
     }},
    {"pente 12 : curseur à 9, étiquette 12", [](TypeMachine& m) { m.PenteAcceleration = 12; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // The slider stops at 9 while the label shows the stored 12. Reading takes the slider, so
         // 12 comes back as 9.
         EXPECT_EQ(c.slidPenteAcceleration, 9);
         EXPECT_EQ(c.lblPenteAcceleration, "12");
         EXPECT_EQ(r.PenteAcceleration, 9);
     }},
    {"pente 0 : curseur à 1", [](TypeMachine& m) { m.PenteAcceleration = 0; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine&, const LectureTable&) {
         // The slider's lowest position is 1, so a slope of 0 cannot be shown as is.
         EXPECT_EQ(c.slidPenteAcceleration, 1);
         EXPECT_EQ(c.lblPenteAcceleration, "0");
     }},
    {"fréquence 40000", [](TypeMachine& m) { m.FrequenceInterpolateur = 40000; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // The slider is in kHz: 40000 shows as 40 and is read back times 1000.
         EXPECT_EQ(c.slidFrequenceQTR5X, 40);
         EXPECT_EQ(c.lblFrequenceQTR5X, "40 kHz");
         EXPECT_EQ(r.FrequenceInterpolateur, 40000);
     }},
    {"fréquence 25500 : 26 kHz accroché à 30", [](TypeMachine& m) { m.FrequenceInterpolateur = 25500; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // 25500 rounds to 26 kHz, which snaps to 30, so the round trip gives 30000.
         EXPECT_EQ(c.slidFrequenceQTR5X, 30);
         EXPECT_EQ(c.lblFrequenceQTR5X, "30 kHz");
         EXPECT_EQ(r.FrequenceInterpolateur, 30000);
     }},
    {"fréquence 24500 : 24 kHz (moitié au pair) accroché à 20", [](TypeMachine& m) { m.FrequenceInterpolateur = 24500; },
     {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine&, const LectureTable&) {
         // 24.5 kHz rounds half to even, to 24, which snaps down to 20.
         EXPECT_EQ(c.slidFrequenceQTR5X, 20);
     }},
    {"fréquence 5000 : bout du curseur", [](TypeMachine& m) { m.FrequenceInterpolateur = 5000; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine&, const LectureTable&) {
         // 5 kHz lies below the slider's first stop, so the slider shows 10.
         EXPECT_EQ(c.slidFrequenceQTR5X, 10);
     }},
    {"chauffe maxi 70 : PWM 178", [](TypeMachine& m) { m.ChauffeMaxiSur100 = 70, m.ChauffeNettoyage = 70; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         EXPECT_EQ(c.lblChauffeMaxi, "70 %");
         // 70 % of 255 is 178.5, rounded half to even to 178.
         EXPECT_EQ(r.PWMmaxi0to255, 178);
     }},
    {"chauffe maxi 50 et 30 : PWM 128 et 76, moitiés au pair", {},
     [](ChampsParametres& c) { c.slidChauffeMaxi = 50; },
     [](const ChampsParametres&, const ChampsParametres& c, const TypeMachine& r, const LectureTable&) {
         // 50 % of 255 is 127.5, which becomes 128; 30 % is 76.5, which becomes 76: both halves go
         // to the even neighbour.
         EXPECT_EQ(r.PWMmaxi0to255, 128);
         ChampsParametres trente = c;
         trente.slidChauffeMaxi = 30;
         TypeMachine t;
         (void)LireTableDepuisFormulaire(trente, t);
         EXPECT_EQ(t.PWMmaxi0to255, 76);
     }},
    {"délai 0 : case décochée, curseur à 1", [](TypeMachine& m) { m.DelaiAutoMoteursOff = 0; }, {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // A zero delay does not survive the round trip: the box is unchecked, the slider sits at
         // its minimum, and the record comes back with delay 1 and automatic off disabled.
         EXPECT_EQ(c.chkAutoMoteursOff, CaseDecochee);
         EXPECT_EQ(c.slidAutoMoteursOffTimer, 1);
         EXPECT_FALSE(r.AutoMoteursOff);
         EXPECT_EQ(r.DelaiAutoMoteursOff, 1);
     }},
    {"délai 5 sans arrêt auto : case cochée", [](TypeMachine& m) { m.DelaiAutoMoteursOff = 5, m.AutoMoteursOff = false; },
     {},
     [](const ChampsParametres& c, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // The box follows the non-zero delay, not the stored flag, so the flag comes back true.
         EXPECT_EQ(c.chkAutoMoteursOff, CaseCochee);
         EXPECT_TRUE(r.AutoMoteursOff);
     }},
    {"courses nulles : 229 et 230, 300", {},
     [](ChampsParametres& c) { c.txtDimensions[0] = "", c.txtDimensions[1] = "0.4"; },
     [](const ChampsParametres&, const ChampsParametres& c, const TypeMachine& r, const LectureTable& l) {
         // Both an empty course and 0.4 count as zero. Each raises its own notice (229, then 230)
         // and its box is rewritten to 300.0 in the user's separator.
         EXPECT_EQ(NumerosAvis(l), (std::vector<int>{229, 230}));
         EXPECT_EQ(l.avis[0].boutons, vbExclamation);
         EXPECT_EQ(l.avis[0].texte, Messages[229]);
         EXPECT_EQ(l.avis[0].boite, BoiteCorrigee::Dimensions0);
         EXPECT_EQ(l.avis[0].nouveauTexte, L("300.0"));
         EXPECT_EQ(l.avis[1].boite, BoiteCorrigee::Dimensions1);
         EXPECT_EQ(c.txtDimensions[1], L("300.0"));
         EXPECT_EQ(r.CourseX, 300);
         EXPECT_EQ(r.CourseY, 300);
     }},
    {"chauffes au-dessus du maxi : 231 et 233", {},
     [](ChampsParametres& c) { c.txtChauffeDecoupeParDefaut = "90", c.txtChauffeNettoyage = "81"; },
     [](const ChampsParametres&, const ChampsParametres& c, const TypeMachine& r, const LectureTable& l) {
         // Heats of 90 and 81 exceed the maximum of 80 here. Each raises its own notice and is cut
         // to 80 in both the record and the box.
         EXPECT_EQ(NumerosAvis(l), (std::vector<int>{231, 233}));
         EXPECT_EQ(l.avis[1].boutons, vbExclamation);
         EXPECT_EQ(r.ChauffeParDefaut, 80);
         EXPECT_EQ(r.ChauffeNettoyage, 80);
         EXPECT_EQ(c.txtChauffeDecoupeParDefaut, "80");
         EXPECT_EQ(c.txtChauffeNettoyage, "80");
     }},
    {"chauffes égales au maxi : rien", {},
     [](ChampsParametres& c) { c.txtChauffeDecoupeParDefaut = "80", c.txtChauffeNettoyage = "80"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine&, const LectureTable& l) {
         EXPECT_TRUE(l.avis.empty());
     }},
    {"vitesses au-dessus des maxis : 234 corrige la case, 235 non", {},
     [](ChampsParametres& c) { c.txtVmaxSansAcc[0] = "10.0", c.txtVDecoupeParDefaut = "12", c.txtVRapide = "100"; },
     [](const ChampsParametres&, const ChampsParametres& c, const TypeMachine& r, const LectureTable& l) {
         // The cutting speed is bounded by the max-without-acceleration box read earlier, 10 here.
         // 234 rewrites its box. The rapid speed gets 235, keeps its box text, yet the record
         // stores the 10 limit.
         EXPECT_EQ(NumerosAvis(l), (std::vector<int>{234, 235}));
         EXPECT_EQ(l.avis[0].boutons, vbInformation);
         EXPECT_EQ(c.txtVDecoupeParDefaut, "10.0");
         EXPECT_EQ(r.VitesseDecoupeParDefaut, 10.0f);
         EXPECT_EQ(l.avis[1].boite, BoiteCorrigee::Aucune);
         EXPECT_EQ(c.txtVRapide, "100");
         EXPECT_EQ(r.VitesseRapide, 10.0f);  // VmaxAvecAccXY of "(Defaut)"
     }},
    {"vitesses égales aux maxis : rien", {},
     [](ChampsParametres& c) { c.txtVDecoupeParDefaut = "6", c.txtVRapide = "10"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine&, const LectureTable& l) {
         EXPECT_TRUE(l.avis.empty());
     }},
    {"saignée 25 : 236 et 20, la saignée à V/2 n'est pas bornée", {},
     [](ChampsParametres& c) { c.txtSaigneeVDParDefaut = "25", c.txtSaigneeVDsur2ParDefaut = "30"; },
     [](const ChampsParametres&, const ChampsParametres& c, const TypeMachine& r, const LectureTable& l) {
         // The kerf at V is capped at 20 with notice 236; the kerf at V/2 has no bound and keeps
         // 30.
         EXPECT_EQ(NumerosAvis(l), (std::vector<int>{236}));
         EXPECT_EQ(c.txtSaigneeVDParDefaut, L("20.0"));
         EXPECT_EQ(r.SaigneeVDParDefaut, 20.0f);
         EXPECT_EQ(r.SaigneeVDsur2ParDefaut, 30.0f);
     }},
    {"saignée 20 passe", {}, [](ChampsParametres& c) { c.txtSaigneeVDParDefaut = "20"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine&, const LectureTable& l) {
         EXPECT_TRUE(l.avis.empty());
     }},
    {"rangement sous l'origine négatif", {}, [](ChampsParametres& c) { c.txtRangementFilSousOrigine = "-15"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable&) {
         // A negative storage distance is stored as its absolute value: -15 gives 15.
         EXPECT_EQ(r.DistanceRangementFilSousOrigine, 15.0f);
     }},
    {"distance d'origine vide : -100, la suite garde l'ancien", {},
     [](ChampsParametres& c) {
         c.txtMmFDCOrigine[0] = "";
         c.chkFinsDeCoursesActives = CaseCochee;
         c.chkRangementAutomatique = CaseCochee;
     },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         EXPECT_EQ(l.resultat, -100);
         // An empty box stops the reading at -100. Fields read earlier (the switches) are written,
         // while the failing field and every later one keep their previous values.
         EXPECT_EQ(BoiteNommee(l), "txtMmFDCOrigine_0 " + TexteAjoute("param_boite_distance_origine") + " X1");
         EXPECT_TRUE(r.SwitchsActifs);         // read before
         EXPECT_EQ(r.MmToOrigineX1, -1.0f);    // kept
         EXPECT_FALSE(r.ActiverRangementAuto);  // kept
     }},
    {"distance d'origine qui n'est pas un nombre : -100", {}, [](ChampsParametres& c) { c.txtMmFDCOrigine[3] = "4 mm"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine&, const LectureTable& l) {
         // Trailing text after the number makes the box fail like an empty one.
         EXPECT_EQ(l.resultat, -100);
     }},
    {"distance d'origine au séparateur de l'utilisateur", {},
     [](ChampsParametres& c) { c.txtMmFDCOrigine = {L("1.5"), "2.25", "-3", " 4 "}; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         // Both the user's separator and ".", a leading minus, and surrounding spaces are all
         // accepted.
         EXPECT_EQ(l.resultat, 1);
         EXPECT_EQ(r.MmToOrigineX1, 1.5f);
         EXPECT_EQ(r.MmToOrigineX2, 2.25f);
         EXPECT_EQ(r.MmToOrigineY1, -3.0f);
         EXPECT_EQ(r.MmToOrigineY2, 4.0f);
     }},
    {"préchauffe au-delà de 16 bits : -100 en nommant la case", {}, [](ChampsParametres& c) { c.txtTempoChauffe = "40000"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         // 40000 is beyond the signed 16-bit range (32767 at most). The field keeps the -1 placed
         // before the reading.
         EXPECT_EQ(l.resultat, -100);
         EXPECT_EQ(BoiteNommee(l), "txtTempoChauffe " + TexteAjoute("param_boite_prechauffe"));
         EXPECT_EQ(r.MargeOrigineBloc, 5.0f);  // read before
         EXPECT_EQ(r.TempoChauffe, -1);        // kept
     }},
    {"décimal au-delà d'un réel simple : -100 en nommant la case", {},
     [](ChampsParametres& c) { c.txtVRapide = "1" + std::string(40, '0'); },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         // "1" followed by 40 zeros is 1e40, above the largest float of about 3.4e38.
         EXPECT_EQ(l.resultat, -100);
         EXPECT_EQ(BoiteNommee(l), "txtVRapide " + TexteAjoute("param_boite_v_rapide"));
         EXPECT_EQ(r.TempoChauffe, 2);  // read just before
         EXPECT_EQ(r.VitesseRapide, 0.0f);
     }},
    {"au-delà d'un double, plus lu comme 0 : -100 en nommant la case et l'axe", {},
     [](ChampsParametres& c) { c.txtPasParTour[2] = std::string(400, '9'); },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         // 400 nines exceed even a double. Row 2 is Y1, and the rows before it were read.
         EXPECT_EQ(l.resultat, -100);
         EXPECT_EQ(BoiteNommee(l), "txtPasParTour_2 " + TexteAjoute("param_boite_pas_par_tour") + " Y1");
         EXPECT_EQ(r.PasParTourMoteurX1, 400.0f);  // read before
         EXPECT_EQ(r.PasParTourMoteurY1, 0.0f);    // kept
     }},
    {"entier au-delà de 32 bits : -100 en nommant la case", {},
     [](ChampsParametres& c) { c.txtDimensions[9] = std::string(40, '9'); },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         EXPECT_EQ(l.resultat, -100);
         // 40 nines exceed a 32-bit int; index 9 is the box named by the Y storage text.
         EXPECT_EQ(BoiteNommee(l), "txtDimensions_9 " + TexteAjoute("param_boite_rangement_y"));
         EXPECT_EQ(r.RangementSuivantY, 0);
     }},
    {"micropas par tour au-delà de 16 bits : -100 en nommant l'axe", {},
     [](ChampsParametres& c) { c.txtMicroPas[1] = "100", c.txtMmParTour[0] = "7"; },
     [](const ChampsParametres&, const ChampsParametres&, const TypeMachine& r, const LectureTable& l) {
         // The microsteps per turn computed for X2 pass 16 bits. MicroPasX2 is stored before the
         // check fails, but the mm-per-turn values keep -1. The notice is a plain critical one,
         // not a box refusal.
         EXPECT_EQ(l.resultat, -100);
         EXPECT_TRUE(l.echecSignale);  // the save adds no report of its own
         ASSERT_EQ(l.avis.size(), 1u);
         EXPECT_EQ(l.avis[0].texte, TexteAjoute("param_micropas_par_tour") + "\r\nX2");
         EXPECT_EQ(l.avis[0].boutons, vbCritical);
         EXPECT_EQ(r.MicroPasX2, 100);   // read before the check
         EXPECT_EQ(r.MmParTourX1, -1.0f);  // kept
     }},
};

struct ChampsDuFormulaire : ::testing::TestWithParam<std::string> {
    // Each case table run uses one separator, and TearDown puts "." back even after a failed
    // ASSERT.
    void SetUp() override { DefinirSeparateurDecimal(GetParam()); }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

TEST_P(ChampsDuFormulaire, CasDuTableau) {
    // All cases run inside one test per separator; SCOPED_TRACE tags each failure with its case's
    // name.
    for (const CasChamps& cas : kCasChamps) {
        SCOPED_TRACE(cas.nom);
        TypeMachine m = Predefinie("(Defaut)");
        if (cas.table) cas.table(m);
        ChampsParametres montres;
        AfficherTableDansFormulaire(m, montres);
        ChampsParametres champs = montres;
        if (cas.saisie) cas.saisie(champs);
        // A record whose untouched fields show what was kept.
        TypeMachine relue;
        // These -1 values mark the fields that failing cases expect to be left untouched.
        relue.MmToOrigineX1 = relue.MmParTourX1 = -1;
        relue.TempoChauffe = -1;
        // The fields are passed so that corrections land in them; the verifier then sees them as
        // "apres".
        const LectureTable lecture = LireTableDepuisFormulaire(champs, relue);
        cas.verifier(montres, champs, relue, lecture);
    }
}

INSTANTIATE_TEST_SUITE_P(Separateurs, ChampsDuFormulaire, ::testing::Values(".", ","));

// The reading must not touch the name, the table number, microsteps per turn, home steps or fixed
// board parameters. The record is filled with values the form could not produce, then compared
// after reading.
TEST(FormulaireParametres, LectureNEcritNiNomNiChampsDerives) {
    TypeMachine m = Predefinie("(Defaut)");
    ChampsParametres c;
    AfficherTableDansFormulaire(m, c);
    TypeMachine r;
    r.Nom = "Nouvelle";
    r.NumeroTable = 2;
    r.MicroPasParTour = {1, 2, 3, 4, 5};
    r.PasOrigine = {6, 7, 8, 9};
    r.ParametresFixesCarte = {};
    ASSERT_EQ(LireTableDepuisFormulaire(c, r).resultat, 1);
    EXPECT_EQ(r.Nom, "Nouvelle");
    EXPECT_EQ(r.NumeroTable, 2);
    EXPECT_EQ(r.MicroPasParTour, (std::array<int16_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.PasOrigine, (std::array<double, 4>{6, 7, 8, 9}));
    EXPECT_EQ(r.ParametresFixesCarte, (std::array<uint8_t, 5>{}));
}

// ---------------------------------------------------------------------------
// Entry helpers.

TEST(FormulaireParametres, FiltresDesTouches) {
    // Each case lists a key and what it becomes after the integer filter and after the decimal
    // filter. Digits and backspace (8) pass both filters. Both ',' and '.' become '.' in decimals
    // and are dropped (0) in integers. All other keys are dropped.
    struct Cas {
        int16_t touche, entier, decimal;
    } const cas[] = {
        {'0', '0', '0'}, {'9', '9', '9'}, {8, 8, 8},  {',', 0, '.'}, {'.', 0, '.'},
        {'-', 0, 0},     {'a', 0, 0},     {13, 0, 0}, {' ', 0, 0},   {'+', 0, 0},
    };
    for (const Cas& c : cas) {
        int16_t e = c.touche, d = c.touche;
        FiltrerToucheEntierParam(e);
        FiltrerToucheDecimalParam(d);
        EXPECT_EQ(e, c.entier) << c.touche;
        EXPECT_EQ(d, c.decimal) << c.touche;
    }
}

TEST(FormulaireParametres, FrequencesAccrochees) {
    // Snaps to the nearest ten, with halves going up: 14 gives 10, 15 gives 20, 45 gives 50.
    const std::pair<int, int> cas[] = {{10, 10}, {14, 10}, {15, 20}, {24, 20}, {25, 30}, {27, 30},
                                       {34, 30}, {35, 40}, {44, 40}, {45, 50}, {50, 50}};
    for (auto [v, attendu] : cas) EXPECT_EQ(FrequenceAccrochee(v), attendu) << v;
}

TEST(FormulaireParametres, LargeurUtileEtTexteQuitte) {
    // 518 − 10.5 − 7.5 = 500. Empty texts give 0, and so does a 40-digit width.
    EXPECT_EQ(LargeurUtile("518", "10.5", "7,5"), 500.0f);
    EXPECT_EQ(LargeurUtile("", "", ""), 0.0f);
    EXPECT_FALSE(LargeurUtile(std::string(40, '9'), "0", "0"));
    DefinirSeparateurDecimal(",");
    // The pattern allows three optional decimals, so 12.3456 rounds to 12,346 in the user's
    // separator. A zero under an all-# pattern shows as nothing, and text that is not a number
    // shows as zero.
    EXPECT_EQ(TexteNombreSaisi("12.3456", "#####0.0##"), "12,346");
    EXPECT_EQ(TexteNombreSaisi("7", "##0.0"), "7,0");
    EXPECT_EQ(TexteNombreSaisi("0", "######"), "");
    EXPECT_EQ(TexteNombreSaisi("abc", "#####0.0##"), "0,0");
    DefinirSeparateurDecimal(".");
}

// Accepted: "." or the user's separator, a leading minus, a missing integer or fraction part, and
// surrounding spaces. Refused: a comma under ".", empty text, a lone minus, two points, trailing
// text, an exponent, and values beyond float range.
TEST(FormulaireParametres, DecimalDeLUtilisateur) {
    struct Cas {
        const char* sep;
        const char* texte;
        bool lu;
        float valeur;
    } const cas[] = {
        {".", "12.5", true, 12.5f}, {".", "-3", true, -3},    {".", " 4 ", true, 4},    {".", "-.5", true, -0.5f},
        {".", "5.", true, 5},       {".", "12,5", false, 0},  {".", "", false, 0},      {".", "-", false, 0},
        {".", "1.2.3", false, 0},   {".", "4 mm", false, 0},  {",", "12,5", true, 12.5f}, {",", "12.5", true, 12.5f},
        {".", "1e3", false, 0},     {".", "99999999999999999999999999999999999999999", false, 0},
    };
    for (const Cas& c : cas) {
        DefinirSeparateurDecimal(c.sep);
        float v = 0;
        EXPECT_EQ(LireDecimalUtilisateur(c.texte, v), c.lu) << c.sep << " " << c.texte;
        // The value is checked only when the text was read.
        if (c.lu) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
    DefinirSeparateurDecimal(".");
}

}  // namespace
}  // namespace korvane
