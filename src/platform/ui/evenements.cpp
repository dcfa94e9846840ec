#include "platform/ui/evenements.h"

#include <utility>

namespace korvane {

namespace {
std::function<void()>& gestionnaire() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void DoEvents() {
    if (auto& f = gestionnaire()) f();
}

std::function<void()> InstallerDoEvents(std::function<void()> f) {
    return std::exchange(gestionnaire(), std::move(f));
}

}  // namespace korvane
