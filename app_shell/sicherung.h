#pragma once

#include <QStringList>

class Arbeitsordner;

// Backup and restore. Each file is replaced in one step, so a run that is cut off leaves every table
// readable and can simply be repeated. The first copy that fails ends the run with a `FileError`.
//
// A backup writes its files into a draft beside the backup before it and puts them in place once all are
// written, so that the backup before it stays whole until then. A backup cut off while it puts them in place
// is finished by the next backup or restore from that folder.

/// What the start names when a backup was cut off, followed by the folder.
inline const QString backup_vorgang = "Backup (Speichern) in das Verzeichnis:";

/// What the start names when a restore was cut off, followed by the folder.
inline const QString restore_vorgang = "Restore (Laden) aus dem Verzeichnis:";

/// The chosen folder itself, or its sub-folder CH__COPY when it is the working folder.
QString sicherungsordner(const Arbeitsordner& ordner, const QString& gewaehlt);

/// The path begins with the drive letter A or B.
bool liegt_auf_diskette(const QString& path);

/// Copies the tournament into the folder. A damaged table is refused, so it never replaces a good copy.
void sichern(const Arbeitsordner& ordner, const QString& sicherungsordner);

/// The tables that a restore needed and didn't find. The working folder keeps its own.
struct FehlendeDateien {
    QStringList tabellen;
    QStringList runden;

    bool empty() const { return tabellen.isEmpty() && runden.isEmpty(); }

    /// The list as the closing message shows it.
    QString text() const;
};

/// Copies the tournament back, or changes nothing when one of the saved tables can't be read.
[[nodiscard]] FehlendeDateien zurueckladen(const Arbeitsordner& ordner, const QString& sicherungsordner);
