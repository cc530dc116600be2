#pragma once

#include "data_store/desk.h"
#include "data_store/structur_pruef.h"

#include <QDir>
#include <QTemporaryDir>

/// A desk in a temporary folder, as the start leaves it.
struct TemporaryDesk {
    TemporaryDesk()
    {
        files::make_folder(ordner.path());
        files::make_folder(desk.anzeige.anzeigeordner());
        for (const Failure& failure : arbeitsordner_vorbereiten(ordner))
            throw failure;
    }

    /// The path of a copy for the results display.
    QString display_copy(const QString& name) const
    {
        return files::path_in(desk.anzeige.anzeigeordner(), name);
    }

    QTemporaryDir drive; ///< Stands for C:\ and holds the working folder.
    QStringList failed_copies;
    std::function<void(const QString& name)> report_failed_copy = [this](const QString& name) {
        failed_copies += name;
    };
    Desk desk{drive.filePath("turnier"), drive.path(),
              [this](const QString& name) { report_failed_copy(name); }};
    const Arbeitsordner& ordner = desk.ordner;
};
