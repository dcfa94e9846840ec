#pragma once
// A start-up in a temporary home: its documents folder, and a runtime folder
// of its own (private, as the system makes it) for the single-instance lock.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace korvane::test {

inline void PreparerMaisonTemporaire(const QString& home) {
    QDir().mkpath(home + "/Documents");
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home + "/run").toLocal8Bit());
}

}  // namespace korvane::test
