/*
 * Builds the change-log dialog on demand. Instance creates it and runs Form_Load, which translates
 * the window and fills the title and the read-only history. The window deletes itself on close,
 * which clears the QPointer, so the next Instance call builds and fills it again.
 * InstallerListeModifications registers an opener that runs it modally.
 */
#include "shell/ui/frmListeModifications.h"

#include <QEvent>
#include <QScrollBar>

#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "shell/liste_modifications.h"
#include "shell/ouvreurs.h"

namespace korvane {

frmListeModifications::frmListeModifications() {
    setObjectName("frmListeModifications");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(680, 520);
    lblTitreModifs = new QLabel(this);
    lblTitreModifs->setObjectName("lblTitreModifs");
    lblTitreModifs->setGeometry(10, 8, 660, 40);
    txtModificationsKRVN = new QPlainTextEdit(this);
    txtModificationsKRVN->setObjectName("txtModificationsKRVN");
    txtModificationsKRVN->setGeometry(10, 54, 660, 416);
    txtModificationsKRVN->setReadOnly(true);
    txtModificationsKRVN->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtModificationsKRVN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOKLu = new QPushButton("OK", this);
    cmdOKLu->setObjectName("cmdOKLu");
    cmdOKLu->setGeometry(570, 480, 100, 30);
    connect(cmdOKLu, &QPushButton::clicked, this, &QDialog::close);
}

frmListeModifications& frmListeModifications::Instance() {
    if (!instance_) {
        instance_ = new frmListeModifications;
        instance_->Form_Load();
    }
    return *instance_;
}

void frmListeModifications::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmListeModifications_En(this);
    else
        Traduire_frmListeModifications(this);
    // The history is in French in both languages.
    const auto texte = [](const std::string& t) { return QString::fromStdString(t).replace("\r\n", "\n"); };
    lblTitreModifs->setText(texte(TitreModifications()));
    txtModificationsKRVN->setPlainText(texte(TexteModifications()));
    // Starts the view at the top of the history once the text is in place.
    txtModificationsKRVN->verticalScrollBar()->setValue(0);
}

bool frmListeModifications::event(QEvent* e) {
    // Each activation puts the focus back on OK, so the keyboard acts on it first.
    if (e->type() == QEvent::WindowActivate) cmdOKLu->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(e);
}

void InstallerListeModifications() {
    InstallerOuvreur(FenetreMode::ListeModifications, [] { frmListeModifications::Instance().exec(); });
}

}  // namespace korvane
