/*
 * Checks how a machine record is loaded, either from a built-in table chosen by exact name or from
 * the INI section Machine_<name>. Loading computes derived fields. Impossible values are repaired
 * in a fixed order, each repair announced in an information box and written back so the next load
 * is silent. An origin at the top is refused and rewritten. A value out of range stops the load at
 * its key and returns -100. The INI fixture supplies the file, its contents and the recorded
 * boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "machine/ini_de_test.h"
#include "messages/adresses.h"

namespace korvane {

class ChargementMachine : public test::IniDeTest {
protected:
    // The name is set before loading because a load keeps the Nom already in the record. The first
    // test shows this for Nom and NumeroTable.
    int16_t Charger(const std::string& nom) {
        MachineCourante.Nom = nom;
        return ChargerMachine(nom);
    }
};

// The "(Defaut)" column, written out field by field.
TypeMachine ColonneDefaut() {
    // The test compares the whole record, so every field a preset sets must be listed here. Fields
    // left out keep the TypeMachine defaults.
    TypeMachine m;
    m.ParametresFixesCarte = {5, 9, 6, 10, 16};
    m.OrientationX = 0;
    // Per the encoding noted in the key-reading test, entry n describes output n+1. For example,
    // output 3 (SortieStepX1) holds 129 = 128 + 1, the step of axis 1. Output 8 (SortieDirY1)
    // holds 66 = 64 + 2, the inverted direction of axis 2, which matches InvSignalSortieDirY1.
    m.CodeDefinitionSortie = {0, 0, 129, 1, 131, 3, 130, 66, 132, 68};
    m.SortieDirX1 = 4, m.SortieDirY1 = 8, m.SortieDirX2 = 6, m.SortieDirY2 = 10, m.SortieDirA = 0;
    m.SortieStepX1 = 3, m.SortieStepY1 = 7, m.SortieStepX2 = 5, m.SortieStepY2 = 9, m.SortieStepA = 0;
    m.InvSignalSortieDirY1 = true, m.InvSignalSortieDirY2 = true;
    m.PasParTourMoteurX1 = m.PasParTourMoteurY1 = m.PasParTourMoteurX2 = m.PasParTourMoteurY2 = 400;
    m.MicroPasX1 = m.MicroPasY1 = m.MicroPasX2 = m.MicroPasY2 = 32;
    m.MicroPasA = 1;
    // Each entry is steps per turn times microsteps: 400 x 32 = 12800. The fifth entry stays 0.
    m.MicroPasParTour = {12800, 12800, 12800, 12800, 0};
    m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 40;
    m.InversionSignalOnOffMoteurs = true;
    m.VmaxSansAccXY = 6, m.VmaxAvecAccXY = 10;
    m.PenteAcceleration = 6;
    m.FrequenceInterpolateur = 50000;
    m.ChauffeMaxiSur100 = 80, m.PWMmaxi0to255 = 204;
    m.AutoMoteursOff = true, m.DelaiAutoMoteursOff = 1;
    m.NomAxeGcodeX1 = "X", m.NomAxeGcodeX2 = "A", m.NomAxeGcodeY1 = "Y", m.NomAxeGcodeY2 = "Z";
    m.CourseX = 980, m.CourseY = 510;
    m.MargeFilPlateau = 1, m.MargeFilBloc = 15, m.MargeOrigineBloc = 5;
    m.TempoChauffe = 2;
    m.ChauffeParDefaut = 65, m.VitesseDecoupeParDefaut = 4;
    m.SaigneeVDParDefaut = 1, m.SaigneeVDsur2ParDefaut = 2;
    m.VitesseRapide = 8;
    m.EcartementY1Y2 = 520, m.EcartementY1Plateau = 10, m.EcartementPlateauY2 = 10, m.EcartementUtile = 500;
    m.LongueurMaxiFil = 660, m.DistanceRangementFilSousOrigine = 0;
    m.ChauffeNettoyage = 80, m.DecalageNettoyage = 30, m.AttenteNettoyage = 6;
    m.RangementSuivantX = 900, m.RangementSuivantY = 500;
    return m;
}

TypeMachine ColonneRB4Xm1() {
    TypeMachine m = ColonneDefaut();
    // Output 4 becomes 65 = 64 + 1 because InvSignalSortieDirX1 is now set. Output 10 drops to 4
    // because InvSignalSortieDirY2 is cleared.
    m.CodeDefinitionSortie = {0, 0, 129, 65, 131, 3, 130, 66, 132, 4};
    m.InvSignalSortieDirX1 = true, m.InvSignalSortieDirY1 = true;
    m.InvSignalSortieDirX2 = false, m.InvSignalSortieDirY2 = false;
    m.VmaxSansAccXY = 40, m.VmaxAvecAccXY = 80;
    m.CourseY = 505;
    m.MargeFilBloc = 20, m.MargeOrigineBloc = 10;
    m.VitesseRapide = 20;
    return m;
}

TypeMachine ColonneRB2dV12() {
    TypeMachine m = ColonneDefaut();
    // X2 has no outputs here (SortieDirX2 = SortieStepX2 = 0), so outputs 3 to 6 carry no code.
    m.CodeDefinitionSortie = {129, 1, 0, 0, 0, 0, 130, 66, 132, 68};
    m.SortieDirX1 = 2, m.SortieDirY1 = 8, m.SortieDirX2 = 0, m.SortieDirY2 = 10;
    m.SortieStepX1 = 1, m.SortieStepY1 = 7, m.SortieStepX2 = 0, m.SortieStepY2 = 9;
    m.PasParTourMoteurX1 = m.PasParTourMoteurY1 = m.PasParTourMoteurX2 = m.PasParTourMoteurY2 = 200;
    m.MicroPasX1 = m.MicroPasY1 = m.MicroPasX2 = m.MicroPasY2 = 8;
    // 200 steps x 8 microsteps = 1600 per turn.
    m.MicroPasParTour = {1600, 1600, 1600, 1600, 0};
    m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 1;
    m.VmaxSansAccXY = 5, m.VmaxAvecAccXY = 8;
    m.PenteAcceleration = 7;
    m.ChauffeMaxiSur100 = 70, m.PWMmaxi0to255 = 178, m.ChauffeNettoyage = 70;
    m.CourseX = 304, m.CourseY = 256;
    m.OrigineEnHaut = true;
    m.MargeFilPlateau = 2, m.MargeFilBloc = 2, m.MargeOrigineBloc = 2;
    m.EcartementY1Y2 = 165, m.EcartementY1Plateau = 5, m.EcartementPlateauY2 = 5, m.EcartementUtile = 155;
    m.LongueurMaxiFil = 165;  // our choice: the tower distance
    m.DecalageNettoyage = 0;
    m.SwitchsActifs = true, m.OrigineAutomatique = true;
    m.MmToOrigineX1 = m.MmToOrigineY1 = m.MmToOrigineX2 = m.MmToOrigineY2 = 1;
    // Each value is microsteps per turn x mm to origin / mm per turn: 1600 x 1 / 1 = 1600.
    m.PasOrigine = {1600, 1600, 1600, 1600};
    m.ActiverRangementAuto = true;
    m.RangementSuivantX = 150, m.RangementSuivantY = 0;
    return m;
}

TypeMachine ColonneRB2dV10() {
    TypeMachine m = ColonneRB2dV12();
    // The PWM cap follows the percentage as percentage x 255 / 100 with the fraction dropped: 80
    // gives 204, 70 gives 178.5, which becomes 178.
    m.ChauffeMaxiSur100 = 80, m.PWMmaxi0to255 = 204, m.ChauffeNettoyage = 80;
    m.TempoChauffe = 25;
    return m;
}

// A preset replaces every field except Nom and NumeroTable, even fields it does not list, such as
// DegParTourA.
TEST_F(ChargementMachine, ChaqueTablePredefinieDonneSaColonne) {
    struct Cas {
        const char* nom;
        TypeMachine attendu;
    };
    const Cas cas[] = {{"(Defaut)", ColonneDefaut()},
                       {"RB2d v12", ColonneRB2dV12()},
                       {"RB2d v10", ColonneRB2dV10()},
                       {"RB4X-m1", ColonneRB4Xm1()}};
    for (const auto& c : cas) {
        // Start from a record that holds something else in every field.
        Fixture("machine/machines.ini");
        MachineCourante.Nom = "Bords";
        ASSERT_EQ(ChargerMachine("Bords"), 1);
        MachineCourante.Nom = "Quelconque";
        MachineCourante.NumeroTable = 2;
        MachineCourante.DistanceRangementFilSousOrigine = 12;
        MachineCourante.DegParTourA = 3;
        EXPECT_EQ(ChargerMachine(c.nom), 1) << c.nom;
        TypeMachine attendu = c.attendu;
        attendu.Nom = "Quelconque";
        attendu.NumeroTable = 2;
        EXPECT_EQ(MachineCourante, attendu) << c.nom;
        // The file is removed so that each case starts from a fresh copy.
        std::filesystem::remove(CheminINI);
    }
    EXPECT_TRUE(d->boites.empty());
    EXPECT_FALSE(std::filesystem::exists(CheminINI));  // the presets never touch the INI
}

TEST_F(ChargementMachine, LectureDesClesEtChampsDerives) {
    Fixture("machine/machines.ini");
    ASSERT_EQ(Charger("Bords"), 1);
    const TypeMachine& m = MachineCourante;
    // Output codes: axis, +128 step, +64 inverted; an output above 10 sets no code.
    const std::array<uint8_t, 10> codes = {0, 0, 65, 66, 0, 0, 0, 0, 0, 133};
    EXPECT_EQ(m.CodeDefinitionSortie, codes);
    EXPECT_EQ(m.SortieDirY2, 11);
    EXPECT_TRUE(m.InvSignalSortieDirY1);  // 1.4 rounds to 1
    EXPECT_FALSE(m.AutoMoteursOff);       // other flags need exactly 1
    EXPECT_TRUE(m.InversionSignalOnOffMoteurs);
    // 16 x 200.7 = 3211.2, stored as 3211.
    EXPECT_EQ(m.MicroPasParTour[AxeX1], 3211);  // 16 x 200.7
    EXPECT_EQ(m.MicroPasParTour[AxeY1], 12800);
    // A zero travel per turn yields 0 instead of a division by zero.
    EXPECT_EQ(m.PasOrigine[AxeX1], 0);    // no travel per turn
    EXPECT_EQ(m.PasOrigine[AxeY1], 800);  // 12800 x 2.5 / 40
    EXPECT_EQ(m.PenteAcceleration, 4);    // halves to even
    EXPECT_EQ(m.DelaiAutoMoteursOff, 2);
    EXPECT_EQ(m.FrequenceInterpolateur, 30000);
    EXPECT_EQ(m.ChauffeMaxiSur100, 80);  // 80.9 floored
    EXPECT_EQ(m.PWMmaxi0to255, 204);
    EXPECT_EQ(m.TempoChauffe, 1);        // -3, silently
    EXPECT_FLOAT_EQ(m.VitesseDecoupeParDefaut, 3.5f);
    EXPECT_EQ(m.NomAxeGcodeX1, "U");
    EXPECT_EQ(m.NomAxeGcodeX2, "A");  // missing key: default letter
    EXPECT_EQ(m.NomAxeGcodeY2, "");   // present and empty
    EXPECT_FLOAT_EQ(m.EcartementUtile, 650);
    EXPECT_FALSE(m.OrigineEnHaut);
    EXPECT_EQ(m.Nom, "Bords");
    EXPECT_TRUE(d->boites.empty());
}

// An empty section triggers the repairs in the order the keys are read. Each repair adds its key
// to a new section, in that same order, with one decimal.
TEST_F(ChargementMachine, SectionManquanteReparationsDansLOrdre) {
    Ini("[Parametres]\r\nLangue=Francais\r\n");
    ASSERT_EQ(Charger("Nouvelle"), 1);
    const char* titres[] = {"CourseX=0, valeur impossible",
                            "CourseY=0, valeur impossible",
                            "VitesseDecoupeParDefaut=0, valeur impossible",
                            "VitesseRapide=0, valeur impossible",
                            "EcartementY1Y2=0, valeur impossible",
                            "LongueurMaxiFil=0, valeur impossible"};
    ASSERT_EQ(d->boites.size(), std::size(titres));
    for (std::size_t i = 0; i < std::size(titres); ++i) {
        EXPECT_EQ(d->boites[i].titre, titres[i]);
        EXPECT_EQ(d->boites[i].boutons, vbOKOnly + vbInformation);
    }
    EXPECT_EQ(d->boites[0].prompt,
              "CourseX modifiée à 300 dans Korvane.ini pour éviter les erreurs de calcul.");
    EXPECT_EQ(d->boites[5].prompt,
              "LongueurMaxiFil modifiée à la valeur EcartementY1Y2 dans Korvane.ini pour éviter les erreurs "
              "de calcul.");
    // The repairs write only these six keys. EcartementUtile follows the repaired spacing (500),
    // and LongueurMaxiFil copies it.
    EXPECT_EQ(Contenu(),
              "[Parametres]\r\nLangue=Francais\r\n[Machine_Nouvelle]\r\nCourseX=300.0\r\nCourseY=200.0\r\n"
              "VitesseDecoupeParDefaut=4.0\r\nVitesseRapide=8.0\r\nEcartementY1Y2=500.0\r\n"
              "LongueurMaxiFil=500.0\r\n");
    const TypeMachine& m = MachineCourante;
    EXPECT_EQ(m.CourseX, 300);
    EXPECT_EQ(m.CourseY, 200);
    EXPECT_EQ(m.VitesseDecoupeParDefaut, 4);
    EXPECT_EQ(m.VitesseRapide, 8);
    EXPECT_EQ(m.EcartementY1Y2, 500);
    EXPECT_EQ(m.EcartementUtile, 500);
    EXPECT_EQ(m.LongueurMaxiFil, 500);
    // Keys without a repair, such as TempoChauffe and the axis letters, fall back to defaults with
    // no box.
    EXPECT_EQ(m.TempoChauffe, 1);
    EXPECT_EQ(m.NomAxeGcodeY1, "Y");

    // Written back: the next load is silent.
    d->boites.clear();
    ASSERT_EQ(Charger("Nouvelle"), 1);
    EXPECT_TRUE(d->boites.empty());
}

// With a comma separator, "612,345" is still read as 612.345. The repaired length is written with
// a point and two decimals, while the record keeps the full value.
TEST_F(ChargementMachine, LongueurReparéeAvecLEcartementEnPointSousUneVirgule) {
    DefinirSeparateurDecimal(",");
    Ini("[Machine_M]\r\nCourseX=1\r\nCourseY=1\r\nVitesseDecoupeParDefaut=1\r\nVitesseRapide=1\r\n"
        "EcartementY1Y2=612,345\r\n");
    ASSERT_EQ(Charger("M"), 1);
    // Only LongueurMaxiFil is missing, so there is a single box.
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_NE(Contenu().find("LongueurMaxiFil=612.35\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(MachineCourante.LongueurMaxiFil, 612.345f);
}

TEST_F(ChargementMachine, CourseNegativeTraiteeCommeImpossible) {
    Ini("[Machine_M]\r\nCourseX=-980\r\nCourseY=0.4\r\nVitesseDecoupeParDefaut=-4\r\nVitesseRapide=1\r\n"
        "EcartementY1Y2=-500\r\nLongueurMaxiFil=-1\r\n");
    ASSERT_EQ(Charger("M"), 1);
    // Negative speeds and spacings pass; a travel of zero or less does not.
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[0].titre, "CourseX=-980, valeur impossible");
    // The title for 0.4 shows 0, so a travel that reads as zero is refused the same way as a
    // negative one.
    EXPECT_EQ(d->boites[1].titre, "CourseY=0, valeur impossible");
    EXPECT_EQ(MachineCourante.CourseX, 300);
    EXPECT_EQ(MachineCourante.CourseY, 200);
    EXPECT_EQ(MachineCourante.VitesseDecoupeParDefaut, -4);
    // The repair is written back with one decimal, as for a missing key.
    EXPECT_EQ(LireINI("Machine_M", "CourseX", ""), "300.0");
    EXPECT_EQ(LireINI("Machine_M", "CourseY", ""), "200.0");
}

TEST_F(ChargementMachine, OrigineEnHautRefuseeEtReecrite) {
    Fixture("machine/machines.ini");
    ASSERT_EQ(Charger("Haut"), 1);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].titre, "Machine avec origine en haut");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation);
    const std::string& texte = d->boites[0].prompt;
    // Four line breaks, so the message spans five lines.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 4);
    EXPECT_NE(texte.find("La machine Haut est enregistrée avec l'origine en haut"), std::string::npos);
    EXPECT_FALSE(MachineCourante.OrigineEnHaut);
    // The key is rewritten to 0, which is why the second load is silent.
    EXPECT_EQ(LireINI("Machine_Haut", "OrigineEnHaut", ""), "0");
    d->boites.clear();
    ASSERT_EQ(Charger("Haut"), 1);
    EXPECT_TRUE(d->boites.empty());
}

// Each bad value ends the load at its own key. Keys read before it still take effect, and the
// repairs of missing keys run only if they come before the failing key. Keys after it, such as
// RangementSuivantX, are never assigned.
TEST_F(ChargementMachine, ValeurHorsChampArreteLeChargementACetteCle) {
    struct Cas {
        const char* section;
        const char* description;
    };
    // A missing CourseX and the other impossible values are repaired only when
    // the failing key is read after them (six repairs, then the failure).
    const Cas cas[] = {
        {"SortieDirX1=256\r\nRangementSuivantX=5", "output number above 255"},
        {"MicroPasX1=32768\r\nRangementSuivantX=5", "16-bit microsteps"},
        {"MicroPasX1=200\r\nPasParTourMoteurX1=200\r\nRangementSuivantX=5",
         "microsteps per turn above 32767"},
        {"ChauffeMaxiSur100=129\r\nRangementSuivantX=5", "heat product above 16 bits"},
        {"CourseX=0\r\nRangementSuivantX=3000000000", "32-bit parking position, after the repair"},
    };
    for (const auto& c : cas) {
        Ini(std::string("[Machine_M]\r\n") + c.section + "\r\n");
        d->boites.clear();
        // These sentinels show which keys the load reached before it stopped.
        MachineCourante.RangementSuivantX = -1;
        MachineCourante.CourseX = -1;
        EXPECT_EQ(Charger("M"), -100) << c.description;
        ASSERT_FALSE(d->boites.empty()) << c.description;
        const auto& derniere = d->boites.back();
        EXPECT_EQ(derniere.boutons, vbOKOnly + vbCritical);
        // The failure box has an empty title and a critical icon, and it ends with the support
        // address.
        EXPECT_EQ(derniere.titre, "");
        EXPECT_EQ(derniere.prompt.rfind("Problème : impossible de charger la table M\nMerci de remonter le "
                                        "problème à ",
                                        0),
                  0u);
        EXPECT_TRUE(derniere.prompt.ends_with(AdresseCourrielSupport));
        const bool reparee = std::string(c.section).rfind("CourseX", 0) == 0;
        // When CourseX comes first: six repair boxes, then the failure box, for seven in all.
        EXPECT_EQ(d->boites.size(), reparee ? 7u : 1u) << c.description;
        EXPECT_EQ(MachineCourante.CourseX, reparee ? 300 : -1) << c.description;
        EXPECT_EQ(LireINI("Machine_M", "CourseX", "absente"), reparee ? "300.0" : "absente");
        EXPECT_EQ(MachineCourante.RangementSuivantX, -1) << c.description;
    }
    // 128 % still fits the 16-bit product.
    Ini("[Machine_M]\r\nChauffeMaxiSur100=128\r\nCourseX=1\r\nCourseY=1\r\nVitesseDecoupeParDefaut=1\r\n"
        "VitesseRapide=1\r\nEcartementY1Y2=1\r\nLongueurMaxiFil=1\r\n");
    EXPECT_EQ(Charger("M"), 1);
    // 128 x 255 / 100 = 326.4, which becomes 326. The 16-bit limit in the key list refers to 128 x
    // 255 = 32640, which fits in 32767, while 129 x 255 = 32895 does not.
    EXPECT_EQ(MachineCourante.PWMmaxi0to255, 326);
}

// Preset names are matched case-sensitively, so "(defaut)" is read as an INI section. Since that
// section is empty, all six repairs run.
TEST_F(ChargementMachine, NomPredefiniDansUneAutreCasseLuDansLIni) {
    Ini("");
    ASSERT_EQ(Charger("(defaut)"), 1);
    EXPECT_EQ(d->boites.size(), 6u);  // an empty section: all repairs
    EXPECT_EQ(MachineCourante.CourseX, 300);
}

}  // namespace korvane
