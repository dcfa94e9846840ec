// An exception that escapes a handler of the design window, as an overflow of
// an editing computation would, reaches the crash handler through the
// program's event dispatch: its report, the rescue save of the design on
// screen, then the end of the program, instead of an end without a word.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <string>

#include "core/depassement.h"
#include "core/etat.h"
#include "core/projet_lecture.h"
#include "design4x/edition_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/dialogues.h"
#include "shell/plantage.h"
#include "shell/ui/application_korvane.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::ChargerProjetCPX;
using korvane::test::FermerConceptionCPX;
using korvane::test::PreparerEditionCPX;
using korvane::test::Taper;

namespace {

// The program's editing, whose stretch overflows.
struct EditionQuiDeborde : EditionCPX {
    void Saisie(const std::string& boite, int16_t index, const std::string& texte) override {
        if (boite == "txtEtirer") throw DepassementCapacite();
        EditionCPX::Saisie(boite, index, texte);
    }
};

}  // namespace

class PlantageEditionTest : public QObject, test::BancCPX {
    Q_OBJECT

    int fins = 0;
    EditionQuiDeborde edition;

private slots:
    void initTestCase() { OuvrirBanc([this] { ++fins; }); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerEditionCPX();
        fins = 0;
    }
    void cleanup() { FermerConceptionCPX(); }

    void unDepassementDUneCommandeVaAuGestionnaireDePlantage() {
        frmCPX_Principale& f = ChargerProjetCPX();
        f.cmdSelectAll[1]->click();
        InstallerCommandesEdition(&edition);
        const std::string secours = DossierBibliotheque + "/" + NomFichierSecours;
        std::filesystem::remove(secours);
        (*d)->reponses = {vbYes};
        Taper(f.txtEtirer[0], "200");
        QTest::keyClick(f.txtEtirer[0], Qt::Key_Return);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, MessagePlantage(6, "Dépassement de capacité", "txtEtirer_0"));
        QCOMPARE((*d)->boites[0].boutons, int(vbYesNo));
        QCOMPARE(fins, 1);
        Projet4AxesLu lu;
        std::string erreur;
        QVERIFY2(AnalyserProjet4Axes(secours, lu, erreur), erreur.c_str());
        QCOMPARE(lu.Conception.NombrePointsS, 5);
        QCOMPARE(lu.Conception.PointsS[1].X, ConceptionCourante.PointsS[1].X);
    }
};

int main(int argc, char** argv) {
    ApplicationKorvane app(argc, argv);
    PlantageEditionTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "plantage_edition_test.moc"
