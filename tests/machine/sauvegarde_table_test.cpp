// Saving a machine table from the parameter window's fields, against the
// software board: each branch of the save seen in the packets sent, the
// board's memories, the INI and the current table.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/ecarts_tables.h"
#include "machine/etat.h"
#include "machine/fenetres_travail.h"
#include "machine/noms.h"
#include "machine/sauvegarde_table.h"
#include "machine/services_matieres.h"
#include "machine/tables_predefinies.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "support/carte_espion.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using Commandes = std::vector<std::string>;
using Appels = std::vector<std::string>;

// Everything the save asks of others, in one journal, each call with what
// the board's memory 2 holds then (its name) and the table in use.
class Journal : public FenetreTravail, public ServicesMatieres {
public:
    // Keeps a reference to the board so that each note reads memory 2 at the moment of the call;
    // the board must outlive the journal.
    explicit Journal(const CarteLogicielle& c) : carte_(c) {}
    Appels appels;
    void Noter(const std::string& appel) {
        // The first eight header bytes of memory 2 serve as its name. The suffix
        // "[name|MachineUtilisee]" lets a case see whether the board memory and the INI's table in
        // use were already written when each call happened.
        std::string nom(carte_.Memoire(2).entete.begin(), carte_.Memoire(2).entete.begin() + 8);
        appels.push_back(appel + " [" + nom + "|" + LireINI("Parametres", "MachineUtilisee", "") + "]");
    }
    void InitialiserCurseursChauffe() override {
        // Records the heat maximum, so a case can see the window was given the new table's value
        // (80 in the memory 2 case).
        Noter("InitialiserCurseursChauffe " + std::to_string(MachineCourante.ChauffeMaxiSur100));
    }
    void InitialiserCurseursVitesseSaignee() override { Noter("InitialiserCurseursVitesseSaignee"); }
    void RemplirMatieres() override { Noter("RemplirMatieres"); }
    void PlacerBlocParDefaut(const PlacementBlocParDefaut& p) override {
        Noter("PlacerBlocParDefaut");
        // Keeps the placement so its fields can be compared afterwards.
        placement = p;
    }
    void EffacerDessinTableD4X() override { Noter("EffacerDessinTableD4X"); }
    // Answers true without a note, so loading materials never shows in the expected journals.
    bool ChargerMatieres() override { return true; }
    void RemplirCombosMatieres4Axes() override { Noter("RemplirCombosMatieres4Axes"); }
    void ConstruireMatiereParDefaut() override { Noter("ConstruireMatiereParDefaut"); }
    PlacementBlocParDefaut placement;

private:
    const CarteLogicielle& carte_;
};

struct SauvegardeTable : test::LienQTR5XTest {
    // Copies the data INI into a temporary folder and drops cached profiles before anything reads
    // it. It then loads "Essai" and keeps a copy in essai, so failed saves can be shown to leave
    // MachineCourante unchanged.
    SauvegardeTable() {
        CheminINI = dossier / "Korvane.ini";
        std::filesystem::copy_file(test::CheminDonneesTest("machine/parametres.ini"), CheminINI);
        OublierProfilsEnCache();
        RemplirNomsMachines();
        OngletActif = "KV2D";
        ConceptionPresente = false;
        ParametresDecoupe4X = {};
        Charger("Essai");
        essai = MachineCourante;
        // The window shows the current table; its outputs as the lists name them.
        f.nom = "Essai";
        f.champs = essai;
        // Ten distinct outputs, so no collision occurs unless a case changes one.
        f.sorties = {"Out 1", "Out 3", "Out 5", "Out 7", "Out 9", "Out 2", "Out 4", "Out 6", "Out 8", "Out 10"};
        InterfaceQTR5XPresente = true;
        // The journal serves as the work window for both modes and as the material services. The
        // destructor installs nullptr in both, so later cases never call a destroyed journal.
        for (ModeTravail m : {ModeTravail::KV2D, ModeTravail::Axes4}) InstallerFenetreTravail(m, &journal);
        InstallerServicesMatieres(&journal);
        // Drops the traffic sent while loading, so that only the save's packets are counted.
        espion.envois.clear();
    }
    ~SauvegardeTable() override {
        // Uninstalls the journal before it is destroyed, and clears the globals the constructor
        // set.
        for (ModeTravail m : {ModeTravail::KV2D, ModeTravail::Axes4}) InstallerFenetreTravail(m, nullptr);
        InstallerServicesMatieres(nullptr);
        OngletActif.clear();
        CheminINI.clear();
    }
    // The ASSERT inside a void helper only leaves the helper; the calling case goes on and fails
    // on its own checks.
    static void Charger(const std::string& nom) {
        ReinitialiserEtatMachine();
        MachineCourante.Nom = nom;
        ASSERT_EQ(ChargerMachine(nom), 1);
    }
    // "?" as the default makes a missing key visible rather than reading as empty.
    std::string Ini(const std::string& cle) const { return LireINI("Machine_Essai", cle, "?"); }
    std::string Contenu() const { return test::DossierTemporaire::lire(CheminINI); }

    test::DossierTemporaire dossier;
    FormulaireTableEnregistre f;
    // carte comes from the base fixture, so it is built before this member and outlives it.
    Journal journal{carte.carte};
    TypeMachine essai;
};

// A full table write sends these four commands, in this order.
const Commandes kEcritureTable{"T4", "T6", "T8", "T1"};

// Only the first colliding pair is reported, with i below j, and "-----" never collides. In
// dir2Step0, slot 5 becomes "Out 5", equal to slot 2, giving (2, 5).
TEST(ControlerSortiesTable, LaPremierePaireDansLOrdreDesListes) {
    using T = std::array<std::string, NombreListesSorties>;
    const T distinctes{"Out 1", "Out 3", "Out 5", "Out 7", "Out 9", "Out 2", "Out 4", "Out 6", "Out 8", "Out 10"};
    struct Cas {
        const char* nom;
        T textes;
        CollisionSorties attendue;
    };
    T dir2Step0 = distinctes;
    dir2Step0[5] = "Out 5";
    T deuxPaires = distinctes;
    deuxPaires[1] = deuxPaires[2] = "Out 9";  // (1, 2), (1, 4) and (2, 4): the smallest i, then j
    T sansSortie = distinctes;
    // Three lists without an output share "-----" and must not count as a collision.
    sansSortie[0] = sansSortie[4] = sansSortie[9] = "-----";
    const Cas cas[] = {
        {"toutes distinctes", distinctes, {}},
        {"direction Y1 et pas X1 sur la même sortie", dir2Step0, {true, 2, 5}},
        {"plusieurs paires", deuxPaires, {true, 1, 2}},
        {"plusieurs listes sans sortie", sansSortie, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(ControlerSortiesTable(c.textes), c.attendue) << c.nom;
}

TEST_F(SauvegardeTable, DeuxFonctionsSurUneSortieNeSauventRien) {
    // Slot 5 now repeats slot 2's output. Both are marked and nothing is sent, written or loaded.
    f.sorties[5] = "Out 5";
    f.champs.VmaxSansAccXY = 15;
    const std::string avant = Contenu();
    EXPECT_FALSE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::optReglagesVersManu));
    EXPECT_EQ(f.appels, (Appels{"MarquerSortie 2", "MarquerSortie 5", "ChoisirModification"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt,
              "Validation impossible : deux sorties 'out' identiques sont utilisées pour des fonctions différentes.");
    EXPECT_EQ(d->boites[0].boutons, vbCritical);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(MachineCourante, essai);
}

TEST_F(SauvegardeTable, CartePresenteMemoire2EcriteActiveeEtModeTest) {
    f.memoire = 2;
    f.champs.VmaxSansAccXY = 15;
    f.champs.ChauffeMaxiSur100 = 80;
    TableTrouveeDansQTR5X = false;
    const MemoireTableCarte memoire2 = carte->Memoire(2);
    // Memory 2's name before the save; the journal notes still show it, which proves the board is
    // written after the window calls.
    const std::string ancienne(memoire2.entete.begin(), memoire2.entete.begin() + 8);
    ASSERT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::optReglagesVersManu));

    EXPECT_EQ(espion.Commandes(), kEcritureTable);
    // Byte 3 of each packet carries the memory number.
    for (const auto& t : espion.envois) EXPECT_EQ(t[3], 2);
    EXPECT_EQ(carte->MemoireActive(), 2);
    const TamponQTR5X entete = PaquetEnteteTableQTR5X(MachineCourante, 2);
    // The stored header is the packet without its four leading bytes: bytes 4 to 33, thirty in
    // all.
    EXPECT_TRUE(std::equal(entete.begin() + 4, entete.begin() + 34, carte->Memoire(2).entete.begin()));
    EXPECT_TRUE(TableTrouveeDansQTR5X);
    EXPECT_TRUE(InterfaceQTR5XPresente);
    EXPECT_EQ(MachineCourante.NumeroTable, 2);
    EXPECT_EQ(MachineCourante.VmaxSansAccXY, 15.0f);
    EXPECT_EQ(Ini("VmaxSansAccXY"), "15.0");
    // The legend shows the memory one above its index (memory 2 shows "n°3"); the run ends with
    // the motion frame active and the motors off.
    EXPECT_EQ(f.appels, (Appels{"DesactiverCadreParametres", "DesactiverCadreChoixMachine", "LireTableDepuisFormulaire",
                                "InitialiserCurseurChauffe", "DefinirLegendeMemoire 2 n°3 : Essai",
                                "ActiverCadreMouvements", "hscChauffeParam_Change", "cmdMoteursOff_Click"}));
    // The work window follows the new table; the table in use is written
    // before the default material; the board memory is written last.
    const std::string avantCarte = " [" + ancienne + "|Essai]";
    EXPECT_EQ(journal.appels, (Appels{"InitialiserCurseursChauffe 80" + avantCarte,
                                      "InitialiserCurseursVitesseSaignee" + avantCarte,
                                      "ConstruireMatiereParDefaut" + avantCarte, "RemplirMatieres" + avantCarte}));
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(SauvegardeTable, LaTableCouranteEstCelleQueDonneraSonChargement) {
    f.champs.MmToOrigineY2 = 3;
    // The table to be saved is the one the next load gives; MmParTourX1 uses four decimals so the
    // INI round trip stays exact.
    f.champs.MmParTourX1 = 1.2346f;  // as many decimals as the INI keeps
    ASSERT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));
    const TypeMachine sauvee = MachineCourante;
    EXPECT_EQ(sauvee.ParametresFixesCarte, ParametresFixesCarteTable);
    EXPECT_NE(sauvee.PasOrigine[AxeY2], 0.0);
    Charger("Essai");
    // The reload is not expected to give back the memory number, so it is copied before the fields
    // are compared.
    MachineCourante.NumeroTable = sauvee.NumeroTable;
    EXPECT_EQ(test::EcartsTables(sauvee, MachineCourante), "");
    // The board holds the whole table, the origin steps included.
    const TamponQTR5X origines = PaquetOriginesTableQTR5X(MachineCourante, 0);
    // With f.memoire left unset, the table lands in memory 0.
    EXPECT_TRUE(std::equal(origines.begin() + 4, origines.begin() + 34, carte->Memoire(0).origines.begin()));
    const TamponQTR5X reglages = PaquetReglagesTableQTR5X(MachineCourante, 0);
    EXPECT_TRUE(std::equal(reglages.begin() + 4, reglages.begin() + 34, carte->Memoire(0).reglages.begin()));
}

TEST_F(SauvegardeTable, EcritureCarteRateeLesDeuxRapportsEtPlusDeTableTrouvee) {
    TableTrouveeDansQTR5X = true;
    f.memoire = 1;
    f.champs.VmaxSansAccXY = 15;
    // The send at index 1, the second packet (T6), fails, so T8 and T1 never go out.
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, 1);  // the settings packet
    EXPECT_FALSE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::optReglagesVersManu));
    EXPECT_EQ(espion.Commandes(), (Commandes{"T4", "T6"}));
    ASSERT_EQ(d->boites.size(), 2u);
    const std::string texte = TexteErreurQTR5X(QTR5X_ErreurEnvoi);
    // Two reports are shown: the board writer's own, then the save's, the second as information
    // under the communication title.
    EXPECT_EQ(d->boites[0].prompt, Rapport(texte, "EcrireTableDansQTR5XEtChargerEnRam"));
    EXPECT_EQ(d->boites[1].prompt, Rapport(texte, "SauverParamMachineIniEtQtr5x"));
    EXPECT_EQ(d->boites[1].boutons, vbInformation);
    EXPECT_EQ(d->boites[1].titre, "Problème de communication avec l'interpolateur.");
    // Memory 1 may hold half a table now: no motion until a refresh finds one.
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    // The INI and the current table are still updated, since they are written before the board.
    EXPECT_EQ(MachineCourante.VmaxSansAccXY, 15.0f);
    EXPECT_EQ(Ini("VmaxSansAccXY"), "15.0");
    // The regions stay as the test request left them, for "Modifier" to restore.
    EXPECT_EQ(f.appels, (Appels{"DesactiverCadreParametres", "DesactiverCadreChoixMachine", "LireTableDepuisFormulaire",
                                "InitialiserCurseurChauffe"}));
}

TEST_F(SauvegardeTable, CarteBrancheeFenetreOuverteLitLesNomsEtNEcritRien) {
    // The board answers while the interface is flagged absent. The save only reads the three
    // memories' names (T3, T7 each time) and refuses with message 224, so the user can choose a
    // memory.
    InterfaceQTR5XPresente = false;
    TableTrouveeDansQTR5X = true;
    f.champs.VmaxSansAccXY = 15;
    const std::string avant = Contenu();
    EXPECT_FALSE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::optReglagesVersManu));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[224]);
    EXPECT_EQ(d->boites[0].boutons, vbCritical);
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3", "T7", "T3", "T7", "T3", "T7"}));
    EXPECT_EQ(TablesQTR5X[0].Nom, "(Defaut)");
    EXPECT_TRUE(InterfaceQTR5XPresente);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    EXPECT_EQ(f.appels, (Appels{"LireEtAfficherNom3TablesQTR5X", "ChoisirModification"}));
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(MachineCourante, essai);

    // The memory chosen, a second request writes.
    espion.envois.clear();
    f.appels.clear();
    // With the interface now found, the same request writes the full table.
    EXPECT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));
    EXPECT_EQ(espion.Commandes(), (Commandes{"T4", "T6", "T8", "T1"}));
    EXPECT_TRUE(TableTrouveeDansQTR5X);
}

TEST_F(SauvegardeTable, SansCarteLIniEstEcritEtSeulLeTestEstRefuse) {
    struct Cas {
        const char* nom;
        OrigineSauvegarde origine;
        // Message 226 shows while the board is unplugged; the hook can plug it back in at that
        // moment.
        bool rebranchee;  // the user plugs the board in while message 226 shows
        bool resultat;
        Appels appels;
    };
    const Cas cas[] = {
        {"Valider et tester", OrigineSauvegarde::optReglagesVersManu, false, false,
         {"LireTableDepuisFormulaire", "InitialiserCurseurChauffe", "ChoisirModification"}},
        {"Valider et tester, carte branchée au message", OrigineSauvegarde::optReglagesVersManu, true, false,
         {"LireTableDepuisFormulaire", "InitialiserCurseurChauffe", "LireEtAfficherNom3TablesQTR5X",
          "ChoisirModification"}},
        {"Valider et quitter", OrigineSauvegarde::cmdValiderParam, false, true,
         {"LireTableDepuisFormulaire", "InitialiserCurseurChauffe"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        carte->Debrancher();
        d->boites.clear();
        d->surBoite = [&](const DialoguesScriptes::Boite&) {
            if (c.rebranchee) carte->Rebrancher();
        };
        espion.envois.clear();
        f.appels.clear();
        MachineCourante = essai;
        MachineCourante.NumeroTable = 1;
        // Both flags are set so that the case can see the save clear them.
        TableTrouveeDansQTR5X = InterfaceQTR5XPresente = true;
        f.memoire = 2;
        f.champs.VmaxSansAccXY = 15;
        // A different value first, so that "15.0" proves the INI was rewritten on this pass.
        EcrireINI("Machine_Essai", "VmaxSansAccXY", "12.345");

        EXPECT_EQ(SauverParamMachineIniEtQtr5x(f, c.origine), c.resultat);
        EXPECT_EQ(Ini("VmaxSansAccXY"), "15.0");
        EXPECT_EQ(MachineCourante.VmaxSansAccXY, 15.0f);
        EXPECT_EQ(MachineCourante.NumeroTable, 1);  // the memory choice is not read
        EXPECT_FALSE(TableTrouveeDansQTR5X);
        EXPECT_EQ(InterfaceQTR5XPresente, c.rebranchee);
        EXPECT_EQ(f.appels, c.appels);
        if (c.origine == OrigineSauvegarde::optReglagesVersManu) {
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, Messages[226]);
            EXPECT_EQ(d->boites[0].boutons, vbInformation);
        } else {
            EXPECT_TRUE(d->boites.empty());
        }
        Commandes lus;
        // Plugged back in during the message, the board has its three memory names read.
        if (c.rebranchee) lus = {"T3", "T7", "T3", "T7", "T3", "T7"};
        EXPECT_EQ(espion.Commandes(), lus);
        carte->Rebrancher();
    }
    // Drops the hook, which refers to a case that goes out of scope.
    d->surBoite = {};
}

TEST_F(SauvegardeTable, UneTableReserveeVaALaCarteSansSectionIni) {
    Charger("(Defaut)");
    f.nom = "(Defaut)";
    f.champs = MachineCourante;
    // Two lists without an output, which is not a collision.
    f.sorties = {"Out 1", "Out 3", "Out 5", "Out 7", "-----", "Out 2", "Out 4", "Out 6", "Out 8", "-----"};
    f.memoire = 1;
    ASSERT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));
    EXPECT_EQ(espion.Commandes(), kEcritureTable);
    EXPECT_EQ(carte->MemoireActive(), 1);
    // A reserved table is written to the board only; it gets no INI section, though
    // MachineUtilisee still names it.
    EXPECT_FALSE(SectionPresenteDansIni("Machine_(Defaut)"));
    EXPECT_EQ(LireINI("Parametres", "MachineUtilisee", ""), "(Defaut)");
    EXPECT_EQ(MachineCourante.Nom, "(Defaut)");
}

TEST_F(SauvegardeTable, LectureOuIniRateNeRemplacePasLaTable) {
    struct Cas {
        const char* nom;
        std::string nomTable;
        int16_t lecture;
        bool dejaSignale;
        int message;  // 0: none of the save's own
    };
    // A read result of -100 fails the fields; "Mal=nommee" holds "=", so its section cannot be
    // written. A failure already reported shows no second box.
    const Cas cas[] = {
        {"champs illisibles", "Essai", -100, false, 225},
        {"champs illisibles, déjà signalés", "Essai", -100, true, 0},
        {"section impossible à écrire", "Mal=nommee", 1, false, 227},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d->boites.clear();
        espion.envois.clear();
        journal.appels.clear();
        f.nom = c.nomTable;
        f.resultatLecture = c.lecture;
        f.lectureDejaSignalee = c.dejaSignale;
        f.champs.VmaxSansAccXY = 15;
        EXPECT_FALSE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));
        EXPECT_EQ(MachineCourante, essai);
        // The data file's value, unchanged.
        EXPECT_EQ(Ini("VmaxSansAccXY"), "12.345");
        EXPECT_TRUE(espion.envois.empty());
        EXPECT_TRUE(journal.appels.empty());
        if (c.message) {
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, Messages[c.message]);
            EXPECT_EQ(d->boites[0].boutons, vbInformation);
        } else {
            EXPECT_TRUE(d->boites.empty());
        }
    }
}

TEST_F(SauvegardeTable, ValiderEtQuitterRemetLePlacementSansConception) {
    struct Cas {
        const char* nom;
        std::string onglet;
        bool conception;
        bool place;
    };
    const Cas cas[] = {
        {"découpe 4 axes sans conception", "D4X", false, true},
        {"conception 4 axes sans conception", "C4X", false, true},
        {"4 axes avec une conception", "D4X", true, false},
        {"2D", "KV2D", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OngletActif = c.onglet;
        ConceptionPresente = c.conception;
        // Set to 99 so that any reset of the offset shows.
        ParametresDecoupe4X.OffsetBlocX = 99;
        journal.appels.clear();
        f.appels.clear();
        journal.placement = {};
        // ValiderEtQuitter always starts with CouperChauffeTest and ends with ChoisirModification.
        ASSERT_TRUE(ValiderEtQuitter(f));
        EXPECT_EQ(f.appels.front(), "CouperChauffeTest");
        EXPECT_EQ(f.appels.back(), "ChoisirModification");
        Appels fin;
        for (auto a = journal.appels.end() - 2; a != journal.appels.end(); ++a)
            fin.push_back(a->substr(0, a->find(" [")));
        if (c.place) {
            // On a 4-axis tab without a design, the block goes back to its default place, whose X
            // offset (7.25) also lands in ParametresDecoupe4X.
            EXPECT_EQ(fin, (Appels{"PlacerBlocParDefaut", "EffacerDessinTableD4X"}));
            PlacementBlocParDefaut attendu;
            attendu.txtPositionBloc = {"7.25", "0.0", "0.0", "500.0"};
            EXPECT_EQ(journal.placement, attendu);
            EXPECT_EQ(ParametresDecoupe4X.OffsetBlocX, 7.25);
        } else {
            // Otherwise the run ends with refilling the materials, and the offset is left alone.
            EXPECT_EQ(fin.back(), "RemplirMatieres");
            EXPECT_EQ(ParametresDecoupe4X.OffsetBlocX, 99);
        }
    }
}

// The table in use is one the window's list does not hold (a built-in 2D
// table): the list then has no text. Its fields are not saved under that
// text, nor anywhere else.
TEST_F(SauvegardeTable, UneTableHorsListeNEstJamaisEnregistree) {
    Charger("RB2d v12");
    MachineCourante.NumeroTable = 1;
    const TypeMachine rb2d = MachineCourante;
    f.champs = rb2d;
    // The outputs as this built-in table defines them, so no collision stops the save before the
    // name is checked.
    f.sorties = {"Out 2", "Out 8", "-----", "Out 10", "-----", "Out 1", "Out 7", "-----", "Out 9", "-----"};
    f.memoire = 0;
    OngletActif = "D4X";
    EcrireMachineUtilisee("RB2d v12");
    const std::string ini = Contenu();
    // Snapshots all three memories, to show that no branch writes to the board.
    const std::array<MemoireTableCarte, 3> memoires = {carte->Memoire(0), carte->Memoire(1), carte->Memoire(2)};
    struct Cas {
        const char* nom;
        std::string texteListe;
        bool quitter;
    };
    const Cas cas[] = {
        {"Valider et quitter", "", true},
        {"Valider et quitter, une entrée blanche", " ", true},
        {"Valider et tester", "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.nom = c.texteListe;
        f.appels.clear();
        journal.appels.clear();
        d->boites.clear();
        espion.envois.clear();
        ParametresDecoupe4X.OffsetBlocX = 99;
        TableTrouveeDansQTR5X = true;
        if (c.quitter) {
            EXPECT_TRUE(ValiderEtQuitter(f));
            // Quitting with an empty or blank list entry saves nothing and shows nothing; testing
            // shows the param_table_hors_liste box instead.
            EXPECT_EQ(f.appels, (Appels{"CouperChauffeTest", "ChoisirModification"}));
            EXPECT_TRUE(d->boites.empty());
        } else {
            EXPECT_FALSE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::optReglagesVersManu));
            EXPECT_EQ(f.appels, (Appels{"ChoisirModification"}));
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, TexteAjoute("param_table_hors_liste"));
            EXPECT_EQ(d->boites[0].titre, TitreAjoute("param_table_hors_liste"));
        }
        EXPECT_EQ(Contenu(), ini);
        EXPECT_TRUE(espion.envois.empty());
        for (int m = 0; m < 3; ++m) EXPECT_EQ(carte->Memoire(m), memoires[static_cast<std::size_t>(m)]) << m;
        EXPECT_EQ(MachineCourante, rb2d);
        EXPECT_TRUE(TableTrouveeDansQTR5X);
        EXPECT_TRUE(journal.appels.empty());
        EXPECT_EQ(ParametresDecoupe4X.OffsetBlocX, 99);
    }
}

TEST_F(SauvegardeTable, ValiderEtQuitterRefuseResteOuvert) {
    // Output 1 now also serves list 9. The refusal marks lists 0 and 9, and ValiderEtQuitter
    // returns false, so the window stays open.
    f.sorties[9] = "Out 1";
    EXPECT_FALSE(ValiderEtQuitter(f));
    EXPECT_EQ(f.appels, (Appels{"CouperChauffeTest", "MarquerSortie 0", "MarquerSortie 9", "ChoisirModification"}));
}

TEST(FenetreTravail, SansFenetreDecoupeLesListesDesMatieres4AxesSontRemplies) {
    ServicesMatieresEnregistres matieres;
    // Keeps the services installed before, to put them back at the end.
    ServicesMatieres* precedents = InstallerServicesMatieres(&matieres);
    OngletActif = "D4X";
    EXPECT_EQ(ModeTravailActif(), ModeTravail::Axes4);
    // No work window is installed for Axes4, so RemplirMatieres reaches the material services'
    // RemplirCombosMatieres4Axes.
    FenetreDeTravail(ModeTravailActif()).RemplirMatieres();
    EXPECT_EQ(matieres.appels, (std::vector<std::string>{"RemplirCombosMatieres4Axes"}));
    OngletActif = "KV2D";
    FenetreDeTravail(ModeTravailActif()).RemplirMatieres();
    // On the KV2D tab the same call adds nothing to the list.
    EXPECT_EQ(matieres.appels.size(), 1u);
    OngletActif.clear();
    InstallerServicesMatieres(precedents);
}

// A table saved into memory 2, then the program started again on the same
// memories file: the start-up finds the table in memory 2 and activates it.
TEST(SauvegardeTableScenario, UnNouveauDemarrageActiveLaMemoire2) {
    test::DossierTemporaire dossier;
    DialoguesDeTest d;
    CheminINI = dossier / "Korvane.ini";
    std::filesystem::copy_file(test::CheminDonneesTest("machine/parametres.ini"), CheminINI);
    OublierProfilsEnCache();
    const auto fichier = dossier.chemin() / NomFichierMemoiresQTR5X;
    FormulaireTableEnregistre f;
    {
        // The scope destroys this board and leaves its memories file behind for the second
        // start-up.
        CarteDeTest carte(fichier);
        ReinitialiserEtatMachine();
        MachineCourante.Nom = "Essai";
        ASSERT_EQ(ChargerMachine("Essai"), 1);
        f.nom = "Essai";
        f.champs = MachineCourante;
        f.champs.VmaxAvecAccXY = 25;
        f.sorties = {"Out 1", "Out 3", "Out 5", "Out 7", "Out 9", "Out 2", "Out 4", "Out 6", "Out 8", "Out 10"};
        f.memoire = 2;
        InterfaceQTR5XPresente = true;
        ASSERT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));
    }
    CarteDeTest carte(fichier);
    EnvoiBytes('T', 1, 0);  // another memory active, whatever the board kept
    ASSERT_EQ(carte->MemoireActive(), 0);
    ReinitialiserEtatMachine();
    MachineCourante.Nom = LireINI("Parametres", "MachineUtilisee", "");
    ASSERT_EQ(ChargerMachine(MachineCourante.Nom), 1);
    EXPECT_EQ(MachineCourante.VmaxAvecAccXY, 25.0f);
    // The detection finds the saved table in memory 2 and makes that memory active again.
    EXPECT_EQ(DetecterTableDansQTR5X(), QTR5X_OK);
    EXPECT_TRUE(TableTrouveeDansQTR5X);
    EXPECT_EQ(MachineCourante.NumeroTable, 2);
    EXPECT_EQ(carte->MemoireActive(), 2);
    ReinitialiserEtatMachine();
    // Resets the shared globals so that later cases start without a table or a board.
    TableTrouveeDansQTR5X = InterfaceQTR5XPresente = false;
    CheminINI.clear();
}

}  // namespace
}  // namespace korvane
