#include "machine/sauvegarde_table.h"

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "machine/noms.h"
#include "machine/services_matieres.h"
#include "machine/table_carte.h"
#include "machine/tables_predefinies.h"
#include "messages/messages.h"
#include "platform/board/board.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr const char* kProcedure = "SauverParamMachineIniEtQtr5x";

// The fields the window does not hold, derived as the loading of the table
// derives them: the board then gets a whole table, and the current table is
// the one the next loading will give.
void CompleterChampsDerives(TypeMachine& t) {
    t.ParametresFixesCarte = ParametresFixesCarteTable;
    t.OrientationX = 0;
    // The reading of the fields refuses a product beyond 16 bits.
    CalculerMicroPasParTour(t);
    CalculerPasOrigine(t);
}

// Reads the table from the fields into a new record, writes its INI section
// (not for a reserved name), makes it the current table and the table in use,
// fits the work window of the active mode to it, and with the board writes it
// into its memory and activates it. False when refused or failed (reported).
bool EnregistrerTable(FormulaireTable& f, uint8_t numeroTable, bool avecCarte) {
    TypeMachine table;
    table.Nom = f.NomTable();
    table.NumeroTable = numeroTable;
    bool dejaSignale = false;
    if (f.LireTableDepuisFormulaire(table, dejaSignale) != 1) {
        if (!dejaSignale) MsgBox(Messages[225], vbOKOnly + vbInformation, "");
        return false;
    }
    CompleterChampsDerives(table);
    if (!EstNomReserve(table.Nom) && EcrireTableDansINI(table) != 1) {
        MsgBox(Messages[227], vbOKOnly + vbInformation, "");
        return false;
    }
    MachineCourante = table;
    TableCouranteChangee();

    FenetreTravail& fenetre = FenetreDeTravail(ModeTravailActif());
    fenetre.InitialiserCurseursChauffe();
    f.InitialiserCurseurChauffe();
    fenetre.InitialiserCurseursVitesseSaignee();
    EcrireMachineUtilisee(MachineCourante.Nom);
    Matieres().ConstruireMatiereParDefaut();
    fenetre.RemplirMatieres();

    if (!avecCarte) return true;
    if (!EcrireTableDansQTR5XEtChargerEnRam(MachineCourante.NumeroTable)) {
        // The memory may hold part of the table: no motion until a link
        // refresh finds a memory that holds the current table.
        TableTrouveeDansQTR5X = false;
        if (ResultatQTR5X != QTR5X_OK) RapportErreurQTR5X(ResultatQTR5X, kProcedure);
        return false;
    }
    return true;
}

}  // namespace

CollisionSorties ControlerSortiesTable(const std::array<std::string, NombreListesSorties>& t) {
    for (int16_t i = 0; i < NombreListesSorties; ++i) {
        if (t[i] == TexteSansSortie) continue;
        for (int16_t j = 0; j < NombreListesSorties; ++j)
            if (i != j && t[j] == t[i]) return {true, i, j};
    }
    return {};
}

bool TableHorsListe(const std::string& texteListe) { return NomRogne(texteListe).empty(); }

bool TableCouranteVerrouillee(const std::string& texteListe) {
    return EstNomReserve(MachineCourante.Nom) || TableHorsListe(texteListe);
}

bool SauverParamMachineIniEtQtr5x(FormulaireTable& f, OrigineSauvegarde origine) {
    const bool versTest = origine == OrigineSauvegarde::optReglagesVersManu;

    // The fields show a table in use that the list does not hold: saved under
    // the list's text, it would become a nameless table.
    if (TableHorsListe(f.NomTable())) {
        if (!versTest) return true;
        MsgBox(TexteAjoute("param_table_hors_liste"), vbOKOnly + vbInformation, TitreAjoute("param_table_hors_liste"));
        f.ChoisirModification();
        return false;
    }

    if (const CollisionSorties c = ControlerSortiesTable(f.TextesSorties()); c.collision) {
        f.MarquerSortie(c.premier);
        f.MarquerSortie(c.second);
        MsgBox("Validation impossible : deux sorties 'out' identiques sont utilisées pour des fonctions différentes.",
               vbOKOnly + vbCritical, "");
        f.ChoisirModification();
        return false;
    }

    if (QTR5X_IsConnected() == 1 && InterfaceQTR5XPresente) {
        if (versTest) {
            f.DesactiverCadreParametres();
            f.DesactiverCadreChoixMachine();
        }
        const auto memoire = static_cast<uint8_t>(f.MemoireChoisie());
        if (!EnregistrerTable(f, memoire, true)) return false;
        f.DefinirLegendeMemoire(memoire, "n°" + std::to_string(memoire + 1) + " : " + MachineCourante.Nom);
        TableTrouveeDansQTR5X = true;
        if (versTest) f.ActiverCadreMouvements();
        f.hscChauffeParam_Change();
        f.cmdMoteursOff_Click();
        return true;
    }

    if (QTR5X_IsConnected() == 1) {
        // Plugged in while the window was open: the user first sees what the
        // memories hold, then chooses the one to replace.
        MsgBox(Messages[224], vbOKOnly + vbCritical, "");
        f.LireEtAfficherNom3TablesQTR5X();
        InterfaceQTR5XPresente = true;
        TableTrouveeDansQTR5X = false;
        f.ChoisirModification();
        return false;
    }

    InterfaceQTR5XPresente = false;
    TableTrouveeDansQTR5X = false;
    if (!EnregistrerTable(f, MachineCourante.NumeroTable, false)) return false;
    if (!versTest) return true;
    MsgBox(Messages[226], vbOKOnly + vbInformation, "");
    if (QTR5X_IsConnected() == 1) {
        f.LireEtAfficherNom3TablesQTR5X();
        InterfaceQTR5XPresente = true;
    }
    f.ChoisirModification();
    return false;
}

PlacementBlocParDefaut PlacementBlocDeLaTable(const TypeMachine& t) {
    PlacementBlocParDefaut p;
    const std::string zero = Format(0.0, "#####0.0##");
    p.txtPositionBloc = {Format(t.MargeOrigineBloc, "#####0.0##"), zero, zero, Format(t.EcartementUtile, "#####0.0##")};
    return p;
}

bool ValiderEtQuitter(FormulaireTable& f) {
    f.CouperChauffeTest();
    if (TableHorsListe(f.NomTable())) {
        f.ChoisirModification();
        return true;
    }
    if (!SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam)) return false;
    f.ChoisirModification();
    // Without a design, the cutting window starts again from the table's block position.
    if (ModeTravailActif() == ModeTravail::Axes4 && !ConceptionPresente) {
        FenetreTravail& decoupe = FenetreDeTravail(ModeTravail::Axes4);
        ParametresDecoupe4X.OffsetBlocX = MachineCourante.MargeOrigineBloc;
        decoupe.PlacerBlocParDefaut(PlacementBlocDeLaTable(MachineCourante));
        decoupe.EffacerDessinTableD4X();
    }
    return true;
}

// ---------------------------------------------------------------------------
// The recording stand-in

void FormulaireTableEnregistre::LireEtAfficherNom3TablesQTR5X() {
    appels.push_back("LireEtAfficherNom3TablesQTR5X");
    for (int16_t k = 0; k < 3; ++k) LireMemoireQTR5X(TablesQTR5X[static_cast<std::size_t>(k)], k);
}

int16_t FormulaireTableEnregistre::LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) {
    appels.push_back("LireTableDepuisFormulaire");
    dejaSignale = lectureDejaSignalee;
    if (resultatLecture != 1) return resultatLecture;
    // What the window's fields never hold stays as the record had it.
    TypeMachine lue = champs;
    lue.Nom = table.Nom;
    lue.NumeroTable = table.NumeroTable;
    lue.ParametresFixesCarte = table.ParametresFixesCarte;
    lue.MicroPasParTour = table.MicroPasParTour;
    lue.PasOrigine = table.PasOrigine;
    table = lue;
    return 1;
}

}  // namespace korvane
