// The board's table memories and the link refresh, against the software board.

#include <gtest/gtest.h>

#include "support/carte_espion.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::LienQTR5XTest;
using Commandes = std::vector<std::string>;

// ASSERT_EQ in a void helper ends only this helper on failure, not the calling test, so a test
// that goes on after a failed load checks whatever machine was left in MachineCourante.
void Charger(const std::string& nom) {
    MachineCourante.Nom = nom;
    ASSERT_EQ(ChargerMachine(nom), 1);
}

// Bytes 4..33 of a packet.
std::vector<int> Corps(const TamponQTR5X& t) { return std::vector<int>(t.begin() + 4, t.begin() + 34); }

// Records what the link hands to one window's labels; the defaults "?" and -1 let a test see that
// a window was never touched.
class Etiquettes : public EtiquettesLienQTR5X {
public:
    void NomMachine(const std::string& n) override { nom = n; }
    void CouleurInterface(int32_t c) override { interface = c; }
    void CouleurCorrespondance(int32_t c) override { correspondance = c; }
    std::string nom = "?";
    int32_t interface = -1, correspondance = -1;
};

// Both windows' label providers return this fixture's recorders, and the destructor installs empty
// providers again, since the lambdas capture this and would point at a destroyed fixture in later
// tests.
struct MemoiresQTR5X : LienQTR5XTest {
    MemoiresQTR5X() {
        InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::KV2D, [this] { return &kv2d; });
        InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::D4X, [this] { return &d4x; });
    }
    ~MemoiresQTR5X() override {
        InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::KV2D, {});
        InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::D4X, {});
    }
    Etiquettes kv2d, d4x;
};

// Byte 1 is the command letter, byte 2 the command number (4 for the header) and byte 3 the memory
// number; the name fills body bytes 0..7, padded with a blank (7 characters plus ' ').
TEST_F(MemoiresQTR5X, PaquetsDUnePresetOctetParOctet) {
    Charger("RB4X-m1");
    const TamponQTR5X entete = PaquetEnteteTableQTR5X(MachineCourante, 2);
    EXPECT_EQ(entete[1], 'T');
    EXPECT_EQ(entete[2], 4);
    EXPECT_EQ(entete[3], 2);
    EXPECT_EQ(Corps(entete), (std::vector<int>{'R', 'B', '4', 'X', '-', 'm', '1', ' ', 5, 9, 6, 10, 16, 0, 0, 129, 65,
                                                131, 3, 130, 66, 132, 4, 5, 6, 204, 1, 0x04, 4, 0}));
    // 320 steps/mm; 40 and 80 mm/s.
    const TamponQTR5X reglages = PaquetReglagesTableQTR5X(MachineCourante, 2);
    // Speeds are little-endian words: 0x40, 1 is 0x140 = 320 steps/mm, and 40 mm/s × 320 = 12800 =
    // 0x3200, written 0, 0x32.
    EXPECT_EQ(reglages[2], 6);
    EXPECT_EQ(Corps(reglages), (std::vector<int>{0x40, 1, 0x40, 1, 0x40, 1, 0x40, 1, 0, 0,              //
                                                  0, 0x32, 0, 0x32, 0, 0x32, 0, 0x32, 0, 0,              // 12800
                                                  0, 0x64, 0, 0x64, 0, 0x64, 0, 0x64, 0, 0}));           // 25600
    EXPECT_EQ(Corps(PaquetOriginesTableQTR5X(MachineCourante, 2)), std::vector<int>(30, 0));
    // Past the 30-byte body, through byte 64, every packet byte stays zero.
    for (int k = 34; k < 65; ++k) EXPECT_EQ(entete[k] | reglages[k], 0) << k;

    // "RB2d v12": 1600 steps/mm, switches active, 70 % heat, 1600 steps to the origin.
    Charger("RB2d v12");
    // Same layout at memory 0: 0x40, 6 is 0x640 = 1600, 0x1F40 = 8000 (5 mm/s) and 0x3200 = 12800
    // (8 mm/s).
    EXPECT_EQ(Corps(PaquetEnteteTableQTR5X(MachineCourante, 0)),
              (std::vector<int>{'R', 'B', '2', 'd', ' ', 'v', '1', '2', 5, 9, 6, 10, 16, 129, 1, 0, 0, 0, 0, 130, 66,
                                132, 68, 5, 7, 178, 1, 0x05, 4, 0}));
    EXPECT_EQ(Corps(PaquetReglagesTableQTR5X(MachineCourante, 0)),
              (std::vector<int>{0x40, 6, 0x40, 6, 0x40, 6, 0x40, 6, 0, 0,          // 1600
                                0x40, 0x1F, 0x40, 0x1F, 0x40, 0x1F, 0x40, 0x1F, 0, 0,  // 8000
                                0, 0x32, 0, 0x32, 0, 0x32, 0, 0x32, 0, 0}));       // 12800
    // The origins packet carries 1600 (0x640) for each of the four axes and zeros after.
    EXPECT_EQ(Corps(PaquetOriginesTableQTR5X(MachineCourante, 0)),
              (std::vector<int>{0x40, 6, 0x40, 6, 0x40, 6, 0x40, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0}));
}

TEST_F(MemoiresQTR5X, EcritureEtRelectureDUneMemoire) {
    Charger("RB2d v12");
    // A write sends the three table packets and then T1, all addressed to memory 1, so the board
    // ends up running that memory with its new settings.
    EcrireTableDansQTR5XEtChargerEnRam(1);
    EXPECT_EQ(espion.Commandes(), (Commandes{"T4", "T6", "T8", "T1"}));
    for (const auto& t : espion.envois) EXPECT_EQ(t[3], 1);
    EXPECT_EQ(carte->MemoireActive(), 1);
    EXPECT_EQ(carte->PasParMm(CarteLogicielle::X1), 1600);
    EXPECT_EQ(ResultatQTR5X, 1);

    espion.envois.clear();
    TypeMachine lue;
    // Set before the read to show that fields the board does not store are left as they were.
    lue.VitesseRapide = 12;  // not carried by the board: kept
    LireMemoireQTR5X(lue, 1);
    // A read is T3 then T7, and BufferQTR5X is left zeroed afterwards.
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3", "T7"}));
    EXPECT_EQ(BufferQTR5X, TamponQTR5X{});
    EXPECT_EQ(lue.Nom, "RB2d v12");
    EXPECT_EQ(lue.ParametresFixesCarte, MachineCourante.ParametresFixesCarte);
    EXPECT_EQ(lue.CodeDefinitionSortie, MachineCourante.CodeDefinitionSortie);
    EXPECT_EQ(lue.FrequenceInterpolateur, 50000);
    EXPECT_EQ(lue.PenteAcceleration, 7);
    EXPECT_EQ(lue.PWMmaxi0to255, 178);
    EXPECT_TRUE(lue.AutoMoteursOff);
    EXPECT_EQ(lue.DelaiAutoMoteursOff, 1);
    EXPECT_TRUE(lue.SwitchsActifs);
    EXPECT_TRUE(lue.InversionSignalOnOffMoteurs);
    EXPECT_EQ(lue.VitesseRapide, 12);
    EXPECT_TRUE(ComparerMachine(MachineCourante, lue));
    // Both the full comparison and the board-copy match must hold after a round trip, and no
    // message box is shown.
    EXPECT_TRUE(TableCorrespondAMemoireQTR5X(MachineCourante, lue));
    EXPECT_TRUE(d->boites.empty());
}

// A name the board would keep as eight blanks, or as blanks and no-break
// spaces, is never written: the memory would show no name and match no table.
TEST_F(MemoiresQTR5X, UneTableSansNomNEstJamaisEcrite) {
    Charger("RB2d v12");
    const TypeMachine rb2d = MachineCourante;
    // Snapshot of all three memories, compared after each refused write to prove nothing reached
    // the board.
    const std::array<MemoireTableCarte, 3> avant = {carte->Memoire(0), carte->Memoire(1), carte->Memoire(2)};
    // Covers the empty name, exactly eight blanks, nine blanks then text (cut to eight blanks), a
    // lone no-break space and a blank/no-break mix.
    for (const char* nom : {"", "        ", "         suite", "\u00A0", " \u00A0 \u00A0"}) {
        SCOPED_TRACE('"' + std::string(nom) + '"');
        // The machine is restored each pass so only the name differs between cases.
        MachineCourante = rb2d;
        MachineCourante.Nom = nom;
        d->boites.clear();
        espion.envois.clear();
        EXPECT_FALSE(EcrireTableDansQTR5XEtChargerEnRam(0));
        EXPECT_TRUE(espion.envois.empty());
        // Refusal happens before any send: memories unchanged, memory 0 still active, and one
        // critical message.
        for (int m = 0; m < 3; ++m) EXPECT_EQ(carte->Memoire(m), avant[static_cast<std::size_t>(m)]) << m;
        EXPECT_EQ(carte->MemoireActive(), 0);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, TexteAjoute("carte_table_sans_nom"));
        EXPECT_EQ(d->boites[0].boutons, vbCritical);
    }
    // A named table goes on as before.
    MachineCourante = rb2d;
    EXPECT_TRUE(EcrireTableDansQTR5XEtChargerEnRam(1));
    EXPECT_EQ(carte->MemoireActive(), 1);
}

TEST_F(MemoiresQTR5X, ChampsParticuliersAllerRetour) {
    Charger("(Defaut)");
    // Exercises a non-ASCII name, a non-default interpolator frequency and a zero mm-per-turn on
    // X1.
    MachineCourante.Nom = "Découpe";
    MachineCourante.FrequenceInterpolateur = 30000;
    MachineCourante.MmParTourX1 = 0;
    EcrireTableDansQTR5XEtChargerEnRam(2);
    // envois holds the packets in send order: 0 is the header, 1 the settings.
    const TamponQTR5X& entete = espion.envois[0];
    EXPECT_EQ(entete[5], 0xE9);  // "é" in Windows-1252
    EXPECT_EQ(entete[11], ' ');
    EXPECT_EQ(entete[27], 3);
    const TamponQTR5X& reglages = espion.envois[1];
    // With MmParTourX1 at 0, the two-byte X1 field of each of the three settings groups is written
    // as zeros.
    for (int k : {4, 5, 14, 15, 24, 25}) EXPECT_EQ(reglages[k], 0) << "X1 byte " << k;
    TypeMachine lue;
    LireMemoireQTR5X(lue, 2);
    EXPECT_EQ(lue.Nom, "Découpe");
    EXPECT_EQ(lue.FrequenceInterpolateur, 30000);

    // A long name is cut to 8 characters.
    MachineCourante.Nom = "Fil chaud 2";
    // Body byte 7 is the eighth character: "Fil chaud 2" becomes "Fil chau", ending in 'u'.
    EXPECT_EQ(Corps(PaquetEnteteTableQTR5X(MachineCourante, 0))[7], 'u');

    // A table whose automatic switch-off is off matches its board copy, whatever its delay.
    Charger("(Defaut)");
    MachineCourante.AutoMoteursOff = false;
    MachineCourante.DelaiAutoMoteursOff = 5;
    EcrireTableDansQTR5XEtChargerEnRam(0);
    LireMemoireQTR5X(lue, 0);
    EXPECT_EQ(lue.DelaiAutoMoteursOff, 0);
    EXPECT_TRUE(TableCorrespondAMemoireQTR5X(MachineCourante, lue));
    // With automatic switch-off disabled, the delay goes to the board as 0, so the read copy shows
    // 0 yet still matches a table holding 5.
    EXPECT_EQ(carte->DelaiMoteurs(), 0);  // the board does not switch the motors off
}

TEST_F(MemoiresQTR5X, EchecsDEcritureEtDeLecture) {
    Charger("RB4X-m1");
    // 'T' 6 fails: the header stays written, nothing else is sent.
    carte->EchouerEnvois(1, -202, 1);
    EcrireTableDansQTR5XEtChargerEnRam(1);
    EXPECT_EQ(espion.Commandes(), (Commandes{"T4", "T6"}));
    EXPECT_EQ(ResultatQTR5X, -202);
    EXPECT_EQ(carte->MemoireActive(), 0);
    // The header already sent stays in memory 1, but T1 is never sent, so memory 0 stays active.
    EXPECT_EQ(carte->Memoire(1).entete[0], 'R');
    ASSERT_EQ(d->boites.size(), 1u);
    // The message joins the board error text with the name of the function that failed.
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-202), "EcrireTableDansQTR5XEtChargerEnRam"));

    // 'T' 3 fails: the record is untouched and 'T' 7 is not sent.
    espion.envois.clear();
    d->boites.clear();
    TypeMachine lue;
    lue.Nom = "avant";
    const TypeMachine avant = lue;
    // A failure on the first read command leaves the record exactly as it was and stops before T7.
    carte->EchouerEnvois(1, -203);
    LireMemoireQTR5X(lue, 0);
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3"}));
    EXPECT_EQ(lue, avant);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-203), "LireMemoireQTR5X"));

    // 'T' 7 fails: the record holds what 'T' 3 gave, and the failure is reported.
    d->boites.clear();
    // The second read command fails: fields from T3 are already copied in, so the name of a fresh
    // board's memory 0 shows.
    carte->EchouerEnvois(1, -203, 1);
    LireMemoireQTR5X(lue, 0);
    EXPECT_EQ(lue.Nom, "(Defaut)");
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-203), "LireMemoireQTR5X"));
}

TEST_F(MemoiresQTR5X, RafraichissementTrouveEtActiveLaMemoire) {
    Charger("RB4X-m1");
    MachineCourante.NumeroTable = 0;
    EcrireTableDansQTR5XEtChargerEnRam(1);
    // Switches the board back to memory 0, so the refresh must activate memory 1 itself.
    EnvoiBytes('T', 1, 0);  // the board works with memory 0 again
    espion.envois.clear();

    RafraichirUsb("KV2D");
    // Refresh reads all three memories, then sends one T1 for the memory whose table matches.
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3", "T7", "T3", "T7", "T3", "T7", "T1"}));
    EXPECT_EQ(espion.envois.back()[3], 1);
    EXPECT_EQ(carte->MemoireActive(), 1);
    EXPECT_EQ(TablesQTR5X[0].Nom, "(Defaut)");
    EXPECT_EQ(TablesQTR5X[1].Nom, "RB4X-m1");
    // A fresh board holds the default table in memory 0 and an unnamed memory 2.
    EXPECT_EQ(TablesQTR5X[2].Nom, "");
    EXPECT_TRUE(InterfaceQTR5XPresente);
    EXPECT_TRUE(TableTrouveeDansQTR5X);
    // The machine's table number follows the memory found, and only the window named in the call
    // gets its labels.
    EXPECT_EQ(MachineCourante.NumeroTable, 1);
    EXPECT_EQ(kv2d.nom, "RB4X-m1");
    EXPECT_EQ(kv2d.interface, CouleurVertClair);
    EXPECT_EQ(kv2d.correspondance, CouleurVertClair);
    EXPECT_EQ(d4x.nom, "?");  // the other window is left alone
    EXPECT_TRUE(d->boites.empty());

    // Two memories hold it: the lower one is activated.
    EcrireTableDansQTR5XEtChargerEnRam(2);
    EcrireTableDansQTR5XEtChargerEnRam(0);
    EnvoiBytes('T', 1, 2);
    RafraichirUsb("D4X");
    EXPECT_EQ(carte->MemoireActive(), 0);
    EXPECT_EQ(MachineCourante.NumeroTable, 0);
    EXPECT_EQ(d4x.correspondance, CouleurVertClair);
}

TEST_F(MemoiresQTR5X, RafraichissementSansCorrespondanceOuSansCarte) {
    Charger("RB4X-m1");
    // No memory holds RB4X-m1, so the board shows as present (green) but unmatched (red), and
    // NumeroTable keeps its value.
    MachineCourante.NumeroTable = 2;
    RafraichirUsb("D4X");
    EXPECT_TRUE(InterfaceQTR5XPresente);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    EXPECT_EQ(MachineCourante.NumeroTable, 2);
    EXPECT_EQ(d4x.interface, CouleurVertClair);
    EXPECT_EQ(d4x.correspondance, CouleurRougeClair);

    // Unplugged: nothing is read, both labels turn red, no message.
    TablesQTR5X[1].Nom = "gardé";
    carte->Debrancher();
    espion.envois.clear();
    RafraichirUsb("KV2D");
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_FALSE(InterfaceQTR5XPresente);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    EXPECT_EQ(TablesQTR5X[1].Nom, "gardé");
    // The name label still gets the current machine's name even with no board.
    EXPECT_EQ(kv2d.nom, "RB4X-m1");
    EXPECT_EQ(kv2d.interface, CouleurRougeClair);
    EXPECT_EQ(kv2d.correspondance, CouleurRougeClair);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(MemoiresQTR5X, ActivationEchoueeLaisseLaTableNonTrouvee) {
    Charger("(Defaut)");  // memory 0 of a fresh board holds it
    // As the test checks, the failure falls on T1, which follows the six read commands.
    carte->EchouerEnvois(1, -201, 6);
    RafraichirUsb("KV2D");
    EXPECT_EQ(espion.Commandes().back(), "T1");
    EXPECT_TRUE(InterfaceQTR5XPresente);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-201), "RafraichirUsb"));
    // When activation fails, a message is shown and the labels are left as they were, while the
    // board still counts as present.
    EXPECT_EQ(kv2d.nom, "?");  // labels untouched
    // At the next refresh all goes well.
    RafraichirUsb("KV2D");
    EXPECT_TRUE(TableTrouveeDansQTR5X);
    EXPECT_EQ(kv2d.correspondance, CouleurVertClair);
}

TEST_F(MemoiresQTR5X, TableIllisibleRemplaceeParLaTableParDefaut) {
    test::DossierTemporaire dossier;
    CheminINI = dossier / "Korvane.ini";
    // A profile whose machine section cannot be loaded as a table, named as the machine in use.
    dossier.ecrire("Korvane.ini", "[Parametres]\r\nMachineUtilisee=Cassee\r\n[Machine_Cassee]\r\nSortieDirX1=300\r\n");
    // Cached profiles are dropped so the new file is read instead of an earlier one.
    OublierProfilsEnCache();
    MachineCourante.Nom = "Cassee";
    RafraichirUsb("KV2D");
    ASSERT_EQ(d->boites.size(), 2u);  // the loading's own message, then ours
    EXPECT_EQ(d->boites[1].prompt, "La machine par défaut va être chargée.");
    EXPECT_EQ(d->boites[1].boutons, vbOKOnly);
    EXPECT_EQ(MachineCourante.Nom, "(Defaut)");
    // The fallback also rewrites the machine in use in the INI file.
    EXPECT_EQ(LireINI("Parametres", "MachineUtilisee", ""), "(Defaut)");
    EXPECT_TRUE(TableTrouveeDansQTR5X);  // the default table is in memory 0
    EXPECT_EQ(kv2d.nom, "(Defaut)");
    // Clearing the path and the cache keeps later tests from reading this temporary file.
    CheminINI.clear();
    OublierProfilsEnCache();
}

}  // namespace
}  // namespace korvane
