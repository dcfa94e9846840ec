#include "machine/ui/frmNouvelleTable.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "machine/ui/controles_machine.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"

namespace korvane {

std::string NomNouvelleTable;
bool NouvelleTableValidee = false;

frmNouvelleTable::frmNouvelleTable(QWidget* parent, std::vector<std::string> tablesListees)
    : QDialog(parent), tablesListees_(std::move(tablesListees)) {
    setObjectName("frmNouvelleTable");
    setModal(true);
    setFixedSize(420, 190);
    lblNouvelleMachine = Controle<QLabel>(this, "lblNouvelleMachine", 12, 10, 396, 80);
    lblNouvelleMachine->setWordWrap(true);
    lblNouvelleMachine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < NombreCasesNomTable; ++i) {
        QLineEdit* t = Controle<QLineEdit>(this, NomElement("txtNomTable", i), 70 + 35 * i, 100, 30, 30);
        t->setAlignment(Qt::AlignCenter);
        QFont f = t->font();
        f.setPointSize(f.pointSize() + 3);
        f.setBold(true);
        t->setFont(f);
        t->installEventFilter(this);
        txtNomTable[static_cast<std::size_t>(i)] = t;
    }
    cmdValider = Controle<QPushButton>(this, "cmdValider", 90, 146, 140, 32);
    cmdAnnuler = Controle<QPushButton>(this, "cmdAnnuler", 240, 146, 100, 32);
    // The boxes press cmdValider on Enter themselves; on the buttons, Enter
    // presses "Sauver le nom", the dialog's default, unless "Annuler" has the focus.
    cmdValider->setDefault(true);
    cmdAnnuler->setAutoDefault(true);
    connect(cmdValider, &QPushButton::clicked, this, [this] { cmdValider_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
}

void frmNouvelleTable::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmNouvelleTable_En(this);
    else
        Traduire_frmNouvelleTable(this);
    for (QLineEdit* t : txtNomTable) t->setText(QStringLiteral(" "));
}

void frmNouvelleTable::FocusSur(int i) {
    if (i >= NombreCasesNomTable)
        cmdValider->setFocus(Qt::OtherFocusReason);
    else
        txtNomTable[static_cast<std::size_t>(i)]->setFocus(Qt::OtherFocusReason);
}

void frmNouvelleTable::txtNomTable_GotFocus(int i) {
    // Typing replaces the box's one character.
    QLineEdit* t = txtNomTable[static_cast<std::size_t>(i)];
    t->setSelection(0, 1);
}

void frmNouvelleTable::txtNomTable_LostFocus(int i) {
    QLineEdit* t = txtNomTable[static_cast<std::size_t>(i)];
    if (t->text().isEmpty())
        t->setText(QStringLiteral(" "));
    else if (t->text().size() > 1)
        t->setText(t->text().left(1));
}

bool frmNouvelleTable::txtNomTable_KeyDown(int i, int touche) {
    switch (touche) {
        case Qt::Key_Left: FocusSur(i == 0 ? NombreCasesNomTable - 1 : i - 1); return true;
        case Qt::Key_Right: FocusSur(i + 1); return true;
        case Qt::Key_Backspace:
            // Back to the previous box, its character selected to be typed over;
            // in the first box the key erases as usual.
            if (i == 0) return false;
            FocusSur(i - 1);
            return true;
        default: return false;
    }
}

bool frmNouvelleTable::txtNomTable_KeyPress(int i, const QString& texte) {
    if (texte == QLatin1String("\r") || texte == QLatin1String("\n")) {
        cmdValider->click();
        return true;
    }
    // One printable character, plain ASCII or beyond (an accented letter), takes
    // the box and moves on; whether the name may hold it is checked at "Sauver le nom".
    const QList<uint> code = texte.toUcs4();
    if (code.size() != 1 || !QChar::isPrint(static_cast<char32_t>(code[0]))) return false;
    txtNomTable[static_cast<std::size_t>(i)]->insert(texte);
    FocusSur(i + 1);
    return true;
}

bool frmNouvelleTable::eventFilter(QObject* objet, QEvent* e) {
    int i = 0;
    while (i < NombreCasesNomTable && txtNomTable[static_cast<std::size_t>(i)] != objet) ++i;
    if (i == NombreCasesNomTable) return QDialog::eventFilter(objet, e);
    switch (e->type()) {
        case QEvent::FocusIn: {
            txtNomTable_GotFocus(i);
            // A click places the cursor after the focus came: select again once it has.
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, txtNomTable[static_cast<std::size_t>(i)], [this, i] {
                    if (txtNomTable[static_cast<std::size_t>(i)]->hasFocus()) txtNomTable_GotFocus(i);
                });
            break;
        }
        case QEvent::FocusOut: txtNomTable_LostFocus(i); break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
            if (txtNomTable_KeyDown(i, k->key())) return true;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return txtNomTable_KeyPress(i, "\r");
            return txtNomTable_KeyPress(i, k->text());
        }
        default: break;
    }
    return QDialog::eventFilter(objet, e);
}

void frmNouvelleTable::cmdValider_Click() {
    NomNouvelleTable.clear();
    std::array<std::string, NombreCasesNomTable> cases;
    // A box still holding more (a paste in the box left last) gives its first character.
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = txtNomTable[i]->text().left(1).toStdString();
    std::string nom;
    const bool accepte = ValiderNomNouvelleTable(cases, tablesListees_, nom);
    // A refused name leaves the boxes as typed, the blanks that ended it cleared.
    for (std::size_t i = 0; i < cases.size(); ++i) txtNomTable[i]->setText(QString::fromStdString(cases[i]));
    NouvelleTableValidee = accepte;
    if (!accepte) return;
    NomNouvelleTable = nom;
    accept();
}

}  // namespace korvane
