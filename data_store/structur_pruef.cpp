/*
 * Gets the working folder ready, one table at a time. Every table has its own step in
 * `attempt_each`, so a failure is noted and the next step still runs. At the start, settings and
 * empty templates come first, then the structure check, and the failures of both are handed back
 * in one list.
 */
#include "data_store/structur_pruef.h"

#include "data_store/arbeitsordner.h"
#include "data_store/ordnung.h"

namespace {

template <class R>
void create_when_missing(const Arbeitsordner& ordner, const QString& name)
{
    if (!ordner.contains(name))
        ordner.create<R>(name).save();
}

/// The length of the header tells the number of fields, and that tells an older layout.
template <class R>
void bring_up_to_date(const Arbeitsordner& ordner, const QString& name, const QString& keep_old_as)
{
    create_when_missing<R>(ordner, name);
    const xbase::Table old = ordner.read(name);
    xbase::Table current(R::columns().layout(), old.path());
    // A table created just above has the current layout and ends here too.
    if (old.header_length() == current.header_length())
        return;
    current.append_by_name(old);
    // `current` has the path of the old file, so the old content must be put aside before `save`
    // replaces it. If the copy throws, the original is still in place.
    old.copy_to(ordner.path_of(keep_old_as));
    current.save();
}

} // namespace

std::vector<Failure> structur_pruef(const Arbeitsordner& ordner)
{
    return attempt_each({
        [&] { bring_up_to_date<Altersklasse>(ordner, datei::ch_Ak_ausw, "orv___zyx.tmp"); },
        [&] {
            // The index shares this step because it is computed from the table: when the update
            // throws, no index is written.
            bring_up_to_date<Teilnehmer>(ordner, datei::ch_Teiln, "orv___zyx.tmp");
            i_tt_alle(ordner);
        },
        [&] { create_when_missing<Eingabepuffer>(ordner, datei::gnd_g_ch); },
        [&] { bring_up_to_date<Konkurrenz>(ordner, datei::tournament, "tmp_Tour.dbf"); },
        [&] { create_when_missing<GemeldetePerson>(ordner, datei::Players); },
        [&] { ordner.write_work_table<AkXcode>(datei::ak_xcode, ak_xcode_zeilen()); },
    });
}

std::vector<Failure> arbeitsordner_vorbereiten(const Arbeitsordner& ordner)
{
    std::vector<Failure> failures = attempt_each({
        [&] {
            einstellungen_anlegen(ordner);
            ordner.f_vari_ch();
        },
        [&] { ordner.write_work_table<Spiel>(datei::gnd_dbf); },
        [&] { ordner.write_work_table<Person>(datei::gnd_Player); },
    });
    // Appended, so that failures of the steps above aren't lost.
    std::ranges::move(structur_pruef(ordner), std::back_inserter(failures));
    return failures;
}
