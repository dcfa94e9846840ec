#include "platform/ui/qt/groupes_options.h"

namespace korvane {

QButtonGroup* GrouperOptions(QObject* proprietaire, std::initializer_list<QAbstractButton*> options) {
    auto* g = new QButtonGroup(proprietaire);
    g->setExclusive(true);
    for (QAbstractButton* o : options)
        if (o) g->addButton(o);
    return g;
}

void DecocherOption(QAbstractButton* option) {
    if (!option || !option->isChecked()) return;
    if (QButtonGroup* g = option->group()) {
        const bool exclusif = g->exclusive();
        g->setExclusive(false);
        option->setChecked(false);
        g->setExclusive(exclusif);
        return;
    }
    const bool auto_ = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(auto_);
}

}  // namespace korvane
