// Window texts applied at load, on a stub window.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <QMenu>

#include "platform/ui/qt/textes_fenetre_qt.h"

using namespace korvane;
using P = ProprieteTexte;


namespace {

// Checks that a table of rows (control name, index, property, French text, English text) is
// applied to the named children of a stub window in the chosen language. FenetreEssai builds that
// window with object names the rows can find; each slot builds a fresh one, applies a table with
// AppliquerTextesFenetre and reads the widgets back. The slots cover the two languages, the two
// ways tabs are renamed, menus and multi-line captions, and the list of rows that found no
// control. A row with an empty name targets the window itself, and a later row for the same
// control and property overrides an earlier one.
constexpr TexteFenetre kTextes[] = {
    {"", -1, P::Caption, "Fenêtre d'essai", "Test window"},
    {"lblLongueur", -1, P::Caption, "Longueur", "Length"},
    {"lblLongueur", -1, P::ToolTipText, "Longueur en mm", "Length in mm"},
    {"cmdValider", -1, P::Caption, "&Valider", "&OK"},
    {"cmdValider", -1, P::ToolTipText, "Valide la saisie", "Takes the entry"},
    {"chkOption", 1, P::Caption, "Deuxième", "Second"},
    {"frameReglages", -1, P::Caption, "Réglages", "Settings"},
    {"txtNote", -1, P::Text, "  à remplir ", "  to fill "},
    {"tabVues", 0, P::TabCaptionParSelection, "Plan", "Plan"},
    {"tabVues", 1, P::TabCaptionParSelection, "Côté", "Side"},
    {"tabVues", 2, P::TabCaptionParSelection, "Perspective", "Perspective"},
    {"tabPages", 1, P::TabCaption, "Coupe", "Cut"},
    {"tabPages", 0, P::TabCaption, "Dessin", "Design"},
    {"lblLongueur", -1, P::Caption, "Longueur (mm)", "Length (mm)"},  // set twice: the later wins
};

// Each indexed control exists under the name plus "_" plus its index (chkOption_0, chkOption_1),
// which is how rows with index 0 or more find it.
struct FenetreEssai {
    QWidget fenetre;
    QLabel* lblLongueur = new QLabel("lbl", &fenetre);
    QPushButton* cmdValider = new QPushButton("cmd", &fenetre);
    // No row has index 0 for chkOption, so its "Premier" must survive any application.
    QCheckBox* chkOption_0 = new QCheckBox("Premier", &fenetre);
    QCheckBox* chkOption_1 = new QCheckBox("chk", &fenetre);
    QGroupBox* frameReglages = new QGroupBox("frame", &fenetre);
    QLineEdit* txtNote = new QLineEdit("txt", &fenetre);
    // Named by no row in kTextes; the other tables use it for a row that is absent from this one
    // and for a multi-line caption.
    QLabel* lblFixe = new QLabel("Export Gcode", &fenetre);
    QTabWidget* tabVues = new QTabWidget(&fenetre);
    QTabWidget* tabPages = new QTabWidget(&fenetre);

    // The window's object name is "frmEssai", so a row may name the window by it as well as by an
    // empty name.
    FenetreEssai() {
        fenetre.setObjectName("frmEssai");
        fenetre.setWindowTitle("frmEssai");
        lblLongueur->setObjectName("lblLongueur");
        cmdValider->setObjectName("cmdValider");
        chkOption_0->setObjectName("chkOption_0");
        chkOption_1->setObjectName("chkOption_1");
        frameReglages->setObjectName("frameReglages");
        txtNote->setObjectName("txtNote");
        lblFixe->setObjectName("lblFixe");
        tabVues->setObjectName("tabVues");
        tabPages->setObjectName("tabPages");
        // Three view tabs for the three by-selection rows and two pages for the two by-index rows;
        // adding the first tab makes tab 0 current.
        for (int i = 0; i < 3; ++i) tabVues->addTab(new QWidget, QString("v%1").arg(i));
        for (int i = 0; i < 2; ++i) tabPages->addTab(new QWidget, QString("p%1").arg(i));
    }
};

}  // namespace

class TextesFenetreTest : public QObject {
    Q_OBJECT

private slots:
    // Only the exact string "English" selects English, so "Deutsch" and "english" both fall back
    // to French.
    void lesDeuxLangues_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("Francais") << "Francais";
        QTest::newRow("English") << "English";
        QTest::newRow("Deutsch") << "Deutsch";  // any other value gives French
        QTest::newRow("english") << "english";  // compared exactly
    }

    void lesDeuxLangues() {
        QFETCH(QString, langue);
        const bool en = TextesEnAnglais(langue.toStdString());
        QCOMPARE(en, langue == "English");
        FenetreEssai f;
        const auto manquants = AppliquerTextesFenetre(&f.fenetre, kTextes, en);
        QVERIFY(manquants.empty());
        QCOMPARE(f.fenetre.windowTitle(), en ? "Test window" : "Fenêtre d'essai");
        QCOMPARE(f.lblLongueur->text(), en ? "Length (mm)" : "Longueur (mm)");
        QCOMPARE(f.lblLongueur->toolTip(), en ? "Length in mm" : "Longueur en mm");
        QCOMPARE(f.cmdValider->text(), en ? "&OK" : "&Valider");
        QCOMPARE(f.cmdValider->toolTip(), en ? "Takes the entry" : "Valide la saisie");
        QCOMPARE(f.chkOption_1->text(), en ? "Second" : "Deuxième");
        QCOMPARE(f.frameReglages->title(), en ? "Settings" : "Réglages");
        QCOMPARE(f.txtNote->text(), en ? "  to fill " : "  à remplir ");  // blanks kept
        QCOMPARE(f.tabVues->tabText(1), en ? "Side" : "Côté");
        QCOMPARE(f.tabPages->tabText(0), en ? "Design" : "Dessin");
        // Controls and properties no row names keep their designed texts.
        QCOMPARE(f.chkOption_0->text(), "Premier");
        QCOMPARE(f.lblFixe->text(), "Export Gcode");
        QCOMPARE(f.lblFixe->toolTip(), "");
        QCOMPARE(f.frameReglages->toolTip(), "");
    }

    // tabPages is set to tab 0 before spying, so any currentChanged seen afterwards comes from
    // applying the table.
    void ongletsParIndexEtParSelection() {
        FenetreEssai f;
        f.tabPages->setCurrentIndex(0);
        QSignalSpy changementsVues(f.tabVues, &QTabWidget::currentChanged);
        QSignalSpy changementsPages(f.tabPages, &QTabWidget::currentChanged);
        AppliquerTextesFenetre(&f.fenetre, kTextes, false);
        // By selection: each tab was selected in turn, as a user would; the last stays selected.
        QCOMPARE(changementsVues.count(), 2);
        // Selecting tab 0 emits nothing because it is already current; only the moves to 1 and
        // then 2 are signalled, which gives the count of 2.
        QCOMPARE(changementsVues[0][0].toInt(), 1);
        QCOMPARE(changementsVues[1][0].toInt(), 2);
        QCOMPARE(f.tabVues->currentIndex(), 2);
        QCOMPARE(f.tabVues->tabText(0), "Plan");
        QCOMPARE(f.tabVues->tabText(2), "Perspective");
        // By index: the selection does not move.
        QCOMPARE(changementsPages.count(), 0);
        QCOMPARE(f.tabPages->currentIndex(), 0);
        QCOMPARE(f.tabPages->tabText(1), "Coupe");
    }

    // The menu and its action are found by object name like widgets, and the window is found here
    // by "frmEssai" rather than by an empty name.
    void menusEtLignesMultiples() {
        FenetreEssai f;
        auto* menu = new QMenu("Fichier", &f.fenetre);
        menu->setObjectName("mnuFichier");
        QAction* ouvrir = menu->addAction("Ouvrir");
        ouvrir->setObjectName("mnuOuvrir");
        constexpr TexteFenetre table[] = {
            {"frmEssai", -1, P::Caption, "Essai", "Test"},
            {"mnuFichier", -1, P::Caption, "&Fichier", "&File"},
            {"mnuOuvrir", -1, P::Caption, "&Ouvrir", "&Open"},
            {"mnuOuvrir", -1, P::ToolTipText, "Ouvre", "Opens"},
            {"lblFixe", -1, P::Caption, "a < b\r\n<b>c</b>", "a < b\r\n<b>c</b>"},
        };
        QVERIFY(AppliquerTextesFenetre(&f.fenetre, table, true).empty());
        QCOMPARE(f.fenetre.windowTitle(), "Test");
        QCOMPARE(menu->title(), "&File");
        QCOMPARE(ouvrir->text(), "&Open");
        QCOMPARE(ouvrir->toolTip(), "Opens");
        // Captions are plain text, their CR LF a line break.
        QCOMPARE(f.lblFixe->text(), "a < b\n<b>c</b>");
        QCOMPARE(f.lblFixe->textFormat(), Qt::PlainText);
    }

    // Each kind of miss is reported under the name the lookup tried: an unknown control, an index
    // with no matching child, a tab index past the last tab, and a property the control type
    // lacks.
    void uneLigneSansControleEstSignalee() {
        FenetreEssai f;
        constexpr TexteFenetre fautifs[] = {
            {"cmdAbsent", -1, P::Caption, "a", "b"},
            {"chkOption", 5, P::Caption, "a", "b"},
            {"tabPages", 7, P::TabCaption, "a", "b"},
            {"lblFixe", -1, P::Text, "a", "b"},  // a label has no Text
        };
        const auto manquants = AppliquerTextesFenetre(&f.fenetre, fautifs, true);
        // Misses are listed in table order, and indexed rows are reported as name_index.
        QCOMPARE(manquants, (std::vector<std::string>{"cmdAbsent", "chkOption_5", "tabPages_7", "lblFixe"}));
        // The label that has no Text property keeps its designed text, so an unsupported row
        // writes nothing.
        QCOMPARE(f.lblFixe->text(), "Export Gcode");
    }
};

QTEST_MAIN(TextesFenetreTest)
#include "textes_fenetre_test.moc"
