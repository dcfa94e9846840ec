/*
 * Keeps three replaceable handlers in function-local statics: one for DoEvents and two for the
 * waits. Each installer exchanges the handler and hands back the previous one for the caller to
 * restore. A wait with no handler of its own falls back to a single DoEvents call, so it returns
 * at once without sleeping.
 */
#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"

#include <utility>

namespace korvane {

namespace {
std::function<void()>& gestionnaire() {
    static std::function<void()> f;
    return f;
}
std::function<void(int)>& attente() {
    static std::function<void(int)> f;
    return f;
}
std::function<void(int, int)>& attenteLecture() {
    static std::function<void(int, int)> f;
    return f;
}
}  // namespace

void DoEvents() {
    if (auto& f = gestionnaire()) f();
}

std::function<void()> InstallerDoEvents(std::function<void()> f) {
    // The old handler is returned, so nested installers can restore in reverse order.
    return std::exchange(gestionnaire(), std::move(f));
}

void AttendreEvenement(int delaiMs) {
    if (auto& f = attente()) {
        f(delaiMs);
    } else {
        DoEvents();
    }
}

std::function<void(int)> InstallerAttendreEvenement(std::function<void(int)> f) {
    return std::exchange(attente(), std::move(f));
}

void AttendreEvenementOuLecture(int descripteur, int delaiMs) {
    if (auto& f = attenteLecture()) {
        f(descripteur, delaiMs);
    } else {
        DoEvents();
    }
}

std::function<void(int, int)> InstallerAttendreEvenementOuLecture(std::function<void(int, int)> f) {
    return std::exchange(attenteLecture(), std::move(f));
}

}  // namespace korvane
