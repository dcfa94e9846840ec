// The projects of the design window: the reset NouveauProjet4X and New, the
// opening of a profile into the root or the tip and of a project (4-axis or
// 2D project, .cpx, .kv), Save, the comments panel, and the way back to the
// mode chooser.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/dimensions_cpx.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_cpx.h"
#include "core/fichier_kv.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/projets_cpx.h"
#include "design4x/ui/frmCPX_Bloc.h"
#include "design4x/ui/frmCPX_Longerons.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "design4x/ui/relachement_souris.h"
#include "machine/carte_tenue.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/conteneur.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The open dialogs: their titles and filters are the same in both languages.
constexpr const char* kTitreOuvertureProfil = "Importation d'un fichier profil (.dxf, .dat, .plt, .eps, .txt)";
constexpr const char* kFiltreOuvertureProjet =
    "Projet Korvane et autres (*.kvx;*.cpx;*.kv)|*.kvx;*.cpx;*.kv|Tous les fichiers (*.*)|*.*";

std::string FiltreOuvertureProfil() {
    return "DAO (*.dxf)|*.dxf|Profil (*.dat)|*.dat|Plotter (*.plt)|*.plt|Encapsulated PostScript (*.eps)|*.eps|"
           "Texte, voir " +
           std::string(SiteWebFrancais) +
           " (*.txt)|*.txt|Tous les fichiers profil connus|*.dxf;*.dat;*.plt;*.eps;*.txt";
}

void LegendeConteneur(const std::string& legende) {
    if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().setWindowTitle(Q(legende));
}

void FondEtiquette(QWidget* w, const QColor& couleur, QPalette::ColorRole role = QPalette::Window) {
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

QColor FaceBouton(const QWidget* w) { return w->palette().color(QPalette::Button); }

// What the comment box reports that its signals do not: a click, a key typed
// (before the box takes it) and the loss of focus.
class EvenementsCommentaire : public QObject {
public:
    explicit EvenementsCommentaire(frmCPX_Principale* f) : QObject(f), f_(f) {
        f->txtCommentaire->installEventFilter(this);
        f->txtCommentaire->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && o == f_->txtCommentaire->viewport()) f_->txtCommentaire_Click();
        if (e->type() == QEvent::FocusOut && o == f_->txtCommentaire) f_->txtCommentaire_LostFocus();
        if (e->type() == QEvent::KeyPress && o == f_->txtCommentaire) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // The keys that bring a character: their code as the box gets it.
            int16_t code = 0;
            if (k->key() == Qt::Key_Backspace) code = 8;
            else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) code = 13;
            else if (k->key() == Qt::Key_Tab) code = 9;
            else if (!k->text().isEmpty()) code = static_cast<int16_t>(std::min<uint32_t>(k->text().toUcs4().value(0), 0x7FFF));
            if (code != 0) {
                int16_t KeyAscii = code;
                f_->txtCommentaire_KeyPress(KeyAscii);
                if (KeyAscii == 0) return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    frmCPX_Principale* f_;
};

}  // namespace

void frmCPX_Principale::ConnecterProjets() {
    connect(cmdNouveauProjetCPX, &QPushButton::clicked, this, [this] { cmdNouveauProjetCPX_Click(); });
    for (int16_t i = 0; i < 2; ++i) {
        cmdOuvrirProfil[i]->setFocusPolicy(Qt::NoFocus);
        new RelachementSouris(cmdOuvrirProfil[i], [this, i](int16_t bouton, int16_t shift, float x, float y) {
            cmdOuvrirProfil_MouseUp(i, bouton, shift, x, y);
        });
    }
    cmdOuvrirProjet->setFocusPolicy(Qt::NoFocus);
    new RelachementSouris(cmdOuvrirProjet, [this](int16_t bouton, int16_t shift, float x, float y) {
        cmdOuvrirProjet_MouseUp(bouton, shift, x, y);
    });
    connect(cmdSauverCPX, &QPushButton::clicked, this, [this] { cmdSauverCPX_Click(); });
    connect(chkVoirCommentaires, &QCheckBox::toggled, this, [this] { chkVoirCommentaires_Click(); });
    connect(txtCommentaire->document(), &QTextDocument::contentsChange, this,
            [this](int position, int retires, int ajoutes) {
                EditionCommentaire& e = editionCommentaire_;
                if (!e.rapportee) {
                    e = {true, position, retires, ajoutes};
                    return;
                }
                // A second edit before the text change is said: the two as one.
                const int debut = std::min(e.position, position);
                const int fin = std::max(e.position + e.ajoutes, position + retires);
                e = {true, debut, fin - debut - e.ajoutes + e.retires, fin - debut - retires + ajoutes};
            });
    connect(txtCommentaire, &QPlainTextEdit::textChanged, this, [this] { txtCommentaire_Change(); });
    new EvenementsCommentaire(this);
    connect(cmd4Xto2D_C4X, &QPushButton::clicked, this, [this] { cmd4Xto2D_C4X_Click(); });
}

// ---- new ----------------------------------------------------------------------

void frmCPX_Principale::cmdNouveauProjetCPX_Click() {
    // Reachable at a breakpoint: the design being cut stays until the end.
    if (RefuserPendantDecoupe()) return;
    if (!ConceptionPresente) return;
    if (MsgBox(Messages[58], vbOKCancel + vbExclamation, Titres[58]) != vbOK) return;
    // During the profile insertion, the profile being built starts over.
    NouveauProjet4X(CommandesEdition().ModeInsertionProfils() ? NouveauProjetInsertion : NouveauProjetC4X);
}

void frmCPX_Principale::NouveauProjet4X(const std::string& TypeProjet) {
    const bool insertion = TypeProjet == NouveauProjetInsertion;
    // No section outlives the design it was taken from.
    CommandesEdition().AbandonnerProfilIntermediaire();
    ReinitialiserProjet4X(TypeProjet, [this, insertion] {
        lblNomFichier[0]->clear();
        lblNomFichier[1]->clear();
        cmdSauverCPX->setEnabled(false);
        Desactiver();
        // The insertion's box ends the mode: it stays enabled while the mode lasts.
        if (CommandesEdition().ModeInsertionProfils()) ChangerEtatControle(chkInsertionProfils, true);

        PerspectiveE.Erase();
        PerspectiveS.Erase();
        EcranE.Erase();
        EcranS.Erase();
        pctProfils->Cls();
        // Nothing to draw again until a design is there.
        CoordonneesEcranCalculees = false;

        auto vider = [](QLabel* e) {
            e->clear();
            FondEtiquette(e, FaceBouton(e));
        };
        for (int i = 0; i < 5; ++i) vider(lblNumPtE[i]), vider(lblNumPtS[i]);
        for (int i = 0; i < 10; ++i) vider(lblCoordPtE[i]), vider(lblCoordPtS[i]);

        const TypeConception4X& c = ConceptionCourante;
        auto valeur = [](float v) { return Q(VirguleEnPoint(Format(v, "#####0.0##"))); };
        txtCorde[0]->setText(valeur(c.CordeE));
        txtCorde[1]->setText(valeur(c.CordeS));
        txtEcartementZ->setText(valeur(c.Ecartement));
        txtFleche->setText(valeur(c.Fleche));
        lblFleche->clear();
        txtDiedreMm->setText(valeur(c.DiedreMm));
        txtDiedreDeg->setText(valeur(c.DiedreDeg));

        lblHauteur[0]->clear();
        lblHauteur[1]->clear();
        lblDiedre->clear();
        lblStatusBarCPX->clear();

        frmPoints[0]->setTitle("Emplanture");
        frmPoints[1]->setTitle("Saumon");
        // The insertion keeps the project's comment and title.
        if (insertion) return;
        txtCommentaire->clear();
        DefinirCouleurVoirCommentaires(CouleurCommentaireVide);
        LegendeConteneur(Messages[50]);  // no project file
    });
}

// ---- open ---------------------------------------------------------------------

void frmCPX_Principale::cmdOuvrirProfil_MouseUp(int16_t index, int16_t, int16_t, float, float) {
    DemandeFichier d;
    d.titre = kTitreOuvertureProfil;
    d.filtre = FiltreOuvertureProfil();
    d.filtreInitial = 6;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierBibliotheque);
    const std::string fichier = dialogues().ChoisirFichierOuvrir(d);
    if (fichier.empty()) return;
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(fichier));
    // Only a success changes anything; every failure (a reader's, the tools
    // library's) is said.
    if (!ImporterProfilDansConceptionCPX(index, fichier, 71)) return;
    AfficheCompteurs();
    CommandesEdition().MemoPourUndo();
}

bool frmCPX_Principale::ImporterProfilDansConceptionCPX(int16_t index, const std::string& fichier,
                                                        int16_t messageEchec) {
    const int16_t r = ImporterProfilCPX(index == 0 ? "E" : "S", fichier);
    if (r == ImportProfilNonValide) return false;
    if (r != ImportProfilReussi) {
        MsgBox(Messages[messageEchec], vbOKOnly + vbCritical, Titres[messageEchec]);
        return false;
    }
    Activer();
    ActualiserAffichageCPX();
    ConceptionPresente = true;
    CalculerCoordonneesPerspectiveCPX(true);
    InitialiserScrollbarsSuivantNbPoints();
    return true;
}

void frmCPX_Principale::cmdOuvrirProjet_MouseUp(int16_t, int16_t, float, float) {
    // Another design, and its cutting values, would go into the running cut's window.
    if (RefuserPendantDecoupe()) return;
    if (RefuserProjetPendantInsertion()) return;
    if (ConceptionPresente && MsgBox(Messages[72], vbOKCancel + vbExclamation, Titres[72]) != vbOK) return;
    DemandeFichier d;
    d.titre = Messages[73];
    d.filtre = kFiltreOuvertureProjet;
    d.filtreInitial = 1;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierRacine);
    const std::string fichier = dialogues().ChoisirFichierOuvrir(d);
    if (fichier.empty()) return;
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(fichier));

    // The reader's reason, when it gives one, follows the message.
    auto echec = [](const std::string& raison = {}) {
        MsgBox(Messages[75] + (raison.empty() ? "" : "\r\n" + raison), vbOKOnly + vbCritical, Titres[75]);
    };
    std::string raison;
    switch (GenreFichierProjet(fichier)) {
        case GenreFichierProjetCPX::Autre:
            MsgBox(Messages[74], vbOKOnly + vbCritical, Titres[74]);
            return;
        case GenreFichierProjetCPX::Kvx:
            switch (GenreProjetKvxFichier(fichier)) {
                case GenreProjetKvx::Inconnu: echec(TexteAjoute("projet_pas_4_axes")); return;
                case GenreProjetKvx::QuatreAxes:
                    if (LireProjet4Axes(fichier, &raison) == -101) {
                        echec(raison);
                        return;
                    }
                    ConceptionAvecFichier = true;
                    cmdSauverCPX->setEnabled(true);
                    DecoupeConteneur().ActiverActualiserEnregistrement();
                    ConceptionOuverte();
                    break;
                case GenreProjetKvx::Projet2D: {
                    std::optional<TypeConception4X> c = ConvertirProjet2DEn4Axes(fichier);
                    if (!c) {
                        echec();
                        return;
                    }
                    AppliquerConversionProjet2D(std::move(*c));
                    break;
                }
            }
            break;
        case GenreFichierProjetCPX::Cpx:
            if (LireFichierCPX(fichier) == -101) {
                echec();
                return;
            }
            cmdZoomAll->click();
            ConceptionOuverte();
            break;
        case GenreFichierProjetCPX::Kv: {
            TypeConception4X lue;
            if (LireFichierKV(fichier, lue, &raison) == -101) {
                echec(raison);
                return;
            }
            cmdZoomAll->click();
            ConceptionOuverte();
            break;
        }
    }
    if (chkOuvrirFichierCPX->isChecked()) chkOuvrirFichierCPX->setChecked(false);
}

void frmCPX_Principale::AppliquerConversionProjet2D(TypeConception4X conception) {
    ConceptionPresente = true;
    ConceptionCourante = std::move(conception);
    Activer();
    CalculerCoordonneesPerspectiveCPX(true);
    InitialiserScrollbarsSuivantNbPoints();
    ActualiserAffichageCPX();
    // Each angle bar redraws as it moves.
    OmegaProjet = 120;
    AlphaProjet = 217;
    hscOmega->setValue(OmegaProjet);
    vscAlpha->setValue(AlphaProjet);
    chkFil->setEnabled(true);
    chkFil->setChecked(true);
    chkSurface->setEnabled(true);
    chkSurface->setChecked(true);
    optSelection[3]->setEnabled(true);
    chkVoirBlocCPX->setChecked(true);
    chkAfficherPoints[0]->setChecked(true);
    chkAfficherProfil[0]->setChecked(true);
    chkAfficherPoints[1]->setChecked(true);
    chkAfficherProfil[1]->setChecked(true);
    ActualiserAffichage();
    CommentaireProjet.clear();
    txtCommentaire->clear();
    DefinirCouleurVoirCommentaires(CouleurCommentaireVide);
    Conteneur4X().AfficherOnglet(0);
    // No project file of ours: either window's save asks for a name, so the
    // 2D project is never written over.
    ConceptionAvecFichier = false;
    cmdSauverCPX->setEnabled(true);
    ConceptionOuverte();
}

bool frmCPX_Principale::RefuserProjetPendantInsertion() {
    if (!CommandesEdition().ModeInsertionProfils()) return false;
    MsgBox(TexteAjoute("insertion_ouverture_projet"), vbOKOnly + vbExclamation,
           TitreAjoute("insertion_ouverture_projet"));
    return true;
}

void frmCPX_Principale::ConceptionOuverte() {
    LegendeConteneur(korvane::LegendeConteneur());
    CommandesEdition().CommencerHistoriqueUndo();
}

// ---- save ---------------------------------------------------------------------

bool frmCPX_Principale::cmdSauverCPX_Click() {
    // The project holds the cutting window's values, which take in the
    // design's changes only at the cut's end: nothing is written before it.
    if (RefuserPendantDecoupe()) return false;
    // During the profile insertion, the project is the design set aside.
    const ConceptionReelleEnPlace reelle;
    const std::string chemin = ConceptionCourante.CheminFichier;
    switch (DecisionSauvegardeCPX(ConceptionAvecFichier, chemin)) {
        case DecisionSauverCPX::SauverSous: return SauverConceptionSous();
        case DecisionSauverCPX::NomVide: MsgBox(Messages[59], vbOKOnly, ""); return false;
        case DecisionSauverCPX::Ecrire: break;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int16_t r = EnregistrerProjet(chemin);
    QApplication::restoreOverrideCursor();
    if (r != 1) {
        MsgBox(Messages[60] + LigneEchecEcriture(chemin), vbOKOnly, "");
        return false;
    }
    RemplirArbreBibliotheque(*this, DossierBibliotheque, chemin);
    return true;
}

void frmCPX_Principale::ActiverSauvegarde() { cmdSauverCPX->setEnabled(true); }

void frmCPX_Principale::ViderConception() {
    ViderConceptionApresRetour();
    cmdSauverCPX->setEnabled(false);
}

// ---- comments -----------------------------------------------------------------

void frmCPX_Principale::chkVoirCommentaires_Click() {
    if (chkVoirCommentaires->isChecked()) {
        txtCommentaire->show();
        txtTitreCommentaire->show();
        txtTitreCommentaire->raise();
        txtCommentaire->raise();
        return;
    }
    txtCommentaire->hide();
    txtTitreCommentaire->hide();
    DefinirCouleurVoirCommentaires(CouleurVoirCommentaires(TexteCommentaire()));
}

void frmCPX_Principale::txtCommentaire_Click() { FondEtiquette(txtCommentaire, Qt::white, QPalette::Base); }

void frmCPX_Principale::txtCommentaire_LostFocus() {
    FondEtiquette(txtCommentaire, FaceBouton(txtCommentaire), QPalette::Base);
}

void frmCPX_Principale::txtCommentaire_KeyPress(int16_t& KeyAscii) {
    const std::string texte = txtCommentaire->toPlainText().toStdString();
    const std::string selection = txtCommentaire->textCursor().selection().toPlainText().toStdString();
    if (ToucheCommentaireRefusee(LongueurCommentaireRelue(texte), LongueurCommentaireRelue(selection), KeyAscii))
        KeyAscii = 0;
}

void frmCPX_Principale::txtCommentaire_Change() {
    const QString texteQ = txtCommentaire->toPlainText();
    std::string texte = texteQ.toStdString();
    // What the edit brought, as the document reported it (the document's last
    // paragraph end, which it counts, is no character of the text).
    const EditionCommentaire e = std::exchange(editionCommentaire_, {});
    const int apporteDebut = std::clamp(e.position, 0, static_cast<int>(texteQ.size()));
    const int apporteFin = std::clamp(e.position + e.ajoutes, apporteDebut, static_cast<int>(texteQ.size()));
    const auto octets = [&texteQ](int caracteres) {
        return static_cast<std::size_t>(texteQ.left(caracteres).toUtf8().size());
    };
    const SurplusCommentaire surplus =
        e.rapportee ? SurplusSaisieCommentaire(texte, octets(apporteDebut), octets(apporteFin)) : SurplusCommentaire{};
    if (surplus.fin > surplus.debut) {
        // A paste (or a drop) beyond the limit: what does not fit is taken out
        // of what came in, in the same step of the box's undo, so Ctrl+Z takes
        // the whole paste back; the caret stays after what was kept. Put in
        // from code, the text has no undo to join.
        QTextDocument* document = txtCommentaire->document();
        const bool depuisLeCode = !document->isUndoAvailable();
        QTextCursor c(document);
        const auto position = [&texte](std::size_t n) {
            return static_cast<int>(QString::fromStdString(texte.substr(0, n)).size());
        };
        if (depuisLeCode) document->setUndoRedoEnabled(false);
        c.joinPreviousEditBlock();
        c.setPosition(position(surplus.debut));
        c.setPosition(position(surplus.fin), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.endEditBlock();
        if (depuisLeCode) document->setUndoRedoEnabled(true);
        texte = txtCommentaire->toPlainText().toStdString();
    }
    DefinirCouleurVoirCommentaires(CouleurVoirCommentaires(texte));
}

// ---- back to the chooser ------------------------------------------------------

void frmCPX_Principale::cmd4Xto2D_C4X_Click() {
    // Reachable at a breakpoint of a cut: the run keeps the mode, at once.
    if (RefuserFermetureRunD4X()) return;
    // The questions are about the real design; a profile being inserted stays
    // as it is unless the way back goes ahead (the container's close ends it).
    if (!AccepterRetourAuChoix()) return;
    ConteneurKRVN::Instance().RetournerAuChoix([] {
        if (frmCPX_Sequences::EstChargee()) frmCPX_Sequences::Decharger();
        if (frmCPX_Bloc* b = frmCPX_Bloc::InstanceChargee()) b->reject();
        if (frmCPX_Longerons* l = frmCPX_Longerons::InstanceChargee()) l->reject();
    });
}

}  // namespace korvane
