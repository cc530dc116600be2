#pragma once

#include <QStringList>

class Arbeitsordner;

// Backup and restore. Each file is replaced in one step, so a run that is cut off leaves every table
// readable and can simply be repeated. The first copy that fails ends the run with a `FileError`.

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
