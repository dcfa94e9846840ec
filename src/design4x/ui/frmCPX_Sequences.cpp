// The sequence editor: building the window, its load and activation, the
// insertions, the validation and the hand-back when it closes.

#include "design4x/ui/frmCPX_Sequences.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <vector>

#include "core/etat.h"
#include "core/import_profil.h"
#include "design4x/sequences_listes.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// 15 twips per pixel.
constexpr int TwipsParPixel = 15;

// Geometry of the window, pixels.
constexpr int LargeurFenetre = 900;
constexpr int HauteurFenetre = 720;
constexpr int XVolets = 110;
constexpr int LargeurVolets = 700;
constexpr int YVoletHaut = 8;
constexpr int HauteurVoletHaut = 300;
// The lower pane starts 12 px below the middle buttons: the upper pane ends at 8+300=308, the
// middle row starts at 320 and ends at 352, and 352+12=364. It ends at 364+340=704, inside the 720
// px height.
constexpr int YVoletBas = 364;
constexpr int HauteurVoletBas = 340;
// The button column starts 10 px right of the panes (110+700=820). Its 72 px buttons end at 892,
// inside the 900 px width.
constexpr int XBoutons = 820;

// A picture of the select-all buttons: a square filled (select all) or
// hollow (deselect all) in the side's colour.
QPixmap ImageBoutonTout(const QColor& couleur, bool plein) {
    // A 24×24 transparent pixmap with a 16×16 square drawn from (4,4) with a 2 px pen. The square
    // is filled only when plein is set.
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(couleur, 2));
    if (plein) g.setBrush(couleur);
    g.drawRect(QRectF(4, 4, 16, 16));
    return p;
}

QPushButton* BoutonTexte(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& texte) {
    auto* b = Controle<QPushButton>(parent, nom, x, y, l, h);
    b->setText(texte);
    // Inside a QDialog, an auto-default button becomes the default when it has focus, so Enter
    // would click it. Turning this off keeps Enter from firing these buttons.
    b->setAutoDefault(false);
    return b;
}

class FenetreSequencesQt : public InterfaceFenetreSequencesCPX {
public:
    // On a refusal, the raw points are released: swapping with an empty vector frees the vector's
    // storage, and ReDim(0) empties the array. The editor never opens in that case.
    void MontrerModal() override {
        // A drawing beyond the editor's bound is refused before it opens; the
        // import then ends as when the editor closes with nothing.
        const int32_t nombre = NombreSequencesBrutes();
        if (nombre > MaxSequencesEditeur) {
            MsgBox(MessageSequencesTropNombreuses(nombre), vbOKOnly + vbExclamation, TitreSequencesTropNombreuses());
            std::vector<TypePointImport>().swap(PointsBruts.donnees());
            PointsBruts.ReDim(0);
            return;
        }
        frmCPX_Sequences::Afficher();
    }
};

// A single file-level instance, handed out by FenetreSequencesCPXQt.
FenetreSequencesQt fenetreQt;

}  // namespace

void EtiquetteCompteur::mousePressEvent(QMouseEvent* e) {
    // The click callback runs only for the left button and only when one is set. The press is
    // still passed on to QLabel.
    if (e->button() == Qt::LeftButton && surClic) surClic();
    QLabel::mousePressEvent(e);
}

InterfaceFenetreSequencesCPX* FenetreSequencesCPXQt() { return &fenetreQt; }

frmCPX_Sequences& frmCPX_Sequences::Instance() {
    // Form_Load runs once for each new instance, right after construction, so the controls exist
    // before they are translated and loaded.
    if (!instance_) {
        instance_ = new frmCPX_Sequences;
        instance_->Form_Load();
    }
    return *instance_;
}

bool frmCPX_Sequences::EstChargee() { return instance_ != nullptr; }

void frmCPX_Sequences::Decharger() { delete instance_.data(); }

void frmCPX_Sequences::Afficher() {
    frmCPX_Sequences& f = Instance();
    // exec runs the modal loop. The window is deleted as soon as it returns, so each opening
    // builds a fresh window and loads it again.
    f.exec();
    Decharger();
}

frmCPX_Sequences::frmCPX_Sequences() {
    setObjectName("frmCPX_Sequences");
    setFixedSize(LargeurFenetre, HauteurFenetre);
    // Construire must come before the texts and the connections, because both act on the widgets
    // it creates.
    Construire();
    AppliquerTextesDeConception(this, "frmCPX_Sequences");
    Connecter();
}

void frmCPX_Sequences::Construire() {
    // Upper half: the selection buttons and the counter at the left, the pane,
    // the transformations of the imported sequences at the right.
    frmSelectionInitial = Controle<QGroupBox>(this, "frmSelectionInitial", 8, YVoletHaut, 94, 70);
    // Two 36 px buttons side by side at x 8 and 50 in the group box: select all and deselect all.
    // Their icons are set in Form_Activate.
    for (int i = 0; i < 2; ++i) {
        cmdSelectionSequence[i] = BoutonTexte(frmSelectionInitial, NomElement("cmdSelectionSequence", i),
                                              8 + 42 * i, 24, 36, 36, QString());
        cmdSelectionSequence[i]->setIconSize(QSize(24, 24));
    }
    cadreCompteur = Controle<QFrame>(this, "cadreCompteur", 8, 90, 94, 126);
    cadreCompteur->setFrameShape(QFrame::Box);
    cadreCompteur->setLineWidth(2);
    // Five counter rows, 23 px apart, from y 96 to 188. The last row ends at 209, inside the
    // frame's 90 to 216.
    for (int k = 0; k < 5; ++k) {
        lblNumSequence[k] = Controle<EtiquetteCompteur>(this, NomElement("lblNumSequence", k), 14, 96 + 23 * k, 58, 21);
        lblNumSequence[k]->setAlignment(Qt::AlignCenter);
        lblNumSequence[k]->setAutoFillBackground(true);
    }
    vscSequences = Controle<QScrollBar>(this, "vscSequences", 78, 96, 18, 114);
    vscSequences->setOrientation(Qt::Vertical);
    pctSequences = Controle<ZoneDessin>(this, "pctSequences", XVolets, YVoletHaut, LargeurVolets, HauteurVoletHaut);
    cmdSensSequence = BoutonTexte(this, "cmdSensSequence", XBoutons, YVoletHaut, 72, 30, QStringLiteral("⇄"));
    cmdRotation90 = BoutonTexte(this, "cmdRotation90", XBoutons, YVoletHaut + 36, 72, 30, QStringLiteral("⟳ 90°"));
    cmdSymetrieSequence = BoutonTexte(this, "cmdSymetrieSequence", XBoutons, YVoletHaut + 72, 72, 30,
                                      QStringLiteral("⇋"));

    // Between the panes: the three white buttons that fill the final list,
    // the direction check box, the help and OK.
    const int yMilieu = YVoletHaut + HauteurVoletHaut + 12;
    const QString blanc = QStringLiteral("background-color: white;");
    // The three insert buttons sit centred under the panes: 330–400, 410–510 and 520–590 px.
    cmdInsererSequence[0] = BoutonTexte(this, NomElement("cmdInsererSequence", 0), XVolets + 220, yMilieu, 70, 32,
                                        QStringLiteral("◀ ▼"));
    cmdQuelquesSequences = BoutonTexte(this, "cmdQuelquesSequences", XVolets + 300, yMilieu, 100, 32,
                                       QStringLiteral("▼ ▼ ▼"));
    cmdInsererSequence[1] = BoutonTexte(this, NomElement("cmdInsererSequence", 1), XVolets + 410, yMilieu, 70, 32,
                                        QStringLiteral("▼ ▶"));
    for (QPushButton* b : {cmdInsererSequence[0], cmdQuelquesSequences, cmdInsererSequence[1]}) b->setStyleSheet(blanc);
    chkVisuSens = Controle<QCheckBox>(this, "chkVisuSens", XVolets, yMilieu + 6, 28, 22);
    imgAideSequencesMultiples = Controle<EtiquetteCompteur>(this, "imgAideSequencesMultiples", XVolets + 40, yMilieu, 32, 32);
    imgAideSequencesMultiples->setText(QStringLiteral("?"));
    imgAideSequencesMultiples->setAlignment(Qt::AlignCenter);
    // The 16 px radius on a 32×32 label draws it as a round badge.
    imgAideSequencesMultiples->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 16px; color: white; background-color: rgb(40, 90, 200);"
                       " border-radius: 16px;"));
    imgAideSequencesMultiples->setCursor(Qt::PointingHandCursor);
    cmdValiderSequence[0] = BoutonTexte(this, NomElement("cmdValiderSequence", 0), XBoutons, yMilieu, 72, 32, "OK");

    // Lower half: the final list.
    frmSelectionFinal = Controle<QGroupBox>(this, "frmSelectionFinal", 8, YVoletBas, 94, 70);
    for (int i = 0; i < 2; ++i) {
        cmdSelectionSequenceFinal[i] = BoutonTexte(frmSelectionFinal, NomElement("cmdSelectionSequenceFinal", i),
                                                   8 + 42 * i, 24, 36, 36, QString());
        cmdSelectionSequenceFinal[i]->setIconSize(QSize(24, 24));
    }
    for (int k = 0; k < 5; ++k) {
        lblNumSequenceFinal[k] =
            Controle<EtiquetteCompteur>(this, NomElement("lblNumSequenceFinal", k), 14, YVoletBas + 88 + 23 * k, 58, 21);
        lblNumSequenceFinal[k]->setAlignment(Qt::AlignCenter);
        lblNumSequenceFinal[k]->setAutoFillBackground(true);
    }
    vscSequencesFinal = Controle<QScrollBar>(this, "vscSequencesFinal", 78, YVoletBas + 88, 18, 114);
    vscSequencesFinal->setOrientation(Qt::Vertical);
    pctSequencesFinal =
        Controle<ZoneDessin>(this, "pctSequencesFinal", XVolets, YVoletBas, LargeurVolets, HauteurVoletBas);
    // The point search follows the pointer with no button held.
    pctSequencesFinal->setMouseTracking(true);

    // An entry of the lower button grid. indice −1 keeps nom as the object name; any other value
    // passes nom and indice to NomElement.
    struct Def {
        QPushButton** b;
        const char* nom;
        int indice;  // -1: not an element
        const char* texte;
    };
    const std::vector<Def> bas = {
        {&cmdInverserFinal, "cmdInverserFinal", -1, "⇄"},
        {&cmdEffacer, "cmdEffacer", -1, "✕"},
        {&cmdOrdreSequence[0], "cmdOrdreSequence", 0, "◀ #"},
        {&cmdOrdreSequence[1], "cmdOrdreSequence", 1, "# ▶"},
        {&cmdRotationSequence[0], "cmdRotationSequence", 0, "−10°"},
        {&cmdRotationSequence[1], "cmdRotationSequence", 1, "+10°"},
        {&cmdTaille[0], "cmdTaille", 0, "+"},
        {&cmdTaille[1], "cmdTaille", 1, "−"},
        {&cmdIntervale[0], "cmdIntervale", 0, "↔"},
        {&cmdIntervale[1], "cmdIntervale", 1, "→←"},
        {&cmdPremierPointSequence[0], "cmdPremierPointSequence", 0, "•▶"},
        {&cmdPremierPointSequence[1], "cmdPremierPointSequence", 1, "◀•"},
        {&cmdInsererPointSequence, "cmdInsererPointSequence", -1, "•+•"},
        {&cmdUndoSequencesCPX, "cmdUndoSequencesCPX", -1, "↶"},
    };
    // Two columns, 38 px apart, and a new row every 36 px. For example, entry 5 ("+10°") gets
    // column 1 and row 2, so x 858 and y 436. The 14 entries fill 7 rows, ending at 610, above the
    // lower OK at 672.
    for (std::size_t i = 0; i < bas.size(); ++i) {
        const Def& d = bas[i];
        const int colonne = static_cast<int>(i % 2), ligne = static_cast<int>(i / 2);
        const QString nom = d.indice < 0 ? QString::fromLatin1(d.nom) : NomElement(d.nom, d.indice);
        *d.b = BoutonTexte(this, nom, XBoutons + 38 * colonne, YVoletBas + 36 * ligne, 34, 30, QString::fromUtf8(d.texte));
    }
    cmdValiderSequence[1] = BoutonTexte(this, NomElement("cmdValiderSequence", 1), XBoutons,
                                        YVoletBas + HauteurVoletBas - 32, 72, 32, "OK");

    // Index order: 0 red filled, 1 blue filled, 2 red hollow, 3 blue hollow. Form_Activate picks 0
    // or 1 for select all and 2 or 3 for deselect all, by the imported side.
    imglstBoutonTout = {ImageBoutonTout(QColor(255, 0, 0), true), ImageBoutonTout(QColor(0, 0, 255), true),
                        ImageBoutonTout(QColor(255, 0, 0), false), ImageBoutonTout(QColor(0, 0, 255), false)};
}

void frmCPX_Sequences::Connecter() {
    connect(vscSequences, &QScrollBar::valueChanged, this, [this] { vscSequences_Change(); });
    connect(vscSequencesFinal, &QScrollBar::valueChanged, this, [this] { vscSequencesFinal_Change(); });
    for (int k = 0; k < 5; ++k) {
        lblNumSequence[k]->surClic = [this, k] { lblNumSequence_Click(k); };
        lblNumSequenceFinal[k]->surClic = [this, k] { lblNumSequenceFinal_Click(k); };
    }
    for (int i = 0; i < 2; ++i) {
        connect(cmdSelectionSequence[i], &QPushButton::clicked, this, [this, i] { cmdSelectionSequence_Click(i); });
        connect(cmdSelectionSequenceFinal[i], &QPushButton::clicked, this,
                [this, i] { cmdSelectionSequenceFinal_Click(i); });
        connect(cmdInsererSequence[i], &QPushButton::clicked, this, [this, i] { cmdInsererSequence_Click(i); });
        // Both OK buttons validate.
        connect(cmdValiderSequence[i], &QPushButton::clicked, this, [this] { cmdValiderSequence_Click(); });
    }
    connect(cmdQuelquesSequences, &QPushButton::clicked, this, [this] { cmdQuelquesSequences_Click(); });
    connect(chkVisuSens, &QCheckBox::toggled, this, [this] { chkVisuSens_Click(); });
    imgAideSequencesMultiples->surClic = [this] { imgAideSequencesMultiples_Click(); };

    connect(pctSequences, &ZoneDessin::MouseDown, this,
            [this](int b, int s, double x, double y) { pctSequences_MouseDown(b, s, x, y); });
    connect(pctSequences, &ZoneDessin::MouseMove, this,
            [this](int b, int s, double x, double y) { pctSequences_MouseMove(b, s, x, y); });
    connect(pctSequences, &ZoneDessin::MouseUp, this,
            [this](int b, int s, double x, double y) { pctSequences_MouseUp(b, s, x, y); });
    connect(pctSequencesFinal, &ZoneDessin::MouseDown, this,
            [this](int b, int s, double x, double y) { pctSequencesFinal_MouseDown(b, s, x, y); });
    connect(pctSequencesFinal, &ZoneDessin::MouseMove, this,
            [this](int b, int s, double x, double y) { pctSequencesFinal_MouseMove(b, s, x, y); });
    connect(pctSequencesFinal, &ZoneDessin::MouseUp, this,
            [this](int b, int s, double x, double y) { pctSequencesFinal_MouseUp(b, s, x, y); });
    ConnecterCommandes();
}

// Maps the enum to its widget. A value outside the listed cases returns nullptr.
QPushButton* frmCPX_Sequences::Bouton(BoutonSequences b) const {
    using B = BoutonSequences;
    switch (b) {
        case B::cmdSensSequence: return cmdSensSequence;
        case B::cmdRotation90: return cmdRotation90;
        case B::cmdSymetrieSequence: return cmdSymetrieSequence;
        case B::cmdInsererSequence0: return cmdInsererSequence[0];
        case B::cmdInsererSequence1: return cmdInsererSequence[1];
        case B::cmdQuelquesSequences: return cmdQuelquesSequences;
        case B::cmdInsererPointSequence: return cmdInsererPointSequence;
        case B::cmdInverserFinal: return cmdInverserFinal;
        case B::cmdEffacer: return cmdEffacer;
        case B::cmdOrdreSequence0: return cmdOrdreSequence[0];
        case B::cmdOrdreSequence1: return cmdOrdreSequence[1];
        case B::cmdRotationSequence0: return cmdRotationSequence[0];
        case B::cmdRotationSequence1: return cmdRotationSequence[1];
        case B::cmdTaille0: return cmdTaille[0];
        case B::cmdTaille1: return cmdTaille[1];
        case B::cmdIntervale0: return cmdIntervale[0];
        case B::cmdIntervale1: return cmdIntervale[1];
        case B::cmdPremierPointSequence0: return cmdPremierPointSequence[0];
        case B::cmdPremierPointSequence1: return cmdPremierPointSequence[1];
        case B::cmdUndoSequencesCPX: return cmdUndoSequencesCPX;
    }
    return nullptr;
}

void frmCPX_Sequences::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmCPX_Sequences_En(this);
    else
        Traduire_frmCPX_Sequences(this);
    // The final list starts empty. Its scroll bar stays hidden until the first insertion shows it.
    for (EtiquetteCompteur* l : lblNumSequenceFinal) l->clear();
    vscSequencesFinal->hide();

    // The panes draw in twips, Y downwards; no border, so the outer size is the inner one.
    for (ZoneDessin* z : {pctSequences, pctSequencesFinal}) {
        // For example, a 700×300 px pane gets a scale of 10500×4500 twips with the origin at the
        // top left.
        z->Scale(0, 0, z->width() * TwipsParPixel, z->height() * TwipsParPixel);
        // With auto-redraw on, Cls clears the kept image. Turning it off afterwards leaves later
        // drawing transient.
        z->setAutoRedraw(true);
        z->Cls();
        z->setAutoRedraw(false);
    }
    // The state receives the pane sizes in twips (10500×4500 upper, 10500×5100 lower), the same
    // units the panes now draw in.
    ChargerEtatSequences(etat, static_cast<float>(pctSequences->width() * TwipsParPixel),
                         static_cast<float>(pctSequences->height() * TwipsParPixel),
                         static_cast<float>(pctSequencesFinal->width() * TwipsParPixel),
                         static_cast<float>(pctSequencesFinal->height() * TwipsParPixel));

    using B = BoutonSequences;
    // The twenty listed buttons start disabled. The selection and OK buttons are not in the list.
    for (B b : {B::cmdSensSequence, B::cmdRotation90, B::cmdSymetrieSequence, B::cmdInsererSequence0,
                B::cmdInsererSequence1, B::cmdQuelquesSequences, B::cmdInsererPointSequence, B::cmdInverserFinal,
                B::cmdEffacer, B::cmdOrdreSequence0, B::cmdOrdreSequence1, B::cmdRotationSequence0,
                B::cmdRotationSequence1, B::cmdTaille0, B::cmdTaille1, B::cmdIntervale0, B::cmdIntervale1,
                B::cmdPremierPointSequence0, B::cmdPremierPointSequence1, B::cmdUndoSequencesCPX})
        Bouton(b)->setEnabled(false);
}

void frmCPX_Sequences::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The imported list is built once per opening: message boxes shown over
    // the window activate it again, and rebuilding then would drop the selection.
    if (!activee_) {
        activee_ = true;
        Form_Activate();
    }
}

void frmCPX_Sequences::Form_Activate() {
    // Only "E" or "S" recolour the icons and the counter frame: red for E, blue for S. Any other
    // value leaves them as they were.
    const bool racine = CoteImport == "E";
    const bool saumon = CoteImport == "S";
    if (racine || saumon) {
        const QIcon tout(imglstBoutonTout[racine ? 0 : 1]);
        const QIcon rien(imglstBoutonTout[racine ? 2 : 3]);
        cmdSelectionSequence[0]->setIcon(tout);
        cmdSelectionSequenceFinal[0]->setIcon(tout);
        cmdSelectionSequence[1]->setIcon(rien);
        cmdSelectionSequenceFinal[1]->setIcon(rien);
        cadreCompteur->setStyleSheet(racine ? QStringLiteral("QFrame#cadreCompteur { border: 2px solid rgb(255, 0, 0); }")
                                            : QStringLiteral("QFrame#cadreCompteur { border: 2px solid rgb(0, 0, 255); }"));
    }
    ConstruireSequencesCPX();
}

void frmCPX_Sequences::ConstruireSequencesCPX() {
    korvane::ConstruireSequencesCPX(etat);
    {
        // A range change that clamps the value would raise the change handler.
        const QSignalBlocker bloque(vscSequences);
        // Range 1 to max(1, count), so an empty import still gives a valid 1..1 range. The page
        // step is 5, matching the five counter rows, once there are 6 or more sequences. For
        // example, 12 sequences give 1..12 with a page step of 5.
        vscSequences->setRange(1, std::max(1, etat.NbSequencesInitiales));
        vscSequences->setSingleStep(1);
        vscSequences->setPageStep(etat.NbSequencesInitiales >= 6 ? 5 : 1);
    }
    PositionnerVscInitial(etat.SequenceInitialeCourante);
}

void frmCPX_Sequences::PositionnerVscInitial(int valeur) {
    // The flag is cleared before setValue. If it is still false afterwards, nothing set it during
    // the call, for instance when the value was unchanged and no signal came, so the list is
    // refreshed here.
    etat.ChangementVscInitial = false;
    vscSequences->setValue(valeur);
    if (!etat.ChangementVscInitial) ActualiserSequencesInitiales();
}

void frmCPX_Sequences::PositionnerVscFinal(int valeur) {
    etat.ChangementVscFinal = false;
    vscSequencesFinal->setValue(valeur);
    if (!etat.ChangementVscFinal) ActualiserSequencesFinales();
}

void frmCPX_Sequences::cmdInsererSequence_Click(int index) {
    InsererSequencesSelectionnees(etat, index);
    // Nothing in the final list: the bar, the refresh and the undo record are all skipped.
    if (etat.NbSequencesFinales <= 0) return;
    {
        const QSignalBlocker bloque(vscSequencesFinal);
        // Signals are blocked so that a clamp caused by the new range does not run the change
        // handler. PositionnerVscFinal then sets the value once.
        vscSequencesFinal->setRange(1, etat.NbSequencesFinales);
    }
    vscSequencesFinal->show();
    PositionnerVscFinal(etat.SequenceFinaleCourante);
    // Last, so that it decides the insert buttons.
    ActualiserSequencesInitiales();
    // The undo record is taken after every refresh, so it holds the state as it is now shown.
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdQuelquesSequences_Click() {
    AjouterSequencesSelectionnees(etat);
    if (etat.NbSequencesFinales <= 0) return;
    {
        const QSignalBlocker bloque(vscSequencesFinal);
        vscSequencesFinal->setRange(1, etat.NbSequencesFinales);
    }
    vscSequencesFinal->show();
    PositionnerVscFinal(etat.SequenceFinaleCourante);
    ActualiserSequencesInitiales();
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdValiderSequence_Click() {
    // InsererUne inserts before (InsererAvant) and AjouterPlusieurs adds the selection, then both
    // close. On DemanderFermeture, answering No to message 94 returns and keeps the editor open.
    switch (BrancheValidation(etat)) {
        case IssueValidation::InsererUne: cmdInsererSequence_Click(InsererAvant); break;
        case IssueValidation::AjouterPlusieurs: cmdQuelquesSequences_Click(); break;
        case IssueValidation::DemanderFermeture:
            if (MsgBox(Messages[94], vbYesNo + vbInformation, Titres[94]) == vbNo) return;
            break;
        case IssueValidation::Fermer: break;
    }
    accept();
}

void frmCPX_Sequences::done(int r) {
    // Accept, reject, Escape and the window's close all end in QDialog::done. The flag hands the
    // final sequences back only once, even if done is reached twice.
    if (!renvoyee_) {
        renvoyee_ = true;
        RenvoyerSequencesFinales(etat);
    }
    QDialog::done(r);
}

}  // namespace korvane
