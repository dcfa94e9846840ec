#pragma once
// Option arrays as exclusive groups of their own. Qt's auto-exclusive buttons
// look for "the checked one" among every auto-exclusive button under the same
// parent, at any depth: an array whose frame also holds another array (the
// approach shapes inside the entry frame, the line widths beside the spline
// type) took the other array's choice for its own, so a click on its chosen
// option unchose it. An explicit group knows only its own buttons: a click or
// a Space on the chosen option keeps it chosen, and choosing another unchooses
// only the one of its own array; the arrow keys stay within the array too.
// An array whose choice acts keeps the arrows from choosing (ChoixSansFleches).

#include <QAbstractButton>
#include <QButtonGroup>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace korvane {

// The buttons, one exclusive group owned by proprietaire (the window).
QButtonGroup* GrouperOptions(QObject* proprietaire, std::initializer_list<QAbstractButton*> options);

template <typename Bouton, std::size_t N>
QButtonGroup* GrouperOptions(QObject* proprietaire, const std::array<Bouton*, N>& options) {
    auto* g = GrouperOptions(proprietaire, {});
    for (Bouton* o : options)
        if (o) g->addButton(o);
    return g;
}

// An array whose choice acts at once (it moves or heats the wire, or writes
// the machine's table): its arrow keys move the focus to the next option in
// their direction and choose nothing, so that only a click or a Space
// chooses. Inside an exclusive group Qt's arrows click that option first,
// whatever its focus policy, and give it the focus only once the click, and
// the run it started, has returned. Call once the group holds its buttons.
QButtonGroup* ChoixSansFleches(QButtonGroup* groupe);

// Unchecks a checkable button. An option is left with none checked in its
// place, where the program means its array to show no choice (a group
// refuses that to the user).
void DecocherOption(QAbstractButton* option);

}  // namespace korvane
