/*
 * Tests the writing of a machine table as an INI section and its reading back. TableABC starts
 * from the "RB4X-m1" predefined table and changes most fields; the round trip writes it with
 * EcrireTableDansINI, clears the machine state, loads it again with ChargerMachine and compares it
 * with the original. The other tests pin the exact lines and their order, a rewrite in place that
 * keeps hand-added keys and other sections, reserved names that report success but write nothing,
 * refused names and a failed write (both -100). The last test shows which fields ComparerMachine
 * looks at.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "machine/ini_de_test.h"

namespace korvane {

// Uses the INI file set up by IniDeTest, whose Contenu() gives the file's text as written.
class TableIni : public test::IniDeTest {
protected:
    // The lines of the file, in order.
    std::vector<std::string> Lignes() const {
        std::vector<std::string> r;
        std::istringstream in(Contenu());
        // getline splits on '\n' only, so a final newline adds no empty line, while a last line
        // without one is still kept.
        for (std::string l; std::getline(in, l);) {
            // The file is written with CRLF, so "CourseX=1.0\r" becomes "CourseX=1.0" and compares
            // equal to the expected strings.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.push_back(l);
        }
        return r;
    }
};

// A table that uses every field with values that the written forms keep.
TypeMachine TableABC() {
    MachineCourante.Nom = "RB4X-m1";
    // Fills MachineCourante from the predefined table; the copy below keeps every field it does
    // not change.
    ChargerMachine("RB4X-m1");
    TypeMachine t = MachineCourante;
    t.Nom = "ABC";
    t.SortieDirA = 1, t.InvSignalSortieDirA = true;  // output 1 now carries A's direction
    // Output entries are changed together with the outputs assigned: entry 0 with SortieDirA,
    // entry 1 with SortieStepX2, and entry 4 cleared.
    t.CodeDefinitionSortie[0] = 5 + 64;
    t.SortieStepX2 = 2, t.InvSignalSortieStepX2 = true;
    t.CodeDefinitionSortie[1] = 3 + 128 + 64;
    t.CodeDefinitionSortie[4] = 0;  // X2's step left output 5
    // 800 is 200 steps per turn times 4 microsteps, the product of the two fields before it.
    t.PasParTourMoteurA = 200, t.MicroPasA = 4, t.MicroPasParTour[AxeA] = 800;
    // Each value needs no more digits than its written form holds, so reading it back gives the
    // same float: 1.234567f would be written "1.2346" and read back as a different number.
    t.MmParTourX2 = 1.2346f, t.DegParTourA = 0.0254f;
    t.VmaxSansAccXY = 12.346f, t.OmegaMaxSansAccA = 90, t.OmegaMaxAvecAccA = 180.5f;
    t.FrequenceInterpolateur = 30000;
    t.ChauffeMaxiSur100 = 70, t.PWMmaxi0to255 = 178;
    t.AutoMoteursOff = false, t.DelaiAutoMoteursOff = 0;
    t.NomAxeGcodeX2 = "U";
    t.TenirCompteEpaisseurPlateauRotatif = true;
    t.MargeFilPlateau = 1.5f, t.TempoChauffe = 7;
    t.VitesseDecoupeParDefaut = 3.25f, t.SaigneeVDParDefaut = 0.8f, t.SaigneeVDsur2ParDefaut = 1.15f;
    // 497.5 is the 520 of EcartementY1Y2 less the 12.5 and the 10 of EcartementPlateauY2. No
    // EcartementUtile key is written, yet the round trip expects this value back.
    t.EcartementY1Plateau = 12.5f, t.EcartementUtile = 520 - 12.5f - 10;
    t.DistanceRangementFilSousOrigine = -2.5f, t.HauteurPlateauRotatif = 45.125f;
    t.DistanceOrigineAxePlateauRotatif = 100, t.DistanceX1AxePlateauRotatif = 250;
    t.ChauffeNettoyage = 55, t.DecalageNettoyage = -12, t.AttenteNettoyage = 9;
    t.SwitchsActifs = true, t.OrigineAutomatique = true;
    t.MmToOrigineX1 = 2.5f, t.MmToOrigineY2 = 1.25f;
    t.PasOrigine = {800, 0, 0, 400};
    t.ActiverRangementAuto = true, t.RangementSuivantX = -20, t.RangementSuivantY = 30;
    t.NumeroTable = 0;
    return t;
}

TEST_F(TableIni, AllerRetourRendLaMemeTable) {
    for (const char* sep : {".", ","}) {
        // Both the writing and the reading run with this separator, so each pass checks that the
        // two agree.
        DefinirSeparateurDecimal(sep);
        const TypeMachine t = TableABC();
        ASSERT_EQ(EcrireTableDansINI(t), 1);
        // Clears what the write left in memory, so every value compared afterwards can only come
        // from the file.
        ReinitialiserEtatMachine();
        MachineCourante.Nom = "ABC";
        ASSERT_EQ(ChargerMachine("ABC"), 1) << sep;
        TypeMachine attendu = t;
        // The loaded table holds these board values whatever t held. ComparerMachine ignores this
        // field, so the next check still passes.
        attendu.ParametresFixesCarte = {5, 9, 6, 10, 16};
        EXPECT_EQ(MachineCourante, attendu) << sep;
        EXPECT_TRUE(ComparerMachine(MachineCourante, t));
    }
    // Neither pass may show a message box.
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(TableIni, SectionEcriteCleParCleEtDansLOrdre) {
    // Even with ',' as the separator, every number in the expected lines uses '.'.
    DefinirSeparateurDecimal(",");
    TypeMachine t = TableABC();
    // Each value shows one formatting rule. A whole float gets one decimal (980 -> "980.0").
    // VmaxSansAccXY keeps three decimals and MmParTourX2 four (12.34567 -> "12.346", 1.234567 ->
    // "1.2346"). PasParTourMoteurX1 is written as an integer (200.4 -> "200").
    t.CourseX = 980;
    t.FrequenceInterpolateur = 50000;
    t.VmaxSansAccXY = 12.34567f;
    t.MmParTourX2 = 1.234567f;
    t.PasParTourMoteurX1 = 200.4f;
    t.PenteAcceleration = 0;
    ASSERT_EQ(EcrireTableDansINI(t), 1);
    const std::vector<std::string> attendu = {
        "[Machine_ABC]",
        "SortieDirX1=4", "InvSignalSortieDirX1=1", "SortieStepX1=3", "InvSignalSortieStepX1=0",
        "PasParTourMoteurX1=200", "MicroPasX1=32", "MmParTourX1=40.0",
        "SortieDirX2=6", "InvSignalSortieDirX2=0", "SortieStepX2=2", "InvSignalSortieStepX2=1",
        "PasParTourMoteurX2=400", "MicroPasX2=32", "MmParTourX2=1.2346",
        "SortieDirY1=8", "InvSignalSortieDirY1=1", "SortieStepY1=7", "InvSignalSortieStepY1=0",
        "PasParTourMoteurY1=400", "MicroPasY1=32", "MmParTourY1=40.0",
        "SortieDirY2=10", "InvSignalSortieDirY2=0", "SortieStepY2=9", "InvSignalSortieStepY2=0",
        "PasParTourMoteurY2=400", "MicroPasY2=32", "MmParTourY2=40.0",
        "SortieDirA=1", "InvSignalSortieDirA=1", "SortieStepA=0", "InvSignalSortieStepA=0",
        "PasParTourMoteurA=200", "MicroPasA=4", "DegParTourA=0.0254",
        "InversionSignalOnOffMoteurs=1",
        "VmaxSansAccXY=12.346", "VmaxAvecAccXY=80.0", "OmegaMaxSansAccA=90.0", "OmegaMaxAvecAccA=180.5",
        "PenteAcceleration=0", "FrequenceInterpolateur=50000", "ChauffeMaxiSur100=70",
        "AutoMoteursOff=0", "DelaiAutoMoteursOff=0",
        "NomAxeGcodeX1=X", "NomAxeGcodeX2=U", "NomAxeGcodeY1=Y", "NomAxeGcodeY2=Z",
        "VitesseDecoupeParDefaut=3.25", "ChauffeParDefaut=65.0", "SaigneeVDParDefaut=0.8",
        "SaigneeVDsur2ParDefaut=1.15", "VitesseRapide=20.0",
        "CourseX=980.0", "CourseY=505.0", "OrigineEnHaut=0", "TenirCompteEpaisseurPlateauRotatif=1",
        "MargeFilBloc=20.0", "MargeFilPlateau=1.5", "MargeOrigineBloc=10.0", "TempoChauffe=7",
        "EcartementY1Y2=520.0", "EcartementY1Plateau=12.5", "EcartementPlateauY2=10.0",
        "LongueurMaxiFil=660.0", "DistanceRangementFilSousOrigine=-2.5", "DistanceX1AxePlateauRotatif=250.0",
        "DistanceOrigineAxePlateauRotatif=100.0", "HauteurPlateauRotatif=45.125",
        "SwitchsActifs=1", "OrigineAutomatique=1",
        "MmToOrigineX1=2.5", "MmToOrigineX2=0.0", "MmToOrigineY1=0.0", "MmToOrigineY2=1.25",
        "ActiverRangementAuto=1", "RangementSuivantX=-20.0", "RangementSuivantY=30.0",
        "ChauffeNettoyage=55", "DecalageNettoyage=-12.0", "AttenteNettoyage=9", "OrientationX=0"};
    // 84 lines: the section header and 83 keys.
    EXPECT_EQ(attendu.size(), 84u);
    EXPECT_EQ(Lignes(), attendu);

    // Zero frequency keeps five digits.
    t.FrequenceInterpolateur = 0;
    ASSERT_EQ(EcrireTableDansINI(t), 1);
    // The value is read as text, so the padding is seen as written.
    EXPECT_EQ(LireINI("Machine_ABC", "FrequenceInterpolateur", ""), "00000");
}

TEST_F(TableIni, ReecritureEnPlaceEtClesAjouteesALaMainConservees) {
    // Seeds the file with a table section holding a key the program never writes, followed by
    // another section.
    Ini("[Machine_ABC]\r\nNote=a la main\r\nCourseX=1.0\r\n[Parametres]\r\nLangue=English\r\n");
    TypeMachine t = TableABC();
    ASSERT_EQ(EcrireTableDansINI(t), 1);
    t.CourseX = 1200;
    // Writing a second time into a section that already exists checks that its keys are replaced,
    // not appended.
    ASSERT_EQ(EcrireTableDansINI(t), 1);
    const auto l = Lignes();
    EXPECT_EQ(l[1], "Note=a la main");
    // CourseX keeps the place it had in the seeded section, just after Note, and appears only
    // once.
    EXPECT_EQ(l[2], "CourseX=1200.0");
    EXPECT_EQ(std::count(l.begin(), l.end(), "CourseX=1200.0"), 1);
    // 87 lines: the header, Note, the 83 keys written and the two lines of [Parametres], which
    // stays last.
    EXPECT_EQ(l.size(), 1 + 1 + 83 + 2u);
    EXPECT_EQ(l[l.size() - 2], "[Parametres]");
}

TEST_F(TableIni, NomsReservesJamaisEcrits) {
    TypeMachine t = TableABC();
    // Upper-case forms such as "RB4X-M1" count as reserved too, yet the write still returns 1.
    for (const char* nom : {"RB2d v10", "RB2d v12", "(Defaut)", "(defaut)", "RB4X-m1", "RB4X-M1", "RB2D V10",
                            "RB2D V12"}) {
        t.Nom = nom;
        EXPECT_EQ(EcrireTableDansINI(t), 1) << nom;
    }
    // No reserved name created the file, so none of them wrote anything.
    EXPECT_FALSE(std::filesystem::exists(CheminINI));
    // Another spelling is an ordinary name.
    t.Nom = "rb4x-m1";
    // The all lower-case spelling is written under the header "[Machine_rb4x-m1]".
    EXPECT_EQ(EcrireTableDansINI(t), 1);
    EXPECT_EQ(LireINI("Machine_rb4x-m1", "OrientationX", ""), "0");
}

TEST_F(TableIni, NomQuiCasseraitLIniRefuse) {
    TypeMachine t = TableABC();
    // A blank at the end is dropped from the header when the file is read, so
    // every key written would start a section of its own; an empty name would
    // write "[Machine_]", a section of no table.
    // Nor would a name of blanks alone, or one with a blank around it that
    // the window trims when it takes the name from its list (a no-break
    // space, an ideographic space).
    for (const char* nom : {"A]B", "[AB", "A=B", "A\nB", "A\rB", "AB ", "AB\t", "", " ", "\u00A0", "\u00A0AB",
                            "AB\u00A0", "\u3000AB", "\u2007"}) {
        t.Nom = nom;
        // -100 is the same code as a failed write (EcritureEchoueeSignalee).
        EXPECT_EQ(EcrireTableDansINI(t), -100) << nom;
    }
    EXPECT_FALSE(std::filesystem::exists(CheminINI));
}

TEST_F(TableIni, EcritureEchoueeSignalee) {
    CheminINI = dossier / "absent/Korvane.ini";  // a folder that does not exist
    // The file cannot be created in a missing folder, and the failure comes back as -100.
    EXPECT_EQ(EcrireTableDansINI(TableABC()), -100);
}

TEST(ComparerMachine, SeulementLesChampsDeLEnTeteDeCarte) {
    MachineCourante.Nom = "(Defaut)";
    ChargerMachine("(Defaut)");
    // A copy taken before the reset, so the resets below cannot change it.
    const TypeMachine base = MachineCourante;
    ReinitialiserEtatMachine();

    TypeMachine autre = base;
    // All of these fields differ from base, yet the two tables still compare equal:
    // ComparerMachine ignores them.
    autre.Nom = "Autre", autre.NumeroTable = 2, autre.ParametresFixesCarte = {0, 0, 0, 0, 0};
    autre.VmaxSansAccXY = 1, autre.MicroPasX1 = 1, autre.CourseX = 1, autre.EcartementY1Y2 = 1;
    autre.ChauffeMaxiSur100 = 1, autre.PasOrigine = {1, 1, 1, 1};
    EXPECT_TRUE(ComparerMachine(base, autre));

    using Modif = void (*)(TypeMachine&);
    // Each change touches one field that ComparerMachine does check. Each new value must differ
    // from the "(Defaut)" table's, or its case would test nothing.
    const Modif modifs[] = {
        [](TypeMachine& m) { m.CodeDefinitionSortie[9] = 4; },
        [](TypeMachine& m) { m.FrequenceInterpolateur = 40000; },
        [](TypeMachine& m) { m.PenteAcceleration = 5; },
        [](TypeMachine& m) { m.PWMmaxi0to255 = 203; },
        [](TypeMachine& m) { m.AutoMoteursOff = false; },
        [](TypeMachine& m) { m.DelaiAutoMoteursOff = 2; },
        [](TypeMachine& m) { m.SwitchsActifs = true; },
        [](TypeMachine& m) { m.OrientationX = 1; },
        [](TypeMachine& m) { m.InversionSignalOnOffMoteurs = false; },
    };
    for (std::size_t i = 0; i < std::size(modifs); ++i) {
        TypeMachine m = base;
        modifs[i](m);
        EXPECT_FALSE(ComparerMachine(base, m)) << "field " << i;
        // Both argument orders are checked; the index in the message names the field that failed.
        EXPECT_FALSE(ComparerMachine(m, base)) << "field " << i;
    }
}

}  // namespace korvane
