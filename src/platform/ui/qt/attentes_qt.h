#pragma once
// The waits of the events seam on Qt (installed by InstallerServicesQt): Qt's
// events are processed as they come, and the wait ends at the first of them,
// after delaiMs, or when the descriptor becomes readable.

namespace korvane {

void AttendreEvenementQt(int delaiMs);
void AttendreEvenementOuLectureQt(int descripteur, int delaiMs);

}  // namespace korvane
