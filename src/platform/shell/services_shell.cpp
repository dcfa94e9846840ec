#include "platform/shell/services_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

std::string AvecBarre(QString dossier) {
    if (!dossier.endsWith('/')) dossier += '/';
    return S(dossier);
}

// The system's language decides the language of our own confirmation, as the
// desktop's confirmation would.
bool SystemeEnFrancais() { return QLocale::system().language() == QLocale::French; }

// The trash of the desktop lives under the user's data folder; moving a file
// there misbehaves when that folder is missing, so it is created first.
bool PreparerDossierDonnees() {
    QString dossier = qEnvironmentVariable("XDG_DATA_HOME");
    if (dossier.isEmpty() || !QDir::isAbsolutePath(dossier))
        dossier = QDir::homePath() + "/.local/share";
    return QDir().mkpath(dossier);
}

}  // namespace

std::string RepertoireSpecial(int identifiant) {
    if (identifiant != CSIDL_PERSONAL) return {};
    // The environment's XDG_DOCUMENTS_DIR (set by the session, or by the test
    // scripts to keep tests out of the user's folders) comes before the
    // user-dirs file that Qt reads.
    const QString environnement = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (QDir::isAbsolutePath(environnement) && QFileInfo(environnement).isDir()) return AvecBarre(environnement);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    if (documents.isEmpty()) return {};
    return AvecBarre(documents);
}

std::string DossierConfiguration() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + "/.config";
    return AvecBarre(base + "/Korvane");
}

std::string CheminChoixUtilisateur() { return DossierConfiguration() + "UserChoice.ini"; }

std::string ChoisirDossier(const std::string& dossierInitial) {
    return dialogues().ChoisirDossierDialogue(dossierInitial, "Sélectionnez le dossier");
}

IssueCorbeille EnvoyerDansCorbeille(const std::string& chemin) {
    const QFileInfo info(Q(chemin));
    // Files only: a folder (the library itself) is never offered to the trash.
    if (chemin.empty() || !info.isFile()) return IssueCorbeille::Echec;
    const bool fr = SystemeEnFrancais();
    const std::string nom = S(info.fileName());
    const std::string question =
        fr ? "Voulez-vous vraiment déplacer « " + nom + " » vers la corbeille ?"
           : "Are you sure you want to move \"" + nom + "\" to the trash?";
    const std::string titre = fr ? "Supprimer le fichier" : "Delete file";
    if (MsgBox(question, vbYesNo + vbQuestion, titre) != vbYes) return IssueCorbeille::Declinee;

    QString dansCorbeille;
    const bool ok = PreparerDossierDonnees() && QFile::moveToTrash(info.absoluteFilePath(), &dansCorbeille) &&
                    QDir::isAbsolutePath(dansCorbeille) && QFileInfo::exists(dansCorbeille) &&
                    !QFileInfo::exists(info.absoluteFilePath());
    if (!ok) {
        MsgBox(fr ? "Impossible de déplacer « " + nom + " » vers la corbeille."
                  : "\"" + nom + "\" could not be moved to the trash.",
               vbOKOnly + vbCritical, titre);
    }
    return ok ? IssueCorbeille::Deplace : IssueCorbeille::Echec;
}

bool OuvrirAvecProgrammeParDefaut(const std::string& cheminOuAdresse) {
    if (cheminOuAdresse.empty()) return false;
    const QString t = Q(cheminOuAdresse);
    QUrl url(t);
    if (QFileInfo::exists(t) || url.scheme().size() <= 1)  // a path (or a drive letter)
        url = QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

bool LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                     const std::string& dossierTravail) {
    if (programme.empty()) return false;
    QStringList args;
    for (const auto& a : arguments) args << Q(a);
    return QProcess::startDetached(Q(programme), args, Q(dossierTravail));
}

bool CopierFichier(const std::string& source, const std::string& destination, bool remplacer) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path src(source), dst(destination);
    if (!fs::is_regular_file(src, ec)) return false;
    if (fs::exists(dst, ec) && (!remplacer || !fs::is_regular_file(dst, ec))) return false;
    if (fs::equivalent(src, dst, ec)) return true;
    // The copy is a save like any other: a link at the destination keeps
    // pointing to the file it names, and a failure tells its reason.
    std::string octets;
    return LireOctetsFichier(source, octets) && EcrireFichierAtomique(destination, octets);
}

}  // namespace korvane
