// The caption procedures of every window, on a widget tree built from the names its
// own table gives.

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <tuple>

#include "messages/messages.h"
#include "messages/textes_fenetres.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/textes_fenetre_qt.h"

using namespace korvane;
using P = ProprieteTexte;

namespace {

// Converts with an explicit length, since a string_view need not end with a NUL.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Both tab properties address a tab of a tab control by index rather than a separate widget.
bool EstOnglet(P p) { return p == P::TabCaption || p == P::TabCaptionParSelection; }

// A window whose controls are those the table names: a tab control with enough tabs,
// a line edit for a text box, a label for everything else.
std::unique_ptr<QWidget> Construire(const TableFenetre& t) {
    // A first pass over both row lists collects two things: the highest tab index per tab control,
    // and, for every other control named by NomControle, whether any row sets its Text property.
    // Rows naming the window itself are skipped, since the window widget carries them.
    auto f = std::make_unique<QWidget>();
    f->setObjectName(Q(t.fenetre));
    std::map<QString, int> onglets;
    std::map<QString, bool> controles;  // name -> is a text box
    for (auto lignes : {t.lignes, t.conception}) {
        for (const TexteFenetre& l : lignes) {
            if (l.controle == t.fenetre) continue;
            // operator[] starts at 0, so a tab control addressed only at index 0 still gets one
            // tab.
            if (EstOnglet(l.propriete))
                onglets[Q(l.controle)] = std::max(onglets[Q(l.controle)], l.index);
            else
                controles[NomControle(l.controle, l.index)] |= l.propriete == P::Text;
        }
    }
    for (const auto& [nom, dernier] : onglets) {
        auto* o = new QTabWidget(f.get());
        o->setObjectName(nom);
        // Adds tabs 0 to dernier: dernier 1 gives two tabs, each with a "?" caption until a
        // procedure sets it.
        for (int i = 0; i <= dernier; ++i) o->addTab(new QWidget, "?");
    }
    for (const auto& [nom, texte] : controles) {
        // Children of f are found by findChild and destroyed with f. A control any row sets as
        // Text becomes a line edit, every other control a label.
        QWidget* c = texte ? static_cast<QWidget*>(new QLineEdit(f.get())) : new QLabel(f.get());
        c->setObjectName(nom);
    }
    return f;
}

// Reads back what a row sets. On the window, Caption is the title and anything else the tooltip.
// On a tab it is the tab text at the row's index, and on another control its tooltip, or the text
// of the line edit or label.
QString Lire(QWidget* f, const TexteFenetre& l) {
    if (l.controle == std::string_view(f->objectName().toStdString())) {
        return l.propriete == P::Caption ? f->windowTitle() : f->toolTip();
    }
    if (EstOnglet(l.propriete)) return f->findChild<QTabWidget*>(Q(l.controle))->tabText(l.index);
    QWidget* c = f->findChild<QWidget*>(NomControle(l.controle, l.index));
    if (l.propriete == P::ToolTipText) return c->toolTip();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    return qobject_cast<QLabel*>(c)->text();
}

// Every property the rows set holds the text of the last row that sets it.
void VerifierFinal(QWidget* f, std::span<const TexteFenetre> lignes, bool anglais) {
    // Keyed by control, index and property, a later row replaces an earlier one, so only the last
    // row that sets a property is checked, as with the tooltip frmKorvane2D sets twice.
    std::map<std::tuple<std::string_view, int, P>, const TexteFenetre*> dernier;
    for (const TexteFenetre& l : lignes) dernier[{l.controle, l.index, l.propriete}] = &l;
    for (const auto& [cle, l] : dernier) {
        const QString lu = Lire(f, *l), attendu = Q(anglais ? l->anglais : l->francais);
        QVERIFY2(lu == attendu, qPrintable(f->objectName() + " " + NomControle(l->controle, l->index) + ": \"" + lu +
                                           "\" instead of \"" + attendu + "\""));
    }
}

using Procedure = void (*)(QWidget*);
struct Paire {
    const char* fenetre;
    Procedure francais;
    Procedure anglais;
};

// The French and English procedures of each window; the first test requires one pair per table.
const Paire kPaires[] = {
    {"frmSplashScreen", Traduire_frmSplashScreen, Traduire_frmSplashScreen_En},
    {"ConteneurKRVN", Traduire_ConteneurKRVN, Traduire_ConteneurKRVN_En},
    {"frmCPX_Principale", Traduire_frmCPX_Principale, Traduire_frmCPX_Principale_En},
    {"frmD4X_Principale", Traduire_frmD4X_Principale, Traduire_frmD4X_Principale_En},
    {"frmCPX_Bloc", Traduire_frmCPX_Bloc, Traduire_frmCPX_Bloc_En},
    {"frmCPX_Longerons", Traduire_frmCPX_Longerons, Traduire_frmCPX_Longerons_En},
    {"frmCPX_Sequences", Traduire_frmCPX_Sequences, Traduire_frmCPX_Sequences_En},
    {"frmD4X_matieres", Traduire_frmD4X_matieres, Traduire_frmD4X_matieres_En},
    {"frmD4X_MouvementsManuels", Traduire_frmD4X_MouvementsManuels, Traduire_frmD4X_MouvementsManuels_En},
    {"frmImporterMatiere", Traduire_frmImporterMatiere, Traduire_frmImporterMatiere_En},
    {"frmInformations", Traduire_frmInformations, Traduire_frmInformations_En},
    {"frmListeModifications", Traduire_frmListeModifications, Traduire_frmListeModifications_En},
    {"frmModificationDossier", Traduire_frmModificationDossier, Traduire_frmModificationDossier_En},
    {"frmNouvelleTable", Traduire_frmNouvelleTable, Traduire_frmNouvelleTable_En},
    {"frmParametresTables", Traduire_frmParametresTables, Traduire_frmParametresTables_En},
    {"frmVectorisation", Traduire_frmVectorisation, Traduire_frmVectorisation_En},
    {"frmKorvane2D", static_cast<Procedure>(&TraduireTextes2D), static_cast<Procedure>(&TraduireTextes2D_En)},
};

}  // namespace

class TraduireFenetresTest : public QObject {
    Q_OBJECT

private slots:
    // For each window the order is: apply and check the design texts, then run and check the
    // French procedure and the English one. The design rows are checked again in English, French
    // is reapplied where francaisApplique holds, and last AppliquerTextes runs in English.
    void chaqueFenetreDansLesDeuxLangues() {
        QCOMPARE(std::size(kPaires), TousLesTextesFenetres().size());
        for (const Paire& p : kPaires) {
            const TableFenetre* t = TextesDeFenetre(p.fenetre);
            QVERIFY2(t, p.fenetre);
            auto f = Construire(*t);
            // An empty result is expected when the design texts are applied to the window built
            // from the table.
            QVERIFY2(AppliquerTextesDeConception(f.get(), p.fenetre).empty(), p.fenetre);
            VerifierFinal(f.get(), t->conception, false);

            p.francais(f.get());
            VerifierFinal(f.get(), t->lignes, false);
            p.anglais(f.get());
            VerifierFinal(f.get(), t->lignes, true);
            // What no procedure sets keeps its designed text in English.
            VerifierFinal(f.get(), t->conception, true);
            if (t->francaisApplique) {  // the 2D window takes its French texts from its design only
                p.francais(f.get());
                VerifierFinal(f.get(), t->lignes, false);
            }
            // AppliquerTextes with true must also return nothing for the built window.
            QVERIFY2(AppliquerTextes(f.get(), p.fenetre, true).empty(), p.fenetre);
        }
    }

    void fenetre2D() {
        const TableFenetre& t = *TextesDeFenetre("frmKorvane2D");
        auto f = Construire(t);
        AppliquerTextesDeConception(f.get(), "frmKorvane2D");
        auto* onglets = f->findChild<QTabWidget*>("SSTab1");
        // Selecting tab 1 first shows that the English procedure changes the tab captions without
        // moving the current tab.
        onglets->setCurrentIndex(1);
        TraduireTextes2D_En(f.get());
        QCOMPARE(onglets->currentIndex(), 1);  // tab captions by index
        QCOMPARE(onglets->tabText(0), QString("Creation"));
        // The procedure fills Textes2D in its language too, as "Exit" here and "Quitter" below.
        QCOMPARE(Q(Textes2D[39]), QString("Exit"));
        QCOMPARE(f->findChild<QWidget*>("pctZoomInfo")->toolTip(),
                 QString("Zoom: right click + mouse wheel or up and down arrows"));
        QCOMPARE(f->windowTitle(), QString("Korvane - 2D"));

        // A fresh window in French: the designed texts, Textes2D in French.
        auto g = Construire(t);
        AppliquerTextesDeConception(g.get(), "frmKorvane2D");
        // The French procedure for this window writes no row. lblTitreChauffe keeps the "?" put
        // here, while pctZoomInfo and optOutils_6 keep their designed tooltips.
        g->findChild<QWidget*>("lblTitreChauffe")->setProperty("text", "?");
        TraduireTextes2D(g.get());
        QCOMPARE(g->findChild<QLabel*>("lblTitreChauffe")->text(), QString("?"));  // nothing applied
        QCOMPARE(Q(Textes2D[39]), QString("Quitter"));
        QVERIFY(g->findChild<QWidget*>("pctZoomInfo")->toolTip().isEmpty());
        QCOMPARE(g->findChild<QWidget*>("optOutils_6")->toolTip(), QString("Premier point d'un trajet"));
    }

    void ongletsParSelection() {
        auto f = Construire(*TextesDeFenetre("ConteneurKRVN"));
        auto* onglets = f->findChild<QTabWidget*>("SSTabModeSoft");
        QList<int> vus;
        // Records every currentChanged index the tab control emits.
        connect(onglets, &QTabWidget::currentChanged, this, [&vus](int i) { vus << i; });
        Traduire_ConteneurKRVN(f.get());
        // Traduire_ConteneurKRVN selects tab 1 of SSTabModeSoft, which emits exactly one change.
        QCOMPARE(onglets->currentIndex(), 1);
        QCOMPARE(vus, QList<int>{1});  // tab 0 was already selected; the change to 1 is seen
        QCOMPARE(onglets->tabText(1), QString("D\u00e9coupe 4 axes"));
    }
};

// QTEST_MAIN makes the application the widgets need and runs each private slot as a test; the moc
// include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TraduireFenetresTest)
#include "traduire_fenetres_test.moc"
