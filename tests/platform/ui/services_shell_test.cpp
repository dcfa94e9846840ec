// Shell services in a temporary home: folders, trash, folder picker, copy, start.

#include <QtTest>

#include <filesystem>

#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

using namespace korvane;
namespace fs = std::filesystem;

class ServicesShellTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire maison_;

    static bool Existe(const std::string& p) { return fs::exists(fs::path(p)); }

private slots:
    void initTestCase() {
        qputenv("HOME", QByteArray::fromStdString(maison_.chemin().string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(maison_ / ".config"));
        // Missing on purpose: the trash must create it.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(maison_ / "donnees"));
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    void dossiers() {
        const std::string maison = maison_.chemin().string() + "/";
        // No documents folder yet: the home folder.
        QCOMPARE(RepertoireSpecial(CSIDL_PERSONAL), maison);
        fs::create_directories(maison_.chemin() / "Documents");
        QCOMPARE(RepertoireSpecial(CSIDL_PERSONAL), maison + "Documents/");
        // The XDG documents folder wins.
        maison_.ecrire(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Mes Documents\"\n");
        fs::create_directories(maison_.chemin() / "Mes Documents");
        QCOMPARE(RepertoireSpecial(CSIDL_PERSONAL), maison + "Mes Documents/");
        QCOMPARE(RepertoireSpecial(0), "");
        // The environment's documents folder wins over both, when it exists.
        fs::create_directories(maison_.chemin() / "essais");
        qputenv("XDG_DOCUMENTS_DIR", QByteArray::fromStdString(maison_ / "essais"));
        QCOMPARE(RepertoireSpecial(CSIDL_PERSONAL), maison + "essais/");
        qputenv("XDG_DOCUMENTS_DIR", QByteArray::fromStdString(maison_ / "absent"));
        QCOMPARE(RepertoireSpecial(CSIDL_PERSONAL), maison + "Mes Documents/");
        qunsetenv("XDG_DOCUMENTS_DIR");

        QCOMPARE(DossierConfiguration(), maison + ".config/Korvane/");
        QCOMPARE(CheminChoixUtilisateur(), maison + ".config/Korvane/UserChoice.ini");
    }

    void choisirDossierPasseParLesDialogues() {
        DialoguesDeTest d;
        d->fichiers = {"", "/tmp/choisi"};
        QCOMPARE(ChoisirDossier("/nulle/part"), "");  // cancelled
        QCOMPARE(ChoisirDossier("/home"), "/tmp/choisi");
        QCOMPARE(d->demandes.size(), 2u);
        QCOMPARE(d->demandes[0].dossierInitial, "/nulle/part");
        QCOMPARE(d->demandes[0].titre, "Sélectionnez le dossier");
    }

    void corbeille() {
        DialoguesDeTest d;
        const std::string fichier = maison_.ecrire("Bibliotheque/aile.dxf", "0\nEOF\n");

        d->reponses = {vbNo};
        QCOMPARE(EnvoyerDansCorbeille(fichier), IssueCorbeille::Declinee);
        QVERIFY(Existe(fichier));
        QCOMPARE(d->boites.size(), 1u);
        QCOMPARE(d->boites[0].boutons, vbYesNo + vbQuestion);
        QVERIFY(QString::fromStdString(d->boites[0].prompt).contains("aile.dxf"));

        d->reponses = {vbYes};
        QCOMPARE(EnvoyerDansCorbeille(fichier), IssueCorbeille::Deplace);
        QVERIFY(!Existe(fichier));
        QVERIFY(Existe(maison_ / "donnees/Trash/files/aile.dxf"));
        QCOMPARE(d->boites.size(), 2u);  // no error shown

        // A missing file: nothing asked, false.
        QCOMPARE(EnvoyerDansCorbeille(fichier), IssueCorbeille::Echec);
        QCOMPARE(EnvoyerDansCorbeille(""), IssueCorbeille::Echec);
        QCOMPARE(d->boites.size(), 2u);

        // Only files go to the trash: a folder (the library itself) is never
        // offered for deletion, with or without its final separator.
        maison_.ecrire("Bibliotheque/fuselage.dxf", "0\nEOF\n");
        d->reponses = {vbYes, vbYes};
        QCOMPARE(EnvoyerDansCorbeille(maison_ / "Bibliotheque/"), IssueCorbeille::Echec);
        QCOMPARE(EnvoyerDansCorbeille(maison_ / "Bibliotheque"), IssueCorbeille::Echec);
        QVERIFY(Existe(maison_ / "Bibliotheque/fuselage.dxf"));
        QCOMPARE(d->boites.size(), 2u);
    }

    void copierFichier() {
        const std::string a = maison_.ecrire("copie/a.txt", "nouveau");
        const std::string b = maison_.ecrire("copie/b.txt", "ancien");
        QVERIFY(!CopierFichier(a, b, false));
        QCOMPARE(test::DossierTemporaire::lire(b), "ancien");
        QVERIFY(CopierFichier(a, b));
        QCOMPARE(test::DossierTemporaire::lire(b), "nouveau");
        QVERIFY(CopierFichier(a, maison_ / "copie/c.txt"));
        QCOMPARE(test::DossierTemporaire::lire(maison_ / "copie/c.txt"), "nouveau");
        // Failures leave the destination whole and no temporary file behind.
        QVERIFY(!CopierFichier(maison_ / "copie/absent.txt", b));
        QCOMPARE(test::DossierTemporaire::lire(b), "nouveau");
        QVERIFY(!CopierFichier(a, maison_ / "pas/de/dossier.txt"));
        QVERIFY(!CopierFichier(a, maison_ / "copie"));  // a folder is not replaced
        int n = 0;
        for (const auto& e : fs::directory_iterator(maison_.chemin() / "copie")) n += e.is_regular_file();
        QCOMPARE(n, 3);
    }

    void lancerProgrammeSansShell() {
        // An argument that a shell would split and run stays one argument.
        const std::string nom = maison_ / "a b; touch pirate";
        QVERIFY(LancerProgramme("touch", {nom}));
        QTRY_VERIFY_WITH_TIMEOUT(Existe(nom), 5000);
        QVERIFY(!Existe(maison_ / "pirate"));
        QVERIFY(!LancerProgramme(maison_ / "absent", {}));
        QVERIFY(!LancerProgramme("", {}));
        QVERIFY(!OuvrirAvecProgrammeParDefaut(""));
    }
};

QTEST_MAIN(ServicesShellTest)
#include "services_shell_test.moc"
