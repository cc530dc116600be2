/*
 * Copies the tournament's tables into a folder on another path, from which an external display of
 * results reads them. `Ext_Anzeige` does the copying: whole tables, round tables, and extracts
 * with the participants of one class. `FormExtSpeichern` sits on top and copies the one table
 * named in `dx_gruppe` after a change. Every copy runs through `try_repeatedly`, as a file may be
 * in use for a moment; failures are returned as false or handed to `report_failure_`.
 */
#include "data_store/ext_anzeige.h"

#include "platform_adapters/failure.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

#include <utility>

using namespace std::chrono_literals;

namespace {

// Shared by the full refresh, the single copy and `ch_ausw_speichern`, so that all three write the
// same file.
const QString klassen_kopie = "Ext_ch_Ak_Ausw.dbf";

/// Which class codes belong to a class extract.
using Klasse = std::function<bool(const QString& ak)>;

/// The participants of one class, without those marked for deletion.
xbase::Table auszug(xbase::Table teilnehmer, const Klasse& gehoert_zur_klasse)
{
    const int ak = teilnehmer.field("ak");

    // There are few classes among many records, so each stored code is looked at once.
    QHash<QByteArrayView, bool> gehoert_dazu;
    teilnehmer.keep_if([&](int row) {
        const QByteArrayView code = teilnehmer.stored({row, ak});
        // With 200 records in 8 classes, the text is decoded and the predicate called 8 times.
        if (!gehoert_dazu.contains(code))
            gehoert_dazu[code] = gehoert_zur_klasse(teilnehmer.text({row, ak}));
        return gehoert_dazu[code] && !teilnehmer.deleted(row);
    });
    return teilnehmer;
}

} // namespace

Ext_Anzeige::Ext_Anzeige(Arbeitsordner ordner, QString drive, ReportFailure report_failure)
    : ordner_(std::move(ordner)), drive_(std::move(drive)), report_failure_(std::move(report_failure))
{}

QString Ext_Anzeige::hauptordner() const
{
    return files::path_in(drive_, "EXTERNE_v_ERGEBNISANZEIGE");
}

QString Ext_Anzeige::anzeigeordner() const
{
    return files::path_in(hauptordner(), "CH-TURNIER");
}

// Brings the display folder up to date in one go. The folder comes first, then whole tables, then
// what is derived from each class. `Gleiche::lassen` goes along everywhere, so copies that already
// match aren't written again.
void Ext_Anzeige::alles_auffrischen() const
{
    // Without the folder every copy would fail, and the retries would keep the desk waiting for minutes.
    if (!try_repeatedly({}, [this] { files::make_folder(anzeigeordner()); }))
        return report_failure_(QDir::toNativeSeparators(anzeigeordner()));

    datei_kopieren(datei::ch_Teiln, "Ext_ch_Teiln.dbf", {2, 200ms}, Gleiche::lassen);
    datei_kopieren(datei::ch_Ak_ausw, klassen_kopie, {2, 200ms}, Gleiche::lassen);
    // A damaged table has been reported by the structure check.
    try_repeatedly({}, [this] { klassen_auffrischen(); });
    if (ordner_.contains(datei::f_vari_ch))
        datei_kopieren(datei::f_vari_ch, "Ext_Pfad__z__ch.dbf", {2, 300ms}, Gleiche::lassen);
}

void Ext_Anzeige::klassen_auffrischen() const
{
    const auto klassen = ordner_.ch_Ak_ausw();
    for (const Altersklasse& klasse : klassen) {
        // With `akt_runde` at 0 the loop doesn't run, so a class without a round gets no round
        // copies.
        for (int runde = 1; runde <= klasse.akt_runde; ++runde) {
            if (const QString name = Runden_Dateiname(klasse.ak, runde); ordner_.contains(name))
                datei_kopieren(name, "Ext_" + name, {2, 200ms}, Gleiche::lassen);
        }
    }
    // Read once for all classes. `auszug` takes its table by value, so each class filters a copy
    // of its own and this one stays whole.
    const xbase::Table teilnehmer = ordner_.read(datei::ch_Teiln);
    for (const Altersklasse& klasse : klassen) {
        const QString code = klasse.ak.trimmed();
        auszug_kopieren(
            Ak_Dateiname(code),
            [&] { return auszug(teilnehmer, [&](const QString& ak) { return ak.trimmed() == code; }); },
            Gleiche::lassen);
    }
}

void Ext_Anzeige::klassen_kopieren() const
{
    datei_kopieren(datei::ch_Ak_ausw, klassen_kopie, {2, 200ms});
}

// Removes "Ext_Herren_ru02.dbf" or "Ext_CH_Herren.dbf", but leaves "Ext_Pfad__z__ch.dbf", which
// fits neither form. Case is ignored because the extracts are written with "CH_" and the other
// tables with "ch_".
void Ext_Anzeige::leeren() const
{
    // Participants, classes and class extracts begin with "Ext_ch_"; round tables end in their round.
    static const QRegularExpression kopie(R"(^Ext_(ch_.*|.*_ru..)\.dbf$)",
                                          QRegularExpression::CaseInsensitiveOption);

    const QString ordner = anzeigeordner();
    for (const QString& name : files::names_in(ordner).filter(kopie))
        try_repeatedly({2, 300ms}, [&] { files::remove(ordner + '/' + name); });
}

// Returns true at the first attempt without a failure. The pause lies only between attempts: {3,
// 80ms} waits 160 ms at most, and the calling thread sleeps meanwhile.
bool Ext_Anzeige::try_repeatedly(Retries retries, const std::function<void()>& step)
{
    for (int attempt = 1; attempt <= retries.attempts; ++attempt) {
        if (attempt > 1)
            QThread::msleep(retries.pause.count());
        if (attempt_each({step}).empty())
            return true;
    }
    return false;
}

bool Ext_Anzeige::Ext_Tabelle_kopieren(const QString& kopie, Retries retries,
                                       const std::function<xbase::Table()>& lesen, Gleiche gleiche) const
{
    // Reading is part of the step, so a source that can't be read is tried again as well, and each
    // attempt copies the current state.
    return try_repeatedly(retries, [&] {
        const QString ziel = files::path_in(anzeigeordner(), kopie);
        if (gleiche == Gleiche::lassen)
            lesen().copy_unless_same(ziel);
        else
            lesen().copy_to(ziel);
    });
}

bool Ext_Anzeige::datei_kopieren(const QString& name, const QString& kopie, Retries retries,
                                 Gleiche gleiche) const
{
    return Ext_Tabelle_kopieren(
        kopie, retries, [&] { return ordner_.read(name); }, gleiche);
}

void Ext_Anzeige::auszug_kopieren(const QString& klassenteil, const std::function<xbase::Table()>& lesen,
                                  Gleiche gleiche) const
{
    const QString kopie = "Ext_CH_" + klassenteil + ".dbf";
    if (!Ext_Tabelle_kopieren(kopie, {3, 80ms}, lesen, gleiche))
        report_failure_(kopie);
}

// Expects the table's name without ".dbf" in `dx_gruppe`, unlike `ch_speichern`.
void FormExtSpeichern::ch_ausw_speichern()
{
    // Taken and cleared at once, so a second call without a new name does nothing, even after a
    // failed copy.
    const QString tabelle = std::exchange(dx_gruppe, {});
    if (tabelle.isEmpty())
        return;
    // The display knows the copy of the class table under this spelling.
    const QString kopie =
        tabelle.compare(QFileInfo(datei::ch_Ak_ausw).completeBaseName(), Qt::CaseInsensitive) == 0
            ? klassen_kopie
            : "Ext_" + tabelle + ".dbf";
    if (!anzeige_.datei_kopieren(tabelle + ".dbf", kopie, {3, 50ms}))
        anzeige_.report_failure_(tabelle);
}

// Expects a file name with its ending, such as "Herren_ru02.dbf". Copies that table and, if it is
// a round table, also renews the extract of its class.
void FormExtSpeichern::ch_speichern()
{
    const QString name = std::exchange(dx_gruppe, {});
    if (name.isEmpty())
        return;

    const Arbeitsordner& ordner = anzeige_.ordner_;
    bool erster_versuch = true;
    const auto lesen = [&] {
        // Cleared before anything can fail, so "mSave.dbf" is attempted at most once. If writing
        // it fails, that costs one attempt and the next goes straight to the display copy.
        const bool mit_msave = std::exchange(erster_versuch, false);
        xbase::Table runde = ordner.read(name);
        if (mit_msave)
            runde.copy_to(ordner.path_of("mSave.dbf"));
        return runde;
    };
    if (!anzeige_.Ext_Tabelle_kopieren("Ext_" + name, {3, 50ms}, lesen))
        anzeige_.report_failure_(name);

    // The last "_ru", since a class code may hold one too.
    if (const qsizetype ende = name.lastIndexOf("_ru"); ende >= 0) {
        // "Herren_ru02.dbf" gives "Herren".
        const QString klassenteil = name.first(ende);
        // The class part has already been turned into a file name, so the codes are converted too
        // before comparing: "Se'in/Sen" would never equal "Se'in_Sen".
        anzeige_.auszug_kopieren(klassenteil, [&] {
            return auszug(ordner.read(datei::ch_Teiln),
                          [&](const QString& ak) { return Ak_Dateiname(ak) == klassenteil; });
        });
    }
}
