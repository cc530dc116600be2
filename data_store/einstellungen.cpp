/*
 * Keeps the program's settings as records of one table, each found by its key together with a
 * fixed program mark. Reading and saving both open the table anew and go through the same search,
 * so a saved value is seen by the next read. The table must exist before either is called, which
 * `einstellungen_anlegen` ensures.
 */
#include "data_store/einstellungen.h"

#include "data_store/arbeitsordner.h"

using namespace xbase;

namespace {

const QString programmart = "CH";

// The first match wins. The pointer leads into the table passed in, so it must not outlive it.
Einstellung* finden(TableOf<Einstellung>& einstellungen, const QString& zweck)
{
    for (Einstellung& satz : einstellungen) {
        if (satz.ko_orv == programmart && satz.zweck == zweck)
            return &satz;
    }
    return nullptr;
}

} // namespace

const Columns<Einstellung>& Einstellung::columns()
{
    static const auto columns = [] {
        Columns<Einstellung> c;
        c.add<Text>("daten", 200, &Einstellung::daten);
        c.add<Code>("ko_orv", 3, &Einstellung::ko_orv);
        c.add<Code>("zweck", 12, &Einstellung::zweck);
        return c;
    }();
    return columns;
}

void einstellungen_anlegen(const Arbeitsordner& ordner)
{
    // An existing file stays as it is, or the user's settings would be lost.
    if (ordner.contains(datei::f_vari_ch))
        return;
    auto einstellungen = ordner.create<Einstellung>(datei::f_vari_ch);
    einstellungen.append(
        {.daten = R"(C:\EXTERNE_v_ERGEBNISANZEIGE\CH-TURNIER)", .ko_orv = programmart, .zweck = "PFAD"});
    einstellungen.save();
}

QString einstellung(const Arbeitsordner& ordner, const QString& zweck)
{
    auto einstellungen = ordner.f_vari_ch();
    const Einstellung* satz = finden(einstellungen, zweck);
    // An empty result can also mean a record with a blank value.
    return satz ? satz->daten.trimmed() : QString();
}

void einstellung_speichern(const Arbeitsordner& ordner, const QString& zweck, const QString& daten)
{
    auto einstellungen = ordner.f_vari_ch();
    // Changes the record in place, so a key isn't stored twice.
    if (Einstellung* satz = finden(einstellungen, zweck))
        satz->daten = daten;
    else
        einstellungen.append({.daten = daten, .ko_orv = programmart, .zweck = zweck});
    einstellungen.save();
}

QString turniername(const Arbeitsordner& ordner)
{
    return einstellung(ordner, "TURNIERNAME");
}

void turniername_speichern(const Arbeitsordner& ordner, const QString& name)
{
    einstellung_speichern(ordner, "TURNIERNAME", name);
}
