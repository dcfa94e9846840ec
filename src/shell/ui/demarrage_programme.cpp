/*
 * Keeps the program to one running instance with a lock file held for the life of the program,
 * builds the start-up environment the program runs with, and starts it. DemarrerKorvane takes the
 * lock unless this process already holds it. When another instance holds the lock, it warns and
 * returns false. Otherwise it hands the environment to the start-up window.
 */
#include "shell/ui/demarrage_programme.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#include "machine/table_carte.h"
#include "platform/board/carte_logicielle.h"
#include "platform/http/lire_texte_url.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/ui/frmSplashScreen.h"

namespace korvane {

namespace {

// The lock stays held only as long as this static pointer owns the QLockFile; resetting it
// releases the file.
std::unique_ptr<QLockFile>& Verrou() {
    static std::unique_ptr<QLockFile> v;
    return v;
}

}  // namespace

QString CheminVerrouInstance() {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty()) dossier = QDir::tempPath();
    return dossier + "/korvane.lock";
}

bool PrendreVerrouInstance(const QString& chemin) {
    auto v = std::make_unique<QLockFile>(chemin);
    // Only a lock whose program is gone is stale, however old it is.
    v->setStaleLockTime(0);
    // tryLock(0) does not wait: a lock held by a running program fails at once, the new QLockFile
    // is dropped, and Verrou() keeps whatever it held.
    if (!v->tryLock(0)) return false;
    Verrou() = std::move(v);
    return true;
}

void RendreVerrouInstance() { Verrou().reset(); }

EnvironnementDemarrage EnvironnementDuProgramme() {
    EnvironnementDemarrage env;
    env.cheminChoixUtilisateur = CheminChoixUtilisateur();
    env.dossierDocuments = RepertoireSpecial(CSIDL_PERSONAL);
    env.lireTexteURL = [](const std::string& adresse) { return LireTexteURL(adresse); };
    env.dossiersPrets = [] {
        if (!DossierDatas.empty())
            CarteParDefaut().UtiliserFichierMemoires(DossierDatas + "/" + NomFichierMemoiresQTR5X);
        // From the table the start-up loads on, the board is the machine of
        // the current table.
        InstallerSuiviTableCourante([](const TypeMachine& t) { AccorderCarteATable(CarteParDefaut(), t); });
    };
    return env;
}

bool DemarrerKorvane(const EnvironnementDemarrage& env) {
    // A lock this process already holds is not taken a second time, so only a lock held by another
    // process stops the start.
    if (!Verrou() && !PrendreVerrouInstance()) {
        MsgBox("Korvane ne peut avoir qu'une seule instance, l'instance que vous venez de lancer va se fermer.",
               vbOKOnly + vbExclamation, "Korvane est déjà en route");
        return false;
    }
    return frmSplashScreen::Charger(env);
}

}  // namespace korvane
