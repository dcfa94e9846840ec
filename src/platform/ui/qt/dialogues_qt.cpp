#include "platform/ui/qt/dialogues_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QStringList>
#include <QStringTokenizer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"
#include "platform/ui/qt/attentes_qt.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/couleurs.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The texts hold CR LF line breaks; Qt breaks lines on LF alone.
QString Lignes(const std::string& s) { return Q(s).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// The box of MsgBoxSansAttendre, while it exists.
QPointer<QMessageBox>& BoiteSansAttendre() {
    static QPointer<QMessageBox> b;
    return b;
}

QWidget* Proprietaire() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    QWidget* w = QApplication::activeWindow();
    // That box goes when closed: what comes while it is in front belongs to its window.
    if (w && w == BoiteSansAttendre()) return w->parentWidget();
    return w;
}

QString TitreOuProgramme(const std::string& titre) {
    return titre.empty() ? QCoreApplication::applicationName() : Q(titre);
}

// The buttons of each box kind, in the order the defaults count them.
QList<QMessageBox::StandardButton> BoutonsDe(int boutons) {
    switch (boutons & 7) {
        case vbOKCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
        case vbAbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case vbYesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case vbYesNo: return {QMessageBox::Yes, QMessageBox::No};
        case vbRetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
        default: return {QMessageBox::Ok};
    }
}

int Reponse(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Ok: return vbOK;
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Abort: return vbAbort;
        case QMessageBox::Retry: return vbRetry;
        case QMessageBox::Ignore: return vbIgnore;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return 0;
    }
}

}  // namespace

namespace {

// A text taller than the screen (a report of one line per point) would make a
// box whose buttons lie off the screen: its lines are shown instead in a
// scrolling read-only text in the label's place, every line kept, the box
// then as tall as the screen allows. The label keeps the text (the box's
// text()) but is hidden. False, and nothing changed, for a text that fits.
bool AfficherTexteDefilant(QMessageBox& boite, QLabel& etiquette) {
    const QScreen* ecran = boite.screen() ? boite.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return false;
    const QRect place = ecran->availableGeometry();
    // Room kept for the title bar, the margins and the row of buttons.
    const int reserve = 12 * QFontMetrics(etiquette.font()).height();
    const int hauteurMaxi = std::max(place.height() - reserve, 4 * QFontMetrics(etiquette.font()).height());
    const QString texte = etiquette.text();
    const QFontMetrics mesure(etiquette.font());
    const qsizetype lignes = texte.count(QLatin1Char('\n')) + 1;
    if (lignes * mesure.lineSpacing() <= hauteurMaxi) return false;

    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    if (!grille) return false;
    const int index = grille->indexOf(&etiquette);
    if (index < 0) return false;
    int ligne = 0, colonne = 0, lignesPrises = 0, colonnesPrises = 0;
    grille->getItemPosition(index, &ligne, &colonne, &lignesPrises, &colonnesPrises);

    auto* defilant = new QPlainTextEdit(&boite);
    defilant->setObjectName(QStringLiteral("texte_defilant"));
    defilant->setReadOnly(true);
    defilant->setFont(etiquette.font());
    defilant->setPlainText(texte);  // a line wider than the box wraps
    int largeur = 0;
    for (const QStringView l : QStringTokenizer(texte, QLatin1Char('\n')))
        largeur = std::max(largeur, mesure.horizontalAdvance(l.toString()));
    largeur += defilant->verticalScrollBar()->sizeHint().width() + 4 * defilant->frameWidth() +
               2 * static_cast<int>(defilant->document()->documentMargin()) + 8;
    largeur = std::max(largeur, LargeurPourTitre(boite.windowTitle()));
    // No wider than the box may grow (Qt keeps a message box within 1000
    // pixels, or the screen's width on a small screen), less its icon and margins.
    const int largeurBoite = place.width() <= 1024 ? place.width() : std::min(place.width() - 480, 1000);
    const int icone = boite.iconPixmap().isNull() ? 0 : boite.iconPixmap().width() / boite.iconPixmap().devicePixelRatio();
    defilant->setFixedSize(std::min(largeur, largeurBoite - icone - 6 * mesure.averageCharWidth() - 40), hauteurMaxi);
    etiquette.hide();
    grille->addWidget(defilant, ligne, colonne, lignesPrises, colonnesPrises);
    return true;
}

}  // namespace

int LargeurPourTitre(const QString& titre) {
    QFont police = QApplication::font();
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(titre) + kLargeurCadreTitre;
}

void PreparerBoiteMessage(QMessageBox& boite, const std::string& prompt, int boutons, const std::string& titre) {
    boite.setTextFormat(Qt::PlainText);  // a "<" in a message is not markup
    boite.setText(Lignes(prompt));
    boite.setWindowTitle(TitreOuProgramme(titre));
    switch (boutons & 0x70) {
        case vbCritical: boite.setIcon(QMessageBox::Critical); break;
        case vbQuestion: boite.setIcon(QMessageBox::Question); break;
        case vbExclamation: boite.setIcon(QMessageBox::Warning); break;
        case vbInformation: boite.setIcon(QMessageBox::Information); break;
        default: boite.setIcon(QMessageBox::NoIcon); break;
    }
    const auto liste = BoutonsDe(boutons);
    QMessageBox::StandardButtons ensemble;
    for (auto b : liste) ensemble |= b;
    boite.setStandardButtons(ensemble);
    const int parDefaut = (boutons & 0x300) >> 8;  // 0, 1 (second) or 2 (third)
    boite.setDefaultButton(liste[parDefaut < liste.size() ? parDefaut : 0]);
    // Escape answers Cancel where there is one and OK on a lone OK; on the
    // other boxes Qt's own rule decides.
    if (ensemble & QMessageBox::Cancel)
        boite.setEscapeButton(QMessageBox::Cancel);
    else if (liste.size() == 1)
        boite.setEscapeButton(QMessageBox::Ok);
    else
        boite.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    // A short message would make the box narrower than its title: the box
    // sizes itself on its text, which is given the title's width at least.
    // Only when the title is the wider: a minimum set on the label replaces
    // its own, and a longer text would then be cut.
    if (auto* texte = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        if (AfficherTexteDefilant(boite, *texte)) return;
        const int largeurTitre = LargeurPourTitre(boite.windowTitle());
        if (largeurTitre > texte->sizeHint().width()) texte->setMinimumWidth(largeurTitre);
    }
}

int ReponseBoiteMessage(const QMessageBox& boite) {
    if (QAbstractButton* b = boite.clickedButton()) {
        if (int r = Reponse(boite.standardButton(b))) return r;
    }
    if (QAbstractButton* e = boite.escapeButton()) return Reponse(boite.standardButton(e));
    return vbCancel;
}

QString FiltreQt(const std::string& filtre) {
    const QStringList morceaux = Q(filtre).split('|');
    QStringList sortie;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QString description = morceaux[i].trimmed();
        // Qt reads the patterns from the last parentheses: replace any the
        // description shows by the real patterns.
        if (description.endsWith(')')) {
            const qsizetype ouvrante = description.lastIndexOf('(');
            if (ouvrante >= 0) description = description.left(ouvrante).trimmed();
        }
        QString motifs = morceaux[i + 1].trimmed();
        motifs.replace(';', ' ');
        sortie << description + " (" + motifs + ")";
    }
    return sortie.join(";;");
}

int DialoguesQt::MsgBox(const std::string& prompt, int boutons, const std::string& titre) {
    QMessageBox boite(Proprietaire());
    PreparerBoiteMessage(boite, prompt, boutons, titre);
    const BoiteModale modale;
    boite.exec();
    return ReponseBoiteMessage(boite);
}

QMessageBox* BoiteSansAttendreAffichee() {
    QMessageBox* b = BoiteSansAttendre();
    return b && b->isVisible() ? b : nullptr;
}

// The box is shown and left to the event loop that runs anyway (the caller's
// own, a run's DoEvents): nothing here waits for it.
void DialoguesQt::MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) {
    QPointer<QMessageBox>& ouverte = BoiteSansAttendre();
    if (ouverte && ouverte->isVisible() && ouverte->text() == Lignes(prompt) &&
        ouverte->windowTitle() == TitreOuProgramme(titre)) {
        // Said again while shown (the close box clicked twice): one box, in front.
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    if (ouverte) ouverte->close();
    auto* boite = new QMessageBox(Proprietaire());
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::NonModal);
    PreparerBoiteMessage(*boite, prompt, boutons, titre);
    ouverte = boite;
    boite->show();
}

std::string DialoguesQt::InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) {
    QInputDialog boite(Proprietaire());
    boite.setInputMode(QInputDialog::TextInput);
    boite.setWindowTitle(TitreOuProgramme(titre));
    boite.setLabelText(Lignes(prompt));
    boite.setTextValue(Q(defaut));
    // The box sizes itself on its controls: its line gets the title's width.
    if (auto* ligne = boite.findChild<QLineEdit*>()) ligne->setMinimumWidth(LargeurPourTitre(boite.windowTitle()));
    const BoiteModale modale;
    if (boite.exec() != QDialog::Accepted) return {};
    return boite.textValue().toStdString();
}

namespace {
QString Depart(const DemandeFichier& d) {
    if (d.nomFichier.empty()) return Q(d.dossierInitial);
    if (d.dossierInitial.empty()) return Q(d.nomFichier);
    return QDir(Q(d.dossierInitial)).filePath(Q(d.nomFichier));
}
}  // namespace

std::string DialoguesQt::ChoisirFichierOuvrir(const DemandeFichier& d) {
    // The filter shown first, as the request asks.
    const QString filtres = FiltreQt(d.filtre);
    QString premier = filtres.split(";;").value(d.filtreInitial - 1);
    const BoiteModale modale;
    if (!d.plusieurs)
        return QFileDialog::getOpenFileName(Proprietaire(), Q(d.titre), Depart(d), filtres, &premier).toStdString();
    const QStringList choisis = QFileDialog::getOpenFileNames(Proprietaire(), Q(d.titre), Depart(d), filtres, &premier);
    return ReponseChoixMultiple(choisis);
}

std::string ReponseChoixMultiple(const QStringList& chemins) {
    if (chemins.size() == 1) return chemins.front().toStdString();
    std::string reponse;
    if (chemins.isEmpty()) return reponse;
    // The chooser lists the files of the folder it shows: they share it.
    reponse = QFileInfo(chemins.front()).absolutePath().toStdString();
    for (const QString& c : chemins) {
        reponse += '\0';
        reponse += QFileInfo(c).fileName().toStdString();
    }
    return reponse;
}

namespace {
// The extension of a filter's first pattern ("Gcode (*.gcode)" gives
// "gcode"); none for a pattern such as "*.*".
QString ExtensionDuFiltre(const QString& filtre) {
    const qsizetype ouvrante = filtre.lastIndexOf('(');
    const QString motif = filtre.mid(ouvrante + 1).section(' ', 0, 0).remove(')');
    if (!motif.startsWith("*.")) return {};
    const QString extension = motif.mid(2);
    return extension.contains('*') || extension.contains('?') ? QString() : extension;
}
}  // namespace

// A name typed without an extension takes the one of the filter shown, so a
// save goes where the program reads it back.
std::string DialoguesQt::ChoisirFichierEnregistrer(const DemandeFichier& d) {
    QFileDialog boite(Proprietaire(), Q(d.titre), Depart(d), FiltreQt(d.filtre));
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setFileMode(QFileDialog::AnyFile);
    const QStringList filtres = boite.nameFilters();
    if (d.filtreInitial >= 1 && d.filtreInitial <= filtres.size()) boite.selectNameFilter(filtres[d.filtreInitial - 1]);
    if (d.extensionParDefaut) {
        boite.setDefaultSuffix(ExtensionDuFiltre(boite.selectedNameFilter()));
        QObject::connect(&boite, &QFileDialog::filterSelected, &boite,
                         [&boite](const QString& f) { boite.setDefaultSuffix(ExtensionDuFiltre(f)); });
    }
    if (!d.nomFichier.empty()) boite.selectFile(Depart(d));
    const BoiteModale modale;
    if (boite.exec() != QDialog::Accepted) return {};
    if (d.filtreChoisi) *d.filtreChoisi = static_cast<int>(filtres.indexOf(boite.selectedNameFilter())) + 1;
    return boite.selectedFiles().value(0).toStdString();
}

std::string DialoguesQt::ChoisirDossierDialogue(const std::string& dossierInitial, const std::string& titre) {
    const QString depart = QDir(Q(dossierInitial)).exists() ? Q(dossierInitial) : QString();
    const BoiteModale modale;
    return QFileDialog::getExistingDirectory(Proprietaire(), Q(titre), depart).toStdString();
}

int32_t DialoguesQt::ChoisirCouleur(int32_t couleurInitiale) {
    const BoiteModale modale;
    const QColor c = QColorDialog::getColor(CouleurQt(couleurInitiale), Proprietaire());
    return c.isValid() ? CouleurVB(c) : -1;
}

void TraduireTextesQt(bool anglais) {
    static QTranslator traducteur;
    QCoreApplication::removeTranslator(&traducteur);
    if (anglais) return;
    if (traducteur.load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducteur);
}

void PreparerPlateformeAffichage() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");  // falls back when xcb is missing
}

void AttendreEvenementQt(int delaiMs) {
    QTimer reveil;  // wakes the wait up when nothing else comes
    reveil.setSingleShot(true);
    reveil.start(delaiMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void AttendreEvenementOuLectureQt(int descripteur, int delaiMs) {
    // The watch wakes this wait and nothing else: once it has fired it is off.
    // A loop run from an event handled here (a cut started under the 3D
    // preview) would otherwise be woken again and again by a descriptor that
    // nobody reads until this wait has returned.
    QSocketNotifier lecture(static_cast<qintptr>(descripteur), QSocketNotifier::Read);
    QObject::connect(&lecture, &QSocketNotifier::activated, &lecture, [&lecture] { lecture.setEnabled(false); });
    AttendreEvenementQt(delaiMs);
}

void InstallerServicesQt() {
    static DialoguesQt dialoguesQt;
    InstallerDialogues(&dialoguesQt);
    InstallerDoEvents([] { QCoreApplication::processEvents(); });
    InstallerAttendreEvenement(AttendreEvenementQt);
    InstallerAttendreEvenementOuLecture(AttendreEvenementOuLectureQt);
    SuivreAppuisEtTouches();
}

}  // namespace korvane
