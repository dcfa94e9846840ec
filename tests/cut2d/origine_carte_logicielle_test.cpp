// The wire procedures on the software board as the program starts it
// (ReglagesCarteDuProgramme: its carriages where they stand at power-on,
// switches at both ends of every travel), with a table saved as the parameter
// window saves it: the return to the origin, the parking and a hand move, for
// each way a table can set up its switches.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "cut2d/procedures_fil_2d.h"
#include "machine/formulaire_parametres.h"
#include "machine/sauvegarde_table.h"
#include "machine/table_carte.h"
#include "machine/tables_predefinies.h"
#include "scenario_2d.h"

namespace korvane {
namespace {

using Textes = std::vector<std::string>;
using I = CarteLogicielle::Interrupteur;

// The parameter window's fields, read back by the window's own logic.
struct FenetreParametres : FormulaireTableEnregistre {
    ChampsParametres saisie;
    int16_t LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) override {
        const LectureTable l = korvane::LireTableDepuisFormulaire(saisie, table);
        dejaSignale = l.echecSignale;
        return l.resultat;
    }
};

struct Cas {
    const char* nom;
    bool interrupteurs;  // "Activer les 2 boucles d'interrupteurs"
    bool detection;      // "Activer la détection de l'origine par interrupteurs"
    bool enHaut;         // the origin at the top
    std::array<const char*, 4> distances;  // the boxes X1, X2, Y1, Y2 (mm)
};
void PrintTo(const Cas& c, std::ostream* o) { *o << c.nom; }

struct OrigineCarteLogicielle : test::Scenario2D, ::testing::WithParamInterface<Cas> {
    OrigineCarteLogicielle() : Scenario2D(ReglagesCarteDuProgramme()) {}

    // A new table from the built-in one, its boxes of the tab "Procédures"
    // set, saved with "Valider et quitter" into board memory 1.
    void SauverTable(const Cas& c) {
        TypeMachine affichee;
        AppliquerTablePredefinie(affichee, "(Defaut)");
        affichee.Nom = "Atelier1";
        FenetreParametres f;
        AfficherTableDansFormulaire(affichee, f.saisie);
        f.saisie.chkFinsDeCoursesActives = c.interrupteurs ? CaseCochee : CaseDecochee;
        f.saisie.chkDetectionOrigineParInters = c.detection ? CaseCochee : CaseDecochee;
        for (int k = 0; k < 4; ++k) f.saisie.txtMmFDCOrigine[k] = c.distances[k];
        f.saisie.chkRangementAutomatique = CaseCochee;
        f.saisie.txtDimensions[8] = "100";
        // With the origin at the top the parking goes along X only.
        f.saisie.txtDimensions[9] = c.enHaut ? "0" : "80";
        for (int k = 0; k < 5; ++k) {
            f.sorties[k] = TexteEntreeSortie(f.saisie.comboDirOut[k] < 0 ? EntreeSansSortie : f.saisie.comboDirOut[k]);
            f.sorties[5 + k] =
                TexteEntreeSortie(f.saisie.comboStepOut[k] < 0 ? EntreeSansSortie : f.saisie.comboStepOut[k]);
        }
        f.nom = "Atelier1";
        f.memoire = 1;
        InterfaceQTR5XPresente = true;
        ASSERT_TRUE(ValiderEtQuitter(f));
        ASSERT_EQ(MachineCourante.Nom, "Atelier1");
        ASSERT_EQ(MachineCourante.SwitchsActifs, c.interrupteurs);
        ASSERT_EQ(carte->MemoireActive(), 1);
        // The origin at the top: what a table in memory can say (the INI
        // keeps the origin at the bottom), on a machine wired for it.
        MachineCourante.OrigineEnHaut = c.enHaut;
        carte->Reglages().origineEnHaut = c.enHaut;
        d->boites.clear();
        espion.envois.clear();
    }
    double DepuisOrigine(int axe) {
        const double mm = PositionMm(axe);
        const bool y = axe == AxeY1 || axe == AxeY2;
        return y && GetParam().enHaut ? carte->Reglages().courseMm[axe] - mm : mm;
    }
    // A hand move to the right, stopped after a while: how far X1 went.
    double DeplacementManuelADroite() {
        const double avant = PositionMm(AxeX1);
        d->boites.clear();
        OuvrirPanneauFil2D();
        fenetre->Choix[int(GroupeFil2D::optManuel)] = 4;
        passes = 0;
        surEvenements = [this] {
            if (passes == 300) fenetre->Selectionner(GroupeFil2D::optGoManuel, 1);
        };
        fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
        surEvenements = nullptr;
        FermerPanneauFil2D();
        return PositionMm(AxeX1) - avant;
    }
};

struct ProceduresFilCarteDemarree : test::Scenario2D {
    ProceduresFilCarteDemarree() : Scenario2D(ReglagesCarteDuProgramme()) {}
};

TEST_P(OrigineCarteLogicielle, RetourRangementEtDeplacementManuel) {
    const Cas& c = GetParam();
    SauverTable(c);
    const TypeMachine& m = MachineCourante;
    // The carriages as the board starts them: no two at the same distance.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(DepuisOrigine(a), DepuisOrigine(b)) << a << " " << b;

    if (!(c.interrupteurs && c.detection)) {
        RetourOrigine2D();
        EXPECT_EQ(Boites(), Textes{Messages[197]});
        d->boites.clear();
        const double x = PositionMm(AxeX1);
        RangerFil2D();
        EXPECT_EQ(Boites(), (Textes{Message(28), Message(29)}));
        EXPECT_NEAR(PositionMm(AxeX1), x + 100, 0.01);
        EXPECT_GT(DeplacementManuelADroite(), 1);
        EXPECT_TRUE(d->boites.empty()) << d->boites.front().prompt;
        return;
    }

    // Three rounds: a search from where the last one left the wire succeeds too.
    for (int tour = 0; tour < 3; ++tour) {
        SCOPED_TRACE(tour);
        d->boites.clear();
        RetourOrigine2D();
        ASSERT_EQ(Boites(), (Textes{Message(23), Message(24)}));
        // X1, Y1 and Y2 released from their switches and at their distances
        // from them; X2, moved in the first approach only, off its switch.
        const std::array<float, 4> distances{m.MmToOrigineX1, m.MmToOrigineY1, m.MmToOrigineX2, m.MmToOrigineY2};
        for (int a : {AxeX1, AxeY1, AxeY2}) {
            EXPECT_FALSE(carte->InterrupteurOuvert(a, I::Origine)) << a;
            EXPECT_NEAR(DepuisOrigine(a), distances[a] + 0.2, 0.25) << a;
        }
        EXPECT_FALSE(carte->InterrupteurOuvert(AxeX2, I::Origine));
        EXPECT_GT(DepuisOrigine(AxeX2), DepuisOrigine(AxeX1));

        d->boites.clear();
        RangerFil2D();
        ASSERT_EQ(Boites(), (Textes{Message(28), Message(29)}));
        EXPECT_NEAR(DepuisOrigine(AxeX1), distances[AxeX1] + 100.2, 0.25);
        EXPECT_NEAR(DepuisOrigine(AxeY1), distances[AxeY1] + m.RangementSuivantY + 0.2, 0.25);

        EXPECT_GT(DeplacementManuelADroite(), 1);
        EXPECT_TRUE(d->boites.empty()) << d->boites.front().prompt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, OrigineCarteLogicielle,
    ::testing::Values(Cas{"deux_boucles_detection_5mm", true, true, false, {"5", "5", "5", "5"}},
                      Cas{"distances_differentes", true, true, false, {"1", "8", "2.5", "12"}},
                      Cas{"boucles_sans_detection", true, false, false, {"5", "5", "5", "5"}},
                      Cas{"sans_interrupteurs", false, true, false, {"5", "5", "5", "5"}},
                      Cas{"ni_boucles_ni_detection", false, false, false, {"0", "0", "0", "0"}}),
    [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// Each built-in table chosen in the parameter window and written into the
// board, on the program's board that follows the current table as the program
// has it: "Ramener le fil à l'origine" finds the switches where the table puts
// them, after the carriages were used on the board's first machine. The
// 4-axis tables have no switches of their own: a copy with both switch boxes
// checked, saved under a name of the user's.
struct TableIntegree {
    const char* nom;
    bool copieAvecInterrupteurs;
};
void PrintTo(const TableIntegree& t, std::ostream* o) { *o << t.nom; }

struct OrigineTablesIntegrees : test::Scenario2D, ::testing::WithParamInterface<TableIntegree> {
    OrigineTablesIntegrees() : Scenario2D(ReglagesCarteDuProgramme()) {}
    void SetUp() override {
        Scenario2D::SetUp();
        suiviPrecedent = InstallerSuiviTableCourante([this](const TypeMachine& t) { AccorderCarteATable(carte.carte, t); });
    }
    void TearDown() override {
        InstallerSuiviTableCourante(suiviPrecedent);
        Scenario2D::TearDown();
    }
    SuiviTableCourante suiviPrecedent;
};

TEST_P(OrigineTablesIntegrees, RetourALOrigine) {
    const TableIntegree& c = GetParam();
    // Where the first machine's work left the carriages (mm from the bottom).
    Positions(150, 100, 160, 90);

    // The table picked in the list, then "Valider et quitter" into memory 1.
    MachineCourante.Nom = c.nom;
    ASSERT_EQ(ChargerMachine(c.nom), 1);
    FenetreParametres f;
    AfficherTableDansFormulaire(MachineCourante, f.saisie);
    f.nom = c.nom;
    if (c.copieAvecInterrupteurs) {
        f.saisie.chkFinsDeCoursesActives = CaseCochee;
        f.saisie.chkDetectionOrigineParInters = CaseCochee;
        for (int k = 0; k < 4; ++k) f.saisie.txtMmFDCOrigine[k] = "5";
        f.nom = "Atelier1";
    }
    for (int k = 0; k < 5; ++k) {
        f.sorties[k] = TexteEntreeSortie(f.saisie.comboDirOut[k] < 0 ? EntreeSansSortie : f.saisie.comboDirOut[k]);
        f.sorties[5 + k] = TexteEntreeSortie(f.saisie.comboStepOut[k] < 0 ? EntreeSansSortie : f.saisie.comboStepOut[k]);
    }
    f.memoire = 1;
    InterfaceQTR5XPresente = true;
    ASSERT_TRUE(ValiderEtQuitter(f));
    d->boites.clear();

    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        d->boites.clear();
        RetourOrigine2D();
        ASSERT_EQ(Boites(), (Textes{Message(23), Message(24)}));
        const TypeMachine& m = MachineCourante;
        const std::array<float, 4> distances{m.MmToOrigineX1, m.MmToOrigineY1, m.MmToOrigineX2, m.MmToOrigineY2};
        for (int a : {AxeX1, AxeY1, AxeY2}) {
            EXPECT_FALSE(carte->InterrupteurOuvert(a, I::Origine)) << a;
            const bool y = a == AxeY1 || a == AxeY2;
            const double depuisOrigine = y && m.OrigineEnHaut ? m.CourseY - PositionMm(a) : PositionMm(a);
            EXPECT_NEAR(depuisOrigine, distances[a] + 0.2, 0.25) << a;
        }
        EXPECT_FALSE(carte->InterrupteurOuvert(AxeX2, I::Origine));
        EXPECT_FALSE(carte->InterrupteurOuvert(AxeX2, I::FinDeCourse));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, OrigineTablesIntegrees,
                         ::testing::Values(TableIntegree{"RB2d v12", false}, TableIntegree{"RB2d v10", false},
                                           TableIntegree{"(Defaut)", true}, TableIntegree{"RB4X-m1", true}),
                         [](const ::testing::TestParamInfo<TableIntegree>& i) {
                             std::string n;
                             for (char ch : std::string(i.param.nom))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n;
                         });

// A table with the origin at the top, on a machine whose Y origin switches
// are at the top: the search of the four axes from where the board starts
// them releases X1, Y1 and Y2 just below or beside their switches. (The
// procedures reload the table from the INI, which keeps the origin at the
// bottom: the search is run by itself here.)
TEST_F(ProceduresFilCarteDemarree, OrigineEnHaut) {
    Installer(test::MachineExempleInterrupteurs());
    MachineCourante.OrigineEnHaut = true;
    carte->Reglages().origineEnHaut = true;
    const double haut = carte->Reglages().courseMm[AxeY1];
    // Y starts below its switches at the bottom: it goes all the way up.
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineTrouvee);
    EXPECT_TRUE(d->boites.empty());
    for (int a : {AxeX1, AxeY1, AxeY2}) EXPECT_FALSE(carte->InterrupteurOuvert(a, I::Origine)) << a;
    EXPECT_NEAR(PositionMm(AxeX1), 0.2, 0.25);
    EXPECT_NEAR(haut - PositionMm(AxeY1), 0.2, 0.25);
    EXPECT_NEAR(haut - PositionMm(AxeY2), 0.2, 0.25);
    EXPECT_FALSE(carte->InterrupteurOuvert(AxeX2, I::Origine));
}

}  // namespace
}  // namespace korvane

