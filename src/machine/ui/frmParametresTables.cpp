/*
 * Builds and drives the modal window that edits the machine tables: one instance at a time, built
 * in pixels from code, showing MachineCourante in five tabs of fields beside a test area for the
 * wire's heat and for test moves. A table reaches the fields through AfficherTableDansFormulaire,
 * which fills a ChampsParametres that DefinirChamps puts in the controls, and leaves them through
 * Champs and LireTableDepuisFormulaire, whose notices and refused box are handled here. The two
 * optReglagesVersManu options switch between editing, with the test regions disabled and
 * padlocked, and testing, which is reached through the save. Per-control entry rules kept in
 * regles_ feed a single event filter. It filters keys, walks Enter chains across tabs, brings tabs
 * forward and keeps the focus in a box that is not a number, with textesEtablis_ holding each
 * box's value in force.
 */
#include "machine/ui/frmParametresTables.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVariant>

#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/carte_tenue.h"
#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/essais_table.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "machine/noms.h"
#include "machine/ouvreur_parametres.h"
#include "machine/services_matieres.h"
#include "machine/tables_predefinies.h"
#include "machine/ui/controles_machine.h"
#include "machine/ui/frmNouvelleTable.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/board/board.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/groupes_options.h"

namespace korvane {

namespace {

// One slot for the whole program. Being a QPointer, it turns null by itself when the window is
// deleted by Decharger, so Instance builds and loads a new window on the next request and
// EstChargee then reports none.
QPointer<frmParametresTables>& InstanceFenetre() {
    static QPointer<frmParametresTables> f;
    return f;
}

// Title colour of the regions while they are disabled. Like kNoir, it is handed to CouleurTitres,
// which converts it with CouleurQt as a BGR value.
constexpr int32_t kGrisTitre = 0xC0C0C0;

// The test moves' error for a speed they cannot take.
constexpr const char* kVitesseIncorrecte = "Valeur de Vitesse incorrecte";
constexpr int32_t kNoir = 0x000000;
// Twips between the 4-axis container's corner and this window's.
constexpr int kDecalageConteneurTwips = 60;

// Conversions between the table's std::string and Qt text go through UTF-8 both ways, so accented
// names and messages keep their characters on the way in and out.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The stored form of a check box in ChampsParametres. DefinirChamps reads it back by comparing
// with CaseCochee, so any stored value other than CaseCochee shows the box unchecked.
int16_t ValeurCase(const QCheckBox* c) { return c->isChecked() ? CaseCochee : CaseDecochee; }

// Labels show plain text, so a text holding markup is never read as rich text. A wrapped label is
// aligned to its top-left corner, so a one-line text in a tall label sits where a longer one would
// start.
QLabel* Etiquette(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& texte = {},
                  bool retourLigne = false) {
    auto* e = Controle<QLabel>(parent, nom, x, y, l, h);
    e->setTextFormat(Qt::PlainText);
    e->setText(texte);
    e->setWordWrap(retourLigne);
    if (retourLigne) e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return e;
}

// Number boxes are 76 by 22 pixels unless given, with the text against the right edge so that
// figures of different lengths line up.
QLineEdit* Boite(QWidget* parent, const QString& nom, int x, int y, int l = 76, int h = 22) {
    auto* t = Controle<QLineEdit>(parent, nom, x, y, l, h);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

// A slider from its BornesCurseur: range, small and large steps, tick spacing and first value. The
// value set here runs no handler, since the constructor runs Construire before Connecter.
QSlider* Curseur(QWidget* parent, const char* nom, int x, int y, const BornesCurseur& b) {
    auto* s = Controle<QSlider>(parent, QLatin1String(nom), x, y, 220, 30);
    s->setOrientation(Qt::Horizontal);
    s->setRange(b.Min, b.Max);
    s->setSingleStep(b.PetitPas);
    s->setPageStep(b.GrandPas);
    s->setTickInterval(b.Graduation);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(b.ValeurInitiale);
    // Change runs when the value is set (release of the thumb, keys, code); Scroll while dragging.
    s->setTracking(false);
    // The slider takes the focus from both the Tab key and a click, so the Enter chains and the
    // entry rules can stop on it.
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

QPushButton* Bouton(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& texte = {}) {
    auto* b = Controle<QPushButton>(parent, nom, x, y, l, h);
    b->setText(texte);
    // Enter presses the button that has the focus, and no other: no default button.
    b->setAutoDefault(false);
    return b;
}

// An array of option buttons, one group: element i at premier moved i times by
// pas, with its designed text; element choisie selected.
template <std::size_t N>
QButtonGroup* Options(QObject* proprietaire, std::array<QRadioButton*, N>& options, QWidget* parent, const char* nom,
                      QRect premier, QPoint pas, const std::array<const char*, N>& textes, std::size_t choisie) {
    // Element i stands at premier's corner plus i times pas, with premier's size. For example,
    // optReglagesVersManu has premier at (16, 550) and pas (200, 0), which puts element 1 at (216,
    // 550). Each option is named by NomElement from nom and its index.
    for (std::size_t i = 0; i < N; ++i) {
        const QPoint coin = premier.topLeft() + pas * static_cast<int>(i);
        options[i] = Controle<QRadioButton>(parent, NomElement(nom, static_cast<int>(i)), coin.x(), coin.y(),
                                            premier.width(), premier.height());
        options[i]->setText(QString::fromUtf8(textes[i]));
    }
    // choisie must be below N. The option is checked before GrouperOptions makes the group and
    // before Connecter, so no handler runs for this first choice.
    options[choisie]->setChecked(true);
    return GrouperOptions(proprietaire, options);
}

// The small padlock shown on what cannot be changed.
QPixmap Cadenas(int taille) {
    // Every coordinate is a fraction of taille, so the padlock scales with it. At 14 pixels the
    // shackle's pen is 1.75 wide and the body is a rounded rectangle about 10 by 7 pixels whose
    // corner is at (2, 6.3).
    QPixmap p(taille, taille);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double t = taille;
    g.setPen(QPen(QColor(90, 90, 90), t / 8));
    // Arc angles are in sixteenths of a degree: 0 to 180 * 16 draws the upper half of the ellipse,
    // the shackle, whose legs the two lines below carry down into the body.
    g.drawArc(QRectF(t * 0.28, t * 0.08, t * 0.44, t * 0.5), 0, 180 * 16);
    g.drawLine(QPointF(t * 0.28, t * 0.33), QPointF(t * 0.28, t * 0.5));
    g.drawLine(QPointF(t * 0.72, t * 0.33), QPointF(t * 0.72, t * 0.5));
    g.setPen(QPen(QColor(120, 90, 20), 1));
    g.setBrush(QColor(222, 180, 60));
    g.drawRoundedRect(QRectF(t * 0.14, t * 0.45, t * 0.72, t * 0.5), t * 0.08, t * 0.08);
    return p;
}

// Draws a dimension line from a to b with a filled arrowhead at each end and its text at
// placeTexte. u is the unit vector from a to b and n its normal. Each head has its tip on its end
// and its base 6 pixels inside, 6 pixels wide, so both heads point outwards. For a horizontal line
// from (24, 14) to (176, 14), the head at a has its base from (30, 11) to (30, 17).
void Cote(QPainter& g, QPointF a, QPointF b, const QString& texte, QPointF placeTexte) {
    g.drawLine(a, b);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    // A zero-length line has no direction, so the heads are left out rather than dividing by zero.
    if (l > 0) {
        const QPointF u = d / l, n(-u.y(), u.x());
        for (auto [p, s] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
            QPainterPath fleche;
            fleche.moveTo(p);
            fleche.lineTo(p + s * 6 * u + 3 * n);
            fleche.lineTo(p + s * 6 * u - 3 * n);
            fleche.closeSubpath();
            // The heads take the pen's colour, so the caller's setPen colours the whole dimension,
            // text included.
            g.fillPath(fleche, g.pen().color());
        }
    }
    g.drawText(placeTexte, texte);
}

// The towers seen from the front: the three measured distances between the
// wire's pivots and the table's edges.
QPixmap DessinEcartements() {
    // A 200 by 130 pixel drawing. The pivots are on the towers' inner edges at x 24 and 176, and
    // the table spans x 40 to 160. Dimension 1 spans pivot to pivot; 2 and 3 span the gaps between
    // each pivot and the table's edges. These match the numbers that ConstruireOnglet3 puts beside
    // its three distance boxes.
    QPixmap p(200, 130);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(200, 200, 200));
    g.drawRect(QRectF(10, 20, 14, 90));   // tower 1
    g.drawRect(QRectF(176, 20, 14, 90));  // tower 2
    g.setBrush(QColor(150, 110, 60));
    g.drawRect(QRectF(40, 78, 120, 10));  // table
    g.setPen(QPen(Qt::red, 2));
    g.drawLine(QPointF(24, 50), QPointF(176, 50));  // wire between the pivots
    g.setBrush(Qt::red);
    g.drawEllipse(QPointF(24, 50), 3, 3);
    g.drawEllipse(QPointF(176, 50), 3, 3);
    g.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    // Dotted verticals carry each measured point down from the wire's level to the dimension lines
    // at y 116, so each arrow visibly ends on a pivot or an edge.
    for (double x : {24.0, 40.0, 160.0, 176.0}) g.drawLine(QPointF(x, 50), QPointF(x, 120));
    g.setPen(QPen(Qt::darkBlue, 1));
    Cote(g, {24, 14}, {176, 14}, QStringLiteral("1"), {96, 11});
    Cote(g, {24, 116}, {40, 116}, QStringLiteral("2"), {29, 128});
    Cote(g, {160, 116}, {176, 116}, QStringLiteral("3"), {165, 128});
    g.drawText(QPointF(84, 102), QStringLiteral("="));
    return p;
}

// The turntable: seen from above (the towers, the wire, the turntable's axis)
// and from the side (its height). A, B and H name the three boxes beside it.
QPixmap DessinPlateauRotatif() {
    // A 230 by 150 pixel drawing, with the top view above y 86 and the side view from y 120. A
    // runs vertically from the wire at y 22 to the turntable's axis at y 56. B runs from the left
    // tower's inner edge at x 20 to the axis's abscissa at x 120. H is the turntable's height in
    // the side view, from y 136 up to 120.
    QPixmap p(230, 150);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(200, 200, 200));
    g.drawRect(QRectF(8, 6, 12, 80));     // left tower
    g.drawRect(QRectF(210, 6, 12, 80));   // right tower
    g.setBrush(QColor(235, 220, 190));
    g.drawRect(QRectF(30, 10, 170, 72));  // table
    g.setPen(QPen(Qt::red, 2));
    g.drawLine(QPointF(20, 22), QPointF(210, 22));  // wire
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(170, 170, 220));
    const QPointF axe(120, 56);
    g.drawEllipse(axe, 18, 18);  // turntable
    g.drawLine(axe - QPointF(4, 0), axe + QPointF(4, 0));
    g.drawLine(axe - QPointF(0, 4), axe + QPointF(0, 4));
    g.setPen(QPen(Qt::darkBlue, 1));
    Cote(g, {160, 22}, {160, 56}, QStringLiteral("A"), {164, 44});
    g.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    // A dotted line from the axis down to B's line marks where B ends, since B is measured to the
    // axis and not to the turntable's rim.
    g.drawLine(axe, QPointF(120, 96));
    g.setPen(QPen(Qt::darkBlue, 1));
    Cote(g, {20, 92}, {120, 92}, QStringLiteral("B"), {66, 89});
    // Side view: the table's surface and the turntable on it.
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(235, 220, 190));
    g.drawRect(QRectF(30, 136, 170, 8));
    g.setBrush(QColor(170, 170, 220));
    g.drawRect(QRectF(96, 120, 48, 16));
    g.setPen(QPen(Qt::darkBlue, 1));
    Cote(g, {160, 136}, {160, 120}, QStringLiteral("H"), {164, 133});
    return p;
}

// A label sized to its pixmap, so the drawing is shown at its own size, neither scaled nor
// cropped.
QLabel* Image(QWidget* parent, const QString& nom, int x, int y, const QPixmap& image) {
    auto* i = Controle<QLabel>(parent, nom, x, y, image.width(), image.height());
    i->setPixmap(image);
    return i;
}

// Focus reasons that come from a change of window (activation, a popup, the menu bar) rather than
// from a move inside this one. The filter uses them so that a message box opening or closing over
// the window is taken neither as leaving nor as entering a control.
bool RaisonDeFenetre(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}

}  // namespace

// ---------------------------------------------------------------------------
// Life of the window

frmParametresTables& frmParametresTables::Instance() {
    // The window is built on first request and loaded once. The constructor builds and wires the
    // controls, and Form_Load then translates them and fills the lists. Later requests, the hidden
    // window included, return the same instance with its state.
    QPointer<frmParametresTables>& f = InstanceFenetre();
    if (!f) {
        f = new frmParametresTables;
        f->Form_Load();
    }
    return *f;
}

// True while an instance exists, shown or hidden, since the user's close only hides the window.
bool frmParametresTables::EstChargee() { return !InstanceFenetre().isNull(); }

// Deleting null does nothing. After a deletion the QPointer is null, so the next Instance builds
// and loads afresh.
void frmParametresTables::Decharger() { delete InstanceFenetre().data(); }

// The order matters. DefinirReglesSaisie installs filters on controls that Construire made and
// reads their texts. Connecter comes last, so the values set while building run no handler.
// Form_Load is left to Instance.
frmParametresTables::frmParametresTables() {
    setObjectName("frmParametresTables");
    setModal(true);
    setFixedSize(1000, 594);
    setWindowTitle(QStringLiteral("Paramètres de la machine"));
    Construire();
    AppliquerTextesDeConception(this, "frmParametresTables");
    DefinirReglesSaisie();
    Connecter();
}

void frmParametresTables::Form_Load() {
    ++nombreLoad;
    if (LangueAnglaise(Langue))
        Traduire_frmParametresTables_En(this);
    else
        Traduire_frmParametresTables(this);
    // The heat test runs from 0 to the table's maximum heat and starts in the middle.
    InitialiserCurseurChauffe();
    // The scroll bar counts half percents. With ChauffeMaxiSur100 at 80, the range is 0 to 160 and
    // the value 80 shows 40 %.
    hscChauffeParam->setValue(MachineCourante.ChauffeMaxiSur100);
    // Called by hand because setValue emits no valueChanged when the value does not change, and
    // the label must show the value all the same.
    hscChauffeParam_Scroll(hscChauffeParam->value());
    ssTabQTR5X->setCurrentIndex(0);
    lblWarningManu->setText(QStringLiteral("LE FIL\nCHAUFFE"));
    lblWarningManu->hide();
    // Each STOP sits under its GO, with GO raised in front, so only GO shows until
    // LancerMouvementTest hides it for a move. That hidden GO is how MouvementTestEnCours tells
    // that a move is running.
    cmdStopIncrements->move(cmdGoIncrements->pos());
    cmdGoIncrements->raise();
    cmdStopValeurs->move(cmdGoValeurs->pos());
    cmdGoValeurs->raise();
    // ON and OFF share one place too, with ON in front. Their filled backgrounds, set in
    // ConstruireZoneTest, let the front one hide the other entirely.
    optChauffeParam[1]->move(optChauffeParam[0]->pos());
    optChauffeParam[0]->raise();
    ssTabMouvementsTest->setCurrentIndex(0);
    // The list starts without a selection; Activate then selects the current table's entry.
    RemplirComboMachines();
    // Set last, so showEvent runs Activate only once the window has been fully loaded.
    chargee_ = true;
}

void frmParametresTables::Form_Activate() {
    ++nombreActivate;
    // Each opening starts in the editing mode. Checking Modifier runs optReglagesVersManu_Click
    // through toggled, which cuts the heat test and disables the test regions. An option already
    // checked needs nothing, and the board memories and the current table are shown again either
    // way.
    if (!optReglagesVersManu[1]->isChecked()) optReglagesVersManu[1]->setChecked(true);
    ActualiserNomsMemoiresEtAffichageMachineDansFrmParametres();
}

// Every opening shows the window again: that is its Activate. Message boxes
// closing over it do not run it.
void frmParametresTables::showEvent(QShowEvent* e) {
    // spontaneous is true for a show coming from the window system and false for show() or exec(),
    // so only the program's openings count.
    QDialog::showEvent(e);
    if (!e->spontaneous() && chargee_) Form_Activate();
}

void frmParametresTables::closeEvent(QCloseEvent* e) {
    bool annuler = false;
    // Form_QueryUnload sets annuler to refuse the close. An ignored close leaves the window as the
    // query left it, hidden or still shown.
    Form_QueryUnload(annuler);
    if (annuler)
        e->ignore();
    else
        e->accept();
}

// Escape closes the window as its close button does.
void frmParametresTables::reject() { close(); }

void frmParametresTables::Form_QueryUnload(bool& annuler) {
    // A hidden window has nothing to ask: annuler stays false and the close goes through.
    if (!isVisible()) return;
    annuler = true;  // the window is hidden, never unloaded, by the user's close
    // A test move is stopped with its STOP button before the window may go:
    // said, in a box that leaves the move going.
    if (RefuserSortiePendantMouvement(MouvementTestEnCours())) return;
    // The heat test is cut before any question, whatever the answer turns out to be.
    CouperChauffeTest();
    // In the editing mode the user confirms before the window hides. In the test mode the window
    // goes back to Modifier, whose Click disables the test regions, and hides without asking.
    if (optReglagesVersManu[1]->isChecked()) {
        if (MsgBox(Messages[221], vbYesNo, Titres[221]) == vbYes) hide();
    } else {
        optReglagesVersManu[1]->setChecked(true);
        hide();
    }
}

// ---------------------------------------------------------------------------
// Public operations

void frmParametresTables::RemplirComboMachines() {
    // Entries follow the order of NomsMachines, one per name.
    comboMachines->clear();
    for (const std::string& nom : NomsMachines) comboMachines->addItem(Q(nom));
    // With no entry selected, NomTable reads empty until one is picked or set by
    // DefinirTexteComboMachines.
    comboMachines->setCurrentIndex(-1);
}

namespace {
// k counts from 0 and shows from 1. For example, k 2 without a name gives "n°3 : --------"; with a
// name, the label ends with the name already read into TablesQTR5X[k].
QString LegendeMemoire(int k, bool avecNom) {
    QString l = QStringLiteral("n°%1 : ").arg(k + 1);
    return avecNom ? l + Q(TablesQTR5X[static_cast<std::size_t>(k)].Nom) : l + QStringLiteral("--------");
}
}  // namespace

void frmParametresTables::LireEtAfficherNom3TablesQTR5X() {
    // Each memory is read before its legend is set, so the legend shows the name just read from
    // the board.
    for (int k = 0; k < 3; ++k) {
        LireMemoireQTR5X(TablesQTR5X[static_cast<std::size_t>(k)], static_cast<int16_t>(k));
        optChoixMemoire[static_cast<std::size_t>(k)]->setText(LegendeMemoire(k, true));
    }
}

// The regions of the test area, in the order they are switched.
std::array<QWidget*, 10> frmParametresTables::RegionsMouvements() const {
    return {frmVitesseManu, frmCote1,       frmCote2,      frmMmPasIncrements, frmBoutonsIncrements,
            frmValeurs,     frmMmPasValeurs, frmIncrements, frmValeurs,         frmChauffeTestMaxi};
}

// The test mode's regions are greyed, disabled and padlocked, and the motors button is disabled.
// cmdValiderParam is left as it is here; ActiverCadreMouvements is the one that enables it.
void frmParametresTables::DesactiverCadreMouvements() {
    CouleurTitres({frmVitesseManu, frmChauffeTestMaxi, ssTabMouvementsTest}, kGrisTitre);
    for (QWidget* r : RegionsMouvements()) ActiverCadre(this, r, false);
    for (QLabel* c : imgMiniCadenas) c->show();
    cmdMoteursOff->setEnabled(false);
}

void frmParametresTables::ActiverCadreMouvements() {
    for (QWidget* r : RegionsMouvements()) ActiverCadre(this, r, true);
    CouleurTitres({frmVitesseManu, frmChauffeTestMaxi, ssTabMouvementsTest}, kNoir);
    for (QLabel* c : imgMiniCadenas) c->hide();
    cmdValiderParam->setEnabled(true);
    cmdMoteursOff->setEnabled(true);
}

// The tabs are disabled and padlocked, but pcbChoixMachine is not, so another table can still be
// picked while this one is locked.
void frmParametresTables::DesactiverCadreParametres() {
    CouleurTitres({ssTabQTR5X}, kGrisTitre);
    for (QWidget* page : pageQTR5X) ActiverCadre(this, page, false);
    for (QLabel* c : imgPetitCadenas) c->show();
}

void frmParametresTables::DesactiverCadreChoixMachine() { ActiverCadre(this, pcbChoixMachine, false); }

void frmParametresTables::ActiverCadreChoixMachine() { ActiverCadre(this, pcbChoixMachine, true); }

// The reverse of DesactiverCadreParametres, with the table choice frame enabled as well.
void frmParametresTables::ActiverCadreParametres() {
    for (QWidget* page : pageQTR5X) ActiverCadre(this, page, true);
    ActiverCadre(this, pcbChoixMachine, true);
    CouleurTitres({ssTabQTR5X}, kNoir);
    for (QLabel* c : imgPetitCadenas) c->hide();
    // Enabling the whole tab must not enable the origin search while the switches are off.
    chkDetectionOrigineParInters->setEnabled(chkFinsDeCoursesActives->isChecked());
}

void frmParametresTables::ActualiserNomsMemoiresEtAffichageMachineDansFrmParametres() {
    // Only a return of 1 counts as connected. Any other value shows the three memories without
    // names and leaves the memory choice as it was.
    if (QTR5X_IsConnected() == 1) {
        InterfaceQTR5XPresente = true;
        LireEtAfficherNom3TablesQTR5X();
        // A save writes the table back where the board holds it.
        if (const int16_t k = MemoireTenantTableQTR5X(MachineCourante, TablesQTR5X); k >= 0)
            optChoixMemoire[static_cast<std::size_t>(k)]->setChecked(true);
    } else {
        InterfaceQTR5XPresente = false;
        for (int k = 0; k < 3; ++k) optChoixMemoire[static_cast<std::size_t>(k)]->setText(LegendeMemoire(k, false));
    }
    // The flag makes comboMachines_Click, run by DefinirTexteComboMachines, return at once. The
    // list then only follows MachineCourante and nothing is loaded; the fields are filled just
    // after from the table already in memory.
    ActualisationMachineEnCours = true;
    int entree = -1;
    // The search takes the first entry equal to the current name, letter case included. With
    // entries A and B and the table B, entree is 1; no match leaves -1.
    for (int i = 0; i < comboMachines->count() && entree < 0; ++i)
        if (S(comboMachines->itemText(i)) == MachineCourante.Nom) entree = i;
    // A table the list does not hold leaves it without a selection (its name
    // shows in its place): no save takes the fields for another table.
    DefinirTexteComboMachines(entree);
    ActualisationMachineEnCours = false;
    AfficherTableDansFormulaire(MachineCourante);
    AppliquerRegleNomReserve();
    // Whatever the board and the table, the window ends in the editing layout with the test
    // regions off.
    DesactiverCadreMouvements();
}

// The placeholder shows in the list only while no entry is selected, so a table the list lacks
// still shows its name. A table that TableCouranteVerrouillee reports as locked is shown with the
// red reserved label and its tabs locked.
void frmParametresTables::AppliquerRegleNomReserve() {
    comboMachines->setPlaceholderText(Q(MachineCourante.Nom));
    if (TableCouranteVerrouillee(NomTable())) {
        lblNomReserve->show();
        DesactiverCadreParametres();
    } else {
        lblNomReserve->hide();
        ActiverCadreParametres();
    }
}

void frmParametresTables::CouleurTitres(std::initializer_list<QWidget*> regions, int32_t couleurBGR) {
    // couleurBGR is converted once and used for all regions.
    const QColor couleur = CouleurQt(couleurBGR);
    for (QWidget* r : regions) {
        if (auto* onglets = qobject_cast<QTabWidget*>(r)) {
            // A tab widget colours the text of each of its tabs; the widget has no title of its
            // own.
            for (int i = 0; i < onglets->count(); ++i) onglets->tabBar()->setTabTextColor(i, couleur);
        } else {
            QPalette p = r->palette();
            // Other regions take the colour as their window text, for the active and inactive
            // groups only.
            for (auto groupe : {QPalette::Active, QPalette::Inactive}) p.setColor(groupe, QPalette::WindowText, couleur);
            r->setPalette(p);
        }
    }
}

// ---------------------------------------------------------------------------
// The table in the fields

ChampsParametres frmParametresTables::Champs() const {
    // Copies every field's current text, index or check state into a ChampsParametres, unchecked.
    // Reading and checking the values belongs to LireTableDepuisFormulaire. The slider labels
    // travel too, as they are shown.
    ChampsParametres c;
    for (std::size_t i = 0; i < 5; ++i) {
        c.comboDirOut[i] = comboDirOut[i]->currentIndex();
        c.chkInversionDir[i] = ValeurCase(chkInversionDir[i]);
        c.comboStepOut[i] = comboStepOut[i]->currentIndex();
        c.chkInversionPas[i] = ValeurCase(chkInversionPas[i]);
        c.txtPasParTour[i] = S(txtPasParTour[i]->text());
        c.txtMicroPas[i] = S(txtMicroPas[i]->text());
        c.txtMmParTour[i] = S(txtMmParTour[i]->text());
    }
    c.chkInverserSignalOnMoteurs = ValeurCase(chkInverserSignalOnMoteurs);
    for (std::size_t i = 0; i < 2; ++i) {
        c.txtVmaxSansAcc[i] = S(txtVmaxSansAcc[i]->text());
        c.txtVmaxAvecAcc[i] = S(txtVmaxAvecAcc[i]->text());
    }
    c.slidPenteAcceleration = slidPenteAcceleration->value();
    c.lblPenteAcceleration = S(lblPenteAcceleration->text());
    c.slidFrequenceQTR5X = slidFrequenceQTR5X->value();
    c.lblFrequenceQTR5X = S(lblFrequenceQTR5X->text());
    c.slidChauffeMaxi = slidChauffeMaxi->value();
    c.lblChauffeMaxi = S(lblChauffeMaxi->text());
    c.slidAutoMoteursOffTimer = slidAutoMoteursOffTimer->value();
    c.lblAutoMoteursOffTimer = S(lblAutoMoteursOffTimer->text());
    c.chkAutoMoteursOff = ValeurCase(chkAutoMoteursOff);
    for (std::size_t i = 0; i < 4; ++i) c.txtNomAxeGcode[i] = S(txtNomAxeGcode[i]->text());
    c.txtTempoChauffe = S(txtTempoChauffe->text());
    // Only entries 0, 1, 2, 4, 5, 8 and 9 of txtDimensions are built by ConstruireOnglet2 and
    // ConstruireOnglet4, and the test skips entries without a box.
    for (std::size_t i = 0; i < txtDimensions.size(); ++i)
        if (txtDimensions[i]) c.txtDimensions[i] = S(txtDimensions[i]->text());
    c.chkPriseEnCompteEpaisseurPlateauRotatif = ValeurCase(chkPriseEnCompteEpaisseurPlateauRotatif);
    c.txtVDecoupeParDefaut = S(txtVDecoupeParDefaut->text());
    c.txtChauffeDecoupeParDefaut = S(txtChauffeDecoupeParDefaut->text());
    c.txtSaigneeVDParDefaut = S(txtSaigneeVDParDefaut->text());
    c.txtSaigneeVDsur2ParDefaut = S(txtSaigneeVDsur2ParDefaut->text());
    c.txtVRapide = S(txtVRapide->text());
    c.txtLargeurEntreChariots = S(txtLargeurEntreChariots->text());
    c.txtEspaceChariot1Plateau = S(txtEspaceChariot1Plateau->text());
    c.txtEspacePlateauChariot2 = S(txtEspacePlateauChariot2->text());
    c.lblLargeurPlateau = S(lblLargeurPlateau->text());
    c.txtLongueurMaxiFil = S(txtLongueurMaxiFil->text());
    c.txtRangementFilSousOrigine = S(txtRangementFilSousOrigine->text());
    for (std::size_t i = 0; i < 3; ++i) c.txtPositionPlateau[i] = S(txtPositionPlateau[i]->text());
    c.txtChauffeNettoyage = S(txtChauffeNettoyage->text());
    c.txtDecalageNettoyage = S(txtDecalageNettoyage->text());
    c.txtAttenteNettoyage = S(txtAttenteNettoyage->text());
    c.chkFinsDeCoursesActives = ValeurCase(chkFinsDeCoursesActives);
    c.chkDetectionOrigineParInters = ValeurCase(chkDetectionOrigineParInters);
    for (std::size_t i = 0; i < 4; ++i) c.txtMmFDCOrigine[i] = S(txtMmFDCOrigine[i]->text());
    c.chkRangementAutomatique = ValeurCase(chkRangementAutomatique);
    return c;
}

// In the order the table is shown; setting a slider or a check box runs its
// Change or Click as the user's change does.
void frmParametresTables::DefinirChamps(const ChampsParametres& c) {
    for (std::size_t i = 0; i < 5; ++i) {
        comboDirOut[i]->setCurrentIndex(c.comboDirOut[i]);
        chkInversionDir[i]->setChecked(c.chkInversionDir[i] == CaseCochee);
        comboStepOut[i]->setCurrentIndex(c.comboStepOut[i]);
        chkInversionPas[i]->setChecked(c.chkInversionPas[i] == CaseCochee);
        // Texts set by code leave the box unmodified, so the textChanged hook records each of them
        // in textesEtablis_ as the value a later refusal gives back.
        txtPasParTour[i]->setText(Q(c.txtPasParTour[i]));
        txtMicroPas[i]->setText(Q(c.txtMicroPas[i]));
        txtMmParTour[i]->setText(Q(c.txtMmParTour[i]));
    }
    // A newly shown table starts with no output marked as colliding, since every marked list is
    // reset here.
    comboSorties_Click();
    chkInverserSignalOnMoteurs->setChecked(c.chkInverserSignalOnMoteurs == CaseCochee);
    txtVmaxSansAcc[0]->setText(Q(c.txtVmaxSansAcc[0]));
    txtVmaxSansAcc[1]->setText(Q(c.txtVmaxSansAcc[1]));
    txtVmaxAvecAcc[0]->setText(Q(c.txtVmaxAvecAcc[0]));
    txtVmaxAvecAcc[1]->setText(Q(c.txtVmaxAvecAcc[1]));

    // setValue runs slid_Change, where the frequency snaps. The labels are then set again: from
    // the stored text for the slope, and from the slider's value for the others. This is needed
    // because setValue runs nothing when the value is unchanged and clamps a value outside the
    // range.
    slidPenteAcceleration->setValue(c.slidPenteAcceleration);
    lblPenteAcceleration->setText(Q(c.lblPenteAcceleration));
    slidFrequenceQTR5X->setValue(c.slidFrequenceQTR5X);
    lblFrequenceQTR5X->setText(QString::number(slidFrequenceQTR5X->value()) + " kHz");
    slidChauffeMaxi->setValue(c.slidChauffeMaxi);
    lblChauffeMaxi->setText(QString::number(slidChauffeMaxi->value()) + " %");
    slidAutoMoteursOffTimer->setValue(c.slidAutoMoteursOffTimer);
    lblAutoMoteursOffTimer->setText(QString::number(slidAutoMoteursOffTimer->value()) + " s");
    chkAutoMoteursOff->setChecked(c.chkAutoMoteursOff == CaseCochee);

    for (std::size_t i = 0; i < 4; ++i) txtNomAxeGcode[i]->setText(Q(c.txtNomAxeGcode[i]));
    txtVDecoupeParDefaut->setText(Q(c.txtVDecoupeParDefaut));
    txtSaigneeVDParDefaut->setText(Q(c.txtSaigneeVDParDefaut));
    txtChauffeDecoupeParDefaut->setText(Q(c.txtChauffeDecoupeParDefaut));
    txtSaigneeVDsur2ParDefaut->setText(Q(c.txtSaigneeVDsur2ParDefaut));
    txtVRapide->setText(Q(c.txtVRapide));

    // The dimension boxes follow the tabs' order, not their indices. Entries 0 and 1 are at the
    // top of tab 2, then 2, 4 and 5; entries 8 and 9 are on tab 4.
    txtDimensions[0]->setText(Q(c.txtDimensions[0]));
    txtDimensions[1]->setText(Q(c.txtDimensions[1]));
    chkPriseEnCompteEpaisseurPlateauRotatif->setChecked(c.chkPriseEnCompteEpaisseurPlateauRotatif == CaseCochee);
    txtDimensions[2]->setText(Q(c.txtDimensions[2]));
    txtDimensions[4]->setText(Q(c.txtDimensions[4]));
    txtDimensions[5]->setText(Q(c.txtDimensions[5]));
    txtTempoChauffe->setText(Q(c.txtTempoChauffe));

    txtLargeurEntreChariots->setText(Q(c.txtLargeurEntreChariots));
    txtEspaceChariot1Plateau->setText(Q(c.txtEspaceChariot1Plateau));
    txtEspacePlateauChariot2->setText(Q(c.txtEspacePlateauChariot2));
    lblLargeurPlateau->setText(Q(c.lblLargeurPlateau));

    txtLongueurMaxiFil->setText(Q(c.txtLongueurMaxiFil));
    txtRangementFilSousOrigine->setText(Q(c.txtRangementFilSousOrigine));
    for (std::size_t i = 0; i < 3; ++i) txtPositionPlateau[i]->setText(Q(c.txtPositionPlateau[i]));
    txtChauffeNettoyage->setText(Q(c.txtChauffeNettoyage));
    txtDecalageNettoyage->setText(Q(c.txtDecalageNettoyage));
    txtAttenteNettoyage->setText(Q(c.txtAttenteNettoyage));
    // The limit switches box comes first. Its Click enables or disables the origin detection box
    // before that box takes the table's value.
    chkFinsDeCoursesActives->setChecked(c.chkFinsDeCoursesActives == CaseCochee);
    chkDetectionOrigineParInters->setChecked(c.chkDetectionOrigineParInters == CaseCochee);
    for (std::size_t i = 0; i < 4; ++i) txtMmFDCOrigine[i]->setText(Q(c.txtMmFDCOrigine[i]));
    chkRangementAutomatique->setChecked(c.chkRangementAutomatique == CaseCochee);
    txtDimensions[8]->setText(Q(c.txtDimensions[8]));
    txtDimensions[9]->setText(Q(c.txtDimensions[9]));
}

// The free function of the same name turns the table into field values, which DefinirChamps then
// puts in the controls.
void frmParametresTables::AfficherTableDansFormulaire(TypeMachine& table) {
    ChampsParametres c;
    korvane::AfficherTableDansFormulaire(table, c);
    DefinirChamps(c);
}

// For callers that do not need to know whether a failure has already been told to the user.
int16_t frmParametresTables::LireTableDepuisFormulaire(TypeMachine& table) {
    bool dejaSignale = false;
    return LireTableDepuisFormulaire(table, dejaSignale);
}

// ---------------------------------------------------------------------------
// Handlers

void frmParametresTables::DefinirTexteComboMachines(int index) {
    // activated is emitted only for the user's choice, so a change of index by code runs the Click
    // by hand.
    comboMachines->setCurrentIndex(index);
    comboMachines_Click();
}

void frmParametresTables::comboMachines_Click() {
    // Set while the list only follows the current table, so no table is loaded during that
    // refresh.
    if (ActualisationMachineEnCours) return;
    // The name as every writer trims it: a blank one names no table, and
    // loading it would write the repairs of a nameless section.
    const std::string texte = NomTable();
    if (!texte.empty() && texte != MachineCourante.Nom) {
        // A copy, so that a failed load gives back the table exactly as it was, name included.
        const TypeMachine precedente = MachineCourante;
        MachineCourante.Nom = texte;
        if (ChargerMachine(MachineCourante.Nom) != 1) {
            // The fields still show the previous table: it stays the current
            // one, so that no save writes its values under the picked name.
            MachineCourante = precedente;
            // findText looks for the exact name, letter case included. A previous table that the
            // list lacks gives -1, which leaves no selection.
            comboMachines->setCurrentIndex(
                comboMachines->findText(Q(precedente.Nom), Qt::MatchExactly | Qt::MatchCaseSensitive));
            return;
        }
        // The activated board memory holds the previous table: no motion until
        // the next link refresh finds this one.
        TableTrouveeDansQTR5X = false;
        EcrireMachineUtilisee(MachineCourante.Nom);
        AfficherTableDansFormulaire(MachineCourante);
    }
    // This also runs for the current name or an empty one, so the lock and the materials always
    // follow the table shown.
    AppliquerRegleNomReserve();
    (void)Matieres().ChargerMatieres();
    Matieres().RemplirCombosMatieres4Axes();
}

// Runs for the option just checked. Modifier cuts the heat test and disables the test regions. The
// parameter tabs come back unless the table is locked, and the table choice comes back in both
// cases.
void frmParametresTables::optReglagesVersManu_Click() {
    if (optReglagesVersManu[0]->isChecked()) {
        // On success the save has switched the regions to the test mode; on a
        // refusal it has come back to the editing mode, or left it as it says.
        SauverParamMachineIniEtQtr5x(*this, OrigineSauvegarde::optReglagesVersManu);
        return;
    }
    CouperChauffeTest();
    DesactiverCadreMouvements();
    if (!TableCouranteVerrouillee(NomTable())) {
        ActiverCadreParametres();
        ActiverCadreChoixMachine();
    } else {
        ActiverCadreChoixMachine();
    }
}

void frmParametresTables::cmdValiderParam_Click() {
    // The window hides only when ValiderEtQuitter returns true; otherwise it stays as the save
    // left it.
    if (ValiderEtQuitter(*this)) hide();
}

// ---------------------------------------------------------------------------
// What the save reads and sets

std::array<std::string, NombreListesSorties> frmParametresTables::TextesSorties() const {
    // Ten texts: entries 0 to 4 are the direction outputs of the five axes, and 5 to 9 their step
    // outputs, the same numbering MarquerSortie takes.
    std::array<std::string, NombreListesSorties> t;
    for (std::size_t k = 0; k < 5; ++k) {
        t[k] = S(comboDirOut[k]->currentText());
        t[k + 5] = S(comboStepOut[k]->currentText());
    }
    return t;
}

void frmParametresTables::MarquerSortie(int16_t index) {
    const auto k = static_cast<std::size_t>(index);
    // Index 7, for instance, colours comboStepOut[2]. The colour stays until comboSorties_Click
    // clears it.
    DefinirCouleurFondSortie(k < 5 ? comboDirOut[k] : comboStepOut[k - 5], CouleurSortieEnCollision);
}

void frmParametresTables::ChoisirModification() {
    // Checking the option runs optReglagesVersManu_Click through toggled; an option already
    // checked needs nothing.
    if (!optReglagesVersManu[1]->isChecked()) optReglagesVersManu[1]->setChecked(true);
}

int16_t frmParametresTables::MemoireChoisie() const {
    // Returns the first memory option checked, or 0 when none is.
    for (std::size_t k = 0; k < optChoixMemoire.size(); ++k)
        if (optChoixMemoire[k]->isChecked()) return static_cast<int16_t>(k);
    return 0;
}

void frmParametresTables::DefinirLegendeMemoire(int16_t memoire, const std::string& legende) {
    optChoixMemoire[static_cast<std::size_t>(memoire)]->setText(Q(legende));
}

// NomRogne of the list's text, which is empty while no entry is selected.
std::string frmParametresTables::NomTable() const { return NomRogne(S(comboMachines->currentText())); }

// Reads the fields into table through the free function. It then shows each notice in order,
// writing a corrected text into the box the notice names.
int16_t frmParametresTables::LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) {
    ChampsParametres c = Champs();
    const LectureTable lecture = korvane::LireTableDepuisFormulaire(c, table);
    for (const AvisLecture& a : lecture.avis) {
        MsgBox(a.texte, a.boutons, a.titre);
        QLineEdit* boite = nullptr;
        switch (a.boite) {
            case BoiteCorrigee::Aucune: break;
            case BoiteCorrigee::Dimensions0: boite = txtDimensions[0]; break;
            case BoiteCorrigee::Dimensions1: boite = txtDimensions[1]; break;
            case BoiteCorrigee::ChauffeDecoupeParDefaut: boite = txtChauffeDecoupeParDefaut; break;
            case BoiteCorrigee::ChauffeNettoyage: boite = txtChauffeNettoyage; break;
            case BoiteCorrigee::VDecoupeParDefaut: boite = txtVDecoupeParDefaut; break;
            case BoiteCorrigee::SaigneeVDParDefaut: boite = txtSaigneeVDParDefaut; break;
        }
        if (boite) boite->setText(Q(a.nouveauTexte));
    }
    // The box that stopped the reading, brought forward for the user to mend;
    // a table being sent for a test goes back to the editing mode first.
    if (auto* refusee = lecture.boiteRefusee.empty() ? nullptr : findChild<QLineEdit*>(Q(lecture.boiteRefusee))) {
        if (!refusee->isEnabled()) ChoisirModification();
        AmenerBoite(refusee);
        refusee->selectAll();
    }
    dejaSignale = lecture.echecSignale;
    return lecture.resultat;
}

void frmParametresTables::InitialiserCurseurChauffe() {
    // The value counts half percents, so one step moves half a percent and a page moves five. With
    // ChauffeMaxiSur100 at 60 the range is 0 to 120.
    hscChauffeParam->setSingleStep(1);
    hscChauffeParam->setPageStep(10);
    hscChauffeParam->setRange(0, 2 * MachineCourante.ChauffeMaxiSur100);
}

// chauffeManuelle_ is made in Connecter, which the constructor runs, so it exists for every later
// call.
void frmParametresTables::CouperChauffeTest() { chauffeManuelle_->Couper(); }

// ---------------------------------------------------------------------------
// New and erased tables

void frmParametresTables::cmdNouvelleTable_Click() {
    // Reset first: the dialog sets it only through its Save button, so closing it with Annuler or
    // Escape leaves it false.
    NouvelleTableValidee = false;
    {
        std::vector<std::string> listees;
        for (int i = 0; i < comboMachines->count(); ++i) listees.push_back(S(comboMachines->itemText(i)));
        frmNouvelleTable dialogue(this, std::move(listees));
        dialogue.exec();
    }
    if (!NouvelleTableValidee) return;

    // The values shown, edits not yet saved included, under the new name.
    TypeMachine table;
    table.Nom = NomNouvelleTable;
    bool dejaSignale = false;
    // A reading failure that LireTableDepuisFormulaire has not already told gets the general
    // message, and nothing is written.
    if (LireTableDepuisFormulaire(table, dejaSignale) != 1) {
        if (!dejaSignale) MsgBox(Messages[239], vbOKOnly, "");
        return;
    }
    if (EcrireTableDansINI(table) != 1) {
        MsgBox(Messages[240], vbOKOnly, "");
        return;
    }
    // The new name goes on top and is selected. As it differs from the current table, the Click
    // loads it back from the file just written and shows it.
    comboMachines->insertItem(0, Q(NomNouvelleTable));
    DefinirTexteComboMachines(0);
}

void frmParametresTables::cmdEffacerTable_Click() {
    // A built-in table in use that the list does not offer shows by its name
    // as a reserved one: it is refused as such, not as a nameless table.
    const std::string nom =
        TableHorsListe(NomTable()) && EstNomReserve(MachineCourante.Nom) ? MachineCourante.Nom : NomTable();
    // A reserved name is refused before an empty one, and both are refused before the confirmation
    // is asked.
    if (EstNomReserve(nom)) {
        MsgBox(Messages[237] + nom + Titres[237], vbOKOnly, Titres[175]);
        return;
    }
    if (nom.empty()) {
        MsgBox(Messages[238], vbOKOnly + vbExclamation, Titres[238]);
        return;
    }
    // Nothing is erased unless the user answers OK.
    if (MsgBox(MessagesEtTitres[1][61], vbOKCancel, MessagesEtTitres[2][61]) != vbOK) return;
    // The table is taken out of the file in two passes: first its section, then every line equal
    // to its header.
    EffacerSectionINI("Machine_" + nom);
    SupprimerLignesINI("[Machine_" + nom + "]");
    // The entry shown is removed and the first one selected; its Click loads it when its name
    // differs from the current one. The current table is then loaded again by the name the list
    // shows.
    comboMachines->removeItem(comboMachines->currentIndex());
    DefinirTexteComboMachines(0);
    MachineCourante.Nom = NomTable();
    // When that load does not return 1, "(Defaut)" becomes the table in use. If that load fails
    // too, the fields are left as they were.
    if (ChargerMachine(MachineCourante.Nom) != 1) {
        MsgBox("Chargement de la table par défaut", vbOKOnly, "");
        MachineCourante.Nom = "(Defaut)";
        EcrireMachineUtilisee("(Defaut)");
        if (ChargerMachine("(Defaut)") != 1) return;
    }
    AfficherTableDansFormulaire(MachineCourante);
}

// ---------------------------------------------------------------------------
// Test area

double frmParametresTables::PourcentChauffe() const { return hscChauffeParam->value() / 2.0; }

// valeur / 2 gives the percent, so 75 is 37.5 %. When the heat is on and ChangerChauffeManuelle
// refuses the new percent, OFF is checked, and its toggle runs optChauffeParam_Click.
void frmParametresTables::hscChauffeParam_Change() {
    hscChauffeParam_Scroll(hscChauffeParam->value());
    if (optChauffeParam[0]->isChecked() && !ChangerChauffeManuelle(PourcentChauffe()))
        optChauffeParam[1]->setChecked(true);
}

// Runs while the thumb is dragged and shows the half-percent value as a percent. Tracking is off,
// so the value itself changes only on release.
void frmParametresTables::hscChauffeParam_Scroll(int valeur) {
    lblChauffeParamSoft->setText(Q(Format(valeur / 2.0, "##0.0")) + " %");
}

// Option 0 is ON and 1 is OFF; the current percent goes with either.
void frmParametresTables::optChauffeParam_Click(int index) {
    chauffeManuelle_->Choisir(index, PourcentChauffe());
}

// With "1 = 2" the other side follows; it acts only when that side differs,
// so the two handlers never call each other back.
void frmParametresTables::optMvtParam1_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (chk1egal2->isChecked() && !optMvtParam2[i]->isChecked()) optMvtParam2[i]->setChecked(true);
}

void frmParametresTables::optMvtParam2_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (chk1egal2->isChecked() && !optMvtParam1[i]->isChecked()) optMvtParam1[i]->setChecked(true);
}

void frmParametresTables::chk1egal2_Click() {
    // Checking copies side 1's direction to side 2 for the options before SensCentre. Unchecking
    // changes nothing.
    if (!chk1egal2->isChecked()) return;
    for (std::size_t i = 0; i < SensCentre; ++i)
        if (optMvtParam1[i]->isChecked()) optMvtParam2[i]->setChecked(true);
}

void frmParametresTables::chkMvtValeurs1egal2_Click() {
    // Side 2's boxes, X2 and Y2, take X1 and Y1 and are greyed and disabled while the sides are
    // equal. When the sides are unequal, they are green and editable again and keep their text.
    const bool egaux = chkMvtValeurs1egal2->isChecked();
    if (egaux) {
        txtMvtValeur[3]->setText(txtMvtValeur[1]->text());
        txtMvtValeur[4]->setText(txtMvtValeur[2]->text());
    }
    for (QLineEdit* t : {txtMvtValeur[3], txtMvtValeur[4]}) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, egaux ? QColor(224, 224, 224) : QColor(192, 255, 192));
        t->setPalette(p);
        t->setEnabled(!egaux);
    }
}

void frmParametresTables::cmdRAZPlusMoins_Click(int index) {
    // Boxes 1 to 4. Index 0 is RAZ, which zeroes them; index 1 is +/-, which changes the sign of
    // each, so 2.5 becomes -2.5.
    for (std::size_t i = 1; i <= 4; ++i) {
        QLineEdit* t = txtMvtValeur[i];
        // 0 - v, not -v: a zero stays "0.0" rather than "-0.0".
        const double v = index == 0 ? 0.0 : 0.0 - ValeurNombre(NormaliserNombre(S(t->text())));
        t->setText(Q(Format(v, "#####0.0##")));
    }
}

int16_t frmParametresTables::LireVitessesParam(VitessesManu& v) const {
    // The last checked speed option, or -1 when none is. Option 0 means the typed speed in
    // txtVitesseChoisieParam.
    int choix = -1;
    for (std::size_t i = 0; i < optVitesseRelManu.size(); ++i)
        if (optVitesseRelManu[i]->isChecked()) choix = static_cast<int>(i);
    return LireVitessesManu(choix, S(txtVitesseChoisieParam->text()), v);
}

bool frmParametresTables::VitessesDuTest(VitessesManu& v) {
    // A speed that LireVitessesManu refuses is told, reset to zero and focused, and no move
    // starts.
    if (LireVitessesParam(v) == 1) return true;
    MsgBox(kVitesseIncorrecte, vbOKOnly, "");
    txtVitesseChoisieParam->setText(Q(Format(0.0, "#####0.0##")));
    txtVitesseChoisieParam->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmParametresTables::MouvementTestEnCours() const {
    // A hidden GO marks a running move, since LancerMouvementTest hides it for the move's length.
    return cmdGoIncrements->isHidden() || cmdGoValeurs->isHidden();
}

namespace {
template <std::size_t N>
int16_t OptionChoisie(const std::array<QRadioButton*, N>& options) {
    // Returns the first checked option, or 0 when none is.
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return static_cast<int16_t>(i);
    return 0;
}
}  // namespace

void frmParametresTables::cmdGoIncrements_Click() {
    // One test move at a time.
    if (MouvementTestEnCours() || MouvementManuelEnCours()) return;
    VitessesManu v;
    if (!VitessesDuTest(v)) return;
    // optMMPas[1] is the steps unit, and each side gives its chosen direction.
    const auto pas = PasIncrementsTest(OptionChoisie(optIncrementParam), optMMPas[1]->isChecked(),
                                       OptionChoisie(optMvtParam1), OptionChoisie(optMvtParam2));
    // An empty result starts nothing.
    if (!pas) return;
    // The stop flag and the motors flag are cleared before the move reads them; STOP and Moteurs
    // OFF set them during the move.
    StopIncrementsTest = false;
    MoteursArretes = false;
    LancerMouvementTest(cmdGoIncrements, cmdStopIncrements, *pas, v, StopIncrementsTest);
}

void frmParametresTables::cmdGoValeurs_Click() {
    if (MouvementTestEnCours() || MouvementManuelEnCours()) return;
    VitessesManu v;
    if (!VitessesDuTest(v)) return;
    // valeurs holds X1, Y1, X2 and Y2 in the boxes' order: boxes 1 to 4 go to entries 0 to 3.
    std::array<double, 4> valeurs{};
    for (std::size_t i = 1; i <= 4; ++i) {
        QLineEdit* t = txtMvtValeur[i];
        std::string texte = S(t->text());
        // The first box that is no number is told and selected whole, and no move starts.
        if (!EstNombreValide(texte)) {
            MsgBox(Messages[10], vbOKOnly + vbCritical, Titres[10]);
            t->setSelection(0, static_cast<int>(t->text().size()));
            return;
        }
        valeurs[i - 1] = ValeurNombre(NormaliserNombre(texte));
    }
    const auto pas = PasValeursTest(valeurs, optMmPasValeurs[1]->isChecked());
    if (!pas) return;
    StopMouvementTest = false;
    MoteursArretes = false;
    LancerMouvementTest(cmdGoValeurs, cmdStopValeurs, *pas, v, StopMouvementTest);
}

void frmParametresTables::LancerMouvementTest(QPushButton* go, QPushButton* stop, const PasManu& pas,
                                              const VitessesManu& v, const bool& arret) {
    // The GO of the other tab. It is disabled together with the mode and save controls, so no
    // second move and no save start while this move runs.
    QPushButton* autreGo = go == cmdGoIncrements ? cmdGoValeurs : cmdGoIncrements;
    // Hiding GO shows the STOP beneath it and marks the move as running.
    go->hide();
    stop->setFocus(Qt::OtherFocusReason);
    // The table may be neither changed nor saved while it moves the machine.
    for (QWidget* c : {static_cast<QWidget*>(optReglagesVersManu[0]), static_cast<QWidget*>(optReglagesVersManu[1]),
                       static_cast<QWidget*>(cmdValiderParam), static_cast<QWidget*>(autreGo)})
        c->setEnabled(false);
    // Returns once the move has ended. arret is the flag the STOP button sets, passed by reference
    // so the move can read it while it runs.
    const int16_t code = ExecuterMouvementTest(pas, v, arret);
    go->show();
    // The stop goes back under GO. Pressed by the user, it gives GO its
    // focus, so that the keys act on the button shown; a move ended by
    // itself leaves the focus to the window: a key pressed then (the space
    // bar that answered the end's box) starts no other move.
    if (focusWidget() == stop) {
        if (arret)
            go->setFocus(Qt::OtherFocusReason);
        else
            LaisserLeFocusALaFenetre(stop);
    }
    // The end of the move is handled before the controls come back.
    TerminerMouvementTest(code);
    for (QWidget* c : {static_cast<QWidget*>(optReglagesVersManu[0]), static_cast<QWidget*>(optReglagesVersManu[1]),
                       static_cast<QWidget*>(cmdValiderParam), static_cast<QWidget*>(autreGo)})
        c->setEnabled(true);
}

void frmParametresTables::TerminerMouvementTest(int16_t code) {
    // Both stops of a test move (FinTestArrete, FinTestMoteursArretes) keep the heat test.
    if (TerminerMouvementManuel(code, PourcentChauffe()) == ChauffeApresMouvement::Coupee)
        optChauffeParam[1]->setChecked(true);
}

void frmParametresTables::cmdMoteursOff_Click() {
    // With no move running, the motors go off at once.
    if (!MouvementTestEnCours())
        MettreMoteursHorsTension();
    else
        MoteursArretes = true;  // the move's wait stops it, then the motors
}

void frmParametresTables::DefinirCouleurFondSortie(QComboBox* liste, int32_t couleurBGR) {
    const QColor c = CouleurQt(couleurBGR);
    // The property records that the list is marked. Its absence is the normal state that
    // CouleurFondSortieNormale tests.
    liste->setProperty("couleurFond", couleurBGR);
    liste->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(c.name()));
}

bool frmParametresTables::CouleurFondSortieNormale(const QComboBox* liste) const {
    return !liste->property("couleurFond").isValid();
}

void frmParametresTables::comboSorties_Click() {
    // Clears the collision colour of every output list, not only the list just chosen.
    for (auto* listes : {&comboDirOut, &comboStepOut}) {
        for (QComboBox* l : *listes) {
            if (CouleurFondSortieNormale(l)) continue;
            l->setProperty("couleurFond", QVariant());
            l->setStyleSheet(QString());
        }
    }
}

void frmParametresTables::chkFinsDeCoursesActives_Click() {
    // Without limit switches, the origin detection box is unchecked and disabled. With them it is
    // enabled again and keeps its state.
    if (!chkFinsDeCoursesActives->isChecked()) {
        chkDetectionOrigineParInters->setChecked(false);
        chkDetectionOrigineParInters->setEnabled(false);
    } else {
        chkDetectionOrigineParInters->setEnabled(true);
    }
}

// One handler serves the four sliders and runs on each set value. The frequency only takes values
// that FrequenceAccrochee keeps: any other value is replaced, and its label waits for the second
// run.
void frmParametresTables::slid_Change(QSlider* s) {
    const int v = s->value();
    if (s == slidPenteAcceleration) {
        lblPenteAcceleration->setText(QString::number(v));
    } else if (s == slidFrequenceQTR5X) {
        const int accrochee = FrequenceAccrochee(v);
        if (accrochee != v) {
            s->setValue(accrochee);  // runs Change again, which finds it snapped
            return;
        }
        lblFrequenceQTR5X->setText(QString::number(v) + " kHz");
    } else if (s == slidChauffeMaxi) {
        lblChauffeMaxi->setText(QString::number(v) + " %");
    } else if (s == slidAutoMoteursOffTimer) {
        lblAutoMoteursOffTimer->setText(QString::number(v) + " s");
    }
}

void frmParametresTables::slidFrequenceQTR5X_Scroll(int valeur) {
    // The tooltip follows the drag with the value the slider will snap to on release.
    const QString bulle = QString::number(FrequenceAccrochee(valeur));
    slidFrequenceQTR5X->setToolTip(bulle);
    QToolTip::showText(QCursor::pos(), bulle, slidFrequenceQTR5X);
}

void frmParametresTables::AfficherLargeurUtile() {
    // LargeurUtile works from the three distances' texts; when it gives no result, the label is
    // left as it was.
    const auto largeur = LargeurUtile(S(txtLargeurEntreChariots->text()), S(txtEspaceChariot1Plateau->text()),
                                      S(txtEspacePlateauChariot2->text()));
    if (largeur) lblLargeurPlateau->setText(Q(Format(*largeur, "#####0.0##")));
}

// ---------------------------------------------------------------------------
// Entry rules

frmParametresTables::Regle& frmParametresTables::RegleDe(QWidget* c) { return regles_[c]; }

// Links each control to the next through suivant, while the last control keeps its own. RegleDe
// creates a rule for every control it is given, which also puts that control under the filter.
void frmParametresTables::Chaine(std::initializer_list<QWidget*> controles) {
    QWidget* precedent = nullptr;
    for (QWidget* c : controles) {
        if (precedent) RegleDe(precedent).suivant = c;
        precedent = c;
    }
}

void frmParametresTables::DefinirReglesSaisie() {
    // Sets a box's filter and display pattern, and returns its rule for the other settings.
    const auto boite = [this](QLineEdit* t, Filtre f, const char* motif) -> Regle& {
        Regle& r = RegleDe(t);
        r.filtre = f;
        r.motif = motif;
        return r;
    };
    for (std::size_t i = 0; i < 5; ++i) {
        // A zero in a steps-per-turn box gets message 243 and becomes 200. The microstep and
        // mm-per-turn boxes reset to 1, or to 1 in their decimal pattern.
        boite(txtPasParTour[i], Filtre::Entier, "######").messageZero = 243;
        boite(txtMicroPas[i], Filtre::Entier, "####").messageZero = 242;
        Regle& mm = boite(txtMmParTour[i], Filtre::Decimal, "#####0.0####");
        mm.messageZero = 242;
        // valider means the box must hold a number before the focus may leave it.
        mm.valider = true;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        // onglet is the tab brought forward when the control gets the focus, so that Enter or a
        // refused box never leaves the focus on a hidden page.
        boite(txtVmaxSansAcc[i], Filtre::Decimal, "#####0.0##").onglet = 1;
        boite(txtVmaxAvecAcc[i], Filtre::Decimal, "#####0.0##");
    }
    // tempo means a value below 1 becomes 1 when the box is left, without passing through the
    // pattern.
    boite(txtTempoChauffe, Filtre::Entier, "####0").tempo = true;
    // Axis letters have no pattern, and their pastes get no refusal callback.
    for (QLineEdit* t : txtNomAxeGcode) boite(t, Filtre::Lettre, nullptr);
    // Entries of txtDimensions without a box are skipped. The built ones must hold a number before
    // the focus leaves them.
    for (QLineEdit* t : txtDimensions)
        if (t) boite(t, Filtre::Decimal, "#####0.0##").valider = true;
    RegleDe(txtDimensions[0]).onglet = 2;
    RegleDe(txtDimensions[9]).onglet = 4;
    boite(txtVDecoupeParDefaut, Filtre::Decimal, "#####0.0##");
    boite(txtChauffeDecoupeParDefaut, Filtre::Decimal, "##0.0");
    boite(txtSaigneeVDParDefaut, Filtre::Decimal, "#####0.0##");
    boite(txtSaigneeVDsur2ParDefaut, Filtre::Decimal, "#####0.0##");
    boite(txtVRapide, Filtre::Decimal, "#####0.0##").onglet = 2;
    // ecartement means that leaving one of the three distances recomputes the useful width.
    for (QLineEdit* t : {txtLargeurEntreChariots, txtEspaceChariot1Plateau, txtEspacePlateauChariot2})
        boite(t, Filtre::Decimal, "#####0.0##").ecartement = true;
    RegleDe(txtLargeurEntreChariots).onglet = 3;
    boite(txtLongueurMaxiFil, Filtre::Decimal, "#####0.0##").onglet = 3;
    boite(txtRangementFilSousOrigine, Filtre::Decimal, "#####0.0##").onglet = 3;
    for (QLineEdit* t : txtPositionPlateau) boite(t, Filtre::Decimal, "#####0.0##");
    for (QLineEdit* t : txtMmFDCOrigine) boite(t, Filtre::Decimal, "###0.0##");
    boite(txtChauffeNettoyage, Filtre::Entier, "##0").onglet = 4;
    boite(txtDecalageNettoyage, Filtre::Entier, "#####0.0##");
    boite(txtAttenteNettoyage, Filtre::Entier, "#####0");
    boite(txtVitesseChoisieParam, Filtre::Decimal, "#####0.0##");
    // The test values' filter and pattern follow the mm or steps option at each key and on
    // leaving.
    for (std::size_t i = 1; i <= 4; ++i) boite(txtMvtValeur[i], Filtre::Mouvement, nullptr);

    RegleDe(chkInverserSignalOnMoteurs).onglet = 0;
    // entreeBascule means Enter toggles the box in place. KeyPress tries suivant first, so none of
    // these boxes has one: each is either the end of its chain or outside the chains.
    for (QCheckBox* c : {chkInverserSignalOnMoteurs, chkAutoMoteursOff, chkFinsDeCoursesActives,
                         chkDetectionOrigineParInters, chkRangementAutomatique})
        RegleDe(c).entreeBascule = true;
    for (auto* cases : {&chkInversionDir, &chkInversionPas}) {
        for (QCheckBox* c : *cases) {
            RegleDe(c).entreeBascule = true;
            // marqueFocus means the box shows "<" while it holds the focus, and its text is
            // cleared when it is left.
            RegleDe(c).marqueFocus = true;
        }
    }
    RegleDe(slidAutoMoteursOffTimer).onglet = 1;

    // Enter walks these chains across the tabs.
    Chaine({txtPasParTour[0], txtPasParTour[1], txtPasParTour[2], txtPasParTour[3], txtMicroPas[0], txtMicroPas[1],
            txtMicroPas[2], txtMicroPas[3], txtMmParTour[0], txtMmParTour[1], txtMmParTour[2], txtMmParTour[3],
            chkInverserSignalOnMoteurs});
    // A control that ends one chain and begins the next, such as txtDimensions[0], gets its
    // suivant from the later call.
    Chaine({txtVmaxSansAcc[0], txtVmaxAvecAcc[0], slidPenteAcceleration, slidFrequenceQTR5X, slidChauffeMaxi,
            slidAutoMoteursOffTimer, txtDimensions[0]});
    Chaine({txtDimensions[0], txtDimensions[1], chkPriseEnCompteEpaisseurPlateauRotatif});
    Chaine({txtDimensions[2], txtDimensions[4], txtDimensions[5], txtTempoChauffe, txtVDecoupeParDefaut,
            txtSaigneeVDParDefaut, txtVRapide, txtLargeurEntreChariots});
    // Two boxes off the main chain rejoin it: Enter from txtChauffeDecoupeParDefaut goes to
    // txtSaigneeVDParDefaut, and from txtSaigneeVDsur2ParDefaut to txtVRapide.
    RegleDe(txtChauffeDecoupeParDefaut).suivant = txtSaigneeVDParDefaut;
    RegleDe(txtSaigneeVDsur2ParDefaut).suivant = txtVRapide;
    Chaine({txtLargeurEntreChariots, txtEspaceChariot1Plateau, txtEspacePlateauChariot2, txtLongueurMaxiFil,
            txtRangementFilSousOrigine, txtPositionPlateau[0], txtPositionPlateau[1], txtPositionPlateau[2],
            txtChauffeNettoyage});
    Chaine({txtChauffeNettoyage, txtDecalageNettoyage, txtAttenteNettoyage, chkFinsDeCoursesActives});
    Chaine({txtMmFDCOrigine[0], txtMmFDCOrigine[1], txtMmFDCOrigine[2], txtMmFDCOrigine[3], chkRangementAutomatique});
    // The last chain ends on the save button, where Enter clicks it.
    Chaine({txtDimensions[8], txtDimensions[9], cmdValiderParam});

    // Every control with a rule, sliders and check boxes included, goes under the filter.
    for (QObject* c : regles_.keys()) c->installEventFilter(this);
    // A paste or a drop brings only what the box's keys would type; a box
    // refused on leaving gets back the value in force: the last text the
    // window put there or the box took on being left.
    for (auto it = regles_.cbegin(); it != regles_.cend(); ++it) {
        // Only text boxes with a filter take part.
        auto* t = qobject_cast<QLineEdit*>(it.key());
        const Filtre f = it.value().filtre;
        if (!t || f == Filtre::Aucun) continue;
        std::function<void()> refus;
        if (f != Filtre::Lettre) refus = [this, t] { RefuserSaisie(t); };
        FiltrerCollages(t, [this, f](int16_t& c) { FiltrerTouche(f, c); }, std::move(refus));
        // The box's starting text is its first value in force.
        textesEtablis_[t] = t->text();
        connect(t, &QLineEdit::textChanged, this, [this, t] {
            // setText leaves the box unmodified, so only the texts the window puts there are
            // recorded by this hook. What the user types is recorded by LostFocus once the box
            // takes it.
            if (!t->isModified()) textesEtablis_[t] = t->text();
        });
    }
    // Every button, list and slider, ruled or not, goes under the filter as well. This covers the
    // click refused after a box kept the focus, and Enter on a push button.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSlider*>(w))
            w->installEventFilter(this);
    // The help images are labels, so the filter turns a click on them into their help message.
    imgAideLongueurMaxiFil->installEventFilter(this);
    imgAideEcartementY1Y2->installEventFilter(this);
}

// The focus is given by code with a reason that is not a window's, so the filter runs GotFocus for
// it.
void frmParametresTables::DonnerFocus(QWidget* c) { c->setFocus(Qt::OtherFocusReason); }

bool frmParametresTables::eventFilter(QObject* objet, QEvent* e) {
    // On release the help message shows, and the event goes on to the label.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (objet == imgAideLongueurMaxiFil) MsgBox(Messages[222], vbInformation, Titres[222]);
        if (objet == imgAideEcartementY1Y2) MsgBox(Messages[223], vbInformation, Titres[223]);
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // The click that was to take the focus from a box that refused to be
        // left does not press the control either.
        auto* w = static_cast<QWidget*>(objet);
        // Qt gives the focus of a click before the press reaches the control. A control that can
        // take the focus by click and still lacks it, in the active window, has lost it to a box
        // that refused to be left.
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && isActiveWindow() &&
            QApplication::focusWidget() != w)
            return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on a push button clicks it if it is enabled and is swallowed either way. Other
        // keys keep their usual action.
        if (auto* b = qobject_cast<QPushButton*>(objet)) {
            if (CodeToucheSaisie(k) != 13) return false;
            if (b->isEnabled()) b->click();
            return true;
        }
    }
    // Controls without a rule get the dialog's usual filtering.
    const auto it = regles_.find(objet);
    if (it == regles_.end()) return QDialog::eventFilter(objet, e);
    auto* c = static_cast<QWidget*>(objet);
    const Regle& r = it.value();
    // While the focus goes back to a box that refused to be left, the focus
    // moves are not the user's.
    if (focusRetabli_ && (e->type() == QEvent::FocusOut || (e->type() == QEvent::FocusIn && c != focusRetabli_)))
        return false;
    switch (e->type()) {
        case QEvent::FocusIn: {
            const auto raison = static_cast<QFocusEvent*>(e)->reason();
            // The control holding the focus through this window's own moves. FocusOut acts only
            // for this control.
            controleAvecFocus_ = c;
            // A focus that comes back with the window is not an entry, so GotFocus does not run
            // and the tab and selection stay as they were.
            if (!RaisonDeFenetre(raison)) GotFocus(c, r);
            break;
        }
        case QEvent::FocusOut: {
            // Another window taking the focus (a message box) is no leaving.
            if (RaisonDeFenetre(static_cast<QFocusEvent*>(e)->reason()) || controleAvecFocus_ != c) break;
            controleAvecFocus_ = nullptr;
            // The inversion boxes lose their "<".
            if (r.marqueFocus) static_cast<QCheckBox*>(c)->setText(QString());
            if (auto* t = qobject_cast<QLineEdit*>(c)) {
                // A box that is no number keeps the focus through Validate and its value is not
                // taken: LostFocus does not run and no formatting is done.
                if (r.valider && !Validate(t)) break;
                LostFocus(t, r);
            }
            break;
        }
        case QEvent::KeyPress:
            // KeyPress returning true swallows the key.
            return KeyPress(c, r, static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease:
            // With "1 = 2" the side-2 test values follow side 1 at each key.
            if ((c == txtMvtValeur[1] || c == txtMvtValeur[2]) && chkMvtValeurs1egal2->isChecked())
                txtMvtValeur[c == txtMvtValeur[1] ? 3 : 4]->setText(static_cast<QLineEdit*>(c)->text());
            break;
        default: break;
    }
    return false;
}

void frmParametresTables::GotFocus(QWidget* c, const Regle& r) {
    // The rule's tab comes forward first, so the control is seen when it takes the focus. A box's
    // text is then selected whole, so the first key replaces it.
    if (r.onglet >= 0 && ssTabQTR5X->currentIndex() != r.onglet) ssTabQTR5X->setCurrentIndex(r.onglet);
    if (auto* t = qobject_cast<QLineEdit*>(c)) t->selectAll();
    if (r.marqueFocus) static_cast<QCheckBox*>(c)->setText(QStringLiteral("<"));
}

bool frmParametresTables::KeyPress(QWidget* c, const Regle& r, QKeyEvent* e) {
    const int16_t code = CodeToucheSaisie(e);
    // A negative code is no entry key, and the control handles it itself.
    if (code < 0) return false;
    // Enter moves to the next control before anything else, in a toggle box as well.
    if (code == 13 && r.suivant) {
        DonnerFocus(r.suivant);
        return true;
    }
    if (r.entreeBascule) {
        if (code != 13) return false;
        auto* b = static_cast<QCheckBox*>(c);
        b->setChecked(!b->isChecked());  // its Click runs; the focus stays
        return true;
    }
    auto* t = qobject_cast<QLineEdit*>(c);
    if (!t) return false;  // sliders keep their keys
    if (r.filtre == Filtre::Aucun) return false;
    int16_t touche = code;
    // The filter replaces or refuses the code. A result of 0 swallows the key, another code is
    // typed in its place, and the same code lets the box type it. In a letter box, 'x' becomes 'X'
    // and is inserted here.
    FiltrerTouche(r.filtre, touche);
    if (touche == 0) return true;
    if (touche != code) {
        t->insert(QString(QChar(touche)));
        return true;
    }
    return false;
}

void frmParametresTables::FiltrerTouche(Filtre f, int16_t& touche) const {
    switch (f) {
        case Filtre::Aucun: break;
        case Filtre::Entier: FiltrerToucheEntierParam(touche); break;
        case Filtre::Decimal: FiltrerToucheDecimalParam(touche); break;
        case Filtre::Lettre:
            // Letters are upper-cased, and every code outside A to Z is then refused.
            if (touche >= 'a' && touche <= 'z') touche = static_cast<int16_t>(touche - 'a' + 'A');
            if (touche < 'A' || touche > 'Z') touche = 0;
            break;
        case Filtre::Mouvement:
            // The test values follow the unit: signed decimals in mm, signed whole numbers in
            // steps.
            if (optMmPasValeurs[0]->isChecked())
                FiltrerToucheDecimalSigne(touche);
            else
                FiltrerToucheEntierSigne(touche);
            if (touche == 13) touche = 0;  // Enter passes the filter and is not used
            break;
    }
}

// The input error of a box: the table's fields name the box, the test area's
// boxes give the error of their Go.
void frmParametresTables::RefuserSaisie(QLineEdit* t) {
    // Boxes of the table have a name in NomBoiteTable, and their message names the box. Otherwise
    // the speed box gets the speed error, and the test values get the number error.
    const std::string nom = NomBoiteTable(S(t->objectName()));
    if (!nom.empty())
        MsgBox(TexteRefusBoiteTable(S(t->objectName())), vbOKOnly + vbCritical, TitreAjoute("param_boite_refusee"));
    else if (t == txtVitesseChoisieParam)
        MsgBox(kVitesseIncorrecte, vbOKOnly, "");
    else
        MsgBox(Messages[10], vbOKOnly + vbCritical, Titres[10]);
    // Selected whole, so the next key replaces the refused text.
    t->selectAll();
}

// The text must be a number before the focus may leave the box. Qt cannot
// refuse a focus change: the focus is put back before anything else runs, and
// the control that was about to get it sees neither its GotFocus nor its
// LostFocus. When the box's tab is being left, the focus goes back once the
// tab control has finished its change, on the box's tab.
bool frmParametresTables::Validate(QLineEdit* t) {
    std::string texte = S(t->text());
    if (EstNombreValide(texte)) return true;
    // Set until RetablirFocus runs, and the filter ignores the focus moves made in between.
    focusRetabli_ = t;
    // A box that is still visible gets the focus back at once. A box hidden by a change of tab
    // waits for the event loop, guarded by a QPointer in case the box is deleted meanwhile.
    if (t->isVisible()) {
        RetablirFocus(t);
    } else {
        QTimer::singleShot(0, this, [this, boite = QPointer<QLineEdit>(t)] {
            if (boite) RetablirFocus(boite);
        });
    }
    return false;
}

void frmParametresTables::AmenerBoite(QLineEdit* t) {
    // Only the parameter tabs are searched; a box of the test area is focused as it stands.
    for (int i = 0; i < ssTabQTR5X->count(); ++i)
        if (pageQTR5X[static_cast<std::size_t>(i)]->isAncestorOf(t) && ssTabQTR5X->currentIndex() != i)
            ssTabQTR5X->setCurrentIndex(i);
    t->setFocus(Qt::OtherFocusReason);
}

void frmParametresTables::RetablirFocus(QLineEdit* t) {
    // The box's FocusIn gets through while focusRetabli_ is set, so GotFocus selects its text. The
    // flag is cleared afterwards, and the box is again the one whose leaving counts. The message
    // then opens over it; its focus moves carry window reasons and are ignored.
    AmenerBoite(t);
    focusRetabli_ = nullptr;
    controleAvecFocus_ = t;
    MsgBox(Messages[241], vbOKOnly, Titres[241]);
}

void frmParametresTables::LostFocus(QLineEdit* t, const Regle& r) {
    // A number beyond a double is no 0: the box gets back the value it held.
    if (r.filtre != Filtre::Lettre && !LireNombreTolerant(S(t->text()))) {
        t->setText(textesEtablis_.value(t));
        RefuserSaisie(t);
        return;
    }
    // A zero as the box will show it: a value too small for its pattern is one.
    if (r.messageZero && ValeurNombre(NormaliserNombre(TexteNombreSaisi(S(t->text()), r.motif))) == 0) {
        MsgBox(Messages[r.messageZero], vbCritical, Titres[r.messageZero]);
        // The replacement is 200 for the steps-per-turn boxes, 1 for whole-number boxes, and 1
        // written in the decimal pattern for the others.
        if (r.messageZero == 243)
            t->setText(QStringLiteral("200"));
        else if (r.filtre == Filtre::Entier)
            t->setText(QStringLiteral("1"));
        else
            t->setText(Q(Format(1.0, "#####0.0####")));
    }
    // The tempo box goes to 1 below 1 and skips its pattern. Other boxes are rewritten through
    // their pattern, and the test values through the pattern of the chosen unit.
    if (r.tempo && ValeurNombre(NormaliserNombre(S(t->text()))) < 1) {
        t->setText(QStringLiteral("1"));
    } else {
        const char* motif = r.motif;
        if (r.filtre == Filtre::Mouvement) motif = optMmPasValeurs[0]->isChecked() ? "#####0.0##" : "######0";
        if (motif) t->setText(Q(TexteNombreSaisi(S(t->text()), motif)));
        // The three distances redraw the useful width once their value is taken.
        if (r.ecartement) AfficherLargeurUtile();
    }
    // The box took its value: a later refusal gives this one back, even when
    // it was typed as the box shows it and no text was put there.
    textesEtablis_[t] = t->text();
}

// ---------------------------------------------------------------------------
// Signals

void frmParametresTables::Connecter() {
    // Connecter runs after every control is built and its first value set, so only later changes
    // run handlers.
    connect(comboMachines, &QComboBox::activated, this, [this] { comboMachines_Click(); });
    for (auto* listes : {&comboDirOut, &comboStepOut})
        for (QComboBox* l : *listes) connect(l, &QComboBox::activated, this, [this] { comboSorties_Click(); });
    for (QRadioButton* o : optReglagesVersManu)
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche) optReglagesVersManu_Click();
        });
    connect(chkFinsDeCoursesActives, &QCheckBox::toggled, this, [this] { chkFinsDeCoursesActives_Click(); });
    // With tracking off, valueChanged comes on release, on keys and on changes made by code, never
    // during a drag.
    for (QSlider* s : {slidPenteAcceleration, slidFrequenceQTR5X, slidChauffeMaxi, slidAutoMoteursOffTimer})
        connect(s, &QSlider::valueChanged, this, [this, s] { slid_Change(s); });
    // sliderMoved comes only during a drag and drives the tooltip.
    connect(slidFrequenceQTR5X, &QSlider::sliderMoved, this, [this](int v) { slidFrequenceQTR5X_Scroll(v); });
    connect(cmdValiderParam, &QPushButton::clicked, this, [this] { cmdValiderParam_Click(); });
    connect(cmdNouvelleTable, &QPushButton::clicked, this, [this] { cmdNouvelleTable_Click(); });
    connect(cmdEffacerTable, &QPushButton::clicked, this, [this] { cmdEffacerTable_Click(); });

    // Test area.
    connect(hscChauffeParam, &QScrollBar::valueChanged, this, [this] { hscChauffeParam_Change(); });
    connect(hscChauffeParam, &QScrollBar::sliderMoved, this, [this](int v) { hscChauffeParam_Scroll(v); });
    // Made before the ON/OFF connections below and given the two options and the warning label.
    // CouperChauffeTest and optChauffeParam_Click both go through it.
    chauffeManuelle_ = new ChauffeManuelleFenetre(this, {optChauffeParam[0], optChauffeParam[1]}, lblWarningManu);
    for (int i = 0; i < 2; ++i)
        connect(optChauffeParam[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optChauffeParam_Click(i);
        });
    for (int i = 0; i < 5; ++i) {
        connect(optMvtParam1[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optMvtParam1_Click(i);
        });
        connect(optMvtParam2[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optMvtParam2_Click(i);
        });
    }
    connect(chk1egal2, &QCheckBox::toggled, this, [this] { chk1egal2_Click(); });
    connect(chkMvtValeurs1egal2, &QCheckBox::toggled, this, [this] { chkMvtValeurs1egal2_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdRAZPlusMoins[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdRAZPlusMoins_Click(i); });
    connect(cmdGoIncrements, &QPushButton::clicked, this, [this] { cmdGoIncrements_Click(); });
    // STOP only raises the flag that the running move reads, which LancerMouvementTest passed to
    // it by reference.
    connect(cmdStopIncrements, &QPushButton::clicked, this, [] { StopIncrementsTest = true; });
    connect(cmdGoValeurs, &QPushButton::clicked, this, [this] { cmdGoValeurs_Click(); });
    connect(cmdStopValeurs, &QPushButton::clicked, this, [] { StopMouvementTest = true; });
    connect(cmdMoteursOff, &QPushButton::clicked, this, [this] { cmdMoteursOff_Click(); });
}

// ---------------------------------------------------------------------------
// Controls, placed in pixels

void frmParametresTables::Construire() {
    ConstruireChoixMachine();
    // The five parameter pages each get a padlock on the right of their tab, shown while the tabs
    // are locked.
    ssTabQTR5X = Controle<QTabWidget>(this, "ssTabQTR5X", 8, 78, 644, 456);
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget;
        page->setObjectName(NomElement("pageQTR5X", i));
        pageQTR5X[static_cast<std::size_t>(i)] = page;
        ssTabQTR5X->addTab(page, QString());
        auto* cadenas = new QLabel;
        cadenas->setObjectName(NomElement("imgPetitCadenas", i));
        cadenas->setPixmap(Cadenas(14));
        cadenas->setFixedSize(14, 14);
        ssTabQTR5X->tabBar()->setTabButton(i, QTabBar::RightSide, cadenas);
        imgPetitCadenas[static_cast<std::size_t>(i)] = cadenas;
    }
    ConstruireOnglet0();
    ConstruireOnglet1();
    ConstruireOnglet2();
    ConstruireOnglet3();
    ConstruireOnglet4();
    ConstruireZoneTest();

    // "Valider et tester" writes the table into the file and the board's memory.
    ChoixSansFleches(Options(this, optReglagesVersManu, this, "optReglagesVersManu", {16, 550, 190, 26}, {200, 0},
                             {"Valider et tester", "Modifier"}, 1));
    cmdValiderParam = Bouton(this, "cmdValiderParam", 820, 546, 172, 34, QStringLiteral("Valider et quitter"));
}

void frmParametresTables::ConstruireChoixMachine() {
    pcbChoixMachine = Controle<QFrame>(this, "pcbChoixMachine", 8, 8, 984, 64);
    pcbChoixMachine->setFrameShape(QFrame::StyledPanel);
    QWidget* p = pcbChoixMachine;
    lblNomMachine = Etiquette(p, "lblNomMachine", 8, 10, 136, 22, QStringLiteral("Nom de la machine :"));
    comboMachines = Controle<QComboBox>(p, "comboMachines", 146, 8, 190, 26);
    comboMachines->setEditable(false);  // a table is picked, never typed
    lblNomReserve = Etiquette(p, "lblNomReserve", 146, 38, 190, 20, QStringLiteral("Nom réservé"));
    lblNomReserve->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    lblNomReserve->hide();
    cmdNouvelleTable = Bouton(p, "cmdNouvelleTable", 344, 7, 30, 28);
    cmdNouvelleTable->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    cmdEffacerTable = Bouton(p, "cmdEffacerTable", 378, 7, 30, 28);
    cmdEffacerTable->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    // The three board memories; the first is chosen until Activate finds the memory holding the
    // table.
    pcbChoixMemoireAEcraser = Controle<QFrame>(p, "pcbChoixMemoireAEcraser", 420, 2, 560, 58);
    QWidget* m = pcbChoixMemoireAEcraser;
    lblChoixMemoire = Etiquette(m, "lblChoixMemoire", 6, 4, 548, 20);
    Options(this, optChoixMemoire, m, "optChoixMemoire", {6, 28, 180, 24}, {184, 0}, {"n°1 : ", "n°2 : ", "n°3 : "}, 0);
}

void frmParametresTables::ConstruireOnglet0() {
    QWidget* p = pageQTR5X[0];
    Etiquette(p, "Label1", 50, 8, 90, 30, {}, true);
    Etiquette(p, "Label11", 142, 8, 64, 30, {}, true);
    Etiquette(p, "Label2_0", 212, 8, 90, 30, {}, true);
    Etiquette(p, "Label12", 304, 8, 64, 30, {}, true);
    Etiquette(p, "Label3_0", 372, 8, 84, 30, {}, true);
    Etiquette(p, "Label21", 462, 8, 74, 30, {}, true);
    Etiquette(p, "Label4", 542, 8, 84, 30, {}, true);
    // The five axes' rows are 32 pixels apart from y 44, so axis A, at index 4, sits at y 172.
    static constexpr const char* kAxes[5] = {"X1", "X2", "Y1", "Y2", "A"};
    for (int i = 0; i < 5; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int y = 44 + 32 * i;
        lblNomAxes[n] = Etiquette(p, NomElement("lblNomAxes", i), 12, y, 34, 24, QLatin1String(kAxes[i]));
        comboDirOut[n] = Controle<QComboBox>(p, NomElement("comboDirOut", i), 50, y, 88, 24);
        chkInversionDir[n] = Controle<QCheckBox>(p, NomElement("chkInversionDir", i), 160, y, 40, 24);
        comboStepOut[n] = Controle<QComboBox>(p, NomElement("comboStepOut", i), 212, y, 88, 24);
        chkInversionPas[n] = Controle<QCheckBox>(p, NomElement("chkInversionPas", i), 322, y, 40, 24);
        // Each output list offers the same NombreEntreesSorties entries, and a choice is stored by
        // its index.
        for (QComboBox* l : {comboDirOut[n], comboStepOut[n]})
            for (int e = 0; e < NombreEntreesSorties; ++e) l->addItem(Q(TexteEntreeSortie(e)));
        txtPasParTour[n] = Boite(p, NomElement("txtPasParTour", i), 372, y + 1, 80);
        txtMicroPas[n] = Boite(p, NomElement("txtMicroPas", i), 462, y + 1, 70);
        txtMmParTour[n] = Boite(p, NomElement("txtMmParTour", i), 542, y + 1, 84);
    }
    Etiquette(p, "Label39", 542, 44 + 32 * 5, 90, 20);
    chkInverserSignalOnMoteurs = Controle<QCheckBox>(p, "chkInverserSignalOnMoteurs", 12, 226, 340, 24);
    auto* attention = Etiquette(p, "lblAttentionMoteurs", 12, 262, 100, 20);
    attention->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    Etiquette(p, "Label41", 112, 262, 250, 70, {}, true);
    Etiquette(p, "Label37", 462, 226, 170, 20);
    Etiquette(p, "Label40", 462, 248, 170, 20);
    Etiquette(p, "Label42", 462, 270, 170, 20);
}

void frmParametresTables::ConstruireOnglet1() {
    QWidget* p = pageQTR5X[1];
    Etiquette(p, "Label7", 12, 14, 200, 22);
    txtVmaxSansAcc[0] = Boite(p, NomElement("txtVmaxSansAcc", 0), 214, 14);
    Etiquette(p, "lblUniteVmaxSansAcc", 294, 14, 50, 22, QStringLiteral("mm/s"));
    txtVmaxSansAcc[1] = Boite(p, NomElement("txtVmaxSansAcc", 1), 360, 14);
    Etiquette(p, "Label54", 440, 14, 90, 22);
    Etiquette(p, "Label8", 12, 42, 200, 22);
    txtVmaxAvecAcc[0] = Boite(p, NomElement("txtVmaxAvecAcc", 0), 214, 42);
    Etiquette(p, "lblUniteVmaxAvecAcc", 294, 42, 50, 22, QStringLiteral("mm/s"));
    txtVmaxAvecAcc[1] = Boite(p, NomElement("txtVmaxAvecAcc", 1), 360, 42);
    Etiquette(p, "Label55", 440, 42, 90, 22);

    Etiquette(p, "Label16", 12, 82, 200, 22);
    slidPenteAcceleration = Curseur(p, "slidPenteAcceleration", 214, 78, CurseurPenteAcceleration);
    // The slider labels' first texts, which DefinirChamps replaces when a table is shown.
    lblPenteAcceleration = Etiquette(p, "lblPenteAcceleration", 444, 82, 80, 22, QStringLiteral("6"));
    Etiquette(p, "Label15", 12, 118, 200, 22);
    slidFrequenceQTR5X = Curseur(p, "slidFrequenceQTR5X", 214, 114, CurseurFrequenceQTR5X);
    lblFrequenceQTR5X = Etiquette(p, "lblFrequenceQTR5X", 444, 118, 80, 22, QStringLiteral("30 kHz"));
    Etiquette(p, "Label19", 12, 154, 200, 22);
    slidChauffeMaxi = Curseur(p, "slidChauffeMaxi", 214, 150, CurseurChauffeMaxi);
    lblChauffeMaxi = Etiquette(p, "lblChauffeMaxi", 444, 154, 80, 22, QStringLiteral("100 %"));
    Etiquette(p, "lblInfoChauffeMaxi", 12, 184, 620, 20);
    Etiquette(p, "Label20", 12, 204, 620, 34, {}, true);
    chkAutoMoteursOff = Controle<QCheckBox>(p, "chkAutoMoteursOff", 12, 244, 200, 24);
    slidAutoMoteursOffTimer = Curseur(p, "slidAutoMoteursOffTimer", 214, 240, CurseurAutoMoteursOffTimer);
    lblAutoMoteursOffTimer = Etiquette(p, "lblAutoMoteursOffTimer", 444, 244, 80, 22, QStringLiteral("30 s"));
    Etiquette(p, "Label6", 12, 284, 200, 22);
    txtTempoChauffe = Boite(p, "txtTempoChauffe", 214, 284);

    Etiquette(p, "Label65", 12, 334, 200, 22);
    static constexpr const char* kAxes[4] = {"X1", "X2", "Y1", "Y2"};
    for (int i = 0; i < 4; ++i) {
        Etiquette(p, NomElement("lblAxesGcode", i), 214 + 52 * i, 314, 44, 18, QLatin1String(kAxes[i]))
            ->setAlignment(Qt::AlignCenter);
        // The four G-code letters, 52 pixels apart from x 214.
        txtNomAxeGcode[static_cast<std::size_t>(i)] = Boite(p, NomElement("txtNomAxeGcode", i), 214 + 52 * i, 334, 44);
        txtNomAxeGcode[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    }
    Etiquette(p, "Label36", 12, 364, 620, 22);
}

void frmParametresTables::ConstruireOnglet2() {
    QWidget* p = pageQTR5X[2];
    Etiquette(p, "Label28", 12, 12, 220, 22);
    // txtDimensions is placed out of index order: 0 and 1 at the top, 4 above 2, then 5. Entries 8
    // and 9 are on tab 4.
    txtDimensions[0] = Boite(p, NomElement("txtDimensions", 0), 236, 12);
    Etiquette(p, "Label29", 12, 40, 220, 22);
    txtDimensions[1] = Boite(p, NomElement("txtDimensions", 1), 236, 40);
    // Origin at the bottom is chosen by default.
    Options(this, optOrigineHautBas, p, "optOrigineHautBas", {330, 12, 150, 22}, {0, 28},
            {"Origine en haut", "Origine en bas"}, 1);
    Etiquette(p, "Label9", 484, 10, 150, 56, {}, true);
    chkPriseEnCompteEpaisseurPlateauRotatif =
        Controle<QCheckBox>(p, "chkPriseEnCompteEpaisseurPlateauRotatif", 12, 72, 620, 24);
    Etiquette(p, "Label30", 32, 96, 600, 20);

    Etiquette(p, "Label26", 12, 124, 220, 22);
    txtDimensions[4] = Boite(p, NomElement("txtDimensions", 4), 236, 124);
    Etiquette(p, "Label13", 12, 152, 220, 22);
    txtDimensions[2] = Boite(p, NomElement("txtDimensions", 2), 236, 152);
    Etiquette(p, "Label23", 330, 124, 300, 50, {}, true);
    Etiquette(p, "Label27", 12, 182, 400, 22);
    txtDimensions[5] = Boite(p, NomElement("txtDimensions", 5), 414, 182);
    Etiquette(p, "Label31", 12, 206, 620, 34, {}, true);

    Etiquette(p, "Label25", 12, 250, 220, 22);
    txtVDecoupeParDefaut = Boite(p, "txtVDecoupeParDefaut", 236, 250);
    Etiquette(p, "Label59", 12, 278, 220, 22);
    txtChauffeDecoupeParDefaut = Boite(p, "txtChauffeDecoupeParDefaut", 236, 278);
    Etiquette(p, "Label24_0", 12, 306, 220, 22);
    txtSaigneeVDParDefaut = Boite(p, "txtSaigneeVDParDefaut", 236, 306);
    Etiquette(p, "Label24_1", 12, 334, 220, 22);
    txtSaigneeVDsur2ParDefaut = Boite(p, "txtSaigneeVDsur2ParDefaut", 236, 334);
    Etiquette(p, "Label62", 318, 334, 60, 22);
    Etiquette(p, "Label38", 12, 370, 220, 22);
    txtVRapide = Boite(p, "txtVRapide", 236, 370);
    Etiquette(p, "lblExplicationVrapide", 384, 250, 248, 56, {}, true);
}

void frmParametresTables::ConstruireOnglet3() {
    QWidget* p = pageQTR5X[3];
    // The numbers of the drawing beside the three distances.
    for (int i = 0; i < 3; ++i)
        Etiquette(p, NomElement("lblCoteEcartement", i), 300, 12 + 28 * i, 12, 22, QString::number(i + 1));
    Etiquette(p, "lblDistanceEntreChariots", 12, 12, 286, 22);
    txtLargeurEntreChariots = Boite(p, "txtLargeurEntreChariots", 314, 12);
    Etiquette(p, "Label48", 12, 40, 286, 22);
    txtEspaceChariot1Plateau = Boite(p, "txtEspaceChariot1Plateau", 314, 40);
    Etiquette(p, "Label49", 12, 68, 286, 22);
    txtEspacePlateauChariot2 = Boite(p, "txtEspacePlateauChariot2", 314, 68);
    Etiquette(p, "Label63", 12, 98, 300, 22);
    lblLargeurPlateau = Etiquette(p, "lblLargeurPlateau", 314, 98, 76, 22);
    lblLargeurPlateau->setFrameShape(QFrame::Panel);
    lblLargeurPlateau->setFrameShadow(QFrame::Sunken);
    lblLargeurPlateau->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One help icon serves both help images.
    const QPixmap aide = style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(22, 22);
    imgAideEcartementY1Y2 = Image(p, "imgAideEcartementY1Y2", 396, 40, aide);
    imgAideEcartementY1Y2->setCursor(Qt::PointingHandCursor);
    Image(p, "imgEcartements", 428, 6, DessinEcartements());
    auto* attention = Etiquette(p, "Label52", 12, 126, 410, 34, {}, true);
    attention->setStyleSheet(QStringLiteral("color: #c00000;"));

    Etiquette(p, "Label50", 12, 168, 300, 22);
    txtLongueurMaxiFil = Boite(p, "txtLongueurMaxiFil", 314, 168);
    imgAideLongueurMaxiFil = Image(p, "imgAideLongueurMaxiFil", 396, 168, aide);
    imgAideLongueurMaxiFil->setCursor(Qt::PointingHandCursor);
    Etiquette(p, "Label53", 12, 192, 620, 20);
    Etiquette(p, "Label32", 12, 220, 300, 22);
    txtRangementFilSousOrigine = Boite(p, "txtRangementFilSousOrigine", 314, 220);

    Etiquette(p, "Label56", 12, 252, 300, 22);
    // The turntable drawing, with A, B and H beside the three position boxes, which are 30 pixels
    // apart.
    imgDistanceAxePlateauRotatif = Image(p, "imgDistanceAxePlateauRotatif", 12, 274, DessinPlateauRotatif());
    static constexpr const char* kCotes[3] = {"A", "B", "H"};
    for (int i = 0; i < 3; ++i) {
        Etiquette(p, NomElement("lblCotePlateau", i), 256, 282 + 30 * i, 18, 22, QLatin1String(kCotes[i]));
        txtPositionPlateau[static_cast<std::size_t>(i)] =
            Boite(p, NomElement("txtPositionPlateau", i), 276, 282 + 30 * i);
    }
    Etiquette(p, "Label57", 366, 280, 266, 50, {}, true);
    Etiquette(p, "Label58", 366, 336, 266, 50, {}, true);
}

void frmParametresTables::ConstruireOnglet4() {
    QWidget* p = pageQTR5X[4];
    Etiquette(p, "Label44", 12, 8, 300, 22);
    Etiquette(p, "Label45", 12, 32, 130, 22);
    txtChauffeNettoyage = Boite(p, "txtChauffeNettoyage", 144, 32, 60);
    Etiquette(p, "Label46", 222, 32, 110, 22);
    txtDecalageNettoyage = Boite(p, "txtDecalageNettoyage", 334, 32, 60);
    Etiquette(p, "Label47", 412, 32, 90, 22);
    txtAttenteNettoyage = Boite(p, "txtAttenteNettoyage", 504, 32, 60);
    Etiquette(p, "Label51", 12, 60, 620, 50, {}, true);

    chkFinsDeCoursesActives = Controle<QCheckBox>(p, "chkFinsDeCoursesActives", 12, 114, 620, 24);
    Etiquette(p, "Label33", 32, 138, 600, 20);
    Etiquette(p, "Label61", 12, 164, 620, 22);
    chkDetectionOrigineParInters = Controle<QCheckBox>(p, "chkDetectionOrigineParInters", 12, 188, 620, 24);
    Etiquette(p, "Label34", 32, 212, 600, 50, {}, true);
    Etiquette(p, "Label14", 12, 286, 250, 22);
    static constexpr const char* kAxes[4] = {"X1", "X2", "Y1", "Y2"};
    // The four limit switch offsets, 68 pixels apart from x 264.
    for (int i = 0; i < 4; ++i) {
        Etiquette(p, NomElement("lblAxesFDC", i), 264 + 68 * i, 266, 60, 18, QLatin1String(kAxes[i]))
            ->setAlignment(Qt::AlignCenter);
        txtMmFDCOrigine[static_cast<std::size_t>(i)] =
            Boite(p, NomElement("txtMmFDCOrigine", i), 264 + 68 * i, 286, 60);
    }

    chkRangementAutomatique = Controle<QCheckBox>(p, "chkRangementAutomatique", 12, 320, 620, 24);
    Etiquette(p, "Label17", 12, 346, 120, 22);
    txtDimensions[8] = Boite(p, NomElement("txtDimensions", 8), 134, 346);
    Etiquette(p, "Label18", 236, 346, 120, 22);
    txtDimensions[9] = Boite(p, NomElement("txtDimensions", 9), 358, 346);
    Etiquette(p, "Label35", 12, 374, 620, 50, {}, true);
}

void frmParametresTables::ConstruireZoneTest() {
    // Heat.
    frmChauffeTestMaxi = Controle<QGroupBox>(this, "frmChauffeTestMaxi", 660, 78, 332, 134);
    frmChauffeTestMaxi->setTitle(QStringLiteral("Chauffe du fil"));
    QWidget* h = frmChauffeTestMaxi;
    // The heat percent's scroll bar; its range and value are set at Load.
    hscChauffeParam = Controle<QScrollBar>(h, "hscChauffeParam", 10, 28, 200, 20);
    hscChauffeParam->setOrientation(Qt::Horizontal);
    // Change when the value is set or a drag ends; Scroll while dragging.
    hscChauffeParam->setTracking(false);
    lblChauffeParamSoft = Etiquette(h, "lblChauffeParamSoft", 216, 28, 56, 20);
    ChoixSansFleches(
        Options(this, optChauffeParam, h, "optChauffeParam", {276, 26, 50, 24}, {0, 28}, {"ON", "OFF"}, 1));
    optChauffeParam[0]->setToolTip(QStringLiteral("Faire chauffer"));
    optChauffeParam[1]->setToolTip(QStringLiteral("Arrêter la chauffe"));
    // Placed one over the other at Load: the one in front hides the other.
    for (QRadioButton* o : optChauffeParam) o->setAutoFillBackground(true);
    lblWarningManu = Etiquette(h, "lblWarningManu", 150, 52, 120, 40);
    lblWarningManu->setAlignment(Qt::AlignCenter);
    lblWarningManu->setStyleSheet(QStringLiteral("color: #e00000; font-weight: bold;"));
    Etiquette(h, "Label22", 10, 94, 312, 36, {}, true);

    // Test moves.
    ssTabMouvementsTest = Controle<QTabWidget>(this, "ssTabMouvementsTest", 660, 218, 332, 228);
    auto* pageIncrements = new QWidget;
    auto* pageValeurs = new QWidget;
    ssTabMouvementsTest->addTab(pageIncrements, QString());
    ssTabMouvementsTest->addTab(pageValeurs, QString());

    frmIncrements = Controle<QFrame>(pageIncrements, "frmIncrements", 0, 0, 326, 196);
    frmCote1 = Controle<QGroupBox>(frmIncrements, "frmCote1", 4, 2, 104, 104);
    frmCote2 = Controle<QGroupBox>(frmIncrements, "frmCote2", 112, 2, 104, 104);
    // Y+ above, Y- below, X- left, X+ right, the side's number in the centre.
    static constexpr int kPlace[5][2] = {{34, 8}, {34, 72}, {2, 40}, {66, 40}, {34, 40}};
    static constexpr const char* kSens[4] = {"Y+", "Y-", "X-", "X+"};
    for (int i = 0; i < 5; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int x = kPlace[i][0], y = kPlace[i][1];
        optMvtParam1[n] = Controle<QRadioButton>(frmCote1, NomElement("optMvtParam1", i), x, y, 40, 24);
        optMvtParam2[n] = Controle<QRadioButton>(frmCote2, NomElement("optMvtParam2", i), x, y, 40, 24);
        // Options 0 to 3 are directions, and option 4, the centre one, shows the side's number.
        optMvtParam1[n]->setText(i < 4 ? QLatin1String(kSens[i]) : QStringLiteral("1"));
        optMvtParam2[n]->setText(i < 4 ? QLatin1String(kSens[i]) : QStringLiteral("2"));
    }
    optMvtParam1[0]->setChecked(true);
    optMvtParam2[0]->setChecked(true);
    // One group per side, so each side's five options exclude only one another.
    GrouperOptions(this, optMvtParam1);
    GrouperOptions(this, optMvtParam2);
    chk1egal2 = Controle<QCheckBox>(frmIncrements, "chk1egal2", 80, 110, 70, 22);
    chk1egal2->setText(QStringLiteral("1 = 2"));
    // Both sides start on Y+ and bound together.
    chk1egal2->setChecked(true);
    frmBoutonsIncrements = Controle<QGroupBox>(frmIncrements, "frmBoutonsIncrements", 222, 2, 100, 92);
    Options(this, optIncrementParam, frmBoutonsIncrements, "optIncrementParam", {10, 8, 80, 24}, {0, 26},
            {"1", "10", "100"}, 0);
    frmMmPasIncrements = Controle<QGroupBox>(frmIncrements, "frmMmPasIncrements", 222, 98, 100, 62);
    Options(this, optMMPas, frmMmPasIncrements, "optMMPas", {10, 6, 80, 24}, {0, 26}, {"mm", "pas"}, 0);
    cmdGoIncrements = Bouton(frmIncrements, "cmdGoIncrements", 4, 138, 120, 40, QStringLiteral("GO"));
    cmdStopIncrements = Bouton(frmIncrements, "cmdStopIncrements", 128, 138, 88, 40, QStringLiteral("STOP"));

    frmValeurs = Controle<QFrame>(pageValeurs, "frmValeurs", 0, 0, 326, 196);
    static constexpr const char* kValeurs[5] = {"", "X1", "Y1", "X2", "Y2"};
    for (int i = 1; i <= 4; ++i) {
        // Box 1 (X1) is at (8, 10), 2 (Y1) at (8, 40), 3 (X2) at (112, 10) and 4 (Y2) at (112,
        // 40). Index 0 is never built, and every loop over the boxes runs from 1 to 4.
        const int x = i <= 2 ? 8 : 112, y = i % 2 ? 10 : 40;
        Etiquette(frmValeurs, NomElement("lblMvtValeur", i), x, y, 24, 22, QLatin1String(kValeurs[i]));
        txtMvtValeur[static_cast<std::size_t>(i)] = Boite(frmValeurs, NomElement("txtMvtValeur", i), x + 26, y, 70);
        txtMvtValeur[static_cast<std::size_t>(i)]->setText(QStringLiteral("0.0"));
        QPalette p = txtMvtValeur[static_cast<std::size_t>(i)]->palette();
        p.setColor(QPalette::Base, QColor(192, 255, 192));
        txtMvtValeur[static_cast<std::size_t>(i)]->setPalette(p);
    }
    chkMvtValeurs1egal2 = Controle<QCheckBox>(frmValeurs, "chkMvtValeurs1egal2", 80, 70, 70, 22);
    chkMvtValeurs1egal2->setText(QStringLiteral("1 = 2"));
    frmMmPasValeurs = Controle<QGroupBox>(frmValeurs, "frmMmPasValeurs", 222, 2, 100, 62);
    Options(this, optMmPasValeurs, frmMmPasValeurs, "optMmPasValeurs", {10, 6, 80, 24}, {0, 26}, {"mm", "pas"}, 0);
    cmdRAZPlusMoins[0] = Bouton(frmValeurs, NomElement("cmdRAZPlusMoins", 0), 8, 100, 60, 28, QStringLiteral("RAZ"));
    cmdRAZPlusMoins[1] = Bouton(frmValeurs, NomElement("cmdRAZPlusMoins", 1), 74, 100, 60, 28, QStringLiteral("+/-"));
    cmdGoValeurs = Bouton(frmValeurs, "cmdGoValeurs", 4, 138, 120, 40, QStringLiteral("GO"));
    cmdStopValeurs = Bouton(frmValeurs, "cmdStopValeurs", 128, 138, 88, 40, QStringLiteral("STOP"));

    // Speed and motors.
    pcbTestManuels = Controle<QFrame>(this, "pcbTestManuels", 660, 452, 332, 86);
    frmVitesseManu = Controle<QGroupBox>(pcbTestManuels, "frmVitesseManu", 0, 0, 234, 86);
    frmVitesseManu->setTitle(QStringLiteral("Vitesse"));
    // Option 0 is the typed speed: the box and its unit stand beside it.
    Options(this, optVitesseRelManu, frmVitesseManu, "optVitesseRelManu", {8, 20, 220, 20}, {0, 21},
            {"", "Vmax sans accélération", "Vmax avec accélération"}, 1);
    // The typed speed's box starts at 4.0 and stands where option 0's empty text would be.
    txtVitesseChoisieParam = Boite(frmVitesseManu, "txtVitesseChoisieParam", 32, 19, 60, 20);
    txtVitesseChoisieParam->setText(QStringLiteral("4.0"));
    Etiquette(frmVitesseManu, "lblUniteVitesseChoisie", 98, 19, 60, 20, QStringLiteral("mm / s"));
    cmdMoteursOff = Bouton(pcbTestManuels, "cmdMoteursOff", 240, 16, 90, 52, QStringLiteral("Moteurs OFF"));

    // Window coordinates near the test regions' corners. The padlocks are raised so they show
    // above the regions built before them.
    static constexpr int kCadenas[4][2] = {{972, 80}, {972, 220}, {876, 454}, {972, 454}};
    for (int i = 0; i < 4; ++i) {
        imgMiniCadenas[static_cast<std::size_t>(i)] = Image(this, NomElement("imgMiniCadenas", i), kCadenas[i][0],
                                                            kCadenas[i][1], Cadenas(14));
        imgMiniCadenas[static_cast<std::size_t>(i)]->raise();
    }
}

// ---------------------------------------------------------------------------
// Openers

void OuvrirFenetreParametresTables() { frmParametresTables::Instance().exec(); }

// The window's corner goes 60 twips right of and below the container's. A twip is 1/1440 inch, so
// that is 4 pixels at 96 dots per inch.
void OuvrirFenetreParametresTablesPres(const QPoint& coinConteneur) {
    frmParametresTables& f = frmParametresTables::Instance();
    const int decalage = TwipsEnPixels(kDecalageConteneurTwips);
    f.move(coinConteneur + QPoint(decalage, decalage));
    f.exec();
}

// Hands OuvrirFenetreParametresTables to InstallerOuvreurParametresTables as a callback.
void InstallerFenetreParametresTables() { InstallerOuvreurParametresTables([] { OuvrirFenetreParametresTables(); }); }

}  // namespace korvane
