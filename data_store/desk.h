#pragma once

#include "data_store/ext_anzeige.h"

/// What the windows of one run share. It outlives them all.
struct Desk {
    Desk(const QString& working_folder, const QString& drive, Ext_Anzeige::ReportFailure report_failure)
        : ordner(working_folder), anzeige(ordner, drive, std::move(report_failure))
    {}
    Q_DISABLE_COPY_MOVE(Desk)

    const Arbeitsordner ordner;
    const Ext_Anzeige anzeige;
    FormExtSpeichern Ext_xy_Speichern{anzeige};

    /// The set-entry pop-up or its help is open, so the scanner field must not take the focus.
    bool Ergebnis_Eingabe_aktiv = false;

    /// The main window was the last to become active, so the scanner field may take the focus.
    bool BCode_Orv = false;
};
