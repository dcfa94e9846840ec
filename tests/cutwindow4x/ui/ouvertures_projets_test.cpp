// A project opened over another, as the user does it from either window:
// the undo history starts again from the project read, so no undo brings back
// a design of another file; and a design read from an older format (.kv,
// .cpx) or made from a 2D project has no project file. Whatever the caption
// names is the file the next save writes; without one, each window's save
// asks for a name.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "design4x/edition_cpx.h"
#include "design4x/ui/environnement_cpx.h"
#include "environnement_d4x.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The ways a user opens a whole project.
enum Ouverture { OuvrirConception, OuvrirDecoupe, ImporterBibliotheque };

// The names of the files of a folder.
std::set<std::string> Fichiers(const fs::path& dossier) {
    std::set<std::string> noms;
    for (const auto& f : fs::directory_iterator(dossier)) noms.insert(f.path().filename().string());
    return noms;
}

// The working folder changed for the time of a test.
class DossierDeTravail {
public:
    explicit DossierDeTravail(const fs::path& dossier) : avant_(fs::current_path()) { fs::current_path(dossier); }
    ~DossierDeTravail() { fs::current_path(avant_); }

private:
    fs::path avant_;
};

}  // namespace

class OuverturesProjetsTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

    static frmCPX_Principale& Conception() { return *frmCPX_Principale::InstanceChargee(); }
    static frmD4X_Principale& Decoupe() { return *frmD4X_Principale::InstanceChargee(); }
    static QString Titre() { return ConteneurKRVN::Instance().windowTitle(); }

    // The project or design opened the user's way; the question about the
    // design in place answered OK.
    void Ouvrir(int par, const std::string& fichier) {
        e->d->reponses = {vbOK};
        e->d->fichiers = {fichier};
        frmCPX_Principale& c = Conception();
        switch (par) {
            case OuvrirConception:
                test::EnvironnementD4X::Onglet(0);
                test::OuvrirProjetCPX(c, fichier);
                break;
            case OuvrirDecoupe:
                test::EnvironnementD4X::Onglet(1);
                QTest::mouseClick(Decoupe().cmdOuvrirFichierD4X, Qt::LeftButton);
                break;
            case ImporterBibliotheque:
                test::EnvironnementD4X::Onglet(0);
                test::ImporterConceptionCPX(c, fichier);
                break;
        }
        QCoreApplication::processEvents();
        e->d->reponses.clear();
        e->d->fichiers.clear();
    }

    // The root chord typed in the design window.
    static void Corde(const QString& valeur) {
        test::EnvironnementD4X::Onglet(0);
        test::EnvironnementD4X::TaperEtValider(Conception().txtCorde[0], valeur);
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        e->Preparer();
        InstallerEditionCPX();  // the design window's boxes and undo edit the design
    }
    void cleanup() {
        e->Fermer();
        InstallerCommandesEdition(nullptr);
    }

    // Project A opened and edited, project B opened over it and edited, then
    // every step back and "Enregistrer": B comes back as it was read, and only
    // b.kvx, the file the caption names, is written, with B's comment.
    void lUndoNeRemontePasAvantUneOuverture_data() {
        QTest::addColumn<int>("par");
        QTest::addColumn<bool>("sauverDepuisDecoupe");  // the cutting window's "Enregistrer", else the design window's
        QTest::newRow("design window's open") << int(OuvrirConception) << false;
        QTest::newRow("cutting window's open") << int(OuvrirDecoupe) << true;
        QTest::newRow("whole design from the library") << int(ImporterBibliotheque) << false;
        QTest::newRow("whole design from the library, saved from the cutting tab")
            << int(ImporterBibliotheque) << true;
    }
    void lUndoNeRemontePasAvantUneOuverture() {
        QFETCH(int, par);
        QFETCH(bool, sauverDepuisDecoupe);
        const std::string a = e->dossier.ecrire("a.kvx", test::Variante(kAile, {{"Commentaire=0", "Commentaire=Projet A"}}));
        const std::string b = e->dossier.ecrire(
            "b.kvx", test::Variante(kAile, {{"2=100:12:0", "2=100:14:0"},
                                      {"Commentaire=0", "Commentaire=Projet B"},
                                      {"OffsetBlocX=0", "OffsetBlocX=15"}}));
        const std::string octetsA = test::DossierTemporaire::lire(a);
        test::EnvironnementD4X::OuvrirDecoupe();

        Ouvrir(par, a);
        QCOMPARE(Titre(), "a.kvx");
        Corde("220");
        QCOMPARE(ConceptionCourante.CordeE, 220.0f);
        Ouvrir(par, b);
        QCOMPARE(Titre(), "b.kvx");
        QCOMPARE(ConceptionCourante.PointsE[2].Y, 14.0);
        Corde("250");
        QVERIFY(Conception().cmdUndoCPX[0]->isEnabled());

        // Every step back the history offers.
        for (int pas = 0; pas < TailleMaxUndoCPX && Conception().cmdUndoCPX[0]->isEnabled(); ++pas)
            QTest::mouseClick(Conception().cmdUndoCPX[0], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        QCOMPARE(ConceptionCourante.PointsE[2].Y, 14.0);
        QCOMPARE(ConceptionCourante.CheminFichier, b);
        QCOMPARE(Titre(), "b.kvx");

        fs::remove(b);
        e->d->Effacer();
        if (sauverDepuisDecoupe) {
            test::EnvironnementD4X::Onglet(1);
            QTest::mouseClick(Decoupe().cmdActualiserEnregistrementD4X, Qt::LeftButton);
        } else {
            QTest::mouseClick(Conception().cmdSauverCPX, Qt::LeftButton);
        }
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QVERIFY(e->d->demandes.empty());
        QCOMPARE(test::DossierTemporaire::lire(a), octetsA);
        Projet4AxesLu lu;
        std::string raison;
        QVERIFY2(AnalyserProjet4Axes(b, lu, raison), raison.c_str());
        QCOMPARE(lu.Conception.PointsE[2].Y, 14.0);
        QCOMPARE(lu.Conception.CordeE, 200.0f);
        QCOMPARE(lu.Commentaire, std::string("Projet B"));
    }

    // A saved project, then a design read from an older format, or a 2D
    // project made into a 4-axis design, over it: the caption names no file,
    // and every save of either window asks for a name (the way back's and the
    // close's "Oui" included); cancelled, nothing is written, neither over the
    // file read nor into the working folder, which here is the one that holds it.
    void uneConceptionSansFichierDemandeUnNom_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("par");
        QTest::addColumn<int>("points");  // of the root read
        QTest::newRow(".kv, open dialog") << "anciens/aile.kv" << int(OuvrirConception) << 5;
        QTest::newRow(".kv, library") << "anciens/aile.kv" << int(ImporterBibliotheque) << 5;
        QTest::newRow(".cpx, open dialog") << "anciens/complet.cpx" << int(OuvrirConception) << 3;
        QTest::newRow(".cpx, library") << "anciens/complet.cpx" << int(ImporterBibliotheque) << 3;
        QTest::newRow("2D project, open dialog") << "design4x/aile_2d.kvx" << int(OuvrirConception) << 9;
    }
    void uneConceptionSansFichierDemandeUnNom() {
        QFETCH(QString, source);
        QFETCH(int, par);
        QFETCH(int, points);
        const std::string a = e->dossier.ecrire("a.kvx", test::DossierTemporaire::lire(kAile));
        const std::string donnees = test::CheminDonneesTest(source.toStdString());
        // The .kv at a span the machine cuts: the cutting tab takes it in.
        const std::string lu = e->dossier.ecrire(
            "lu" + fs::path(donnees).extension().string(),
            source.endsWith(".kv") ? test::Variante(donnees, {{"EEnvergure=600", "EEnvergure=300"}})
                                   : test::DossierTemporaire::lire(donnees));
        const std::string octetsA = test::DossierTemporaire::lire(a);
        const std::string octetsLu = test::DossierTemporaire::lire(lu);
        const DossierDeTravail travail(e->dossier.chemin());
        test::EnvironnementD4X::OuvrirDecoupe();
        Ouvrir(OuvrirConception, a);
        QCOMPARE(Titre(), "a.kvx");
        const std::set<std::string> fichiers = Fichiers(e->dossier.chemin());

        Ouvrir(par, lu);
        QCOMPARE(e->d->boites.size(), std::size_t{1});  // the question only
        QCOMPARE(ConceptionCourante.NombrePointsE, points);
        QCOMPARE(Titre(), QString::fromStdString(Messages[50]));
        QVERIFY(!ConceptionAvecFichier);

        // The design window's "Enregistrer", then the cutting window's and its
        // Ctrl+S when they are offered, then its way back answered "Oui", then
        // the container's close answered "Oui": a name asked each time.
        e->d->Effacer();
        QTest::mouseClick(Conception().cmdSauverCPX, Qt::LeftButton);
        QCOMPARE(e->d->demandes.size(), std::size_t{1});
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(Titre(), QString::fromStdString(Messages[50]));
        QPushButton* enregistrer = Decoupe().cmdActualiserEnregistrementD4X;
        if (enregistrer->isEnabled()) {
            e->d->Effacer();
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(e->d->demandes.size(), std::size_t{1});
            e->d->Effacer();
            QApplication::setActiveWindow(&ConteneurKRVN::Instance());
            Decoupe().txtEpaisseurLest->setFocus();
            QTest::keyClick(Decoupe().txtEpaisseurLest, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(e->d->demandes.size(), std::size_t{1});
        }
        e->d->Effacer();
        e->d->reponses = {vbOK, vbYes};
        QTest::mouseClick(Decoupe().cmd4Xto2D_D4X, Qt::LeftButton);
        test::PurgerD4X();
        QCOMPARE(e->d->demandes.size(), std::size_t{1});
        QVERIFY(ConteneurKRVN::EstCharge());  // the save was cancelled: the mode stays
        QCOMPARE(e->choix, 0);
        e->d->Effacer();
        e->d->reponses = {vbYes};
        ConteneurKRVN::Instance().close();
        test::PurgerD4X();
        QCOMPARE(e->d->demandes.size(), std::size_t{1});
        QVERIFY(ConteneurKRVN::Instance().isVisible());

        QCOMPARE(Fichiers(e->dossier.chemin()), fichiers);
        QCOMPARE(test::DossierTemporaire::lire(lu), octetsLu);
        QCOMPARE(test::DossierTemporaire::lire(a), octetsA);
    }
};

QTEST_MAIN(OuverturesProjetsTest)
#include "ouvertures_projets_test.moc"
