#pragma once

#include "data_store/arbeitsordner.h"

#include <chrono>

/// The feed of the separate results display: a folder of plain table copies that we write and never read.
/// The display may hold a copy open just then, so a write is tried again. Nothing here throws: a copy that
/// fails never undoes or stops the desk's own work.
class Ext_Anzeige {
public:
    /// Tells the user that the copy of this table or file was given up.
    using ReportFailure = std::function<void(const QString& name)>;

    Ext_Anzeige(Arbeitsordner ordner, QString drive, ReportFailure report_failure);

    /// EXTERNE_v_ERGEBNISANZEIGE, which also receives the data for certificates.
    QString hauptordner() const;

    /// Its sub-folder CH-TURNIER, which holds the copies.
    QString anzeigeordner() const;

    /// Creates the folders and renews every copy, as the start does.
    void alles_auffrischen() const;

    /// Renews `Ext_ch_Ak_Ausw.dbf`, and gives up without a word.
    void klassen_kopieren() const;

    /// Deletes the copies of a tournament that is over: all but that of the settings.
    void leeren() const;

private:
    friend class FormExtSpeichern;

    struct Retries {
        int attempts = 1;
        std::chrono::milliseconds pause{};
    };

    /// Whether a copy is written again when its file holds the same bytes already. The start leaves those,
    /// so that the display sees a new time of change only where there is something new; every copy after
    /// an action is written, as the sign of that action.
    enum class Gleiche { schreiben, lassen };

    static bool try_repeatedly(Retries retries, const std::function<void()>& step);

    bool Ext_Tabelle_kopieren(const QString& kopie, Retries retries,
                              const std::function<xbase::Table()>& lesen,
                              Gleiche gleiche = Gleiche::schreiben) const;
    bool datei_kopieren(const QString& name, const QString& kopie, Retries retries,
                        Gleiche gleiche = Gleiche::schreiben) const;
    void auszug_kopieren(const QString& klassenteil, const std::function<xbase::Table()>& lesen,
                         Gleiche gleiche = Gleiche::schreiben) const;
    void klassen_auffrischen() const;

    Arbeitsordner ordner_;
    QString drive_;
    ReportFailure report_failure_;
};

/// The copier through which round creation and results entry hand over what they have changed.
class FormExtSpeichern {
public:
    explicit FormExtSpeichern(const Ext_Anzeige& anzeige) : anzeige_(anzeige) {}

    /// What the next call copies. Every call empties it, and does nothing when it is empty.
    QString dx_gruppe;

    /// Copies the table that `dx_gruppe` names without its extension.
    void ch_ausw_speichern();

    /// Copies the round table whose file `dx_gruppe` names, and the participants of its class.
    void ch_speichern();

private:
    const Ext_Anzeige& anzeige_;
};
