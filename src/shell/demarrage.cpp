/*
 * Runs the start-up sequence one step at a time. Each step goes through Etape, which turns an
 * ErreurEtape, a filesystem error or any other exception into a message naming the step, and the
 * sequence then goes on; a step that returns Terminer stops Demarrer. The steps share the
 * program's globals in order: the folder step names DossierDatas and DossierBibliotheque, the INI
 * step builds CheminINI from them, and the machine, material and settings steps then read that
 * INI. The messages are translated before the window's texts and the board detection, because both
 * show Messages and Titres entries.
 */
#include "shell/demarrage.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut4x/etat.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "materials/charger_matieres.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/board/board.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"
#include "shell/echantillons.h"
#include "shell/etat.h"
#include "shell/tables_demarrage.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

// The oldest interface library version accepted; an older one ends the start-up.
constexpr int32_t kVersionDllMinimale = 16;
// Upper bound, in UTF-8 characters, on the INI's first line. A file with no CR LF counts as one
// line, so any such file longer than 300 characters ends the start-up.
constexpr std::size_t kLongueurMaxiPremiereLigne = 300;

// Runs one step: an unexpected failure is shown with the step's name and the
// step is abandoned. False when it failed that way.
template <typename F>
bool Etape(const char* nom, F&& f) {
    try {
        f();
        return true;
    } catch (const ErreurEtape& e) {
        MsgBox(MessageEchecEtape(e.Numero, e.what(), nom), vbOKOnly, "");
    } catch (const fs::filesystem_error& e) {
        const std::string chemin = e.path1().empty() ? "" : " (" + e.path1().string() + ")";
        MsgBox(MessageEchecEtape(e.code().value(), e.code().message() + chemin, nom), vbOKOnly, "");
    } catch (const std::exception& e) {
        // Any other exception is shown with number 0.
        MsgBox(MessageEchecEtape(0, e.what(), nom), vbOKOnly, "");
    }
    return false;
}

// Creates the folder when it is missing (its parent must exist); a failure
// names the folder.
void CreerDossierSiAbsent(const std::string& dossier) {
    // A folder that is already there is left alone, so its contents are never touched.
    if (EstDossierExistant(dossier)) return;
    std::error_code ec;
    // A call that made nothing yet reported no error is turned into file_exists, so the step still
    // fails and names the folder instead of going on without it.
    if (!fs::create_directory(fs::path(dossier), ec) && !ec) ec = std::make_error_code(std::errc::file_exists);
    if (ec) throw ErreurEtape(ec.value(), ec.message() + " (" + dossier + ")");
}

// Writes one sample file through its maker; a failure carries the maker's error number and
// description, with the path appended.
void EcrireEchantillon(bool (*creer)(const std::string&, ErreurFichier*), const std::string& chemin) {
    ErreurFichier e;
    if (!creer(chemin, &e)) throw ErreurEtape(e.numero, e.description + " (" + chemin + ")");
}

// A folder named in UserChoice.ini is used only when it is the full path of an
// existing folder: a relative path would put the folders under the working
// folder, and a Windows path ("D:\...") names nothing here.
bool DossierChoisiUtilisable(const std::string& valeur) {
    return !valeur.empty() && valeur.front() == '/' && EstDossierExistant(valeur);
}

// Strips only spaces and tabs at both ends: "  (Defaut)\t" gives "(Defaut)", and other white space
// stays.
std::string Rogner(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Writes one key and turns a zero result from EcrireINI into error 75 naming CheminINI, so the INI
// step stops at the first key that cannot be written.
void EcrireCle(const char* section, const char* cle, const std::string& valeur) {
    LotEcrituresINI lot;
    lot.NePasSignaler();  // the step's failure names the file
    if (EcrireINI(section, cle, valeur) == 0)
        throw ErreurEtape(75, TexteAjoute("shell_erreur_acces_chemin") + " (" + CheminINI + ")");
}

}  // namespace

// Example: 75, "denied" and "EcrireCle" give "Erreur 75 (denied) à la ligne 0, de la procédure
// EcrireCle de Feuille frmSplashScreen", followed by the contact sentence.
std::string MessageEchecEtape(int32_t numero, const std::string& description, const std::string& procedure) {
    return "Erreur " + std::to_string(numero) + " (" + description + ") à la ligne 0, de la procédure " + procedure +
           " de Feuille frmSplashScreen\r\nContactez l'auteur du logiciel en lui donnant les informations "
           "ci-dessus (mail de contact : " +
           std::string(AdresseCourrielSupport) + ").";
}

void InitialiserIndicateursDemarrage() {
    // The flags of the other parts start with their own initial values; those
    // of the parts below the shell are set here.
    TableTrouveeDansQTR5X = false;
    ConceptionPresente = false;
    ConceptionAvecFichier = false;
    ProjetD4XCharge = false;
}

SuiteDemarrage VerifierVersionDllInterface() {
    const int32_t version = QTR5X_Dll_Version();
    // The library error is tested before the version, so it never counts as too old; it shows
    // entry 7 and the start-up goes on.
    if (version == QTR5X_ErreurBibliotheque) {
        MsgBox(MessagesEtTitres[1][7], vbOKOnly + vbCritical, MessagesEtTitres[2][7]);
        return SuiteDemarrage::Continuer;
    }
    if (version < kVersionDllMinimale) {
        MsgBox(MessagesEtTitres[1][5], vbOKOnly + vbCritical, MessagesEtTitres[2][5]);
        return SuiteDemarrage::Terminer;
    }
    return SuiteDemarrage::Continuer;
}

void VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent(const std::string& cheminChoixUtilisateur,
                                                               const std::string& dossierDocuments) {
    std::string racine =
        LireValeurFichierINI("ChoixUtilisateur", "EmplacementDossierKorvane", cheminChoixUtilisateur, "");
    // An empty or missing key falls back to the documents folder without a message; only a
    // non-empty value that cannot be used is reported.
    if (!racine.empty() && !DossierChoisiUtilisable(racine)) {
        MsgBox(TexteAjoute("shell_choix_utilisateur_refuse") + "\r\n" + racine, vbOKOnly + vbExclamation,
               TitreAjoute("shell_choix_utilisateur_refuse"));
        racine.clear();
    }
    // DossierRacine is taken with a final separator, which the plain "Korvane" append below relies
    // on.
    DossierRacine = AjouterBarreFinale(racine.empty() ? dossierDocuments : racine);

    // Every folder is named before any is made: a folder that cannot be made
    // leaves the later steps pointing where the files belong, never elsewhere.
    DossierKorvane = DossierRacine + "Korvane";
    DossierBibliotheque = DossierKorvane + "/Bibliotheque";
    DossierDatas = DossierKorvane + "/Datas";
    DossierPlugins = DossierKorvane + "/Plugins";
    CreerDossierSiAbsent(DossierKorvane);
    // "Mes Decoupes" and the samples are made only together with a new library folder, so an
    // existing library is never refilled or overwritten.
    if (!EstDossierExistant(DossierBibliotheque)) {
        CreerDossierSiAbsent(DossierBibliotheque);
        CreerDossierSiAbsent(DossierBibliotheque + "/Mes Decoupes");
        EcrireEchantillon(CreerFichierDXFCercle, DossierBibliotheque + "/cercle.dxf");
        EcrireEchantillon(CreerFichierTXTRectangleCarre, DossierBibliotheque + "/rectangles.txt");
    }
    CreerDossierSiAbsent(DossierDatas);
    CreerDossierSiAbsent(DossierPlugins);
}

SuiteDemarrage VerifierPresenceINICorrigerSiBesoinEtCreerSiAbsent() {
    // Without a data folder the INI path cannot be named, so error 76 is thrown before CheminINI
    // is set.
    if (DossierDatas.empty()) throw ErreurEtape(76, TexteAjoute("shell_erreur_chemin_introuvable"));
    CheminINI = DossierDatas + "/Korvane.ini";
    std::error_code ec;
    // An error while testing counts as absent, so the default keys are written.
    if (!fs::exists(fs::path(CheminINI), ec)) {
        EcrireCle("Fichiers", "DernierRepertoire", DossierBibliotheque + "/Mes Decoupes/");
        EcrireCle("Parametres", "MatiereUtilisee", "Par defaut");
        EcrireCle("Parametres", "MachineUtilisee", "(Defaut)");
        EcrireCle("Parametres", "Langue", "Francais");
        EcrireCle("Parametres", "ModeNormalExpert", "Normal");
        EcrireCle("Parametres", "DistNettoyage", "0.020");
        EcrireCle("Parametres", "EpaisseurLests", "30");
        EcrireCle("Parametres", "MargesInterieuresBlocX", "5");
        EcrireCle("Parametres", "MargesInterieuresBlocY", "5");
        EcrireCle("Parametres", "SaigneeMaxiSoft", "6");
        EcrireCle("Parametres", "OngletActif", "C4X");
    } else {
        int16_t numero = 0;
        std::string description;
        const std::string texte = LireFichierTexte(CheminINI, numero, description);
        if (numero != 0) throw ErreurEtape(numero, description);
        // The first line ends at the first CR LF; with none, find gives npos and the whole text is
        // taken.
        const std::string_view premiere = std::string_view(texte).substr(0, texte.find("\r\n"));
        if (NombreCaracteresUtf8(premiere) > kLongueurMaxiPremiereLigne) {
            MsgBox(Messages[244], vbOKOnly + vbCritical, Titres[244]);
            return SuiteDemarrage::Terminer;
        }
        struct SectionSansNom {
            std::string_view enTete;
            const char* section;
            bool vue = false;
        };
        // Headers with nothing after the underscore, and [Fenetre]. Each one found has its section
        // cleared during the scan, and its header lines are removed afterwards, once per header
        // however often it appears.
        SectionSansNom sections[] = {{"[Machine_]", "Machine_"}, {"[Matiere_]", "Matiere_"}, {"[Fenetre]", "Fenetre"}};
        // The lines are views into texte, which stays alive through both loops; a line matches
        // when it begins with the header.
        for (std::string_view ligne : LignesTermineesCRLF(texte))
            for (SectionSansNom& s : sections)
                if (ligne.substr(0, s.enTete.size()) == s.enTete) {
                    EffacerSectionFichierINI(s.section, CheminINI);
                    s.vue = true;
                }
        for (const SectionSansNom& s : sections)
            if (s.vue) SupprimerLignesINI(std::string(s.enTete));
    }
    // Checked on both branches: a missing or deleted folder is replaced by the library folder with
    // its final "/".
    if (!EstDossierExistant(LireINI("Fichiers", "DernierRepertoire", "")))
        EcrireCle("Fichiers", "DernierRepertoire", DossierBibliotheque + "/");
    return SuiteDemarrage::Continuer;
}

void CreerTableauDesNomsDeMachines() { RemplirNomsMachines(); }

SuiteDemarrage ChargerMachineUtilisee() {
    // A blank or space-only value is written back as "(Defaut)" before the load.
    std::string nom = Rogner(LireINI("Parametres", "MachineUtilisee", ""));
    if (nom.empty()) {
        nom = "(Defaut)";
        EcrireMachineUtilisee(nom);
    }
    // MachineCourante is reset before each load so that nothing of an earlier table stays;
    // ChargerMachine returns 1 on success.
    MachineCourante = TypeMachine{};
    MachineCourante.Nom = nom;
    if (ChargerMachine(nom) == 1) return SuiteDemarrage::Continuer;
    // A table that cannot be loaded would end every start, and the window that
    // can mend it would never be reached: the default table takes its place.
    MsgBox("La machine par défaut va être chargée.", vbOKOnly, "");
    MachineCourante = TypeMachine{};
    MachineCourante.Nom = "(Defaut)";
    EcrireMachineUtilisee("(Defaut)");
    return ChargerMachine("(Defaut)") == 1 ? SuiteDemarrage::Continuer : SuiteDemarrage::Terminer;
}

SuiteDemarrage CreationBaseMatiereEtExtractionParametresSoftINI() {
    if (!ChargerMatieres()) return SuiteDemarrage::Terminer;
    ChoisirMatiereDemarrage();
    // Anything but exactly "Expert" gives "Normal", a missing key included.
    ModeNormalExpert = LireINI("Parametres", "ModeNormalExpert", "") == "Expert" ? "Expert" : "Normal";
    DistNettoyage = static_cast<float>(ValeurNombre(NormaliserNombre(LireINI("Parametres", "DistNettoyage", "0.020"))));
    Langue = LireINI("Parametres", "Langue", "Francais");
    // A value outside the integer range yields no result and error 6. By then ModeNormalExpert,
    // DistNettoyage and Langue are set, but OngletActif and the language correction are not.
    const auto saignee = CIntOpt(ValeurNombre(NormaliserNombre(LireINI("Parametres", "SaigneeMaxiSoft", "6"))));
    if (!saignee) throw ErreurEtape(6, TexteAjoute("shell_erreur_depassement"));
    SaigneeMaxiSoft = *saignee;
    OngletActif = LireINI("Parametres", "OngletActif", "");
    // The language read is corrected after the other keys and is rewritten to the INI only when
    // the correction asks for it.
    const LangueCorrigee l = CorrigerLangue(Langue);
    Langue = l.valeur;
    if (l.aReecrire) EcrireINI("Parametres", "Langue", Langue);
    return SuiteDemarrage::Continuer;
}

SuiteDemarrage Demarrer(const EnvironnementDemarrage& env, FenetreDemarrage& fenetre) {
    bool fin = false;
    // Steps that end the program return Terminer; a failure of their own is
    // shown and the sequence goes on.
    const auto etape = [&fin](const char* nom, auto&& f) {
        // A step that throws leaves fin false, so its failure alone never ends the start-up; only
        // a returned Terminer does.
        Etape(nom, [&] {
            if (f() == SuiteDemarrage::Terminer) fin = true;
        });
        return !fin;
    };
    try {
        Etape("InitialiserIndicateursDemarrage", InitialiserIndicateursDemarrage);
        if (!etape("VerifierVersionDllInterface", VerifierVersionDllInterface)) return SuiteDemarrage::Terminer;
        Etape("VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent", [&] {
            VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent(env.cheminChoixUtilisateur, env.dossierDocuments);
        });
        // Called even when the folder step failed, because Etape's result is not looked at.
        if (env.dossiersPrets) env.dossiersPrets();
        if (!etape("VerifierPresenceINICorrigerSiBesoinEtCreerSiAbsent",
                   VerifierPresenceINICorrigerSiBesoinEtCreerSiAbsent))
            return SuiteDemarrage::Terminer;
        Etape("CreerTableauDesNomsDeMachines", CreerTableauDesNomsDeMachines);
        // Not wrapped in Etape: an exception from the machine load goes to the outer handler.
        if (ChargerMachineUtilisee() == SuiteDemarrage::Terminer) return SuiteDemarrage::Terminer;
        if (!etape("CreationBaseMatiereEtExtractionParametresSoftINI",
                   CreationBaseMatiereEtExtractionParametresSoftINI))
            return SuiteDemarrage::Terminer;

        // The four axis names go into the translated messages, so the machine must be loaded
        // before translation.
        const NomsAxesGcode axes{MachineCourante.NomAxeGcodeX1, MachineCourante.NomAxeGcodeY1,
                                 MachineCourante.NomAxeGcodeX2, MachineCourante.NomAxeGcodeY2};
        const bool anglais = LangueAnglaise(Langue);
        if (anglais)
            TraduireMessages_En(axes);
        else
            TraduireMessages(axes);
        fenetre.AppliquerTextes(anglais);

        // A failed detection leaves a default AffichageDetection, red with nothing visible, for
        // the window to show.
        AffichageDetection detection;
        Etape("AffichageSplashEtTestsQTR5X", [&] { detection = AffichageSplashEtTestsQTR5X(); });
        fenetre.AfficherDetection(detection);

        Etape("VerifierMiseAJour", [&] {
            // Without a fetcher the check gets an empty text.
            const std::string texte = env.lireTexteURL ? env.lireTexteURL(AdresseVersionPubliee()) : std::string();
            fenetre.AfficherVersion(VerifierMiseAJour(texte, env.version));
        });

        // These two run outside Etape; a throw from them, or from any later line outside a step,
        // is caught below.
        CalculerTablesVitessesEtTrigo();
        InitialiserBloc2D(MachineCourante);
        Etape("InitialiserParametresDecoupe4axes", [] { InitialiserParametresDecoupe4axes(MachineCourante); });
    } catch (const std::exception& e) {
        // Shown under the name Form_Load; the remaining steps are skipped and Continuer is still
        // returned.
        MsgBox(MessageEchecEtape(0, e.what(), "Form_Load"), vbOKOnly, "");
    }
    return SuiteDemarrage::Continuer;
}

}  // namespace korvane
