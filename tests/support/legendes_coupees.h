#pragma once
// The captions of a window that its controls do not show whole: each text
// measured with the control's own font against the room the control leaves
// for it (the frame of a group box, the indicator of an option or a check
// box, the bevel of a button), in width and in height.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace korvane::test {

// One line per control found cut: "name: text (needed x h, has x h)".
inline QStringList LegendesCoupees(QWidget* fenetre) {
    QStringList coupees;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        QString texte;
        int margeX = 0, margeY = 0;
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            texte = g->title();
            margeX = 12;
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
            texte = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texte = b->text();
            if (qobject_cast<QPushButton*>(w)) {
                margeX = 8;
                margeY = 4;
            }
        }
        texte.remove('&');
        if (texte.trimmed().isEmpty()) continue;
        const QFontMetrics m = w->fontMetrics();
        // An option or a check box: its text starts where the style puts it, after the indicator.
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(w);
            o.text = texte;
            const bool option = qobject_cast<QRadioButton*>(w);
            margeX = w->style()->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                &o, w).left();
        }
        const QStringList lignes = texte.split('\n');
        int largeur = 0;
        for (const QString& ligne : lignes) largeur = std::max(largeur, m.horizontalAdvance(ligne.trimmed()));
        // The ink of the lines in height (a group box shows one line of title over its top edge).
        const int hauteur = qobject_cast<QGroupBox*>(w)
                                ? m.height()
                                : m.tightBoundingRect(texte.split('\n').first()).height() +
                                      m.lineSpacing() * (int(lignes.size()) - 1);
        if (largeur + margeX > w->width() || hauteur + margeY > w->height())
            coupees << QString("%1: \"%2\" (%3 x %4, has %5 x %6)")
                           .arg(w->objectName(), texte)
                           .arg(largeur + margeX)
                           .arg(hauteur + margeY)
                           .arg(w->width())
                           .arg(w->height());
    }
    return coupees;
}

}  // namespace korvane::test
